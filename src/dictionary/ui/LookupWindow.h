#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace qm {

class Database;
class HtmlView;

// The lookup window "查找药品": a typed drug name or pinyin code is answered as a chat,
// the question on the right, the answer (one matching drug and what it is for) on the left.
// Closing only hides it; the conversation lasts for the whole run.
class LookupWindow : public QWidget {
    Q_OBJECT
public:
    explicit LookupWindow(qm::Database &dictionary, QWidget *parent = nullptr);

    // Runs one lookup for the text of questionEdit.
    void lookUp();
    bool addQuestion(const QString &question, const QString &userName, const QString &code, const QString &userPicture);
    bool addAnswer(const QString &answer, const QString &appName, const QString &code, const QString &appPicture);

    void ask();
    void copySelection();

    // Takes a drug name handed over by the prescription page: looked up at once when the
    // window is showing, otherwise kept in pendingDrugName for the next showing.
    void handOverDrug(const QString &name);
    QString pendingDrugName;
    QString nickname;

    qm::HtmlView *conversationView;
    QWidget *inputPanel;
    QLineEdit *questionEdit;
    QAction *askAction;
    QPlainTextEdit *answerLinesText;
    QMenu *conversationMenu;
    QAction *copyAction;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lookUpPendingDrug();
    void appendBubble(const QString &fragment);
    qm::Database &m_dictionary;
    bool m_placed = false;
};

} // namespace qm
