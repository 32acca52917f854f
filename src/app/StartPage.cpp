#include "app/StartPage.h"

namespace qm {

QList<StartPage> startPages()
{
    return {StartPage::Catalogue, StartPage::Notes, StartPage::Prescriptions};
}

QString startPageText(StartPage page)
{
    switch (page) {
    case StartPage::Notes:
        return QStringLiteral("用药笔记");
    case StartPage::Prescriptions:
        return QStringLiteral("处方模版");
    case StartPage::Catalogue:
        break;
    }
    return QStringLiteral("常用药品");
}

StartPage startPageFromText(const QString &stored)
{
    for (StartPage page : startPages())
        if (startPageText(page) == stored)
            return page;
    return StartPage::Catalogue;
}

} // namespace qm
