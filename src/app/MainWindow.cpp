#include "app/MainWindow.h"

#include "app/SettingsWindow.h"
#include "app/StartPage.h"
#include "core/AppDir.h"
#include "core/Config.h"
#include "core/Guard.h"
#include "core/PasswordScrambler.h"
#include "data/AppDatabases.h"
#include "data/Maintenance.h"
#include "ui/Accessibility.h"
#include "ui/Prompts.h"
#include "ui/Skin.h"

#include "catalogue/ui/CataloguePage.h"
#include "dictionary/ui/DictionaryPage.h"
#include "dictionary/ui/LookupWindow.h"
#include "imagetool/ui/ImageToolWindow.h"
#include "notes/ui/NotesPage.h"
#include "prescriptions/ui/PrescriptionPage.h"
#include "search/GlobalSearch.h"
#include "search/ui/SearchPanel.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

namespace qm {

namespace {

constexpr int headerHeight = 85;
// The banner title sits at the right end of the header: its box and its margin to the edge.
constexpr int bannerTitleWidth = 300;
constexpr int bannerTitleMargin = 30;
// Space kept between the search field and the title.
constexpr int bannerTitleGap = 12;
// The search field after the last header button.
constexpr int searchFieldGap = 20;
constexpr int searchFieldWidth = 190;
constexpr int searchFieldHeight = 28;

// A tab's widget holding its page; pages made on first use come later.
QWidget *pageHost(QWidget *content)
{
    auto *host = new QWidget;
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
    return host;
}

} // namespace

MainWindow::MainWindow(AppDatabases &databases, QWidget *parent) : QMainWindow(parent), m_databases(databases)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quilmedo V4.5"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    buildHeader();
    layout->addWidget(headerPanel);
    buildPages();
    layout->addWidget(pages, 1);
    buildSearch(central);

    // Narrower than this, the banner title would run over the search field.
    const QWidget *title = headerPanel->findChild<QWidget *>(QStringLiteral("bannerTitle"));
    setMinimumWidth(searchPanel->field()->geometry().right() + 1 + bannerTitleGap + title->sizeHint().width() +
                    bannerTitleMargin);
    resize(1064, 689);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MainWindow::buildSearch(QWidget *central)
{
    searchPanel = new SearchPanel(&m_databases.dictionaryDb, &m_databases.userDb, central);
    QLineEdit *field = searchPanel->field();
    field->setParent(headerPanel);
    field->setGeometry(settingsButton->geometry().right() + searchFieldGap, (headerHeight - searchFieldHeight) / 2,
                       searchFieldWidth, searchFieldHeight);
    connect(searchPanel, &SearchPanel::openRequested, this, &MainWindow::openSearchHit);
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    connect(shortcut, &QShortcut::activated, searchPanel, &SearchPanel::activate);
}

// Ctrl+F opens the search over everything wherever the focus is but in a text editor,
// whose own Ctrl+F (find in the note) takes the key before it comes here.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Find)) {
        searchPanel->activate();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::openSearchHit(const SearchHit &hit, const QString &typed)
{
    qm::guard("openSearchHit", [&] {
        switch (hit.kind) {
        case SearchKind::WesternDrug:
        case SearchKind::PatentMedicine:
        case SearchKind::Herb:
            showDictionary();
            dictionaryPage()->showDrug(hit.kind == SearchKind::WesternDrug      ? DrugKind::Western
                                       : hit.kind == SearchKind::PatentMedicine ? DrugKind::Patent
                                                                                : DrugKind::Herbal,
                                       hit.name);
            break;
        case SearchKind::CatalogueDrug:
            showCatalogue();
            cataloguePage->goToTree(hit.itemId);
            break;
        case SearchKind::Note:
            showNotes();
            notesPage()->openDocumentAt(static_cast<qint32>(hit.itemId), typed);
            break;
        case SearchKind::Prescription:
            showPrescriptions();
            prescriptionPage()->openTemplate(hit.itemId);
            break;
        }
    });
}

QToolButton *MainWindow::headerButton(const char *name, const QString &caption, const QString &icon, int x)
{
    auto *button = qm::named(new QToolButton(headerPanel), name, caption);
    button->setText(caption);
    button->setToolTip(caption);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(28, 28));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setGeometry(x, 15, 80, 55);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    qm::markHeaderButton(button);
    return button;
}

