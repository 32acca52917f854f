#include "notes/ui/NoteTreeCommands.h"

#include "core/Guard.h"
#include "notes/NotePassword.h"
#include "notes/NoteTree.h"
#include "notes/NotesLog.h"
#include "notes/NotesStore.h"
#include "notes/SortKeys.h"
#include "notes/ui/NewCategoryDialog.h"
#include "notes/ui/NoteIcons.h"
#include "notes/ui/NoteTreeItem.h"
#include "notes/ui/NotesPage.h"
#include "notes/ui/NotesTreeWidget.h"
#include "notes/ui/OpenNoteSession.h"
#include "notes/ui/PasswordDialog.h"
#include "notes/ui/PropertyDialog.h"
#include "ui/Accessibility.h"
#include "ui/FailureReport.h"
#include "ui/Prompts.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTextEdit>

#include "editor/ui/NoteEditor.h"

namespace qm {

namespace {

const QString messageCaption = QStringLiteral("消息");

QAction *menuAction(QMenu *menu, const char *name, const QString &caption, NotePicture picture,
                    const QString &hint = {})
{
    auto *action = menu->addAction(NoteIcons::icon(picture), caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    return action;
}

// The refusal messages the notes have always given for a field that could not be changed.
void tellDocumentFieldRefused(QWidget *parent)
{
    prompts().message(QStringLiteral("输入的内容中包含非法字符，本次更改无效！"), messageCaption, MsgIcon::Question,
                      MsgButton::Ok, parent);
}

void tellCategoryFieldRefused(QWidget *parent)
{
    prompts().message(QStringLiteral("输入的内容中包含非法字符，本次更改可能无效！"), messageCaption,
                      MsgIcon::Information, MsgButton::Ok, parent);
}

} // namespace

NoteTreeCommands::NoteTreeCommands(NotesPage &page) : QObject(&page), m_page(page)
{
    buildTreeMenu();
    // The shortcuts act while the tree has the focus, whether or not their menu item is
    // shown; each command checks its own preconditions.
    const std::pair<QKeySequence, void (NoteTreeCommands::*)()> shortcuts[] = {
        {QKeySequence(Qt::Key_F2), &NoteTreeCommands::renameSelected},
        {QKeySequence(Qt::CTRL | Qt::Key_U), &NoteTreeCommands::moveUp},
        {QKeySequence(Qt::CTRL | Qt::Key_D), &NoteTreeCommands::moveDown},
        {QKeySequence(Qt::Key_Delete), &NoteTreeCommands::deleteSelected},
    };
    for (const auto &[keys, handler] : shortcuts) {
        auto *shortcut = new QShortcut(keys, m_page.notesTree);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    }
    connect(m_page.notesTree, &NotesTreeWidget::labelEdited, this, &NoteTreeCommands::rename);
}

void NoteTreeCommands::buildTreeMenu()
{
    treeMenu = named(new QMenu(m_page.notesTree), "treeMenu");
    treeMenu->setToolTipsVisible(true);
    newCategoryAction = menuAction(treeMenu, "newCategoryAction", QStringLiteral("新建分类(&D)"), ClosedFolderPicture);
    newDocumentAction =
        menuAction(treeMenu, "newDocumentAction", QStringLiteral("新建内容(&C)"), DocumentWithLinesPicture);
    treeMenu->addSeparator();
    renameAction = menuAction(treeMenu, "renameAction", QStringLiteral("重命名(&R)"), UndoArrowPicture,
                              QStringLiteral("文档重命名"));
    moveUpAction = menuAction(treeMenu, "moveUpAction", QStringLiteral("向上移动"), ArrowLeftPicture);
    moveDownAction = menuAction(treeMenu, "moveDownAction", QStringLiteral("向下移动"), ArrowRightPicture);
    deleteAction =
        menuAction(treeMenu, "deleteAction", QStringLiteral("删除(&D)"), RedCrossPicture, QStringLiteral("删除文档"));
    saveAsAction = menuAction(treeMenu, "saveAsAction", QStringLiteral("另存为"), FloppyDiskPicture);
    importAction = menuAction(treeMenu, "importAction", QStringLiteral("导入文档"), FolderWithArrowPicture);
    treeMenu->addSeparator();
    cancelPasswordAction = menuAction(treeMenu, "cancelPasswordAction", QStringLiteral("取消密码(&P)"), PadlocksPicture,
                                      QStringLiteral("取消密码"));
    propertiesAction = menuAction(treeMenu, "propertiesAction", QStringLiteral("文档属性(&P)"),
                                  WindowWithMagnifierPicture, QStringLiteral("文档属性"));
    cancelPasswordAction->setVisible(false);

    // The shortcuts are shown in the menu; the tree's own shortcuts do the work.
    const std::pair<QAction *, QKeySequence> keys[] = {{renameAction, QKeySequence(Qt::Key_F2)},
                                                       {moveUpAction, QKeySequence(Qt::CTRL | Qt::Key_U)},
                                                       {moveDownAction, QKeySequence(Qt::CTRL | Qt::Key_D)},
                                                       {deleteAction, QKeySequence(Qt::Key_Delete)}};
    for (const auto &[action, sequence] : keys) {
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WidgetShortcut);
    }

