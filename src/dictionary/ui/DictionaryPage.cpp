#include "dictionary/ui/DictionaryPage.h"

#include "core/AppDir.h"
#include "core/Guard.h"
#include "data/AppDatabases.h"
#include "dictionary/DictionaryLog.h"
#include "dictionary/DictionaryStore.h"
#include "dictionary/LevelSlots.h"
#include "dictionary/ui/DrugTextPopup.h"
#include "ui/Accessibility.h"
#include "ui/FieldLimit.h"
#include "ui/Prompts.h"
#include "ui/Skin.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <tuple>

namespace qm {

namespace {

// A read of qmedo.db that failed: logged, and the handler ends there, as it always has
// (the dictionary is read-only; nothing the user typed is lost). Always false.
bool readFailed(const char *handler, const Failure &failure)
{
    qCWarning(lcDictionary).noquote() << handler << "failed:" << failure.reason;
    return false;
}

const QString searchPrompt = QStringLiteral("请输入药品名称查找");

// The left column's width when the page opens; the splitter lets the user widen it.
constexpr int leftColumnWidth = 230;

// Names in the drug list stand on lines of this height.
constexpr int drugListRowHeight = 20;

class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_height};
    }

private:
    int m_height;
};

void useSong(QWidget *w, int pixelSize)
{
    w->setFont(qm::songFont(pixelSize));
}

const QIcon &nodeIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        i.addFile(QStringLiteral(":/icons/node.svg"), QSize(16, 16), QIcon::Normal);
        i.addFile(QStringLiteral(":/icons/node-selected.svg"), QSize(16, 16), QIcon::Selected);
        return i;
    }();
    return icon;
}

// Memo text from a column: Windows line breaks shown as the widget's own.
QString forDisplay(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Adds placed nodes to tree: roots after the existing ones, children in order.
void addNodes(QTreeWidget *tree, const QList<qm::PlacedNode> &nodes)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(nodes.size());
    for (const qm::PlacedNode &node : nodes) {
        QTreeWidgetItem *item =
            node.parent < 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(items.at(node.parent));
        item->setText(0, node.name);
        item->setToolTip(0, node.name);
        item->setIcon(0, nodeIcon());
        items.append(item);
    }
}

// Appends drug names to the list, each with its whole name as tooltip (the column may be
// narrower than a long name).
void appendNames(QListWidget *list, const QStringList &names)
{
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, list);
        item->setToolTip(name);
    }
}

// Expands the tree's first node and the node after it in pre-order.
void expandFirstTwo(QTreeWidget *tree)
{
    QTreeWidgetItem *first = tree->topLevelItem(0);
    if (!first)
        return;
    first->setExpanded(true);
    QTreeWidgetItem *next = first->childCount() > 0 ? first->child(0) : tree->topLevelItem(1);
    if (next)
        next->setExpanded(true);
}

QTreeWidget *makeTree(QWidget *parent, const char *name)
{
    auto *tree = qm::named(new QTreeWidget(parent), name);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    useSong(tree, 15);
    tree->setUniformRowHeights(true);
    // A long category name is shown whole: the column takes the width of the longest
    // name and the tree scrolls sideways.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setTextElideMode(Qt::ElideNone);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    return tree;
}

} // namespace

DictionaryPage::DictionaryPage(qm::Database &dictionary, QWidget *parent) : QWidget(parent), m_dictionary(dictionary)
{
    setObjectName(QStringLiteral("DictionaryPage"));
    buildLeftColumn();
    buildDetailTabs();

    auto *leftHost = new QWidget;
    auto *left = new QVBoxLayout(leftHost);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(searchGroup);
    left->addWidget(browseTabs, 1);
    leftHost->setMinimumWidth(leftColumnWidth);

    columnSplitter = qm::named(new QSplitter(Qt::Horizontal, this), "columnSplitter");
    columnSplitter->setChildrenCollapsible(false);
    columnSplitter->addWidget(leftHost);
    columnSplitter->addWidget(detailTabs);
    columnSplitter->setStretchFactor(0, 0);
    columnSplitter->setStretchFactor(1, 1);
    columnSplitter->setSizes({leftColumnWidth, 10000});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(columnSplitter);
}

