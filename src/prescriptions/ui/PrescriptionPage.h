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
class AppDatabases;
class Database;
class HtmlView;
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

    static const QString searchPrompt; // "请输入关键词或拼音编码查找"

signals:
    // "S": the drug name selected in the prescription body, for the lookup window.
    void lookupRequested(const QString &drugName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qm::Database &userDatabase();
    qm::AppDatabases &m_databases;
    void buildLeft();
    void buildForm();
    void buildRight();
    void fillList(const QList<PrescriptionRow> &rows);
    void placeSheet();
    // The memo's text with its lines separated by CR LF, as stored.
    QString memoText() const;
    void setMemoText(const QString &text);
};
