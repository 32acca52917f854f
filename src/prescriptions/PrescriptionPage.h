#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;
class PrescriptionListModel;
class PrescriptionPreviewPane;
struct PrescriptionRow;

namespace qm {
class HtmlView;
}

// The prescription templates page: on the left the search box, the list of templates
// and the entry form; on the right the prescription sheet, which the print-preview
// pane replaces while it is open.
class PrescriptionPage : public QWidget {
    Q_OBJECT
public:
    explicit PrescriptionPage(QWidget *parent = nullptr);
    ~PrescriptionPage() override;

    // Fills the list with every template.
    void ListPrescriptions();
    // Fills the list with the templates whose name, initials or diagnosis contain text.
    void SearchPrescriptions(const QString &text);
    // Shows the sheet built from these values.
    void RenderSheet(const QString &title, const QString &name, const QString &sex, const QString &age,
                     const QString &diagnosis, const QString &body, const QString &signature);

    // The row "保存" updates: 0 at start, the predicted id after "新建", the clicked row's id.
    qint64 cfid = 0;
    // The open print-preview pane, or none.
    QPointer<PrescriptionPreviewPane> HtPrintPreview1;

    // Left panel and its parts.
    QWidget *sPanel7;
    QLineEdit *ButtonedEdit1;
    QAction *ButtonedEdit1Search;
    QTableView *CFlist;
    PrescriptionListModel *CFlistModel;
    QMenu *PopupMenu5;
    QAction *N19;
    QWidget *sPanel8;
    QLineEdit *sEdit6;
    QLineEdit *sEdit14;
    QLineEdit *sEdit15;
    QLineEdit *sEdit7;
    QPlainTextEdit *yaoMemo;
    QToolButton *sBitBtn10;
    QPushButton *sButton1;
    QPushButton *sButton2;
    QPushButton *sButton3;
    // Right panel: the sheet.
    QWidget *sPanel6;
    qm::HtmlView *HtPanel1;
    QMenu *PopupMenu6;
    QAction *N21;
    QAction *N23;

    // Handlers.
    void ButtonedEdit1Click();
    void ButtonedEdit1RightButtonClick();
    void CFlistClick();
    void N19Click();
    void sButton1Click();
    void sButton2Click();
    void sButton3Click();
    void sBitBtn10Click();
    void HtPrintPreview1Close();
    void N21Click();
    void N23Click();

    static const QString searchPrompt; // "请输入关键词或拼音编码查找"

signals:
    // "S": the drug name selected in the prescription body, for the lookup window.
    void lookupRequested(const QString &drugName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLeft();
    void buildForm();
    void buildRight();
    void fillList(const QList<PrescriptionRow> &rows);
    void placeSheet();
    // The memo's text with its lines separated by CR LF, as stored.
    QString memoText() const;
    void setMemoText(const QString &text);
};