void DictionaryPage::buildLeftColumn()
{
    searchGroup = qm::named(new QGroupBox(QStringLiteral("查找药品"), this), "searchGroup", QStringLiteral("查找药品"));
    westernRadio = qm::named(new QRadioButton(QStringLiteral("化学药品"), searchGroup), "westernRadio",
                             QStringLiteral("化学药品"));
    patentRadio =
        qm::named(new QRadioButton(QStringLiteral("中成药"), searchGroup), "patentRadio", QStringLiteral("中成药"));
    herbalRadio =
        qm::named(new QRadioButton(QStringLiteral("中药"), searchGroup), "herbalRadio", QStringLiteral("中药"));
    westernRadio->setChecked(true);
    searchEdit = qm::named(new QLineEdit(searchPrompt, searchGroup), "searchEdit", QStringLiteral("药品名称"));
    searchEdit->setFixedSize(190, 24);
    qm::limitLength(searchEdit, qm::searchTextLimit);
    searchEdit->installEventFilter(this);
    searchButton =
        qm::named(new QPushButton(QIcon(QStringLiteral(":/icons/search.svg")), QStringLiteral("查找"), searchGroup),
                  "searchButton", QStringLiteral("查找"));

    auto *group = new QGridLayout(searchGroup);
    auto *radios = new QHBoxLayout;
    radios->addWidget(westernRadio);
    radios->addWidget(patentRadio);
    radios->addWidget(herbalRadio);
    group->addLayout(radios, 0, 0);
    group->addWidget(searchEdit, 1, 0);
    group->addWidget(searchButton, 2, 0, Qt::AlignRight);

    browseTabs = qm::named(new QTabWidget(this), "browseTabs");
    westernTab = qm::named(new QWidget, "westernTab", QStringLiteral("西药"));
    patentTab = qm::named(new QWidget, "patentTab", QStringLiteral("中成药"));
    drugListTab = qm::named(new QWidget, "drugListTab", QStringLiteral("药品列表"));
    westernTree = makeTree(westernTab, "westernTree");
    patentTree = makeTree(patentTab, "patentTree");
    // The patent-medicine tree does not show its selection while it has no focus.
    qm::hideSelectionWithoutFocus(patentTree);
    drugList = qm::named(new QListWidget(drugListTab), "drugList", QStringLiteral("药品列表"));
    useSong(drugList, 15);
    qm::setTextColour(drugList, Qt::black);
    drugList->setItemDelegate(new RowHeightDelegate(drugListRowHeight, drugList));
    drugList->setUniformItemSizes(true);
    drugList->setTextElideMode(Qt::ElideNone);
    drugList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    drugList->installEventFilter(this);
    for (auto [page, child] :
         {std::pair<QWidget *, QWidget *>{westernTab, westernTree}, {patentTab, patentTree}, {drugListTab, drugList}}) {
        auto *l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(child);
    }
    browseTabs->addTab(westernTab, QStringLiteral("西药"));
    browseTabs->addTab(patentTab, QStringLiteral("中成药"));
    browseTabs->addTab(drugListTab, QStringLiteral("药品列表"));
    browseTabs->setCurrentIndex(0);

    treeMenu = new QMenu(this);
    treeMenu->setObjectName(QStringLiteral("treeMenu"));
    compactAction = treeMenu->addAction(QStringLiteral("压缩数据"));
    compactAction->setObjectName(QStringLiteral("compactAction"));
    for (QTreeWidget *tree : {westernTree, patentTree}) {
        // The menu opens where the user right-clicked, without choosing that node: a
        // right click on a tree neither changes its selection nor the drug list.
        tree->viewport()->installEventFilter(this);
        connect(tree, &QWidget::customContextMenuRequested, this,
                [this, tree](const QPoint &pos) { treeMenu->popup(tree->viewport()->mapToGlobal(pos)); });
    }
    connect(compactAction, &QAction::triggered, this, &DictionaryPage::compactDictionary);

    connect(searchButton, &QPushButton::clicked, this, &DictionaryPage::search);
    connect(searchEdit, &QLineEdit::returnPressed, this, &DictionaryPage::search);
    connect(westernTree, &QTreeWidget::currentItemChanged, this, &DictionaryPage::showWesternCategory);
    connect(patentTree, &QTreeWidget::currentItemChanged, this, &DictionaryPage::showPatentCategory);
    connect(drugList, &QListWidget::itemClicked, this, &DictionaryPage::showSelectedDrug);
    for (QRadioButton *radio : {westernRadio, patentRadio, herbalRadio})
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                changeKind();
        });
}

QPlainTextEdit *DictionaryPage::textBox(const char *name, const QString &label)
{
    auto *m = qm::named(new QPlainTextEdit, name, label);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->viewport()->installEventFilter(this);
    m_texts.append(m);
    return m;
}

