#include "ui/HtmlView.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QPageLayout>
#include <QPageRanges>
#include <QPluginLoader>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcHtml, "qm.html")

namespace qm {

namespace {

QtMessageHandler previousHandler = nullptr;

void dropExpectedGlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QXcbIntegration: Cannot create platform OpenGL")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        qt_message_output(type, context, message);
}

struct LoadedEngine {
    HtmlEngine *engine = nullptr;
    QString error;
};

// Loads the engine plugin once: beside the executable, or in the application directory
// of a build tree when run from its tests/ or bench/ folder.
LoadedEngine &loadedEngine()
{
    static LoadedEngine loaded = [] {
        LoadedEngine result;
        const QString name = HtmlView::enginePluginName();
        const QDir here(QCoreApplication::applicationDirPath());
        QString path = here.filePath(name);
        if (!QFileInfo::exists(path) && QFileInfo::exists(here.filePath(QStringLiteral("../bin/") + name)))
            path = here.filePath(QStringLiteral("../bin/") + name);
        QPluginLoader loader(path);
        QObject *instance = loader.instance();
        result.engine = qobject_cast<HtmlEngine *>(instance);
        if (!result.engine) {
            result.error =
                instance ? QStringLiteral("%1 is not a Quilmedo HTML engine").arg(path) : loader.errorString();
            qCWarning(lcHtml).noquote() << "cannot load the HTML engine:" << result.error;
        }
        return result;
    }();
    return loaded;
}

QString htmlEscapeAttr(const QString &s)
{
    return s.toHtmlEscaped();
}

// An answer the engine gives later through a callback, waited for with events processed.
template <typename T> struct PendingAnswer {
    std::optional<T> value;
    QPointer<QEventLoop> loop;

    void give(const T &answer)
    {
        value = answer;
        if (loop)
            loop->quit();
    }
    bool wait(int timeoutMs)
    {
        if (!value) {
            QEventLoop waiting;
            loop = &waiting;
            QTimer::singleShot(timeoutMs, &waiting, &QEventLoop::quit);
            waiting.exec();
        }
        return value.has_value();
    }
};

} // namespace

HtmlView::HtmlView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::StrongFocus);
}

HtmlView::~HtmlView() = default;

QString HtmlView::enginePluginName()
{
    return QStringLiteral("qm_htmlview.so");
}

QString HtmlView::engineError()
{
    return loadedEngine().error;
}

void HtmlView::prepareEnvironment()
{
    // Chromium refuses to start its sandbox as root (build machines, containers).
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The views show small documents: software drawing is plenty, and it spares the
    // start-up an OpenGL context (over 100 ms on a virtual display) and the program
    // trouble with GPU drivers. Anyone who sets these variables keeps their choice.
    // The engine reports its OpenGL set-up at info level on every run: not for users.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION") && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        qputenv("QT_QUICK_BACKEND", "software");
        // The engine still asks once for an OpenGL context it will not use; the refusal
        // is expected here and not worth a line on every start.
        previousHandler = qInstallMessageHandler(dropExpectedGlWarning);
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--disable-gpu"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray(flags + " --disable-gpu").trimmed());
    }
}

void HtmlView::setHtml(const QString &html)
{
    m_html = html;
    if (m_renderer)
        load();
}

void HtmlView::append(const QString &fragment)
{
    m_html += fragment;
    if (!m_renderer)
        return;
    if (m_loaded) {
        const QByteArray json = QJsonDocument(QJsonArray{fragment}).toJson(QJsonDocument::Compact);
        m_renderer->runScript(
            QStringLiteral("document.body.insertAdjacentHTML('beforeend', %1[0]);").arg(QString::fromUtf8(json)));
    } else {
        load();
    }
}

void HtmlView::setDocumentStyle(const QString &css)
{
    m_style = css;
    if (m_renderer)
        load();
}

void HtmlView::setBaseFont(const QString &family, int pixelSize)
{
    m_font = QFont(family);
    m_font.setPixelSize(pixelSize);
    if (m_renderer)
        load();
}

void HtmlView::setViewStyle(const QString &css)
{
    m_viewStyle = css;
    if (m_renderer)
        load();
}

void HtmlView::setPicture(int number, const QByteArray &bytes, const QByteArray &mimeType)
{
    m_pictures.insert(number, Picture{bytes, mimeType});
}

