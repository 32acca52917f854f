#include "htmlview/WebEngineHtmlEngine.h"

#include <QApplication>
#include <QBuffer>
#include <QHash>
#include <QLoggingCategory>
#include <QPageLayout>
#include <QPageRanges>
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

Q_LOGGING_CATEGORY(lcWebEngine, "qm.html.engine")

namespace qm {

namespace {

const QByteArray scheme = QByteArrayLiteral("qmview");

// Renderer number -> the document it shows; the scheme handler serves from here.
QHash<int, const HtmlDocumentSource *> &sources()
{
    static QHash<int, const HtmlDocumentSource *> registry;
    return registry;
}

int nextRendererId()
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
        const HtmlDocumentSource *source =
            host.startsWith(QLatin1Char('v')) ? sources().value(host.mid(1).toInt()) : nullptr;
        if (!source) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        const QString path = url.path().mid(1);
        QByteArray bytes, mime;
        if (path == QLatin1String("doc")) {
            bytes = source->pageBytes();
            mime = QByteArrayLiteral("text/html");
        } else {
            bool ok = false;
            const int number = path.toInt(&ok);
            if (ok) {
                bytes = source->picture(number);
                mime = source->pictureMime(number);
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
            qCInfo(lcWebEngine) << "blocked a request to" << info.requestUrl().toString(QUrl::RemoveQuery);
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

// Only the program's own document may be loaded; clicked links and forms go nowhere.
class Page : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(isMainFrame);
        if (type == NavigationTypeLinkClicked || type == NavigationTypeFormSubmitted) {
            qCInfo(lcWebEngine) << "ignored a click on a link to" << url.toString(QUrl::RemoveQuery);
            return false;
        }
        return url.scheme() == QLatin1String(scheme);
    }
};

class WebEngineRenderer : public HtmlRenderer {
public:
    WebEngineRenderer(QWidget *parent, const HtmlDocumentSource *source, HtmlRendererEvents events)
        : m_id(nextRendererId()), m_view(new QWebEngineView(parent))
    {
        sources().insert(m_id, source);
        auto *page = new Page(sharedProfile(), m_view);
        page->setBackgroundColor(Qt::white);
        m_view->setPage(page);
        m_view->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(m_view, &QWidget::customContextMenuRequested, m_view,
                         [view = m_view, request = events.contextMenuRequested](const QPoint &pos) {
                             if (request)
                                 request(view->mapToGlobal(pos));
                         });
        // Only loads of the program's own document count. A refused link click also ends
        // as a failed load, of the link's address; its refusal is logged once, where it
        // happens, and the document shown has not changed.
        QObject::connect(page, &QWebEnginePage::loadingChanged, m_view,
                         [loaded = events.loaded](const QWebEngineLoadingInfo &info) {
                             if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus ||
                                 info.url().scheme() != QLatin1String(scheme))
                                 return;
                             if (loaded)
                                 loaded(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
                         });
    }

    ~WebEngineRenderer() override { sources().remove(m_id); }

    QWidget *widget() override { return m_view; }

    void load(int generation) override
    {
        QUrl url;
        url.setScheme(QString::fromLatin1(scheme));
        url.setHost(QStringLiteral("v%1").arg(m_id));
        url.setPath(QStringLiteral("/doc"));
        url.setQuery(QStringLiteral("g=%1").arg(generation));
        m_view->load(url);
    }

    void runScript(const QString &script) override
    {
        m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld);
    }

    void evaluate(const QString &script, std::function<void(const QVariant &)> done) override
    {
        m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, std::move(done));
    }

    void printToPdf(const QPageLayout &layout, const QPageRanges &ranges,
                    std::function<void(const QByteArray &)> done) override
    {
        // The engine's own printing into a QPrinter draws each page, margins included,
        // into the printable area only: enlarged and off-centre. Its PDF is the page at
        // true size, with text that stays text.
        m_view->page()->printToPdf([done = std::move(done)](const QByteArray &pdf) { done(pdf); }, layout, ranges);
    }

    void copySelection() override { m_view->page()->triggerAction(QWebEnginePage::Copy); }
    QString selectedText() const override { return m_view->selectedText(); }

private:
    int m_id;
    QWebEngineView *m_view; // owned by its parent widget
};

} // namespace

WebEngineHtmlEngine::WebEngineHtmlEngine()
{
    // The scheme must be known before the engine starts, i.e. before the first profile.
    QWebEngineUrlScheme s(scheme);
    s.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    s.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
               QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(s);
}

std::unique_ptr<HtmlRenderer> WebEngineHtmlEngine::createRenderer(QWidget *parent, const HtmlDocumentSource *source,
                                                                  HtmlRendererEvents events)
{
    return std::make_unique<WebEngineRenderer>(parent, source, std::move(events));
}

} // namespace qm
