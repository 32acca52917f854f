#include "app/QuilmedoApplication.h"
#include "app/Startup.h"
#include "ui/HtmlView.h"

int main(int argc, char **argv)
{
    qm::HtmlView::prepareEnvironment();
    // The HTML engine is loaded late, as a plugin; it shares contexts only when asked
    // before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qm::QuilmedoApplication app(argc, argv);
    return qm::runQuilmedo(app);
}