void MainWindow::buildHeader()
{
    headerPanel = qm::named(new QWidget(this), "headerPanel");
    headerPanel->setFixedHeight(headerHeight);
    headerPanel->installEventFilter(this);
    bannerLabel = qm::named(new QLabel(headerPanel), "bannerLabel");
    bannerLabel->setScaledContents(true);
    bannerLabel->setGeometry(0, 0, width(), headerHeight);

    // Two plain labels rather than one of rich text: laying out rich text at start-up
    // costs a text document.
    auto *title = new QWidget(headerPanel);
    title->setObjectName(QStringLiteral("bannerTitle"));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *titleLayout = new QVBoxLayout(title);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(0);
    titleLayout->addStretch();
    for (const auto &[text, pixelSize, bold, colour] :
         {std::tuple{QStringLiteral("Quilmedo 药学知识库"), 21, true, QColor(Qt::white)},
          std::tuple{QStringLiteral("药品 · 处方 · 笔记"), 12, false, QColor(0xd6, 0xf0, 0xec)}}) {
        auto *line = new QLabel(text, title);
        QFont font = line->font();
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        line->setFont(font);
        qm::setTextColour(line, colour);
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        titleLayout->addWidget(line);
    }
    titleLayout->addStretch();

    catalogueButton =
        headerButton("catalogueButton", QStringLiteral("常用药品"), QStringLiteral(":/icons/catalogue.svg"), 22);
    notesButton = headerButton("notesButton", QStringLiteral("用药笔记"), QStringLiteral(":/icons/notes.svg"), 117);
    prescriptionsButton = headerButton("prescriptionsButton", QStringLiteral("处方模版"),
                                       QStringLiteral(":/icons/prescription.svg"), 213);
    dictionaryButton =
        headerButton("dictionaryButton", QStringLiteral("药品字典"), QStringLiteral(":/icons/dictionary.svg"), 309);
    lookupButton = headerButton("lookupButton", QStringLiteral("查找药品"), QStringLiteral(":/icons/lookup.svg"), 405);
    settingsButton =
        headerButton("settingsButton", QStringLiteral("软件设置"), QStringLiteral(":/icons/settings.svg"), 501);

    // The four page buttons show which page is in front.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QToolButton *b : {catalogueButton, notesButton, prescriptionsButton, dictionaryButton}) {
        b->setCheckable(true);
        group->addButton(b);
    }

    connectPageButton(catalogueButton, &MainWindow::showCatalogue);
    connectPageButton(notesButton, &MainWindow::showNotes);
    connectPageButton(prescriptionsButton, &MainWindow::showPrescriptions);
    connectPageButton(dictionaryButton, &MainWindow::showDictionary);
    connect(lookupButton, &QToolButton::clicked, this, &MainWindow::openLookupWindow);
    connect(settingsButton, &QToolButton::clicked, this, &MainWindow::openSettingsWindow);
}

// A page button switches the page however it is pressed: a click, the keyboard, or an
// assistive technology's toggle action (which emits toggled but not clicked). A click
// on the button already in front emits clicked alone, and shows its page again.
void MainWindow::connectPageButton(QToolButton *button, void (MainWindow::*showPage)())
{
    connect(button, &QToolButton::toggled, this, [this, showPage](bool checked) {
        if (!checked)
            return;
        m_pageButtonToggled = true;
        (this->*showPage)();
    });
    connect(button, &QToolButton::clicked, this, [this, showPage] {
        if (std::exchange(m_pageButtonToggled, false))
            return;
        (this->*showPage)();
    });
}

void MainWindow::buildPages()
{
    // A stack, not tabs: the header's buttons are the only way between the pages, and a
    // hidden tab bar would still be announced to screen readers.
    pages = qm::named(new QStackedWidget(this), "pages");

    // The notes, dictionary and prescription pages are made the first time they are
    // needed: start-up builds only the page in front.
    notesTab = qm::named(pageHost(nullptr), "notesTab", QStringLiteral("用药笔记"));
    cataloguePage = new qm::CataloguePage(m_databases);
    catalogueTab = qm::named(pageHost(cataloguePage), "catalogueTab", QStringLiteral("常用药品"));
    dictionaryTab = qm::named(pageHost(nullptr), "dictionaryTab", QStringLiteral("药品字典"));
    prescriptionsTab = qm::named(pageHost(nullptr), "prescriptionsTab", QStringLiteral("处方模版"));
    for (QWidget *page : {notesTab, catalogueTab, dictionaryTab, prescriptionsTab})
        pages->addWidget(page);
    setPage(CataloguePageIndex);
}

qm::NotesPage *MainWindow::notesPage()
{
    if (!m_notesPage) {
        m_notesPage = new qm::NotesPage(m_databases);
        notesTab->layout()->addWidget(m_notesPage);
        connect(m_notesPage, &qm::NotesPage::imageToolRequested, this, &MainWindow::showImageTool);
        connect(m_notesPage, &qm::NotesPage::closeCommandEnabledChanged, this,
                [this](bool enabled) { m_closeCommandEnabled = enabled; });
    }
    return m_notesPage;
}

DictionaryPage *MainWindow::dictionaryPage()
{
    if (!m_dictionaryPage) {
        m_dictionaryPage = new DictionaryPage(m_databases.dictionaryDb);
        dictionaryTab->layout()->addWidget(m_dictionaryPage);
    }
    return m_dictionaryPage;
}

PrescriptionPage *MainWindow::prescriptionPage()
{
    if (!m_prescriptionPage) {
        m_prescriptionPage = new PrescriptionPage(m_databases);
        prescriptionsTab->layout()->addWidget(m_prescriptionPage);
        connect(m_prescriptionPage, &PrescriptionPage::lookupRequested, this,
                [this](const QString &name) { showLookupWindow(name); });
    }
    return m_prescriptionPage;
}

void MainWindow::setPage(Page page)
{
    switch (page) {
    case NotesPageIndex:
        notesPage();
        break;
    case DictionaryPageIndex:
        dictionaryPage();
        break;
    case PrescriptionPageIndex:
        prescriptionPage();
        break;
    case CataloguePageIndex:
        break;
    }
    pages->setCurrentIndex(page);
    QToolButton *button = nullptr;
    switch (page) {
    case NotesPageIndex:
        button = notesButton;
        break;
    case CataloguePageIndex:
        button = catalogueButton;
        break;
    case DictionaryPageIndex:
        button = dictionaryButton;
        break;
    case PrescriptionPageIndex:
        button = prescriptionsButton;
        break;
    }
    const QSignalBlocker blocker(button);
    button->setChecked(true);
}

