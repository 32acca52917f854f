#include "TfrmMyCollector.h"

#include "Accessibility.h"
#include "AppDir.h"
#include "Config.h"
#include "Guard.h"
#include "Maintenance.h"
#include "PlaceholderPage.h"
#include "Prompts.h"
#include "TDataModule1.h"
#include "TForm_About.h"
#include "UidScrambler.h"

#ifdef QM_HAVE_DICTIONARY
#include "DictionaryPage.h"
#include "TForm2.h"
#endif
#ifdef QM_HAVE_PRESCRIPTIONS
#include "PrescriptionPage.h"
#endif

#include <QButtonGroup>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TfrmMyCollector *frmMyCollector = nullptr;

namespace {

constexpr int headerHeight = 85;

QWidget *pageHost(QWidget *content)
{
    auto *host = new QWidget;
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return host;
}

} // namespace

TfrmMyCollector::TfrmMyCollector(TDataModule1 &dataModule, QWidget *parent)
    : QMainWindow(parent), m_dataModule(dataModule)
{
    setObjectName(QStringLiteral("frmMyCollector"));
    setWindowTitle(QStringLiteral("Quilmedo V4.5"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    buildHeader();
    layout->addWidget(sPanel1);
    buildPages();
    layout->addWidget(sPageControl1, 1);

    resize(1064, 689);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QToolButton *TfrmMyCollector::headerButton(const char *name, const QString &caption, const QString &icon, int x)
{
    auto *button = qm::named(new QToolButton(sPanel1), name, caption);
    button->setText(caption);
    button->setToolTip(caption);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(28, 28));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setGeometry(x, 15, 80, 55);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void TfrmMyCollector::buildHeader()
{
    sPanel1 = qm::named(new QWidget(this), "sPanel1");
    sPanel1->setFixedHeight(headerHeight);
    sPanel1->installEventFilter(this);
    Image2 = qm::named(new QLabel(sPanel1), "Image2");
    Image2->setScaledContents(true);
    Image2->setGeometry(0, 0, width(), headerHeight);

    auto *title = new QLabel(sPanel1);
    title->setObjectName(QStringLiteral("bannerTitle"));
    title->setText(QStringLiteral("<div style='text-align:right'><span style='font-size:21px; font-weight:bold; color:#ffffff'>"
                                  "Quilmedo 药学知识库</span><br><span style='font-size:12px; color:#d6f0ec'>"
                                  "药品 · 处方 · 笔记</span></div>"));
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);

    sBitBtn11 = headerButton("sBitBtn11", QStringLiteral("常用药品"), QStringLiteral(":/icons/catalogue.svg"), 22);
    sBitBtn6 = headerButton("sBitBtn6", QStringLiteral("用药笔记"), QStringLiteral(":/icons/notes.svg"), 117);
    sBitBtn4 = headerButton("sBitBtn4", QStringLiteral("处方模版"), QStringLiteral(":/icons/prescription.svg"), 213);
    sBitBtn1 = headerButton("sBitBtn1", QStringLiteral("药品字典"), QStringLiteral(":/icons/dictionary.svg"), 309);
    sBitBtn2 = headerButton("sBitBtn2", QStringLiteral("查找药品"), QStringLiteral(":/icons/lookup.svg"), 405);
    sBitBtn5 = headerButton("sBitBtn5", QStringLiteral("软件设置"), QStringLiteral(":/icons/settings.svg"), 501);

    // The four page buttons show which page is in front.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QToolButton *b : {sBitBtn11, sBitBtn6, sBitBtn4, sBitBtn1}) {
        b->setCheckable(true);
        group->addButton(b);
    }

    connect(sBitBtn11, &QToolButton::clicked, this, &TfrmMyCollector::sBitBtn11Click);
    connect(sBitBtn6, &QToolButton::clicked, this, &TfrmMyCollector::sBitBtn6Click);
    connect(sBitBtn4, &QToolButton::clicked, this, &TfrmMyCollector::sBitBtn4Click);
    connect(sBitBtn1, &QToolButton::clicked, this, &TfrmMyCollector::sBitBtn1Click);
    connect(sBitBtn2, &QToolButton::clicked, this, &TfrmMyCollector::sBitBtn2Click);
    connect(sBitBtn5, &QToolButton::clicked, this, &TfrmMyCollector::sBitBtn5Click);
}

void TfrmMyCollector::buildPages()
{
    sPageControl1 = qm::named(new QTabWidget(this), "sPageControl1");
    sPageControl1->tabBar()->hide();
    sPageControl1->setDocumentMode(true);

    sTabSheet1 = qm::named(pageHost(new PlaceholderPage(QStringLiteral(":/icons/notes.svg"), QStringLiteral("用药笔记"))),
                           "sTabSheet1", QStringLiteral("用药笔记"));
    sTabSheet2 = qm::named(
        pageHost(new PlaceholderPage(QStringLiteral(":/icons/catalogue.svg"), QStringLiteral("常用药品"))),
        "sTabSheet2", QStringLiteral("常用药品"));
#ifdef QM_HAVE_DICTIONARY
    dictionaryPage = new DictionaryPage;
    sTabSheet3 = qm::named(pageHost(dictionaryPage), "sTabSheet3", QStringLiteral("药品字典"));
#else
    sTabSheet3 = qm::named(
        pageHost(new PlaceholderPage(QStringLiteral(":/icons/dictionary.svg"), QStringLiteral("药品字典"))),
        "sTabSheet3", QStringLiteral("药品字典"));
#endif
#ifdef QM_HAVE_PRESCRIPTIONS
    prescriptionPage = new PrescriptionPage;
    sTabSheet9 = qm::named(pageHost(prescriptionPage), "sTabSheet9", QStringLiteral("处方模版"));
#else
    sTabSheet9 = qm::named(
        pageHost(new PlaceholderPage(QStringLiteral(":/icons/prescription.svg"), QStringLiteral("处方模版"))),
        "sTabSheet9", QStringLiteral("处方模版"));
#endif
    sPageControl1->addTab(sTabSheet1, QStringLiteral("用药笔记"));
    sPageControl1->addTab(sTabSheet2, QStringLiteral("常用药品"));
    sPageControl1->addTab(sTabSheet3, QStringLiteral("药品字典"));
    sPageControl1->addTab(sTabSheet9, QStringLiteral("处方模版"));
    setPage(CataloguePageIndex);

#if defined(QM_HAVE_PRESCRIPTIONS) && defined(QM_HAVE_DICTIONARY)
    connect(prescriptionPage, &PrescriptionPage::lookupRequested, this, [](const QString &name) {
        if (!Form2)
            Form2 = new TForm2;
        Form2->yaoname = name;
        Form2->show();
        Form2->raise();
        Form2->activateWindow();
    });
#endif
}

void TfrmMyCollector::setPage(Page page)
{
    sPageControl1->setCurrentIndex(page);
    QToolButton *button = nullptr;
    switch (page) {
    case NotesPageIndex: button = sBitBtn6; break;
    case CataloguePageIndex: button = sBitBtn11; break;
    case DictionaryPageIndex: button = sBitBtn1; break;
    case PrescriptionPageIndex: button = sBitBtn4; break;
    }
    button->setChecked(true);
}

void TfrmMyCollector::renderBanner()
{
    const qreal dpr = devicePixelRatioF();
    QPixmap pixmap(QSize(sPanel1->width(), headerHeight) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    QPainter painter(&pixmap);
    QSvgRenderer(QStringLiteral(":/images/banner.svg")).render(&painter, QRectF(0, 0, sPanel1->width(), headerHeight));
    painter.end();
    Image2->setPixmap(pixmap);
    Image2->setGeometry(0, 0, sPanel1->width(), headerHeight);
    if (auto *title = sPanel1->findChild<QLabel *>(QStringLiteral("bannerTitle")))
        title->setGeometry(sPanel1->width() - 330, 0, 300, headerHeight);
}

bool TfrmMyCollector::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sPanel1 && event->type() == QEvent::Resize)
        renderBanner();
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMyCollector::FormCreate()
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
            qm::showMessage(message, this);
            requestTermination();
        }
    }
    // A file that is there but cannot be used is just as fatal; say which and why.
    const std::pair<QString, QString> unusable[] = {{QStringLiteral("data.db"), m_dataModule.openError1},
                                                    {QStringLiteral("qmedo.db"), m_dataModule.openError2}};
    for (const auto &[file, error] : unusable) {
        if (!error.isEmpty()) {
            qm::prompts().message(QStringLiteral("出错了，无法打开%1：%2").arg(file, error), qm::appTitle,
                                  qm::MsgIcon::Critical, qm::MsgButton::Ok, this);
            requestTermination();
        }
    }

    // Files that open but lack tables: the program can still run, so say what will not work.
    reportMissingTables(QStringLiteral("data.db"), m_dataModule.FDConnection1, qm::missingUserTables);
    reportMissingTables(QStringLiteral("qmedo.db"), m_dataModule.FDConnection2, qm::missingDictionaryTables);

    const QString password = UnscrambleUid(qm::readConfig(qm::ConfigKey::uid));
    if (!password.trimmed().isEmpty()) {
        // One try; the answer is masked. Cancel leaves it empty, which never matches.
        const qm::InputResult answer =
            qm::prompts().input(QStringLiteral("操作提示"), QStringLiteral("请输入访问密码:"), QString(), true, this);
        if (answer.text != password)
            requestTermination();
    }

    m_dataModule.connectUserDatabase();
}

