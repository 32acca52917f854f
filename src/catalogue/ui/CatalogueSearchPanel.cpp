#include "catalogue/ui/CatalogueSearchPanel.h"

#include "catalogue/CatalogueLog.h"
#include "catalogue/CatalogueTree.h"
#include "catalogue/ui/CatalogueListItem.h"
#include "catalogue/ui/CataloguePanelParts.h"
#include "core/Guard.h"
#include "ui/Accessibility.h"
#include "ui/Skin.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

namespace qm {

CatalogueSearchPanel::CatalogueSearchPanel(const CatalogueTree &catalogue, QWidget *parent)
    : QWidget(parent), m_catalogue(catalogue)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(4, 6, 4, 2);
    layout->setVerticalSpacing(4);
    keywordLabel = named(new QLabel(QStringLiteral("输入关键词查找:"), this), "keywordLabel");
    keywordEdit = named(new QLineEdit(this), "keywordEdit");
    keywordEdit->setFont(songFont(15));
    labelFor(keywordLabel, keywordEdit);
    searchButton = named(new QPushButton(QStringLiteral("查找"), this), "searchButton", QStringLiteral("查找"));
    resultList = makeEntryList(this, "resultList", QStringLiteral("查找结果"));
    layout->addWidget(keywordLabel, 0, 0, 1, 2);
    layout->addWidget(keywordEdit, 1, 0);
    layout->addWidget(searchButton, 1, 1);
    layout->addWidget(resultList, 2, 0, 1, 2);
    layout->setRowStretch(2, 1);

    resultMenu = named(new QMenu(resultList), "resultMenu");
    resultMenu->setToolTipsVisible(true);
    resultGoToTreeAction =
        menuAction(resultMenu, "resultGoToTreeAction", QStringLiteral("转到目录"), QStringLiteral("转到目录"));
    resultMenu->addSeparator();
    resultAddBookmarkAction =
        menuAction(resultMenu, "resultAddBookmarkAction", QStringLiteral("添加到书签"), QStringLiteral("添加到书签"));
    connect(resultGoToTreeAction, &QAction::triggered, this, &CatalogueSearchPanel::goToTree);
    connect(resultAddBookmarkAction, &QAction::triggered, this, &CatalogueSearchPanel::bookmarkResult);
    openMenuOnEntries(resultList, resultMenu, [this](bool entryUnderPointer) { updateMenu(entryUnderPointer); });

    connect(searchButton, &QPushButton::clicked, this, &CatalogueSearchPanel::search);
    connect(keywordEdit, &QLineEdit::returnPressed, this, &CatalogueSearchPanel::search);
    connect(resultList, &QListWidget::itemSelectionChanged, this, [this] {
        if (auto *entry = dynamic_cast<CatalogueListItem *>(resultList->selectedItems().value(0)))
            emit drugChosen(entry->id());
    });
    connect(resultList, &QListWidget::itemDoubleClicked, this, &CatalogueSearchPanel::goToTree);
}

void CatalogueSearchPanel::updateMenu(bool entryUnderPointer)
{
    resultGoToTreeAction->setEnabled(entryUnderPointer);
    resultAddBookmarkAction->setEnabled(entryUnderPointer);
}

void CatalogueSearchPanel::search()
{
    guard(
        "searchCatalogue",
        [&] {
            const QString keyword = keywordEdit->text();
            if (keyword.isEmpty())
                return;
            searchButton->setEnabled(false);
            const auto enable = qScopeGuard([this] { searchButton->setEnabled(true); });
            const QSignalBlocker blocker(resultList);
            resultList->clear();
            for (int n : m_catalogue.findDrugs(keyword)) {
                const CatalogueTree::Node &node = m_catalogue.nodes[static_cast<size_t>(n)];
                resultList->addItem(new CatalogueListItem(node.record, node.text));
            }
        },
        lcCatalogue());
}

void CatalogueSearchPanel::clearResults()
{
    resultList->clear();
}

void CatalogueSearchPanel::goToTree()
{
    guard(
        "goToTreeFromResults",
        [&] {
            if (CatalogueListItem *entry = selectedEntry(resultList))
                emit goToTreeRequested(entry->id());
        },
        lcCatalogue());
}

void CatalogueSearchPanel::bookmarkResult()
{
    guard(
        "bookmarkResult",
        [&] {
            if (CatalogueListItem *entry = selectedEntry(resultList))
                emit bookmarkRequested(entry->record, entry->text());
        },
        lcCatalogue());
}

} // namespace qm
