#include "search/ui/SearchPanel.h"

#include "core/Background.h"
#include "data/Database.h"
#include "search/SearchIndex.h"
#include "search/SearchLog.h"
#include "search/ui/SnippetDelegate.h"
#include "ui/Accessibility.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm {

namespace {

// Long enough that typing a word searches once, short enough to feel immediate.
constexpr int typingPause = 150;
// How many pending items one step of keeping the index up to date takes on.
constexpr int catchUpItems = 500;
constexpr int hitRole = Qt::UserRole + 2;
constexpr int maxQueryLength = 200;

enum Column { NameColumn, PlaceColumn, TextColumn };

QString placeOf(const SearchHit &hit)
{
    const QString kind = searchKindTitle(hit.kind);
    if (hit.path.isEmpty())
        return kind;
    if (kind == searchGroupTitle(hit.kind))
        return hit.path;
    return kind + QStringLiteral(" › ") + hit.path;
}

} // namespace

SearchPanel::SearchPanel(Database *dictionary, Database *user, QWidget *parent)
    : QFrame(parent), m_field(named(new QLineEdit, "globalSearchEdit", QStringLiteral("搜索全部"))),
      m_status(named(new QLabel, "globalSearchStatus")),
      m_results(named(new QTreeWidget(this), "globalSearchResults", QStringLiteral("搜索结果"))),
      m_search(dictionary, user), m_user(user), m_dictionary(dictionary)
{
    setObjectName(QStringLiteral("globalSearchPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_field->setPlaceholderText(QStringLiteral("搜索全部（Ctrl+K）"));
    m_field->setClearButtonEnabled(true);
    m_field->setMaxLength(maxQueryLength);
    m_field->installEventFilter(this);

    m_results->setColumnCount(3);
    m_results->setHeaderLabels({QStringLiteral("名称"), QStringLiteral("位置"), QStringLiteral("内容")});
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->setItemDelegateForColumn(TextColumn, new SnippetDelegate(m_results));
    m_results->header()->setStretchLastSection(true);
    m_results->setColumnWidth(NameColumn, 200);
    m_results->setColumnWidth(PlaceColumn, 220);
    m_results->installEventFilter(this);
    connect(m_results, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { openItem(item); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_status);
    layout->addWidget(m_results);
    hide();

    m_pause.setSingleShot(true);
    m_pause.setInterval(typingPause);
    connect(&m_pause, &QTimer::timeout, this, &SearchPanel::searchNow);
    connect(m_field, &QLineEdit::textEdited, this, [this] { m_pause.start(); });
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.trimmed().isEmpty())
            close();
    });
}

void SearchPanel::activate()
{
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    if (!m_field->text().trimmed().isEmpty())
        searchNow();
}

void SearchPanel::searchNow()
{
    m_pause.stop();
    const QString typed = m_field->text();
    if (typed.trimmed().isEmpty()) {
        close();
        return;
    }
    int stillPending = 0;
    if (m_user && m_user->isOpen() && !m_indexing) {
        if (!SearchIndex::hasIndex(*m_user)) {
            keepIndexUpToDate(); // a data.db from elsewhere (a restore): index it now
        } else {
            // What was written since the last search is indexed first, so it is found.
            const Result<int> caughtUp = SearchIndex::catchUp(*m_user, catchUpItems);
            if (!caughtUp)
                qCWarning(lcSearch) << "index not brought up to date:" << caughtUp.reason();
            stillPending = caughtUp.valueOr(0);
            if (stillPending > 0)
                keepIndexUpToDate();
        }
    }
    const Result<QList<SearchHit>> found = m_search.find(typed);
    if (!found) {
        m_status->setText(QStringLiteral("搜索没有完成：") + found.reason());
        showResults({});
    } else {
        showResults(found.value());
        if (m_hits.isEmpty())
            m_status->setText(QStringLiteral("没有找到“%1”。").arg(typed.trimmed()));
        else
            m_status->setText(QStringLiteral("找到 %1 项，按 Enter 打开，Esc 关闭。").arg(m_hits.size()));
    }
    if (m_indexing)
        m_status->setText(m_status->text() + QStringLiteral("（正在建立搜索索引，结果可能不全）"));
    if (m_dictionary && m_dictionary->isOpen() && !SearchIndex::hasIndex(*m_dictionary))
        m_status->setText(m_status->text() + QStringLiteral("（qmedo.db没有搜索索引，药品字典不在结果中）"));
    placeUnderField();
    show();
    raise();
}

void SearchPanel::keepIndexUpToDate()
{
    if (m_indexing || !m_user || !m_user->isOpen())
        return;
    if (const Status prepared = SearchIndex::prepareUserDatabase(*m_user); !prepared) {
        // A read-only data.db, say: the search still answers from the dictionary and
        // from whatever index data.db already has.
        qCWarning(lcSearch) << "no index for data.db:" << prepared.reason();
        return;
    }
    m_indexTotal = SearchIndex::pendingCount(*m_user).valueOr(0);
    if (m_indexTotal == 0)
        return;
    m_indexing = true;
    catchUpStep();
}

