#include "richtext/RtfListTable.h"

namespace qm {

namespace {

constexpr size_t kMaxLists = 4096;

QTextListFormat::Style bulletStyle(const QString &bullet)
{
    if (bullet.isEmpty())
        return QTextListFormat::ListDisc;
    switch (bullet.at(0).unicode()) {
    case u'o':
    case 0x25E6:
    case 0x25CB:
    case 0xF06F:
        return QTextListFormat::ListCircle;
    case 0x25A0:
    case 0x25AA:
    case 0x25A1:
    case 0xF0A7:
    case 0xA7:
    case 0xF0A8:
    case 0xF06E:
        return QTextListFormat::ListSquare;
    default:
        return QTextListFormat::ListDisc;
    }
}

QTextListFormat::Style numberStyle(int numberFormat)
{
    switch (numberFormat) {
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    case 23:
    case 255:
        return QTextListFormat::ListDisc;
    default:
        return QTextListFormat::ListDecimal;
    }
}

} // namespace

void RtfListTable::beginList()
{
    m_list = List();
}

void RtfListTable::endList()
{
    if (m_lists.size() < kMaxLists)
        m_lists[m_list.id] = m_list;
}

void RtfListTable::beginLevel()
{
    m_level = Level();
}

void RtfListTable::endLevel()
{
    if (m_list.levels.size() < static_cast<size_t>(kMaxLevels))
        m_list.levels.push_back(m_level);
}

void RtfListTable::endLevelText()
{
    const QString t = m_levelText;
    if (t.isEmpty())
        return;
    const int length = qMin<int>(t.at(0).unicode(), static_cast<int>(t.size()) - 1);
    QString body = t.mid(1, qMax(0, length));
    if (body.endsWith(QLatin1Char(';')))
        body.chop(1);
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i].unicode() < 10) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        m_level.bullet = body;
        return;
    }
    m_level.prefix = body.left(first);
    m_level.suffix = body.mid(last + 1);
}

void RtfListTable::beginOverride()
{
    m_overrideListId = m_overrideNumber = 0;
}

void RtfListTable::endOverride()
{
    if (m_overrides.size() < kMaxLists)
        m_overrides[m_overrideNumber] = m_overrideListId;
}

QTextListFormat RtfListTable::format(int ls, int level) const
{
    QTextListFormat f;
    f.setStyle(QTextListFormat::ListDisc);
    const auto override = m_overrides.find(ls);
    if (override == m_overrides.end())
        return f;
    const auto list = m_lists.find(override->second);
    if (list == m_lists.end() || list->second.levels.empty())
        return f;
    const auto &levels = list->second.levels;
    const Level &l = levels[static_cast<size_t>(qMin<int>(level, static_cast<int>(levels.size()) - 1))];
    if (l.numberFormat == 23 || l.numberFormat == 255) {
        f.setStyle(bulletStyle(l.bullet));
    } else {
        f.setStyle(numberStyle(l.numberFormat));
        f.setNumberPrefix(l.prefix);
        f.setNumberSuffix(l.suffix);
    }
    return f;
}

} // namespace qm