    const auto handle = [this](QAction *action, const char *name, void (NoteTreeCommands::*handler)()) {
        connect(action, &QAction::triggered, this, [this, name, handler] {
            guard(
                name, [&] { (this->*handler)(); }, lcNotes());
        });
    };
    handle(newCategoryAction, "newCategory", &NoteTreeCommands::newCategory);
    handle(newDocumentAction, "newDocument", &NoteTreeCommands::newDocument);
    handle(renameAction, "rename", &NoteTreeCommands::renameSelected);
    handle(moveUpAction, "moveUp", &NoteTreeCommands::moveUp);
    handle(moveDownAction, "moveDown", &NoteTreeCommands::moveDown);
    handle(deleteAction, "delete", &NoteTreeCommands::deleteSelected);
    handle(cancelPasswordAction, "cancelPassword", &NoteTreeCommands::cancelPassword);
    handle(propertiesAction, "properties", &NoteTreeCommands::editProperties);
    connect(saveAsAction, &QAction::triggered, &m_page, &NotesPage::saveAsRequested);
    connect(importAction, &QAction::triggered, &m_page, &NotesPage::importRequested);
}

bool NoteTreeCommands::prepareTreeMenu()
{
    NoteTreeItem *node = m_page.notesTree->currentNode();
    if (!node)
        return false;
    const bool open = m_page.isDocumentOpen();
    if (node->data.hasPassword()) {
        cancelPasswordAction->setVisible(node->data.unlocked);
        propertiesAction->setVisible(open);
    } else {
        cancelPasswordAction->setVisible(false);
        propertiesAction->setVisible(true);
    }
    newCategoryAction->setVisible(!open);
    newDocumentAction->setVisible(true);
    for (QAction *action : {saveAsAction, importAction, moveUpAction, moveDownAction})
        action->setVisible(open);
    renameAction->setVisible(true);
    deleteAction->setVisible(true);
    // Export and import belong to the editor's toolbar; until it is there they do nothing.
    saveAsAction->setEnabled(m_page.isSaveAsConnected());
    importAction->setEnabled(m_page.isImportConnected());
    return true;
}

void NoteTreeCommands::newCategory()
{
    const auto hold = m_page.notesTree->hold();
    NoteTreeItem *node = m_page.notesTree->currentNode();
    if (!node)
        return;
    NoteTreeItem *target = node->isCategory() ? node : node->parentNode();
    if (!target)
        return;
    NewCategoryDialog dialog(target->label(), &m_page);
    // A refused insert is told and the dialog opens again with what was typed.
    while (dialog.exec() == QDialog::Accepted) {
        const Result<qint32> added = m_page.store().insertCategory(target->id(), dialog.categoryNameEdit->text(),
                                                                   dialog.categoryInfoEdit->text());
        if (added)
            break;
        reportFailure(QStringLiteral("分类没有添加。"), added.failure(), &m_page);
    }
    if (dialog.result() == QDialog::Accepted)
        m_page.reloadNode(target);
}

void NoteTreeCommands::newDocument()
{
    const auto hold = m_page.notesTree->hold();
    NotesTreeWidget *tree = m_page.notesTree;
    NoteTreeItem *node = tree->currentNode();
    if (!node)
        return;
    if (node->label() == noteTreeRootLabel()) {
        showMessage(QStringLiteral("不支持在根目录下新建子节点，请先新建分类。"), &m_page);
        return;
    }
    NoteTreeItem *parent = nullptr;
    if (!m_page.isDocumentOpen()) {
        parent = node->isCategory() ? node : node->parentNode();
    } else {
        tree->selectNode(node->parentNode());
        parent = tree->currentNode();
    }
    if (!parent || !parent->isCategory())
        return;
    const QString sortKey = newDocumentSortKey(parent->childCount());
    const QString subject = QStringLiteral("新建内容");
    const Result<qint32> id = m_page.store().insertDocument(parent->id(), subject, QString(), sortKey);
    if (!id) {
        reportFailure(QStringLiteral("新文档没有建立。"), id.failure(), &m_page);
        return;
    }
    const NoteNodeData data = makeNodeData({.id = *id,
                                            .sortKey = sortKey,
                                            .picIndex = DocumentWithLinesPicture,
                                            .kind = NodeKind::Document,
                                            .unlocked = true});
    auto *item = new NoteTreeItem(subject, data, DocumentWithLinesPicture, DocumentWithLinesPicture);
    parent->addChild(item);
    parent->setExpanded(true);
    tree->selectNode(item);
    tree->editLabel(item);
}

void NoteTreeCommands::renameSelected()
{
    if (NoteTreeItem *node = m_page.notesTree->currentNode())
        m_page.notesTree->editLabel(node);
}

void NoteTreeCommands::rename(NoteTreeItem *node, const QString &text)
{
    const auto hold = m_page.notesTree->hold();
    guard(
        "rename",
        [&] {
            const Status renamed = m_page.store().rename(node->kind(), node->id(), text);
            if (!renamed) {
                // The label keeps the stored name.
                reportFailure(QStringLiteral("名称没有保存。"), renamed.failure(), &m_page);
                return;
            }
            node->setText(0, text);
            m_page.noteEditor->textEdit()->setFocus();
        },
        lcNotes());
}

void NoteTreeCommands::moveUp()
{
    guard(
        "moveUp", [&] { moveDocument(true); }, lcNotes());
}

void NoteTreeCommands::moveDown()
{
    guard(
        "moveDown", [&] { moveDocument(false); }, lcNotes());
}

bool NoteTreeCommands::moveDocument(bool up)
{
    const auto hold = m_page.notesTree->hold();
    NotesTreeWidget *tree = m_page.notesTree;
    NoteTreeItem *node = tree->currentNode();
    if (!node || !node->isDocument() || !node->parentNode())
        return false;
    NoteTreeItem *parent = node->parentNode();
    const int index = parent->indexOfChild(node);
    const int siblingIndex = up ? index - 1 : index + 1;
    if (siblingIndex < 0 || siblingIndex >= parent->childCount())
        return false;
    NoteTreeItem *sibling = parent->childNode(siblingIndex);
    if (!sibling->isDocument())
        return false;

    NotesStore notes = m_page.store();
    const Result<QString> moved = notes.readDocumentSortKey(node->id());
    const Result<QString> other = notes.readDocumentSortKey(sibling->id());
    if (!moved || !other) {
        qCWarning(lcNotes) << "the sort keys could not be read:" << (moved ? other.reason() : moved.reason());
        return false;
    }
    const std::optional<SortKeyExchange> keys =
        up ? exchangeForMoveUp(*moved, *other) : exchangeForMoveDown(*moved, *other);
    if (!keys)
        return false; // equal keys that are not numbers: nothing changes
    const auto update = [&](NoteTreeItem *item, const QString &key) {
        if (notes.updateDocumentField(item->id(), DocumentField::SortKey, key))
            item->data.sortKey.set(key); // the record follows, so the property dialog shows the new key
        else
            tellDocumentFieldRefused(&m_page);
    };
    update(node, keys->movedKey);
    update(sibling, keys->siblingKey);

    const auto quiet = tree->quiet();
    parent->takeChild(index);
    parent->insertChild(siblingIndex, node);
    tree->setCurrentItem(node);
    return true;
}

void NoteTreeCommands::deleteSelected()
{
    const auto hold = m_page.notesTree->hold();
    guard(
        "delete",
        [&] {
            NotesTreeWidget *tree = m_page.notesTree;
            NoteTreeItem *node = tree->currentNode();
            if (!node)
                return;
            if (node->childCount() > 0) {
                prompts().message(QStringLiteral("非空目录不允许被删除！"), messageCaption, MsgIcon::Critical,
                                  MsgButton::Ok, &m_page);
                return;
            }
            const QString question =
                (node->isCategory() ? QStringLiteral("确定要删除目录 \"") : QStringLiteral("确定要删除文件 \"")) +
                node->label() + QStringLiteral("\" 吗？");
            if (!confirmDeletion(question, messageCaption, MsgIcon::Question, &m_page))
                return;
            NoteTreeItem *parent = node->parentNode();
            if (node->isDocument()) {
                const Status deleted = m_page.store().deleteDocument(node->id());
                if (!deleted) {
                    reportFailure(QStringLiteral("文档没有删除。"), deleted.failure(), &m_page);
                    return;
                }
                m_page.session->forget(node->id());
            } else if (parent) {
                const Status deleted = m_page.store().deleteCategory(node->id());
                if (!deleted) {
                    reportFailure(QStringLiteral("分类没有删除。"), deleted.failure(), &m_page);
                    return;
                }
            }
            // The root is not a row: removing it only takes it off the tree until the next build.
            {
                const auto quiet = tree->quiet();
                delete node;
            }
            if (parent)
                tree->selectNode(parent);
            else
                tree->clearNodeSelection();
        },
        lcNotes());
}

void NoteTreeCommands::cancelPassword()
{
    const auto hold = m_page.notesTree->hold();
    NoteTreeItem *node = m_page.notesTree->currentNode();
    if (!node || !node->data.hasPassword())
        return;
    if (!PasswordDialog::check(m_page.storedPasswordOf(node), QString(), &m_page))
        return;
    NotesStore notes = m_page.store();
    if (node->isCategory()) {
        if (!notes.updateCategoryField(node->id(), CategoryField::StoredPassword, QString())) {
            tellCategoryFieldRefused(&m_page);
            return;
        }
    } else if (!notes.updateDocumentField(node->id(), DocumentField::StoredPassword, QString())) {
        tellDocumentFieldRefused(&m_page);
        return;
    }
    node->data.storedPassword.set(QString());
    prompts().message(QStringLiteral("文档密码已经被取消！"), messageCaption, MsgIcon::Warning, MsgButton::Ok, &m_page);
}

void NoteTreeCommands::editProperties()
{
    const auto hold = m_page.notesTree->hold();
    NotesTreeWidget *tree = m_page.notesTree;
    NoteTreeItem *node = tree->currentNode();
    if (!node || !node->parent()) {
        prompts().message(QStringLiteral("顶级分类目录无法设置属性"), QStringLiteral("操作提示"), MsgIcon::Information,
                          MsgButton::Ok, &m_page);
        return;
    }
    PropertyDialog dialog(&m_page);
    const QString url = node->data.url.text();
    const QString author = node->data.author.text();
    dialog.setValues(node->label(), node->data.sortKey.text(), url, author);
    if (dialog.exec() != QDialog::Accepted)
        return;

    NotesStore notes = m_page.store();
    const auto documentField = [&](DocumentField field, const QString &value) {
        if (!notes.updateDocumentField(node->id(), field, value))
            tellDocumentFieldRefused(&m_page);
    };
    const auto categoryField = [&](CategoryField field, const QString &value) {
        if (!notes.updateCategoryField(node->id(), field, value))
            tellCategoryFieldRefused(&m_page);
    };
    // The address and the author have no visible field: they are written back only when
    // they changed, so the record's shortened copies never overwrite the full columns.
    const bool urlChanged = dialog.url() != url;
    const bool authorChanged = dialog.author() != author;
    if (node->isCategory()) {
        categoryField(CategoryField::Name, dialog.name());
        if (authorChanged)
            categoryField(CategoryField::Author, dialog.author());
        categoryField(CategoryField::SortKey, dialog.sortKey());
        if (urlChanged)
            categoryField(CategoryField::Url, dialog.url());
    } else {
        documentField(DocumentField::Subject, dialog.name());
        documentField(DocumentField::SortKey, dialog.sortKey());
        if (urlChanged)
            documentField(DocumentField::Url, dialog.url());
        if (authorChanged)
            documentField(DocumentField::Author, dialog.author());
    }
    const QString password = dialog.newPassword();
    if (!password.isEmpty()) {
        const QString stored = scrambleNotePassword(password);
        const Status written = node->isCategory()
                                   ? notes.updateCategoryField(node->id(), CategoryField::StoredPassword, stored)
                                   : notes.updateDocumentField(node->id(), DocumentField::StoredPassword, stored);
        if (written) {
            node->data.storedPassword.set(stored);
            node->data.unlocked = true;
        } else {
            prompts().message(QStringLiteral("密码没有设置成功，请稍后再试。"), messageCaption, MsgIcon::Warning,
                              MsgButton::Ok, &m_page);
        }
    }
    node->data.author.set(dialog.author());
    node->data.sortKey.set(dialog.sortKey());
    node->data.url.set(dialog.url());
    node->setText(0, dialog.name());

    m_page.saveIfModified();
    // The node's category is where the user goes on: it is selected again after the
    // rebuild (unless it is protected, which the rebuild locks), so the refresh opens it.
    const NoteTreeItem *place = node->parentNode();
    const qint32 placeId = place ? place->id() : rootId;
    m_page.reloadNode(tree->rootNode());
    NoteTreeItem *again = placeId == rootId ? tree->rootNode() : tree->findCategory(placeId);
    if (again && !again->data.hasPassword())
        tree->selectNode(again);
    m_page.requestRefresh();
}

} // namespace qm
