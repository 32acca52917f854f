#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace qm {
class HtmlView;
}

// The lookup window "查找药品": a typed drug name or pinyin code is answered as a chat,
// the question on the right, the answer (one matching drug and what it is for) on the left.
// Closing only hides it; the conversation lasts for the whole run.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    // Runs one lookup for the text of Edit1.
    void Getdoing();
    bool ConversationIn(const QString &Instr, const QString &Uname, const QString &Code, const QString &Uimg);
    bool ConversationOut(const QString &Outstr, const QString &Aname, const QString &Code, const QString &Aimg);

    void Edit1Click();
    void t1Click();

    // A drug name handed over by the prescription page, looked up at the next showing.
    QString yaoname;
    QString nickname;

    qm::HtmlView *HtPanel1;
    QWidget *Panel2;
    QLineEdit *Edit1;
    QAction *Edit1RightButton;
    QPlainTextEdit *Memo1;
    QMenu *PopupMenu1;
    QAction *t1;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void appendBubble(const QString &fragment);
    bool m_placed = false;
};

extern TForm2 *Form2;