// One step of the upkeep on a worker thread with a connection of its own; the next step
// starts when this one has reported back, so writes of the program go on in between.
void SearchPanel::catchUpStep()
{
    const QString path = m_user->path();
    runInBackground(
        this,
        [path]() -> Result<int> {
            try {
                Database db(path);
                return SearchIndex::catchUp(db, catchUpItems);
            } catch (const DbError &e) {
                return Failure{e.message()};
            }
        },
        [this](const Result<int> &remaining) {
            if (!remaining || remaining.value() == 0) {
                if (!remaining)
                    qCWarning(lcSearch) << "indexing stopped:" << remaining.reason();
                m_indexing = false;
                if (isVisible())
                    searchNow();
                return;
            }
            if (isVisible()) {
                const int done = std::max(0, m_indexTotal - remaining.value());
                m_status->setText(QStringLiteral("正在建立搜索索引：%1 / %2").arg(done).arg(m_indexTotal));
            }
            catchUpStep();
        });
}

void SearchPanel::showResults(const QList<SearchHit> &hits)
{
    m_hits = hits;
    m_results->clear();
    QTreeWidgetItem *group = nullptr;
    QString groupTitle;
    QTreeWidgetItem *first = nullptr;
    for (const SearchHit &hit : hits) {
        if (searchGroupTitle(hit.kind) != groupTitle) {
            groupTitle = searchGroupTitle(hit.kind);
            group = new QTreeWidgetItem(m_results, {groupTitle});
            group->setFlags(Qt::ItemIsEnabled);
            QFont bold = group->font(NameColumn);
            bold.setBold(true);
            group->setFont(NameColumn, bold);
            group->setFirstColumnSpanned(true);
        }
        auto *item = new QTreeWidgetItem(group, {hit.name, placeOf(hit), hit.snippet});
        item->setData(NameColumn, hitRole, QVariant::fromValue(hit));
        QVariantList marks;
        for (const auto &[start, length] : hit.marks)
            marks << QPoint(start, length);
        item->setData(TextColumn, SnippetDelegate::markRole, marks);
        item->setToolTip(TextColumn, hit.snippet);
        if (!first)
            first = item;
    }
    m_results->expandAll();
    if (first)
        m_results->setCurrentItem(first);
    // Group headings count their results for screen readers.
    for (int i = 0; i < m_results->topLevelItemCount(); ++i) {
        QTreeWidgetItem *heading = m_results->topLevelItem(i);
        heading->setText(NameColumn, heading->text(NameColumn) + QStringLiteral("（%1）").arg(heading->childCount()));
    }
}

void SearchPanel::moveSelection(int step)
{
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < m_results->topLevelItemCount(); ++i)
        for (int k = 0; k < m_results->topLevelItem(i)->childCount(); ++k)
            items << m_results->topLevelItem(i)->child(k);
    if (items.isEmpty())
        return;
    const qsizetype at = items.indexOf(m_results->currentItem());
    const qsizetype next = at < 0 ? 0 : std::clamp<qsizetype>(at + step, 0, items.size() - 1);
    m_results->setCurrentItem(items[next]);
    m_results->scrollToItem(items[next]);
}

void SearchPanel::openItem(QTreeWidgetItem *item)
{
    if (!item || !item->data(NameColumn, hitRole).isValid())
        return;
    const SearchHit hit = item->data(NameColumn, hitRole).value<SearchHit>();
    const QString typed = m_field->text().trimmed();
    hide();
    emit openRequested(hit, typed);
}

void SearchPanel::close()
{
    m_pause.stop();
    hide();
}

void SearchPanel::placeUnderField()
{
    QWidget *host = parentWidget();
    if (!host)
        return;
    const QPoint below = m_field->mapTo(host->window(), QPoint(0, m_field->height()));
    const QPoint inHost = host->mapFrom(host->window(), below);
    const int width = std::min(host->width() - 8, 760);
    const int x = std::clamp(inHost.x() + m_field->width() - width, 4, std::max(4, host->width() - width - 4));
    const int height = std::min(host->height() - inHost.y() - 8, 480);
    setGeometry(x, std::max(0, inHost.y() + 2), width, std::max(120, height));
}

bool SearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (watched == m_field) {
            if (isHidden())
                searchNow();
            moveSelection(key->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (watched == m_field) {
            moveSelection(key->key() == Qt::Key_PageDown ? 10 : -10);
            return true;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == m_field && m_pause.isActive()) {
            searchNow(); // Enter right after typing: search first, open with the next Enter
            return true;
        }
        if (isVisible()) {
            openItem(m_results->currentItem());
            return true;
        }
        if (watched == m_field) {
            searchNow();
            return true;
        }
        break;
    case Qt::Key_Escape:
        if (isVisible()) {
            close();
            m_field->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace qm