void DictionaryPage::buildDetailTabs()
{
    detailTabs = qm::named(new QTabWidget(this), "detailTabs");

    auto label = [&](const QString &text, QWidget *field) {
        auto *l = new QLabel(text);
        useSong(l, 12);
        qm::labelFor(l, field);
        return l;
    };
    // A tab of memos one under the other, each under its label; the last one grows.
    auto memoTab = [&](const QList<std::pair<QPlainTextEdit *, QString>> &memos) {
        auto *page = new QWidget;
        auto *l = new QVBoxLayout(page);
        for (int i = 0; i < memos.size(); ++i) {
            l->addWidget(label(memos[i].second, memos[i].first));
            l->addWidget(memos[i].first, i + 1 == memos.size() ? 3 : 1);
        }
        return page;
    };

    // 药品资料
    infoText = qm::named(new QTextEdit, "infoText", QStringLiteral("药品资料"));
    infoText->setAcceptRichText(false);
    useSong(infoText, 16);
    infoText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    infoText->document()->setDocumentMargin(5);
    auto *info = new QWidget;
    auto *infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    infoLayout->addWidget(infoText);
    detailTabs->addTab(info, QStringLiteral("药品资料"));

    // 成份用途
    nameEdit = qm::named(new QLineEdit, "nameEdit");
    specificationEdit = qm::named(new QLineEdit, "specificationEdit");
    typeEdit = qm::named(new QLineEdit, "typeEdit");
    charactersEdit = qm::named(new QLineEdit, "charactersEdit");
    indicationsText = textBox("indicationsText", QStringLiteral("适应症："));
    usageText = textBox("usageText", QStringLiteral("作用用途："));
    usageText->setToolTip(QStringLiteral("双击查看"));
    auto *usage = new QWidget;
    auto *grid = new QGridLayout(usage);
    grid->addWidget(label(QStringLiteral("名称："), nameEdit), 0, 0);
    grid->addWidget(nameEdit, 0, 1);
    grid->addWidget(label(QStringLiteral("规格："), specificationEdit), 0, 2);
    grid->addWidget(specificationEdit, 0, 3);
    grid->addWidget(label(QStringLiteral("类型："), typeEdit), 1, 0);
    grid->addWidget(typeEdit, 1, 1);
    grid->addWidget(label(QStringLiteral("性状："), charactersEdit), 1, 2);
    grid->addWidget(charactersEdit, 1, 3);
    grid->addWidget(label(QStringLiteral("适应症："), indicationsText), 2, 0, 1, 4);
    grid->addWidget(indicationsText, 3, 0, 1, 4);
    grid->addWidget(label(QStringLiteral("作用用途："), usageText), 4, 0, 1, 4);
    grid->addWidget(usageText, 5, 0, 1, 4);
    grid->setRowStretch(3, 1);
    grid->setRowStretch(5, 3);
    detailTabs->addTab(usage, QStringLiteral("成份用途"));

    // 用法用量
    pharmacokineticsText = textBox("pharmacokineticsText", QStringLiteral("药物动力学："));
    ingredientsText = textBox("ingredientsText", QStringLiteral("主要成分："));
    ingredientsText->setToolTip(QStringLiteral("双击查看"));
    dosageText = textBox("dosageText", QStringLiteral("用量用法："));
    detailTabs->addTab(memoTab({{pharmacokineticsText, QStringLiteral("药物动力学：")},
                                {ingredientsText, QStringLiteral("主要成分：")},
                                {dosageText, QStringLiteral("用量用法：")}}),
                       QStringLiteral("用法用量"));

    // 注意事项
    adverseReactionsText = textBox("adverseReactionsText", QStringLiteral("不良反应："));
    contraindicationsText = textBox("contraindicationsText", QStringLiteral("用药禁忌："));
    cautionsText = textBox("cautionsText", QStringLiteral("注意事项："));
    overdosageText = textBox("overdosageText", QStringLiteral("药物过量："));
    detailTabs->addTab(memoTab({{adverseReactionsText, QStringLiteral("不良反应：")},
                                {contraindicationsText, QStringLiteral("用药禁忌：")},
                                {cautionsText, QStringLiteral("注意事项：")},
                                {overdosageText, QStringLiteral("药物过量：")}}),
                       QStringLiteral("注意事项"));

    // 特殊人群
    pregnancyText = textBox("pregnancyText", QStringLiteral("孕期哺乳期："));
    pediatricText = textBox("pediatricText", QStringLiteral("儿童用药："));
    geriatricText = textBox("geriatricText", QStringLiteral("老人用药："));
    detailTabs->addTab(memoTab({{pregnancyText, QStringLiteral("孕期哺乳期：")},
                                {pediatricText, QStringLiteral("儿童用药：")},
                                {geriatricText, QStringLiteral("老人用药：")}}),
                       QStringLiteral("特殊人群"));
    detailTabs->setCurrentIndex(0);
}

