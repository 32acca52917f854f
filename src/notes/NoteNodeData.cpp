#include "notes/NoteNodeData.h"

#include "core/TextCodec.h"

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

NoteNodeData newNodeData(qint32 id, const QString &creater, const QString &info, bool canDelete, qint32 picIndex,
                         qint32 selPicIndex, bool isCategory, bool unlocked, const QString &url, const QString &pasd)
{
    NoteNodeData data;
    data.id = id;
    data.creater.set(creater);
    data.info.set(info);
    data.canDelete = canDelete;
    data.picIndex = picIndex;
    data.selPicIndex = selPicIndex;
    data.isCategory = isCategory;
    data.unlocked = unlocked;
    data.url.set(url);
    data.pasd.set(pasd);
    return data;
}

NoteNodeData rootNodeData()
{
    return newNodeData(rootId, QString(), QStringLiteral("用药笔记..."), true, 0, 0, true, true, QString(), QString());
}

} // namespace qm