void MainWindow::renderBanner()
{
    const qreal dpr = devicePixelRatioF();
    QPixmap pixmap(QSize(headerPanel->width(), headerHeight) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    QPainter painter(&pixmap);
    QSvgRenderer(QStringLiteral(":/images/banner.svg"))
        .render(&painter, QRectF(0, 0, headerPanel->width(), headerHeight));
    painter.end();
    bannerLabel->setPixmap(pixmap);
    bannerLabel->setGeometry(0, 0, headerPanel->width(), headerHeight);
    if (auto *title = headerPanel->findChild<QWidget *>(QStringLiteral("bannerTitle")))
        title->setGeometry(headerPanel->width() - bannerTitleMargin - bannerTitleWidth, 0, bannerTitleWidth,
                           headerHeight);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == headerPanel && event->type() == QEvent::Resize)
        renderBanner();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::prepare()
{
    // A missing file cannot be worked around: each is reported, and the program ends
    // once its event loop starts.
    const std::pair<const char *, QString> required[] = {
        {"config.ini", QStringLiteral("出错了，找不到config.ini文件！")},
        {"qmedo.db", QStringLiteral("出错了，找不到qmedo.db文件！")},
        {"data.db", QStringLiteral("出错了，找不到data.db文件！")},
    };
    for (const auto &[file, message] : required) {
        if (!QFileInfo::exists(qm::appFile(QString::fromLatin1(file)))) {
            emit aboutToPrompt();
            qm::showMessage(message, this);
            requestTermination();
        }
    }
    // A file that is there but cannot be used is just as fatal; say which and why.
    const std::pair<QString, QString> unusable[] = {{QStringLiteral("data.db"), m_databases.userDbError},
                                                    {QStringLiteral("qmedo.db"), m_databases.dictionaryDbError}};
    for (const auto &[file, error] : unusable) {
        if (!error.isEmpty()) {
            emit aboutToPrompt();
            qm::prompts().message(QStringLiteral("出错了，无法打开%1：%2").arg(file, qm::explainDatabaseError(error)),
                                  qm::appTitle, qm::MsgIcon::Critical, qm::MsgButton::Ok, this);
            requestTermination();
        }
    }

    // An empty data.db was given empty tables; an empty file usually means lost data.
    if (m_databases.userDbSetUp != AppDatabases::UserDbSetUp::None) {
        const QString what = m_databases.userDbSetUp == AppDatabases::UserDbSetUp::FromEmptyFile
                                 ? QStringLiteral("data.db是一个空文件（0字节），已在其中新建了空的数据库。")
                                 : QStringLiteral("data.db中没有任何数据表，已在其中新建了空的数据表。");
        emit aboutToPrompt();
        qm::prompts().message(what + QStringLiteral("如果原来存有数据，请在“软件设置”的“关于软件”页中用“恢复数据”"
                                                    "从备份恢复。"),
                              qm::appTitle, qm::MsgIcon::Warning, qm::MsgButton::Ok, this);
    }

    // Files that open but lack tables or columns: the program can still run, so say what
    // will not work.
    reportMissingTables(QStringLiteral("data.db"), m_databases.userDb, qm::missingUserTables, qm::missingUserColumns);
    reportMissingTables(QStringLiteral("qmedo.db"), m_databases.dictionaryDb, qm::missingDictionaryTables,
                        qm::missingDictionaryColumns);

    const QString password = unscramblePassword(qm::readConfig(qm::ConfigKey::password));
    if (!password.trimmed().isEmpty()) {
        // One try; the answer is masked. Cancel leaves it empty, which never matches.
        emit aboutToPrompt();
        const qm::InputResult answer =
            qm::prompts().input(QStringLiteral("操作提示"), QStringLiteral("请输入访问密码:"), QString(), true, this);
        if (answer.text != password)
            requestTermination();
    }

    m_databases.connectUserDatabase();
    // Off the start-up path: the index is checked once the window is up.
    QTimer::singleShot(0, searchPanel, &SearchPanel::keepIndexUpToDate);
}

void MainWindow::reportMissingTables(const QString &file, qm::Database &connection,
                                     QStringList (*missingTables)(qm::Database &),
                                     QStringList (*missingColumns)(qm::Database &))
{
    if (!connection.isOpen())
        return;
    qm::guard("reportMissingTables", [&] {
        QStringList missing;
        if (const QStringList tables = missingTables(connection); !tables.isEmpty())
            missing << QStringLiteral("缺少数据表：") + tables.join(QStringLiteral("、"));
        if (const QStringList columns = missingColumns(connection); !columns.isEmpty())
            missing << QStringLiteral("缺少数据列：") + columns.join(QStringLiteral("、"));
        if (missing.isEmpty())
            return;
        emit aboutToPrompt();
        qm::prompts().message(file + QStringLiteral("中") + missing.join(QStringLiteral("；")) +
                                  QStringLiteral("。相关功能将无法使用。"),
                              qm::appTitle, qm::MsgIcon::Warning, qm::MsgButton::Ok, this);
    });
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // The catalogue is loaded once, when the window first shows, with its first
    // branches open.
    cataloguePage->loadCatalogue();
    cataloguePage->expandOpeningNodes();
    showStartPage();
}

void MainWindow::showStartPage()
{
    qm::guard("showStartPage", [&] {
        switch (qm::startPageFromText(qm::readConfig(qm::ConfigKey::startPage))) {
        case qm::StartPage::Notes:
            showNotes();
            notesButton->setFocus();
            setPage(NotesPageIndex);
            break;
        case qm::StartPage::Prescriptions:
            prescriptionPage()->listAll();
            prescriptionsButton->setFocus();
            setPage(PrescriptionPageIndex);
            break;
        case qm::StartPage::Catalogue:
            break;
        }
    });
}

void MainWindow::showCatalogue()
{
    qm::guard("showCatalogue", [&] {
        setPage(CataloguePageIndex);
        cataloguePage->activate();
    });
}

void MainWindow::showNotes()
{
    qm::guard("showNotes", [&] {
        notesPage()->activate();
        setPage(NotesPageIndex);
    });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closeCommandEnabled) {
        event->ignore();
        return;
    }
    // An unsaved edit of the open note is written before the program ends.
    if (m_notesPage && !m_notesPage->saveBeforeClosing()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::showPrescriptions()
{
    qm::guard("showPrescriptions", [&] {
        prescriptionPage()->listAll();
        setPage(PrescriptionPageIndex);
    });
}

void MainWindow::showDictionary()
{
    qm::guard("showDictionary", [&] {
        setPage(DictionaryPageIndex);
        dictionaryPage()->activate();
    });
}

void MainWindow::openLookupWindow()
{
    qm::guard("openLookupWindow", [&] {
        QDir::setCurrent(qm::appDir());
        showLookupWindow(QString());
    });
}

void MainWindow::showLookupWindow(const QString &drugName)
{
    if (!m_lookupWindow)
        m_lookupWindow = new LookupWindow(m_databases.dictionaryDb, this);
    if (!drugName.isEmpty())
        m_lookupWindow->handOverDrug(drugName);
    m_lookupWindow->show();
    m_lookupWindow->raise();
    m_lookupWindow->activateWindow();
}

LookupWindow *MainWindow::lookupWindow() const
{
    return m_lookupWindow;
}

void MainWindow::openSettingsWindow()
{
    qm::guard("openSettingsWindow", [&] {
        if (!m_settingsWindow)
            m_settingsWindow = new SettingsWindow(m_databases, this);
        if (!m_settingsWindow->isVisible()) {
            // Centred on the main window.
            QRect frame(QPoint(), m_settingsWindow->size());
            frame.moveCenter(geometry().center());
            m_settingsWindow->move(frame.topLeft());
        }
        m_settingsWindow->show();
        m_settingsWindow->raise();
        m_settingsWindow->activateWindow();
    });
}

void MainWindow::showImageTool()
{
    qm::guard("showImageTool", [&] {
        if (!m_imageToolWindow)
            m_imageToolWindow = new qm::ImageToolWindow(this);
        if (!m_imageToolWindow->isVisible()) {
            // Centred on the main window.
            QRect frame(QPoint(), m_imageToolWindow->size());
            frame.moveCenter(geometry().center());
            m_imageToolWindow->move(frame.topLeft());
        }
        m_imageToolWindow->show();
        m_imageToolWindow->raise();
        m_imageToolWindow->activateWindow();
    });
}

} // namespace qm
