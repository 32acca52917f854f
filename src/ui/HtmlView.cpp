#include "ui/HtmlView.h"

#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcHtml, "qm.html")

namespace qm {

namespace {

const QByteArray scheme = QByteArrayLiteral("qmview");

QHash<int, HtmlView *> &views()
{
    static QHash<int, HtmlView *> registry;
    return registry;
}

int nextId()
{
    static int id = 0;
    return ++id;
}

// Serves qmview://v<id>/doc (the page) and qmview://v<id>/<n> (picture n).
class SchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QUrl url = job->requestUrl();
        const QString host = url.host();
        HtmlView *view = nullptr;
        if (host.startsWith(QLatin1Char('v')))
            view = views().value(host.mid(1).toInt());
        if (!view) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        const QString path = url.path().mid(1);
        QByteArray bytes, mime;
        if (path == QLatin1String("doc")) {
            bytes = view->pageBytes();
            mime = QByteArrayLiteral("text/html");
        } else {
            bool ok = false;
            const int number = path.toInt(&ok);
            if (ok) {
                bytes = view->picture(number);
                mime = view->pictureMime(number);
            }
        }
        if (mime.isEmpty()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *buffer = new QBuffer(job);
        buffer->setData(bytes);
        job->reply(mime, buffer);
    }
};

// Refuses every request that would leave the program's own documents.
class Interceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QString s = info.requestUrl().scheme();
        if (s != QLatin1String(scheme) && s != QLatin1String("data")) {
            qCInfo(lcHtml) << "blocked request to" << info.requestUrl().toString(QUrl::RemoveQuery);
            info.block(true);
        }
    }
};

QWebEngineProfile *sharedProfile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(qApp); // off the record: nothing stored on disk
        profile->installUrlSchemeHandler(scheme, new SchemeHandler(profile));
        profile->setUrlRequestInterceptor(new Interceptor(profile));
        profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QWebEngineSettings *s = profile->settings();
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    }
    return profile;
}

// Only the program's own document may be loaded; clicked links go nowhere.
class Page : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(isMainFrame);
        return url.scheme() == QLatin1String(scheme) && type != NavigationTypeLinkClicked &&
               type != NavigationTypeFormSubmitted;
    }
};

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

QString htmlEscapeAttr(const QString &s)
{
    return s.toHtmlEscaped();
}

} // namespace

HtmlView::HtmlView(QWidget *parent) : QWidget(parent), m_id(nextId())
{
    views().insert(m_id, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::StrongFocus);
}

HtmlView::~HtmlView()
{
    views().remove(m_id);
}

void HtmlView::registerUrlScheme()
{
    QWebEngineUrlScheme s(scheme);
    s.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    s.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
               QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(s);
}

void HtmlView::prepareEnvironment()
{
    // Chromium refuses to start its sandbox as root (build machines, containers).
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The views show small documents: software drawing is plenty, and it spares the
    // start-up an OpenGL context (over 100 ms on a virtual display) and the program
    // trouble with GPU drivers. Anyone who sets these variables keeps their choice.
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
    if (m_view)
        load();
}

void HtmlView::append(const QString &fragment)
{
    m_html += fragment;
    if (!m_view)
        return;
    if (m_loaded) {
        const QByteArray json = QJsonDocument(QJsonArray{fragment}).toJson(QJsonDocument::Compact);
        runScript(QStringLiteral("document.body.insertAdjacentHTML('beforeend', %1[0]);").arg(QString::fromUtf8(json)));
    } else {
        load();
    }
}

void HtmlView::setDocumentStyle(const QString &css)
{
    m_style = css;
    if (m_view)
        load();
}

void HtmlView::setBaseFont(const QString &family, int pixelSize)
{
    m_font = QFont(family);
    m_font.setPixelSize(pixelSize);
    if (m_view)
        load();
}

void HtmlView::setViewStyle(const QString &css)
{
    m_viewStyle = css;
    if (m_view)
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

QUrl HtmlView::documentUrl() const
{
    QUrl url;
    url.setScheme(QString::fromLatin1(scheme));
    url.setHost(QStringLiteral("v%1").arg(m_id));
    url.setPath(QStringLiteral("/doc"));
    url.setQuery(QStringLiteral("g=%1").arg(m_generation));
    return url;
}

void HtmlView::createView()
{
    if (m_view)
        return;
    m_view = new QWebEngineView(this);
    m_view->setObjectName(objectName() + QStringLiteral("_engine"));
    auto *page = new Page(sharedProfile(), m_view);
    page->setBackgroundColor(Qt::white);
    m_view->setPage(page);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (m_menu)
            m_menu->exec(m_view->mapToGlobal(pos));
    });
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok)
            qCWarning(lcHtml) << "rendering failed for view" << objectName();
        m_loaded = true;
        if (m_pendingScroll) {
            m_pendingScroll = false;
            scrollToEnd();
        }
        emit rendered();
    });
    layout()->addWidget(m_view);
    load();
}

void HtmlView::load()
{
    m_loaded = false;
    ++m_generation;
    m_view->load(documentUrl());
}

void HtmlView::runScript(const QString &script)
{
    if (m_view)
        m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void HtmlView::scrollToEnd()
{
    if (m_view && m_loaded)
        runScript(QStringLiteral("window.scrollTo(0, document.documentElement.scrollHeight);"));
    else
        m_pendingScroll = true;
}

void HtmlView::copySelection()
{
    if (m_view)
        m_view->page()->triggerAction(QWebEnginePage::Copy);
}

QString HtmlView::selectedText() const
{
    return m_view ? m_view->selectedText() : QString();
}

void HtmlView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    createView();
}

QWebEngineView *HtmlView::ensureRendered(int timeoutMs)
{
    createView();
    if (!m_loaded) {
        QEventLoop loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        connect(this, &HtmlView::rendered, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return m_view;
}

bool HtmlView::printTo(QPrinter *printer, int timeoutMs)
{
    QWebEngineView *view = ensureRendered();
    if (!m_loaded)
        return false;
    bool result = false;
    bool finished = false;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    auto connection = connect(view, &QWebEngineView::printFinished, &loop, [&](bool ok) {
        result = ok;
        finished = true;
        loop.quit();
    });
    view->print(printer);
    if (!finished)
        loop.exec();
    disconnect(connection);
    return result;
}

} // namespace qm
