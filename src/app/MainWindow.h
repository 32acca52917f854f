#pragma once

#include <QMainWindow>
#include <QStringList>

class QLabel;
class QStackedWidget;
class QToolButton;
class PrescriptionPage;

namespace qm {

class AppDatabases;
class CataloguePage;
class Database;
class DictionaryPage;
class ImageToolWindow;
class LookupWindow;
class NotesPage;
class SearchPanel;
struct SearchHit;
class SettingsWindow;

// The main window: the header with the banner and six buttons, and the page control
// holding the four pages (notes, catalogue, dictionary, prescriptions).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    enum Page { NotesPageIndex = 0, CataloguePageIndex = 1, DictionaryPageIndex = 2, PrescriptionPageIndex = 3 };

    explicit MainWindow(AppDatabases &databases, QWidget *parent = nullptr);

    // The creation step: presence checks, start-up password, user database.
    void prepare();
    // True once a check or the password prompt asked the program to end.
    bool terminationRequested() const { return m_terminate; }

    QWidget *headerPanel;
    QLabel *bannerLabel;
    QToolButton *catalogueButton;
    QToolButton *notesButton;
    QToolButton *prescriptionsButton;
    QToolButton *dictionaryButton;
    QToolButton *lookupButton;
    QToolButton *settingsButton;
    QStackedWidget *pages;
    QWidget *notesTab;
    QWidget *catalogueTab;
    QWidget *dictionaryTab;
    QWidget *prescriptionsTab;

    qm::CataloguePage *cataloguePage = nullptr;
    // The one search over everything: its field sits in the header, its results over the page.
    SearchPanel *searchPanel = nullptr;
    // The other pages, made the first time they are asked for.
    qm::NotesPage *notesPage();
    DictionaryPage *dictionaryPage();
    PrescriptionPage *prescriptionPage();

    void showCatalogue();
    void showNotes();
    void showPrescriptions();
    void showDictionary();
    void openLookupWindow();
    void openSettingsWindow();
    // Shows the lookup window (made on first use); a drug name is looked up when it shows.
    void showLookupWindow(const QString &drugName);
    LookupWindow *lookupWindow() const;
    SettingsWindow *settingsWindow() const { return m_settingsWindow; }
    // Shows the picture compression tool (made on first use), modeless; the notes
    // editor asks for it.
    void showImageTool();
    qm::ImageToolWindow *imageToolWindow() const { return m_imageToolWindow; }
    // Runs when the window is first shown: start page from the configuration.
    void showStartPage();
    // Opens a result of the search over everything on its own page.
    void openSearchHit(const SearchHit &hit, const QString &typed);
    // The Close command is disabled while the notes tree is being refreshed.
    bool isCloseCommandEnabled() const { return m_closeCommandEnabled; }

signals:
    // Emitted before the creation step asks or tells anything, so the splash can step aside.
    void aboutToPrompt();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *headerButton(const char *name, const QString &caption, const QString &icon, int x);
    void buildHeader();
    void buildPages();
    void buildSearch(QWidget *central);
    void setPage(Page page);
    void requestTermination() { m_terminate = true; }
    void renderBanner();
    void reportMissingTables(const QString &file, qm::Database &connection,
                             QStringList (*missingTables)(qm::Database &),
                             QStringList (*missingColumns)(qm::Database &));

    void connectPageButton(QToolButton *button, void (MainWindow::*showPage)());

    AppDatabases &m_databases;
    qm::NotesPage *m_notesPage = nullptr;
    DictionaryPage *m_dictionaryPage = nullptr;
    PrescriptionPage *m_prescriptionPage = nullptr;
    LookupWindow *m_lookupWindow = nullptr;
    SettingsWindow *m_settingsWindow = nullptr;
    qm::ImageToolWindow *m_imageToolWindow = nullptr;
    bool m_pageButtonToggled = false;
    bool m_terminate = false;
    bool m_shown = false;
    bool m_closeCommandEnabled = true;
};

} // namespace qm
