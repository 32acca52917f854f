#pragma once

#include "ui/HtmlEngine.h"

#include <QObject>

namespace qm {

// The HTML engine on Qt WebEngine. Only this plugin links WebEngine; the program loads
// it when the first HTML view is shown.
class WebEngineHtmlEngine : public QObject, public HtmlEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QM_HTML_ENGINE_IID)
    Q_INTERFACES(qm::HtmlEngine)
public:
    WebEngineHtmlEngine();

    std::unique_ptr<HtmlRenderer> createRenderer(QWidget *parent, const HtmlDocumentSource *source,
                                                 HtmlRendererEvents events) override;
};

} // namespace qm
