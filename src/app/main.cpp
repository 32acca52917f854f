#include "ui/HtmlView.h"
#include "app/QuilmedoApplication.h"
#include "app/Startup.h"

int main(int argc, char **argv)
{
    qm::HtmlView::prepareEnvironment();
    qm::HtmlView::registerUrlScheme();
    QuilmedoApplication app(argc, argv);
    return runQuilmedo(app);
}