qm::DrugKind DictionaryPage::drugKind() const
{
    if (patentRadio->isChecked())
        return qm::DrugKind::Patent;
    if (herbalRadio->isChecked())
        return qm::DrugKind::Herbal;
    return qm::DrugKind::Western;
}

namespace {
// Makes sure the dictionary connection is open.
void ensureOpen(qm::Database &db)
{
    if (!db.isOpen()) {
        if (db.path().isEmpty())
            db.open(qm::appFile(QStringLiteral("qmedo.db")));
        else
            db.reopen();
    }
    qm::tuneDictionaryConnection(db);
}
} // namespace

void DictionaryPage::activate()
{
    qm::guard(
        "activate",
        [&] {
            if (westernTree->topLevelItemCount() == 0) {
                ensureOpen(dictionary());
                if (!buildWesternTree())
                    return;
            }
            if (patentTree->topLevelItemCount() == 0) {
                ensureOpen(dictionary());
                {
                    const QSignalBlocker block(patentTree);
                    patentTree->clear();
                }
                if (buildPatentTree(QStringLiteral("Z0291")))
                    buildPatentTree(QStringLiteral("Z0292"));
            }
        },
        lcDictionary());
}

bool DictionaryPage::buildWesternTree()
{
    const Result<QList<TreeRow>> rows = DictionaryStore(dictionary()).westernTreeRows();
    if (!rows)
        return readFailed("buildWesternTree", rows.failure());
    const QSignalBlocker block(westernTree);
    westernTree->setUpdatesEnabled(false);
    westernTree->clear();
    addNodes(westernTree, placeByLevelSlots(*rows));
    expandFirstTwo(westernTree);
    westernTree->setUpdatesEnabled(true);
    return true;
}

bool DictionaryPage::buildPatentTree(const QString &rootCode)
{
    const Result<QList<TreeRow>> rows = DictionaryStore(dictionary()).patentTreeRows(rootCode);
    if (!rows)
        return readFailed("buildPatentTree", rows.failure());
    const QSignalBlocker block(patentTree);
    addNodes(patentTree, placeByLevelSlots(*rows));
    expandFirstTwo(patentTree);
    return true;
}

void DictionaryPage::showWesternCategory()
{
    qm::guard(
        "showWesternCategory", [&] { chooseCategory(westernTree); }, lcDictionary());
}

void DictionaryPage::showPatentCategory()
{
    qm::guard(
        "showPatentCategory", [&] { chooseCategory(patentTree); }, lcDictionary());
}

void DictionaryPage::chooseCategory(QTreeWidget *tree)
{
    DictionaryStore store(dictionary());
    QString code;
    QTreeWidgetItem *node = tree->currentItem();
    if (node && !node->text(0).isEmpty()) {
        const Result<QString> found = store.categoryCode(node->text(0));
        if (!found) {
            readFailed("chooseCategory", found.failure());
            return;
        }
        code = *found;
    }
    const Result<QStringList> members = store.categoryMembers(code);
    if (!members) {
        readFailed("chooseCategory", members.failure());
        return;
    }
    drugList->clear();
    for (const auto &[letter, kind, radio] : {std::tuple{QLatin1Char('H'), DrugKind::Western, westernRadio},
                                              std::tuple{QLatin1Char('Z'), DrugKind::Patent, patentRadio}}) {
        if (!code.contains(letter))
            continue;
        radio->setChecked(true);
        const Result<QStringList> names = store.memberNames(kind, *members);
        if (!names) {
            readFailed("chooseCategory", names.failure());
            return;
        }
        appendNames(drugList, *names);
    }
    if (drugList->count() > 0)
        browseTabs->setCurrentWidget(drugListTab);
}

void DictionaryPage::changeKind()
{
    qm::guard(
        "changeKind", [&] { drugList->clear(); }, lcDictionary());
}

void DictionaryPage::search()
{
    qm::guard(
        "search",
        [&] {
            const QString text = searchEdit->text();
            if (text.isEmpty() || qm::refuseOverlongSearch(text, this))
                return;
            const Result<QStringList> names = DictionaryStore(dictionary()).searchNames(drugKind(), text);
            if (!names) {
                readFailed("search", names.failure());
                return;
            }
            drugList->setUpdatesEnabled(false);
            drugList->clear();
            appendNames(drugList, *names);
            drugList->setUpdatesEnabled(true);
            browseTabs->setCurrentWidget(drugListTab);
        },
        lcDictionary());
}

void DictionaryPage::clearSearchPrompt()
{
    qm::guard(
        "clearSearchPrompt",
        [&] {
            if (searchEdit->text() == searchPrompt)
                searchEdit->clear();
        },
        lcDictionary());
}

void DictionaryPage::showSelectedDrug()
{
    qm::guard(
        "showSelectedDrug",
        [&] {
            QListWidgetItem *item = drugList->currentItem();
            if (!item || drugList->count() == 0 || !item->isSelected())
                return;
            const qm::DrugKind kind = drugKind();
            const Result<std::optional<DrugDetail>> detail =
                DictionaryStore(dictionary()).loadDetail(kind, item->text());
            if (!detail) {
                readFailed("showSelectedDrug", detail.failure());
                return;
            }
            if (*detail)
                showDetail(kind, **detail);
        },
        lcDictionary());
}

void DictionaryPage::showDrug(qm::DrugKind kind, const QString &name)
{
    qm::guard(
        "showDrug",
        [&] {
            QRadioButton *radio = kind == DrugKind::Patent   ? patentRadio
                                  : kind == DrugKind::Herbal ? herbalRadio
                                                             : westernRadio;
            radio->setChecked(true);
            const Result<std::optional<DrugDetail>> detail = DictionaryStore(dictionary()).loadDetail(kind, name);
            if (!detail) {
                readFailed("showDrug", detail.failure());
                return;
            }
            if (*detail)
                showDetail(kind, **detail);
        },
        lcDictionary());
}

void DictionaryPage::showDetail(qm::DrugKind kind, const qm::DrugDetail &d)
{
    nameEdit->setText(d.name);
    typeEdit->setText(d.type);
    specificationEdit->setText(d.specification);
    charactersEdit->setText(d.characters);
    ingredientsText->setPlainText(forDisplay(d.ingredients));
    usageText->setPlainText(forDisplay(d.usage));
    pharmacokineticsText->setPlainText(forDisplay(d.pharmacokinetics));
    indicationsText->setPlainText(forDisplay(d.indications));
    dosageText->setPlainText(forDisplay(d.dosage));
    adverseReactionsText->setPlainText(forDisplay(d.adverseReactions));
    contraindicationsText->setPlainText(forDisplay(d.contraindications));
    cautionsText->setPlainText(forDisplay(d.cautions));
    pregnancyText->setPlainText(forDisplay(d.pregnancy));
    pediatricText->setPlainText(forDisplay(d.pediatric));
    geriatricText->setPlainText(forDisplay(d.geriatric));
    overdosageText->setPlainText(forDisplay(d.overdosage));
    infoText->setPlainText(forDisplay(qm::detailText(kind, d)));
}

void DictionaryPage::showTextPopup(QPlainTextEdit *memo)
{
    const QByteArray handler = memo->objectName().toLatin1() + "DblClick";
    qm::guard(
        handler.constData(),
        [&] {
            const QString text = memo->toPlainText();
            if (text.isEmpty())
                return;
            auto *popup = new DrugTextPopup;
            popup->showText(text);
            popup->show();
        },
        lcDictionary());
}

void DictionaryPage::compactDictionary()
{
    qm::guard(
        "compactDictionary",
        [&] {
            qm::Database &db = dictionary();
            db.close();
            if (db.path().isEmpty())
                db.open(qm::appFile(QStringLiteral("qmedo.db")));
            else
                db.reopen();
            qm::tuneDictionaryConnection(db);
            if (const qm::Status compacted = AppDatabases::compact(db); !compacted) {
                qCWarning(lcDictionary).noquote() << "compactDictionary failed:" << compacted.reason();
                return;
            }
            qm::showMessage(QStringLiteral("压缩数据库完毕"), this);
        },
        lcDictionary());
}

bool DictionaryPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((watched == westernTree->viewport() || watched == patentTree->viewport()) &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        // The tree would make the node under the mouse current; the context menu event
        // that follows opens the menu.
        return true;
    }
    if (watched == searchEdit && event->type() == QEvent::MouseButtonPress) {
        clearSearchPrompt();
    } else if (watched == drugList && event->type() == QEvent::KeyRelease) {
        // Moving through the list with the keys chooses the line, as a click does.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            showSelectedDrug();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        for (QPlainTextEdit *m : std::as_const(m_texts)) {
            if (watched == m->viewport()) {
                showTextPopup(m);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm
