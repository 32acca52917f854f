#pragma once

#include <QMainWindow>
#include <QStringList>

class QLabel;
class QTabWidget;
class QToolButton;
class TDataModule1;
namespace qm {
class Database;
}
class DictionaryPage;
class PrescriptionPage;

// The main window: the header with the banner and six buttons, and the page control
// holding the four pages (notes, catalogue, dictionary, prescriptions).
class TfrmMyCollector : public QMainWindow {
    Q_OBJECT
public:
    enum Page { NotesPageIndex = 0, CataloguePageIndex = 1, DictionaryPageIndex = 2, PrescriptionPageIndex = 3 };

    explicit TfrmMyCollector(TDataModule1 &dataModule, QWidget *parent = nullptr);

    // The creation step: presence checks, start-up password, user database.
    void FormCreate();
    // True once a check or the password prompt asked the program to end.
    bool terminationRequested() const { return m_terminate; }

    QWidget *sPanel1;
    QLabel *Image2;
    QToolButton *sBitBtn11;
    QToolButton *sBitBtn6;
    QToolButton *sBitBtn4;
    QToolButton *sBitBtn1;
    QToolButton *sBitBtn2;
    QToolButton *sBitBtn5;
    QTabWidget *sPageControl1;
    QWidget *sTabSheet1;
    QWidget *sTabSheet2;
    QWidget *sTabSheet3;
    QWidget *sTabSheet9;

    DictionaryPage *dictionaryPage = nullptr;
    PrescriptionPage *prescriptionPage = nullptr;

    void sBitBtn11Click();
    void sBitBtn6Click();
    void sBitBtn4Click();
    void sBitBtn1Click();
    void sBitBtn2Click();
    void sBitBtn5Click();
    // Runs when the window is first shown: start page from the configuration.
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *headerButton(const char *name, const QString &caption, const QString &icon, int x);
    void buildHeader();
    void buildPages();
    void setPage(Page page);
    void requestTermination() { m_terminate = true; }
    void renderBanner();
    void reportMissingTables(const QString &file, qm::Database &connection,
                             QStringList (*missingTables)(qm::Database &));

    TDataModule1 &m_dataModule;
    bool m_terminate = false;
    bool m_shown = false;
};

extern TfrmMyCollector *frmMyCollector;
