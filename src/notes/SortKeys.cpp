#include "notes/SortKeys.h"

#include <limits>

namespace qm {

QString newDocumentSortKey(qsizetype childCount)
{
    return QStringLiteral("%1").arg(childCount, 3, 10, QLatin1Char('0'));
}

std::optional<QString> incrementedSortKey(const QString &key)
{
    // An optional sign and decimal digits that fit 32 bits, nothing else.
    qsizetype i = 0;
    bool negative = false;
    if (i < key.size() && (key[i] == u'+' || key[i] == u'-')) {
        negative = key[i] == u'-';
        ++i;
    }
    if (i == key.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    const qint64 next = value + 1;
    QString text = QString::number(next);
    if (next < 10)
        text.prepend(QLatin1Char('0'));
    return text;
}

std::optional<SortKeyExchange> exchangeForMoveUp(const QString &movedKey, const QString &previousKey)
{
    QString moved = movedKey;
    if (moved == previousKey) {
        const auto next = incrementedSortKey(moved);
        if (!next)
            return std::nullopt;
        moved = *next;
    }
    return SortKeyExchange{previousKey, moved};
}

std::optional<SortKeyExchange> exchangeForMoveDown(const QString &movedKey, const QString &nextKey)
{
    QString next = nextKey;
    if (movedKey == next) {
        const auto incremented = incrementedSortKey(next);
        if (!incremented)
            return std::nullopt;
        next = *incremented;
    }
    return SortKeyExchange{next, movedKey};
}

} // namespace qm
