#include "search/SearchQuery.h"

#include "core/TextFold.h"

namespace qm {

namespace {

bool isRunChar(QChar c)
{
    return isHan(c.unicode()) || c.isLetterOrNumber() || c.isSurrogate();
}

} // namespace

SearchQuery::SearchQuery(const QString &typed) : m_folded(foldText(typed).simplified())
{
    QString run;
    for (const QChar c : std::as_const(m_folded)) {
        if (isRunChar(c)) {
            run += c;
        } else if (!run.isEmpty()) {
            m_runs << run;
            run.clear();
        }
    }
    if (!run.isEmpty())
        m_runs << run;
    m_mayBeInitials = !m_runs.isEmpty() && m_runs.size() == 1 && m_runs.front() == m_folded;
    for (const QChar c : std::as_const(m_folded))
        m_mayBeInitials &=
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

QString SearchQuery::ftsExpression(const QString &column) const
{
    QStringList strings;
    for (const QString &run : m_runs)
        strings << QLatin1Char('"') + run + QLatin1Char('"'); // runs hold no quotes: they separate
    const QString all = strings.join(QLatin1Char(' '));
    if (column.isEmpty())
        return all;
    return column + QStringLiteral(" : (") + all + QLatin1Char(')');
}

} // namespace qm