void TfrmMyCollector::reportMissingTables(const QString &file, qm::Database &connection,
                                          QStringList (*missingTables)(qm::Database &))
{
    if (!connection.isOpen())
        return;
    qm::guard("reportMissingTables", [&] {
        const QStringList missing = missingTables(connection);
        if (!missing.isEmpty())
            qm::prompts().message(QStringLiteral("%1中缺少数据表：%2。相关功能将无法使用。")
                                      .arg(file, missing.join(QStringLiteral("、"))),
                                  qm::appTitle, qm::MsgIcon::Warning, qm::MsgButton::Ok, this);
    });
}

void TfrmMyCollector::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

void TfrmMyCollector::FormShow()
{
    qm::guard("FormShow", [&] {
        const QString start = qm::readConfig(qm::ConfigKey::startui);
        if (start == QStringLiteral("用药笔记")) {
            sBitBtn6Click();
            sBitBtn6->setFocus();
            setPage(NotesPageIndex);
        } else if (start == QStringLiteral("处方模版")) {
#ifdef QM_HAVE_PRESCRIPTIONS
            prescriptionPage->ListPrescriptions();
#endif
            sBitBtn4->setFocus();
            setPage(PrescriptionPageIndex);
        }
    });
}

void TfrmMyCollector::sBitBtn11Click()
{
    qm::guard("sBitBtn11Click", [&] { setPage(CataloguePageIndex); });
}

void TfrmMyCollector::sBitBtn6Click()
{
    qm::guard("sBitBtn6Click", [&] { setPage(NotesPageIndex); });
}

void TfrmMyCollector::sBitBtn4Click()
{
    qm::guard("sBitBtn4Click", [&] {
#ifdef QM_HAVE_PRESCRIPTIONS
        prescriptionPage->ListPrescriptions();
#endif
        setPage(PrescriptionPageIndex);
    });
}

void TfrmMyCollector::sBitBtn1Click()
{
    qm::guard("sBitBtn1Click", [&] {
        setPage(DictionaryPageIndex);
#ifdef QM_HAVE_DICTIONARY
        dictionaryPage->activate();
#endif
    });
}

void TfrmMyCollector::sBitBtn2Click()
{
    qm::guard("sBitBtn2Click", [&] {
        QDir::setCurrent(qm::appDir());
#ifdef QM_HAVE_DICTIONARY
        if (!Form2)
            Form2 = new TForm2;
        Form2->show();
        Form2->raise();
        Form2->activateWindow();
#endif
    });
}

void TfrmMyCollector::sBitBtn5Click()
{
    qm::guard("sBitBtn5Click", [&] {
        if (!Form_About)
            Form_About = new TForm_About(m_dataModule);
        if (!Form_About->isVisible()) {
            // Centred on the main window.
            QRect frame(QPoint(), Form_About->size());
            frame.moveCenter(geometry().center());
            Form_About->move(frame.topLeft());
        }
        Form_About->show();
        Form_About->raise();
        Form_About->activateWindow();
    });
}