QByteArray HtmlView::pageBytes() const
{
    QString page;
    page.reserve(m_html.size() + m_style.size() + m_viewStyle.size() + 512);
    page += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                           "img-src qmview: data:; style-src 'unsafe-inline'; font-src data:\">");
    if (!m_font.family().isEmpty() || m_font.pixelSize() > 0) {
        page += QStringLiteral("<style>body{");
        if (!m_font.family().isEmpty())
            page += QStringLiteral("font-family:'") + htmlEscapeAttr(m_font.family()) +
                    QStringLiteral("','Noto Sans CJK SC',sans-serif;");
        if (m_font.pixelSize() > 0)
            page += QStringLiteral("font-size:%1px;").arg(m_font.pixelSize());
        page += QStringLiteral("}</style>");
    }
    if (!m_viewStyle.isEmpty())
        page += QStringLiteral("<style>") + m_viewStyle + QStringLiteral("</style>");
    if (!m_style.isEmpty())
        page += QStringLiteral("<style>\n") + m_style + QStringLiteral("\n</style>");
    page += QStringLiteral("</head><body>\n") + m_html + QStringLiteral("\n</body></html>\n");
    return page.toUtf8();
}

bool HtmlView::createRenderer()
{
    if (m_renderer)
        return true;
    HtmlEngine *engine = loadedEngine().engine;
    if (!engine) {
        showEngineError();
        return false;
    }
    QPointer<HtmlView> self(this);
    HtmlRendererEvents events;
    events.loaded = [self](bool ok) {
        if (!self)
            return;
        if (!ok)
            qCWarning(lcHtml) << "the page of view" << self->objectName() << "did not load";
        self->m_loaded = true;
        if (self->m_pendingScroll) {
            self->m_pendingScroll = false;
            self->scrollToEnd();
        }
        emit self->rendered();
    };
    events.contextMenuRequested = [self](const QPoint &globalPos) {
        if (self && self->m_menu)
            self->m_menu->exec(globalPos);
    };
    m_renderer = engine->createRenderer(this, this, std::move(events));
    QWidget *surface = m_renderer->widget();
    surface->setObjectName(objectName() + QStringLiteral("_engine"));
    layout()->addWidget(surface);
    load();
    return true;
}

void HtmlView::showEngineError()
{
    if (m_errorLabel)
        return;
    m_errorLabel =
        new QLabel(QStringLiteral("无法显示此内容：网页显示组件（%1）没有能够加载。").arg(enginePluginName()), this);
    m_errorLabel->setObjectName(QStringLiteral("engineErrorLabel"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setToolTip(engineError());
    layout()->addWidget(m_errorLabel);
}

QWidget *HtmlView::renderWidget() const
{
    return m_renderer ? m_renderer->widget() : nullptr;
}

void HtmlView::load()
{
    m_loaded = false;
    m_renderer->load(++m_generation);
}

void HtmlView::scrollToEnd()
{
    if (m_renderer && m_loaded)
        m_renderer->runScript(QStringLiteral("window.scrollTo(0, document.documentElement.scrollHeight);"));
    else
        m_pendingScroll = true;
}

void HtmlView::copySelection()
{
    if (m_renderer)
        m_renderer->copySelection();
}

QString HtmlView::selectedText() const
{
    return m_renderer ? m_renderer->selectedText() : QString();
}

void HtmlView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    createRenderer();
}

bool HtmlView::ensureRendered(int timeoutMs)
{
    if (!createRenderer())
        return false;
    if (!m_loaded) {
        QEventLoop loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        connect(this, &HtmlView::rendered, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return m_loaded;
}

std::optional<QVariant> HtmlView::evaluate(const QString &expression, int timeoutMs)
{
    if (!ensureRendered(timeoutMs))
        return std::nullopt;
    auto answer = std::make_shared<PendingAnswer<QVariant>>();
    m_renderer->evaluate(expression, [answer](const QVariant &value) { answer->give(value); });
    answer->wait(timeoutMs);
    return answer->value;
}

QByteArray HtmlView::printToPdf(const QPageLayout &layout, const QPageRanges &ranges, int timeoutMs)
{
    if (!ensureRendered())
        return {};
    auto answer = std::make_shared<PendingAnswer<QByteArray>>();
    m_renderer->printToPdf(layout, ranges, [answer](const QByteArray &pdf) { answer->give(pdf); });
    return answer->wait(timeoutMs) ? *answer->value : QByteArray();
}

} // namespace qm
