#include "notes/NoteNodeData.h"

#include "core/TextCodec.h"
#include "notes/NotePicture.h"

namespace qm {

namespace {

bool isAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool isAscii(const QByteArray &bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// GBK as Windows writes it (CP936): 0x81..0xFE lead a two-byte character; every other
// byte, 0x80 (the euro sign) included, stands alone.
qsizetype gbkBoundaryAtOrBefore(const QByteArray &bytes, qsizetype limit)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const qsizetype width = (b >= 0x81 && b <= 0xFE && i + 1 < bytes.size()) ? 2 : 1;
        if (i + width > limit)
            break;
        i += width;
    }
    return i;
}

} // namespace

template <int Capacity> void GbkField<Capacity>::set(const QString &text)
{
    // Every character takes at least one byte, so only the head of a long text matters
    // (twice the capacity in code units keeps surrogate pairs whole).
    const QString head = text.left(2 * Capacity);
    QByteArray bytes = isAscii(head) ? head.toLatin1() : toGbk(head);
    bytes.truncate(gbkBoundaryAtOrBefore(bytes, Capacity));
    m_bytes = bytes;
}

template <int Capacity> QString GbkField<Capacity>::text() const
{
    return isAscii(m_bytes) ? QString::fromLatin1(m_bytes) : fromGbk(m_bytes);
}

template class GbkField<8>;
template class GbkField<12>;
template class GbkField<50>;

NoteNodeData makeNodeData(const NodeValues &values)
{
    NoteNodeData data;
    data.id = values.id;
    data.author.set(values.author);
    data.sortKey.set(values.sortKey);
    data.canDelete = values.canDelete;
    data.picIndex = values.picIndex;
    data.isCategory = values.kind == NodeKind::Category;
    data.unlocked = values.unlocked;
    data.url.set(values.url);
    data.storedPassword.set(values.storedPassword);
    return data;
}

NoteNodeData rootNodeData()
{
    return makeNodeData({.id = rootId,
                         .sortKey = QStringLiteral("用药笔记..."),
                         .picIndex = ClosedFolderPicture,
                         .kind = NodeKind::Category,
                         .unlocked = true});
}

} // namespace qm
