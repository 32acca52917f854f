#include "ui/QtPrompts.h"

#include <gtest/gtest.h>

TEST(Prompts, FiltersAreTranslatedForQtDialogs)
{
    EXPECT_EQ(qm::toQtFilter(QStringLiteral("备份文件(*.qmedo)|*.qmedo")), QStringLiteral("备份文件(*.qmedo) (*.qmedo)"));
    EXPECT_EQ(qm::toQtFilter(QStringLiteral("RTF (*.rtf)|*.rtf|文本|*.txt;*.text")),
              QStringLiteral("RTF (*.rtf) (*.rtf);;文本 (*.txt *.text)"));
}
