#include "notes/ui/NotesSearchPanel.h"

#include "core/Guard.h"
#include "notes/NotesLog.h"
#include "notes/ui/NoteIcons.h"
#include "ui/Accessibility.h"
#include "ui/Prompts.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm {

namespace {

enum ResultRole { DocumentIdRole = Qt::UserRole + 1, ParentIdRole };

} // namespace

NotesSearchPanel::NotesSearchPanel(Query query, QWidget *parent) : QWidget(parent), m_query(std::move(query))
{
    setObjectName(QStringLiteral("searchPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    searchFieldButton = named(new QToolButton(this), "searchFieldButton", QStringLiteral("搜索范围"));
    searchFieldButton->setIcon(NoteIcons::icon(MagnifierPicture));
    searchFieldButton->setToolTip(QStringLiteral("搜索范围"));
    searchFieldButton->setAutoRaise(true);
    searchFieldButton->setFixedSize(20, 23);
    searchValueBox = named(new QComboBox(this), "searchValueBox", QStringLiteral("搜索内容"));
    searchValueBox->setEditable(true);
    searchValueBox->setInsertPolicy(QComboBox::NoInsert);
    searchValueBox->setMinimumContentsLength(8);
    searchValueBox->lineEdit()->setMaxLength(32767);
    searchValueBox->lineEdit()->setPlaceholderText(QStringLiteral("输入要搜索的文字，按回车"));
    connect(searchValueBox->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        guard(
            "search", [&] { runSearchFromBox(); }, lcNotes());
    });
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(searchFieldButton);
    row->addWidget(searchValueBox, 1);
    layout->addLayout(row);

    resultList = named(new QListWidget(this), "resultList", QStringLiteral("文档标题"));
    resultList->setIconSize(QSize(16, 16));
    resultList->setMouseTracking(true);
    resultList->setSelectionMode(QAbstractItemView::SingleSelection);
    resultList->setToolTip(QStringLiteral("文档标题（双击或回车定位）"));
    resultList->installEventFilter(this);
    connect(resultList, &QListWidget::itemDoubleClicked, this, [this] {
        guard(
            "locate", [&] { locateSelectedResult(); }, lcNotes());
    });
    layout->addWidget(resultList, 1);

    searchFieldMenu = named(new QMenu(searchFieldButton), "searchFieldMenu");
    auto *group = new QActionGroup(searchFieldMenu);
    group->setExclusive(true);
    const auto fieldAction = [&](const char *name, const QString &caption, bool visible) {
        auto *action = searchFieldMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setVisible(visible);
        group->addAction(action);
        return action;
    };
    titleFieldAction = fieldAction("titleFieldAction", QStringLiteral("标题"), true);
    authorFieldAction = fieldAction("authorFieldAction", QStringLiteral("作者"), false);
    contentFieldAction = fieldAction("contentFieldAction", QStringLiteral("文档内容"), true);
    urlFieldAction = fieldAction("urlFieldAction", QStringLiteral("URL地址"), false);
    searchFieldMenu->addSeparator();
    allFieldsAction = fieldAction("allFieldsAction", QStringLiteral("全部检索"), false);
    allFieldsAction->setChecked(true);
    connect(searchFieldButton, &QToolButton::clicked, this, [this] { searchFieldMenu->popup(QCursor::pos()); });
}

SearchField NotesSearchPanel::searchField() const
{
    if (titleFieldAction->isChecked())
        return SearchField::Subject;
    if (authorFieldAction->isChecked())
        return SearchField::Author;
    if (contentFieldAction->isChecked())
        return SearchField::Content;
    if (urlFieldAction->isChecked())
        return SearchField::Url;
    return SearchField::All;
}

void NotesSearchPanel::focusSearchBox()
{
    searchValueBox->lineEdit()->selectAll();
    searchValueBox->setFocus();
}

void NotesSearchPanel::runSearchFromBox()
{
    runSearch(searchField(), searchValueBox->currentText());
    searchValueBox->lineEdit()->selectAll();
}

void NotesSearchPanel::runSearch(SearchField field, const QString &text)
{
    emit statusMessage(QStringLiteral("正在搜索符合条件的记录······"));
    resultList->clear();
    const Result<QList<FoundDocument>> rows = m_query(field, text);
    if (!rows) {
        qCWarning(lcNotes) << "search failed:" << rows.reason();
        emit statusMessage(QStringLiteral("搜索没有完成：") + rows.reason());
        return;
    }
    const QIcon icon = NoteIcons::icon(DocumentWithLinesPicture);
    for (const FoundDocument &row : *rows) {
        if (!row.storedPassword.isEmpty())
            continue; // protected documents are never listed
        auto *item = new QListWidgetItem(icon, row.subject);
        item->setData(DocumentIdRole, row.id);
        item->setData(ParentIdRole, row.parentId);
        resultList->addItem(item);
    }
    if (rows->isEmpty())
        prompts().message(QStringLiteral("噢，没有找到相符或相似的记录！"), QStringLiteral("消息"),
                          MsgIcon::Information, MsgButton::Ok, this);
    emit statusMessage(QStringLiteral("搜索完毕，共有 %1 条记录符合条件").arg(resultList->count()));
}

void NotesSearchPanel::locateSelectedResult()
{
    QListWidgetItem *item = resultList->currentItem();
    if (!item || !item->isSelected())
        return;
    emit locateRequested(item->data(DocumentIdRole).toInt());
}

bool NotesSearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == resultList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guard(
                "locate", [&] { locateSelectedResult(); }, lcNotes());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm
