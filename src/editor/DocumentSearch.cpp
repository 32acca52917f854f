#include "editor/DocumentSearch.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace qm {

namespace {

QTextDocument::FindFlags flagsOf(const SearchOptions &options)
{
    QTextDocument::FindFlags flags;
    if (!options.downward)
        flags |= QTextDocument::FindBackward;
    if (options.matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (options.wholeWord)
        flags |= QTextDocument::FindWholeWords;
    return flags;
}

} // namespace

bool selectionMatches(const QTextCursor &cursor, const QString &text, bool matchCase)
{
    if (!cursor.hasSelection() || text.isEmpty())
        return false;
    return cursor.selectedText().compare(text, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

QTextCursor findText(const QTextCursor &from, const QString &text, const SearchOptions &options)
{
    QTextDocument *doc = from.document();
    if (!doc || text.isEmpty())
        return {};
    int start;
    if (selectionMatches(from, text, options.matchCase))
        start = options.downward ? from.selectionEnd() : from.selectionStart();
    else if (from.hasSelection())
        start = options.downward ? from.selectionStart() : from.selectionEnd();
    else
        start = from.position();
    QTextCursor at(doc);
    at.setPosition(start);
    QTextCursor found = doc->find(text, at, flagsOf(options));
    if (found.isNull() || !found.hasSelection())
        return {};
    return found;
}

void replaceSelection(QTextCursor &cursor, const QString &replacement)
{
    if (!cursor.hasSelection()) {
        cursor.insertText(replacement);
        return;
    }
    QTextCursor first(cursor.document());
    first.setPosition(cursor.selectionStart() + 1);
    const QTextCharFormat format = first.charFormat();
    cursor.insertText(replacement, format);
}

int replaceAll(QTextCursor &cursor, const QString &text, const QString &replacement, const SearchOptions &options)
{
    if (text.isEmpty() || !cursor.document())
        return 0;
    SearchOptions downward = options;
    downward.downward = true;
    int count = 0;
    cursor.beginEditBlock();
    if (selectionMatches(cursor, text, options.matchCase)) {
        replaceSelection(cursor, replacement);
        ++count;
    }
    QTextCursor from = cursor;
    from.clearSelection();
    for (;;) {
        QTextCursor found = findText(from, text, downward);
        if (found.isNull())
            break;
        replaceSelection(found, replacement);
        ++count;
        from = found;
        from.clearSelection();
    }
    cursor.endEditBlock();
    cursor.setPosition(from.position());
    return count;
}

QString searchTextFromSelection(const QTextCursor &cursor)
{
    QString text = cursor.selectedText();
    const qsizetype cut = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n\\x{2029}\\x{2028}]")));
    if (cut >= 0)
        text.truncate(cut);
    return text;
}

} // namespace qm
