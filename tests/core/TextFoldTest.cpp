#include "core/TextFold.h"

#include <gtest/gtest.h>

TEST(TextFold, FoldsVariantsWidthAndCaseKeepingLength)
{
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"地尔硫䓬", "地尔硫卓"},   {"大黄䗪虫丸", "大黄蛰虫丸"}, {"维生素Ｂ６", "维生素b6"},
        {"ＡＢＣ１２３", "abc123"}, {"口眼㖞斜", "口眼歪斜"},     {"强心甙", "强心苷"},
        {"粘膜", "黏膜"},           {"Vitamin C", "vitamin c"},   {"全角　空格", "全角 空格"},
        {"𠀀不变", "𠀀不变"},
    };
    for (const auto &c : cases) {
        const QString in = QString::fromUtf8(c.in);
        const QString folded = qm::foldText(in);
        EXPECT_EQ(folded, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(folded.size(), in.size()) << c.in;
    }
}
