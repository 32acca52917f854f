#include "catalogue/ui/CatalogueBookmarkPanel.h"

#include "catalogue/CatalogueLog.h"
#include "catalogue/CatalogueStore.h"
#include "catalogue/ui/CatalogueListItem.h"
#include "catalogue/ui/CataloguePanelParts.h"
#include "core/Guard.h"
#include "data/AppDatabases.h"
#include "ui/Accessibility.h"
#include "ui/FailureReport.h"
#include "ui/Prompts.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

namespace qm {

CatalogueBookmarkPanel::CatalogueBookmarkPanel(AppDatabases &databases, QWidget *parent)
    : QWidget(parent), m_databases(databases)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    bookmarkList = makeEntryList(this, "bookmarkList", QStringLiteral("书签"));
    bookmarkList->installEventFilter(this);
    layout->addWidget(bookmarkList);

    bookmarkMenu = named(new QMenu(bookmarkList), "bookmarkMenu");
    bookmarkMenu->setToolTipsVisible(true);
    removeBookmarkAction =
        menuAction(bookmarkMenu, "removeBookmarkAction", QStringLiteral("删除书签"), QStringLiteral("删除书签"));
    removeAllBookmarksAction =
        menuAction(bookmarkMenu, "removeAllBookmarksAction", QStringLiteral("全部删除"), QStringLiteral("全部删除"));
    bookmarkMenu->addSeparator();
    bookmarkGoToTreeAction =
        menuAction(bookmarkMenu, "bookmarkGoToTreeAction", QStringLiteral("转到目录"), QStringLiteral("转到目录"));
    connect(removeBookmarkAction, &QAction::triggered, this, &CatalogueBookmarkPanel::removeBookmark);
    connect(removeAllBookmarksAction, &QAction::triggered, this, &CatalogueBookmarkPanel::removeAllBookmarks);
    connect(bookmarkGoToTreeAction, &QAction::triggered, this, &CatalogueBookmarkPanel::goToTree);
    openMenuOnEntries(bookmarkList, bookmarkMenu, [this](bool entryUnderPointer) { updateMenu(entryUnderPointer); });

    // An entry shows its drug when it is selected (a list that merely gets the focus
    // marks its first entry current without selecting it).
    connect(bookmarkList, &QListWidget::itemSelectionChanged, this, [this] {
        if (auto *entry = dynamic_cast<CatalogueListItem *>(bookmarkList->selectedItems().value(0)))
            emit drugChosen(entry->id());
    });
    connect(bookmarkList, &QListWidget::itemDoubleClicked, this, &CatalogueBookmarkPanel::goToTree);
}

void CatalogueBookmarkPanel::addEntry(const CatalogueRecord &record, const QString &text)
{
    bookmarkList->addItem(new CatalogueListItem(record, text));
}

void CatalogueBookmarkPanel::clear()
{
    bookmarkList->clear();
}

void CatalogueBookmarkPanel::updateMenu(bool entryUnderPointer)
{
    removeBookmarkAction->setEnabled(entryUnderPointer);
    bookmarkGoToTreeAction->setEnabled(entryUnderPointer);
    removeAllBookmarksAction->setEnabled(true);
}

bool CatalogueBookmarkPanel::addBookmark(const CatalogueRecord &record, const QString &text)
{
    const Result<bool> stored = CatalogueStore(m_databases.userDb).setBookmark(record->id, true);
    if (!stored) {
        reportFailure(QStringLiteral("“%1”的书签没有添加。").arg(text), stored.failure(), this);
        return false;
    }
    addEntry(record, text);
    return true;
}

void CatalogueBookmarkPanel::removeBookmark()
{
    guard(
        "removeBookmark",
        [&] {
            CatalogueListItem *entry = selectedEntry(bookmarkList);
            if (!entry)
                return;
            if (!confirmDeletion(QStringLiteral("确认删除书签吗?"), appTitle, MsgIcon::Information, this))
                return;
            const Result<bool> stored = CatalogueStore(m_databases.userDb).setBookmark(entry->id(), false);
            if (!stored) {
                reportFailure(QStringLiteral("“%1”的书签没有删除。").arg(entry->text()), stored.failure(), this);
                return;
            }
            delete entry;
        },
        lcCatalogue());
}

void CatalogueBookmarkPanel::removeAllBookmarks()
{
    guard(
        "removeAllBookmarks",
        [&] {
            if (bookmarkList->count() == 0)
                return;
            if (!confirmDeletion(QStringLiteral("确认删除所有书签吗?"), appTitle, MsgIcon::Information, this))
                return;
            QList<qint64> ids;
            for (int i = 0; i < bookmarkList->count(); ++i)
                if (auto *entry = dynamic_cast<CatalogueListItem *>(bookmarkList->item(i)))
                    ids.append(entry->id());
            const Status stored = CatalogueStore(m_databases.userDb).setBookmarks(ids, false);
            if (!stored) {
                reportFailure(QStringLiteral("书签没有删除。"), stored.failure(), this);
                return;
            }
            const QSignalBlocker blocker(bookmarkList);
            bookmarkList->clear();
        },
        lcCatalogue());
}

void CatalogueBookmarkPanel::goToTree()
{
    guard(
        "goToTreeFromBookmarks",
        [&] {
            if (CatalogueListItem *entry = selectedEntry(bookmarkList))
                emit goToTreeRequested(entry->id());
        },
        lcCatalogue());
}

bool CatalogueBookmarkPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == bookmarkList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && bookmarkList->currentItem()) {
        removeBookmark();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm
