#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qm {

// Fields (\field{\*\fldinst ...}{\fldrslt ...}): the result is read as text; a HYPERLINK
// field's result becomes a link to its target.
class RtfFieldReader {
public:
    // A field group opens at depth; nested fields beyond a limit are read as plain text.
    bool open(size_t depth);
    void close();
    bool isOpen() const { return !m_fields.empty(); }
    // True when a group at depth is the instruction of the innermost field.
    bool isInstruction(size_t depth) const;
    void appendInstruction(const QString &text);
    // Called at \fldrslt: the index in links() of the innermost field's target, or -1
    // when it is no hyperlink.
    int resultLink();
    const QStringList &links() const { return m_links; }

    // The target of a HYPERLINK instruction ("url", \l "anchor"); empty for other fields.
    static QString hyperlinkTarget(const QString &instruction);

private:
    struct Field {
        QString instruction;
        size_t depth;
    };

    std::vector<Field> m_fields;
    QStringList m_links;
};

} // namespace qm
