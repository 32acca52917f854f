#include "HtmlView.h"
#include "QuilmedoApplication.h"
#include "Startup.h"

int main(int argc, char **argv)
{
    qm::HtmlView::prepareEnvironment();
    qm::HtmlView::registerUrlScheme();
    QuilmedoApplication app(argc, argv);
    return runQuilmedo(app);
}
