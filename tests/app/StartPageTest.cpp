#include "app/StartPage.h"

#include <gtest/gtest.h>

namespace {

// The texts are what config.ini holds: a setting written by any earlier version opens
// the same page.
TEST(StartPage, StoredTextsNameThePagesAndAnythingElseOpensTheCatalogue)
{
    const std::pair<QString, qm::StartPage> cases[] = {
        {QStringLiteral("常用药品"), qm::StartPage::Catalogue},
        {QStringLiteral("用药笔记"), qm::StartPage::Notes},
        {QStringLiteral("处方模版"), qm::StartPage::Prescriptions},
        {QStringLiteral("查找药品"), qm::StartPage::Catalogue},
        {QStringLiteral("用药笔记 "), qm::StartPage::Catalogue},
        {QString(), qm::StartPage::Catalogue},
    };
    for (const auto &[text, page] : cases)
        EXPECT_EQ(qm::startPageFromText(text), page) << text.toStdString();

    ASSERT_EQ(qm::startPages().size(), 3);
    EXPECT_EQ(qm::startPages().first(), qm::StartPage::Catalogue);
    for (qm::StartPage page : qm::startPages())
        EXPECT_EQ(qm::startPageFromText(qm::startPageText(page)), page);
}

} // namespace
