#include "prescriptions/PrescriptionText.h"

#include <QStringList>

#include <gtest/gtest.h>

using qm::PrescribedDrug;
using qm::readPrescription;

namespace {

// "name|grams|flags" per drug: b = bare number, u:X = unread unit X, - = no dose.
QStringList summary(const QString &body)
{
    QStringList out;
    const auto known = [](QStringView name) {
        return name == QStringLiteral("片姜黄") || name == QStringLiteral("天花粉");
    };
    for (const PrescribedDrug &d : readPrescription(body, known).drugs) {
        QString s = d.name + QLatin1Char('|');
        if (d.doseRead)
            s += QString::number(d.grams, 'g', 6) + (d.bareNumber ? QStringLiteral("|b") : QString());
        else if (!d.unreadUnit.isEmpty())
            s += QStringLiteral("u:") + d.unreadUnit;
        else
            s += QLatin1Char('-');
        out << s;
    }
    return out;
}

struct TextCase {
    const char *body;
    std::vector<const char *> drugs;
};

} // namespace

TEST(PrescriptionText, ReadsDrugsAndDosesAsUsersWriteThem)
{
    const std::vector<TextCase> cases = {
        {"附子 30g", {"附子|30"}},
        {"制川乌9克", {"制川乌|9"}},
        {"细辛 6 g", {"细辛|6"}},
        {"当归10g 川芎6g", {"当归|10", "川芎|6"}},
        {"当归10g川芎6g白芍9g", {"当归|10", "川芎|6", "白芍|9"}},
        {"阿莫西林胶囊 0.5g tid", {"阿莫西林胶囊|0.5"}},
        {"二甲双胍片 500mg bid", {"二甲双胍片|0.5"}},
        {"格列本脲 2.5毫克", {"格列本脲|0.0025"}},
        {"甘草 2钱", {"甘草|6"}},
        {"附子三钱", {"附子|9"}},
        // Full-width digits, letters and punctuation.
        {"熟地黄１２ｇ，山药１２克；泽泻９ｇ", {"熟地黄|12", "山药|12", "泽泻|9"}},
        // Line breaks, CR LF as stored.
        {"人参 9g\r\n白术 9g\n茯苓 9g\r炙甘草 6g", {"人参|9", "白术|9", "茯苓|9", "炙甘草|6"}},
        // A bare number is grams, and says so.
        {"甘草6", {"甘草|6|b"}},
        {"甘草6 大枣5枚", {"甘草|6|b", "大枣|u:枚"}},
        // Units that are not grams are not guessed.
        {"生姜3片 葱白2条 蜈蚣1条", {"生姜|u:片", "葱白|u:条", "蜈蚣|u:条"}},
        {"大枣 4 枚", {"大枣|u:枚"}},
        // A unit character that begins a known name belongs to the name.
        {"甘草6片姜黄10g", {"甘草|6|b", "片姜黄|10"}},
        {"甘草6天花粉10g", {"甘草|6|b", "天花粉|10"}},
        // Ranges: the upper end.
        {"柴胡 6～10g", {"柴胡|10"}},
        // Notes stay with their drug; instructions are not drugs.
        {"附子 15g（先煎） 大黄 9g 后下\n水煎服，每日1剂，分2次温服", {"附子|15", "大黄|9", "温服|-"}},
        // 各: the dose is each one's.
        {"当归、川芎各10g", {"当归|10", "川芎|10"}},
        // Vitamin names keep their letters and digits.
        {"维生素B1片 10mg", {"维生素B1片|0.01"}},
        {"", {}},
    };
    for (const TextCase &c : cases) {
        QStringList expected;
        for (const char *d : c.drugs)
            expected << QString::fromUtf8(d);
        EXPECT_EQ(summary(QString::fromUtf8(c.body)).join(QLatin1Char(' ')).toStdString(),
                  expected.join(QLatin1Char(' ')).toStdString())
            << c.body;
    }
}

TEST(PrescriptionText, KnowsWhenTheWholeTemplateIsAPowderOrPills)
{
    EXPECT_FALSE(readPrescription(QStringLiteral("细辛 3g 川芎 6g\n水煎服")).powderOrPill);
    EXPECT_TRUE(readPrescription(QStringLiteral("细辛 3g 川芎 6g\n共为细末，每服6g")).powderOrPill);
    EXPECT_TRUE(readPrescription(QStringLiteral("细辛 3g\n炼蜜为丸")).powderOrPill);
    // A note on one drug is that drug's, not the template's.
    const qm::PrescriptionText t = readPrescription(QStringLiteral("三七粉 3g（冲服） 丹参 15g"));
    EXPECT_FALSE(t.powderOrPill);
    ASSERT_EQ(t.drugs.size(), 2);
    EXPECT_TRUE(t.drugs[0].takenAsPowder());
    EXPECT_FALSE(t.drugs[1].takenAsPowder());
    EXPECT_EQ(t.drugs[0].display(), QStringLiteral("三七粉 3g"));
}
