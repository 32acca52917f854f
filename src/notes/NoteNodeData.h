#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

// A text kept the way the notes tree has always kept it: as bytes of the Chinese ANSI
// code page (GBK), cut to a fixed number of bytes without splitting a character. A value
// longer than the field comes back shortened; a character GBK lacks comes back as '?'.
template <int Capacity> class GbkField {
public:
    static constexpr int capacity = Capacity;

    GbkField() = default;
    explicit GbkField(const QString &text) { set(text); }

    void set(const QString &text);
    QString text() const;
    const QByteArray &bytes() const { return m_bytes; }
    bool isEmpty() const { return m_bytes.isEmpty(); }

private:
    QByteArray m_bytes;
};

// Whether a node is a category (the root is one) or a document.
enum class NodeKind { Category, Document };

// The record each node of the notes tree carries (the root, a category or a document).
struct NoteNodeData {
    qint32 id = 0;              // TypeID of a category, ID of a document, 1 for the root
    GbkField<12> author;        // copy of Creater
    GbkField<50> sortKey;       // copy of Info: siblings are shown in the order of their keys
    bool canDelete = true;      // copy of CanDelete
    qint32 picIndex = 0;        // copy of PicIndex
    bool isCategory = false;    // true for the root and every category
    bool unlocked = false;      // the password was given (or there is none) during this run
    GbkField<50> url;           // copy of Url
    GbkField<8> storedPassword; // copy of Pasd, the stored (scrambled) form of the password

    bool hasPassword() const { return !storedPassword.isEmpty(); }
    NodeKind kind() const { return isCategory ? NodeKind::Category : NodeKind::Document; }
};

// The values of a record, by name; makeNodeData() cuts the four texts to their widths.
struct NodeValues {
    qint32 id = 0;
    QString author{};
    QString sortKey{};
    bool canDelete = true;
    qint32 picIndex = 0;
    NodeKind kind = NodeKind::Document;
    bool unlocked = false;
    QString url{};
    QString storedPassword{};
};
NoteNodeData makeNodeData(const NodeValues &values);

// The record of the tree's root "用药笔记" (key 1).
NoteNodeData rootNodeData();

// What a search result refers to: a document and its parent.
struct DocRef {
    qint32 id = 0;
    qint32 parentId = 0;
};

// The key of the root; it is not a row of CoBoards.
constexpr qint32 rootId = 1;

} // namespace qm
