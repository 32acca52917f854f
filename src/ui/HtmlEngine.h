#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QtPlugin>

#include <functional>
#include <memory>

class QPageLayout;
class QPageRanges;
class QWidget;

namespace qm {

// What an HtmlView offers the engine that draws it: the page and its numbered pictures.
class HtmlDocumentSource {
public:
    virtual ~HtmlDocumentSource() = default;
    virtual QByteArray pageBytes() const = 0;
    virtual QByteArray picture(int number) const = 0;
    virtual QByteArray pictureMime(int number) const = 0;
};

// What the engine tells its view.
struct HtmlRendererEvents {
    std::function<void(bool ok)> loaded;
    std::function<void(const QPoint &globalPos)> contextMenuRequested;
};

// One view's drawing surface inside the browser engine.
class HtmlRenderer {
public:
    virtual ~HtmlRenderer() = default;
    // The widget that shows the page; owned by the parent given at creation.
    virtual QWidget *widget() = 0;
    // Loads the source's page again (generation makes the address new each time).
    virtual void load(int generation) = 0;
    // Runs a script of the program's own (page scripts stay off).
    virtual void runScript(const QString &script) = 0;
    virtual void evaluate(const QString &script, std::function<void(const QVariant &)> done) = 0;
    // Lays the page out on paper of this layout (its margins included) and hands back
    // the pages as a PDF document; empty when the engine could not print.
    virtual void printToPdf(const QPageLayout &layout, const QPageRanges &ranges,
                            std::function<void(const QByteArray &pdf)> done) = 0;
    virtual void copySelection() = 0;
    virtual QString selectedText() const = 0;
};

// The browser engine, a plugin loaded the first time a view is shown, so the program
// does not pay for loading it at start-up.
class HtmlEngine {
public:
    virtual ~HtmlEngine() = default;
    virtual std::unique_ptr<HtmlRenderer> createRenderer(QWidget *parent, const HtmlDocumentSource *source,
                                                         HtmlRendererEvents events) = 0;
};

} // namespace qm

#define QM_HTML_ENGINE_IID "app.quilmedo.HtmlEngine/2"
Q_DECLARE_INTERFACE(qm::HtmlEngine, QM_HTML_ENGINE_IID)
