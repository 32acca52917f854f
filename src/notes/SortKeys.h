#pragma once

#include <QString>

#include <optional>

namespace qm {

// Sort keys (Info) of the notes. Siblings are shown in the order of their keys as the
// database compares them, the row key breaking ties.

// The key of a new document: its parent's child count, at least three digits ("005").
QString newDocumentSortKey(qsizetype childCount);

// The keys two neighbouring documents take when the lower one moves in front of the
// upper one. They exchange keys; when the keys are the same text, the document that
// comes first afterwards keeps it and the other one gets it plus one ("05" → "06",
// "0" put in front of a number below 10). Equal keys that are not decimal integers give
// nothing: the move does not happen.
struct SortKeyExchange {
    QString movedKey;   // the key the moving document takes
    QString siblingKey; // the key of the document it passes
};
std::optional<SortKeyExchange> exchangeForMoveUp(const QString &movedKey, const QString &previousKey);
std::optional<SortKeyExchange> exchangeForMoveDown(const QString &movedKey, const QString &nextKey);

// A key read as a 32-bit decimal integer, plus one, with "0" in front below 10.
std::optional<QString> incrementedSortKey(const QString &key);

} // namespace qm
