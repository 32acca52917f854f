#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QTableView;
class QToolButton;
class PrescriptionListModel;
class PrescriptionCheckPanel;
class PrescriptionPreviewPane;
class TemplateCheckDialog;
struct PrescriptionRow;

namespace qm {
class AppDatabases;
class Database;
class HtmlView;
struct CheckRules;
} // namespace qm

// The prescription templates page: on the left the search box, the list of templates
// and the entry form; on the right the prescription sheet, which the print-preview
// pane replaces while it is open.
class PrescriptionPage : public QWidget {
    Q_OBJECT
public:
    explicit PrescriptionPage(qm::AppDatabases &databases, QWidget *parent = nullptr);
    ~PrescriptionPage() override;

    // Fills the list with every template.
    void listAll();
    // Fills the list with the templates whose name, initials or diagnosis contain text.
    void search(const QString &text);
    // Shows the sheet built from these values.
    void showSheet(const QString &title, const QString &name, const QString &sex, const QString &age,
                   const QString &diagnosis, const QString &body, const QString &signature);

    // The row "保存" updates: 0 at start, the predicted id after "新建", the clicked row's id.
    qint64 editedId = 0;
    // The open print-preview pane, or none.
    QPointer<PrescriptionPreviewPane> previewPane;

    // Left panel and its parts.
    QWidget *leftPanel;
    QLineEdit *searchEdit;
    QAction *searchAction;
    QTableView *templateList;
    PrescriptionListModel *templateListModel;
    QMenu *listMenu;
    QAction *deleteAction;
    QWidget *entryForm;
    QLineEdit *nameEdit;
    QLineEdit *sexEdit;
    QLineEdit *ageEdit;
    QLineEdit *diagnosisEdit;
    QPlainTextEdit *bodyText;
    QToolButton *lookUpDrugButton;
    QPushButton *newButton;
    QPushButton *saveButton;
    QPushButton *printButton;
    // The check of the template in the editor, updated as it is edited.
    PrescriptionCheckPanel *checkPanel;
    // "审查全部模版": its progress while it runs, then its list.
    QPointer<QProgressDialog> checkAllProgress;
    QPointer<TemplateCheckDialog> checkAllDialog;
    // Right panel: the sheet.
    QWidget *sheetPanel;
    qm::HtmlView *sheetView;
    QMenu *sheetMenu;
    QAction *exportAction;
    QAction *copyAction;

    // Handlers.
    void clearSearchPrompt();
    void searchFromButton();
    void selectTemplate();
    void deleteTemplate();
    void newTemplate();
    void save();
    void print();
    void lookUpSelectedDrug();
    void closePreview();
    void exportSheet();
    void copySheetSelection();
    // Checks the text in the editor and lists the warnings.
    void updateCheck();
    // Checks every template in the background with progress, then lists those with warnings.
    void checkAllTemplates();
    // Shows the template with this id, as a click in the list does.
    void openTemplate(qint64 id);

    static const QString searchPrompt; // "请输入关键词或拼音编码查找"

signals:
    // "S": the drug name selected in the prescription body, for the lookup window.
    void lookupRequested(const QString &drugName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qm::AppDatabases &m_databases;
    // The check's rules, read from the dictionary on first use; null when they cannot be
    // read (the panel then says why).
    std::shared_ptr<const qm::CheckRules> checkRules();
    bool m_rulesRead = false;
    // The sheet as rendered, and the body it shows, for printing the check on it.
    QString m_sheetHtml;
    QString m_sheetBody;
    void applySheet();
    void buildLeft();
    void buildForm();
    void buildRight();
    void fillList(const QList<PrescriptionRow> &rows);
    void placeSheet();
    // The memo's text with its lines separated by CR LF, as stored.
    QString memoText() const;
    void setMemoText(const QString &text);
};
