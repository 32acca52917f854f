#include "DictionaryPage.h"

#include "Accessibility.h"
#include "FontRole.h"
#include "AppDir.h"
#include "DictionaryLog.h"
#include "DictionaryStore.h"
#include "Guard.h"
#include "LevelSlots.h"
#include "Prompts.h"
#include "TDataModule1.h"
#include "Tyaopin.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString searchPrompt = QStringLiteral("请输入药品名称查找");

// The Song typeface of the original screens; Linux has no SimSun, so the Song-style
// Noto Serif CJK stands in.
QFont songFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(pixelSize);
    return font;
}

void useSong(QWidget *w, int pixelSize)
{
    qm::setFontRole(w, songFont(pixelSize), QStringLiteral("song%1").arg(pixelSize));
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
        QTreeWidgetItem *item = node.parent < 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(items.at(node.parent));
        item->setText(0, node.name);
        item->setIcon(0, nodeIcon());
        items.append(item);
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
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    return tree;
}

} // namespace

DictionaryPage::DictionaryPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DictionaryPage"));
    buildLeftColumn();
    buildDetailTabs();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *left = new QVBoxLayout;
    left->addWidget(sGroupBox1);
    left->addWidget(sPageControl3, 1);
    auto *leftHost = new QWidget(this);
    leftHost->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    leftHost->setFixedWidth(230);
    layout->addWidget(leftHost);
    layout->addWidget(sPageControl2, 1);
}

void DictionaryPage::buildLeftColumn()
{
    sGroupBox1 = qm::named(new QGroupBox(QStringLiteral("查找药品"), this), "sGroupBox1", QStringLiteral("查找药品"));
    sRadioButton1 = qm::named(new QRadioButton(QStringLiteral("化学药品"), sGroupBox1), "sRadioButton1",
                              QStringLiteral("化学药品"));
    sRadioButton3 = qm::named(new QRadioButton(QStringLiteral("中成药"), sGroupBox1), "sRadioButton3",
                              QStringLiteral("中成药"));
    sRadioButton2 = qm::named(new QRadioButton(QStringLiteral("中药"), sGroupBox1), "sRadioButton2",
                              QStringLiteral("中药"));
    sRadioButton1->setChecked(true);
    sEdit1 = qm::named(new QLineEdit(searchPrompt, sGroupBox1), "sEdit1", QStringLiteral("药品名称"));
    sEdit1->setFixedSize(190, 24);
    sEdit1->installEventFilter(this);
    sBitBtn7 = qm::named(new QPushButton(QIcon(QStringLiteral(":/icons/search.svg")), QStringLiteral("查找"), sGroupBox1),
                         "sBitBtn7", QStringLiteral("查找"));

    auto *group = new QGridLayout(sGroupBox1);
    auto *radios = new QHBoxLayout;
    radios->addWidget(sRadioButton1);
    radios->addWidget(sRadioButton3);
    radios->addWidget(sRadioButton2);
    group->addLayout(radios, 0, 0);
    group->addWidget(sEdit1, 1, 0);
    group->addWidget(sBitBtn7, 2, 0, Qt::AlignRight);

    sPageControl3 = qm::named(new QTabWidget(this), "sPageControl3");
    sTabSheet10 = qm::named(new QWidget, "sTabSheet10", QStringLiteral("西药"));
    sTabSheet13 = qm::named(new QWidget, "sTabSheet13", QStringLiteral("中成药"));
    sTabSheet11 = qm::named(new QWidget, "sTabSheet11", QStringLiteral("药品列表"));
    sTreeView1 = makeTree(sTabSheet10, "sTreeView1");
    sTreeView2 = makeTree(sTabSheet13, "sTreeView2");
    // The patent-medicine tree does not show its selection while it has no focus.
    QPalette quiet = sTreeView2->palette();
    quiet.setColor(QPalette::Inactive, QPalette::Highlight, quiet.color(QPalette::Inactive, QPalette::Base));
    quiet.setColor(QPalette::Inactive, QPalette::HighlightedText, quiet.color(QPalette::Inactive, QPalette::Text));
    sTreeView2->setPalette(quiet);
    sListBox1 = qm::named(new QListWidget(sTabSheet11), "sListBox1", QStringLiteral("药品列表"));
    useSong(sListBox1, 15);
    sListBox1->setUniformItemSizes(true);
    sListBox1->installEventFilter(this);
    for (auto [page, child] : {std::pair<QWidget *, QWidget *>{sTabSheet10, sTreeView1}, {sTabSheet13, sTreeView2},
                               {sTabSheet11, sListBox1}}) {
        auto *l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(child);
    }
    sPageControl3->addTab(sTabSheet10, QStringLiteral("西药"));
    sPageControl3->addTab(sTabSheet13, QStringLiteral("中成药"));
    sPageControl3->addTab(sTabSheet11, QStringLiteral("药品列表"));
    sPageControl3->setCurrentIndex(0);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    N7 = PopupMenu3->addAction(QStringLiteral("压缩数据"));
    N7->setObjectName(QStringLiteral("N7"));
    for (QTreeWidget *tree : {sTreeView1, sTreeView2})
        connect(tree, &QWidget::customContextMenuRequested, this,
                [this, tree](const QPoint &pos) { PopupMenu3->popup(tree->viewport()->mapToGlobal(pos)); });
    connect(N7, &QAction::triggered, this, &DictionaryPage::N7Click);

    connect(sBitBtn7, &QPushButton::clicked, this, &DictionaryPage::sBitBtn7Click);
    connect(sEdit1, &QLineEdit::returnPressed, this, &DictionaryPage::sBitBtn7Click);
    connect(sTreeView1, &QTreeWidget::currentItemChanged, this, &DictionaryPage::sTreeView1Change);
    connect(sTreeView2, &QTreeWidget::currentItemChanged, this, &DictionaryPage::sTreeView2Change);
    connect(sListBox1, &QListWidget::itemClicked, this, &DictionaryPage::sListBox1Click);
    for (QRadioButton *radio : {sRadioButton1, sRadioButton3, sRadioButton2})
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                sRadioButtonClick();
        });
}

QPlainTextEdit *DictionaryPage::memo(const char *name, const QString &label)
{
    auto *m = qm::named(new QPlainTextEdit, name, label);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->viewport()->installEventFilter(this);
    m_memos.append(m);
    return m;
}

void DictionaryPage::buildDetailTabs()
{
    sPageControl2 = qm::named(new QTabWidget(this), "sPageControl2");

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
    RichEdit1 = qm::named(new QTextEdit, "RichEdit1", QStringLiteral("药品资料"));
    RichEdit1->setAcceptRichText(false);
    useSong(RichEdit1, 16);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->document()->setDocumentMargin(5);
    auto *info = new QWidget;
    auto *infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    infoLayout->addWidget(RichEdit1);
    sPageControl2->addTab(info, QStringLiteral("药品资料"));

    // 成份用途
    sEdit2 = qm::named(new QLineEdit, "sEdit2");
    sEdit5 = qm::named(new QLineEdit, "sEdit5");
    sEdit3 = qm::named(new QLineEdit, "sEdit3");
    sEdit4 = qm::named(new QLineEdit, "sEdit4");
    sMemo4 = memo("sMemo4", QStringLiteral("适应症："));
    sMemo2 = memo("sMemo2", QStringLiteral("作用用途："));
    sMemo2->setToolTip(QStringLiteral("双击查看"));
    auto *usage = new QWidget;
    auto *grid = new QGridLayout(usage);
    grid->addWidget(label(QStringLiteral("名称："), sEdit2), 0, 0);
    grid->addWidget(sEdit2, 0, 1);
    grid->addWidget(label(QStringLiteral("规格："), sEdit5), 0, 2);
    grid->addWidget(sEdit5, 0, 3);
    grid->addWidget(label(QStringLiteral("类型："), sEdit3), 1, 0);
    grid->addWidget(sEdit3, 1, 1);
    grid->addWidget(label(QStringLiteral("性状："), sEdit4), 1, 2);
    grid->addWidget(sEdit4, 1, 3);
    grid->addWidget(label(QStringLiteral("适应症："), sMemo4), 2, 0, 1, 4);
    grid->addWidget(sMemo4, 3, 0, 1, 4);
    grid->addWidget(label(QStringLiteral("作用用途："), sMemo2), 4, 0, 1, 4);
    grid->addWidget(sMemo2, 5, 0, 1, 4);
    grid->setRowStretch(3, 1);
    grid->setRowStretch(5, 3);
    sPageControl2->addTab(usage, QStringLiteral("成份用途"));

    // 用法用量
    sMemo3 = memo("sMemo3", QStringLiteral("药物动力学："));
    sMemo1 = memo("sMemo1", QStringLiteral("主要成分："));
    sMemo1->setToolTip(QStringLiteral("双击查看"));
    sMemo5 = memo("sMemo5", QStringLiteral("用量用法："));
    sPageControl2->addTab(memoTab({{sMemo3, QStringLiteral("药物动力学：")},
                                   {sMemo1, QStringLiteral("主要成分：")},
                                   {sMemo5, QStringLiteral("用量用法：")}}),
                          QStringLiteral("用法用量"));

    // 注意事项
    sMemo6 = memo("sMemo6", QStringLiteral("不良反应："));
    sMemo7 = memo("sMemo7", QStringLiteral("用药禁忌："));
    sMemo8 = memo("sMemo8", QStringLiteral("注意事项："));
    sMemo12 = memo("sMemo12", QStringLiteral("药物过量："));
    sPageControl2->addTab(memoTab({{sMemo6, QStringLiteral("不良反应：")},
                                   {sMemo7, QStringLiteral("用药禁忌：")},
                                   {sMemo8, QStringLiteral("注意事项：")},
                                   {sMemo12, QStringLiteral("药物过量：")}}),
                          QStringLiteral("注意事项"));

    // 特殊人群
    sMemo9 = memo("sMemo9", QStringLiteral("孕期哺乳期："));
    sMemo10 = memo("sMemo10", QStringLiteral("儿童用药："));
    sMemo11 = memo("sMemo11", QStringLiteral("老人用药："));
    sPageControl2->addTab(memoTab({{sMemo9, QStringLiteral("孕期哺乳期：")},
                                   {sMemo10, QStringLiteral("儿童用药：")},
                                   {sMemo11, QStringLiteral("老人用药：")}}),
                          QStringLiteral("特殊人群"));
    sPageControl2->setCurrentIndex(0);
}

qm::Database &DictionaryPage::dictionary()
{
    if (!DataModule1)
        throw qm::DbError(QStringLiteral("the data module does not exist"));
    return DataModule1->FDConnection2;
}

qm::DrugKind DictionaryPage::drugKind() const
{
    if (sRadioButton3->isChecked())
        return qm::DrugKind::Patent;
    if (sRadioButton2->isChecked())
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
            if (sTreeView1->topLevelItemCount() == 0) {
                ensureOpen(dictionary());
                buildWesternTree();
            }
            if (sTreeView2->topLevelItemCount() == 0) {
                ensureOpen(dictionary());
                {
                    const QSignalBlocker block(sTreeView2);
                    sTreeView2->clear();
                }
                buildPatentTree(QStringLiteral("Z0291"));
                buildPatentTree(QStringLiteral("Z0292"));
            }
        },
        lcDictionary());
}

void DictionaryPage::buildWesternTree()
{
    const QList<qm::TreeRow> rows = qm::DictionaryStore(dictionary()).westernTreeRows();
    const QSignalBlocker block(sTreeView1);
    sTreeView1->setUpdatesEnabled(false);
    sTreeView1->clear();
    addNodes(sTreeView1, qm::placeByLevelSlots(rows));
    expandFirstTwo(sTreeView1);
    sTreeView1->setUpdatesEnabled(true);
}

void DictionaryPage::buildPatentTree(const QString &rootCode)
{
    const QList<qm::TreeRow> rows = qm::DictionaryStore(dictionary()).patentTreeRows(rootCode);
    const QSignalBlocker block(sTreeView2);
    addNodes(sTreeView2, qm::placeByLevelSlots(rows));
    expandFirstTwo(sTreeView2);
}

void DictionaryPage::sTreeView1Change()
{
    qm::guard("sTreeView1Change", [&] { chooseCategory(sTreeView1); }, lcDictionary());
}

void DictionaryPage::sTreeView2Change()
{
    qm::guard("sTreeView2Change", [&] { chooseCategory(sTreeView2); }, lcDictionary());
}

void DictionaryPage::chooseCategory(QTreeWidget *tree)
{
    qm::DictionaryStore store(dictionary());
    QString code;
    QTreeWidgetItem *node = tree->currentItem();
    if (node && !node->text(0).isEmpty())
        code = store.categoryCode(node->text(0));
    const QStringList members = store.categoryMembers(code);
    sListBox1->clear();
    if (code.contains(QLatin1Char('H'))) {
        sRadioButton1->setChecked(true);
        sListBox1->addItems(store.memberNames(qm::DrugKind::Western, members));
    }
    if (code.contains(QLatin1Char('Z'))) {
        sRadioButton3->setChecked(true);
        sListBox1->addItems(store.memberNames(qm::DrugKind::Patent, members));
    }
    if (sListBox1->count() > 0)
        sPageControl3->setCurrentWidget(sTabSheet11);
}

void DictionaryPage::sRadioButtonClick()
{
    qm::guard("sRadioButtonClick", [&] { sListBox1->clear(); }, lcDictionary());
}

void DictionaryPage::sBitBtn7Click()
{
    qm::guard(
        "sBitBtn7Click",
        [&] {
            const QString text = sEdit1->text();
            if (text.isEmpty())
                return;
            const QStringList names = qm::DictionaryStore(dictionary()).searchNames(drugKind(), text);
            sListBox1->setUpdatesEnabled(false);
            sListBox1->clear();
            sListBox1->addItems(names);
            sListBox1->setUpdatesEnabled(true);
            sPageControl3->setCurrentWidget(sTabSheet11);
        },
        lcDictionary());
}

void DictionaryPage::sEdit1Click()
{
    qm::guard(
        "sEdit1Click",
        [&] {
            if (sEdit1->text() == searchPrompt)
                sEdit1->clear();
        },
        lcDictionary());
}

void DictionaryPage::sListBox1Click()
{
    qm::guard(
        "sListBox1Click",
        [&] {
            QListWidgetItem *item = sListBox1->currentItem();
            if (!item || sListBox1->count() == 0 || !item->isSelected())
                return;
            const qm::DrugKind kind = drugKind();
            const std::optional<qm::DrugDetail> detail =
                qm::DictionaryStore(dictionary()).loadDetail(kind, item->text());
            if (detail)
                showDetail(kind, *detail);
        },
        lcDictionary());
}

void DictionaryPage::showDetail(qm::DrugKind kind, const qm::DrugDetail &d)
{
    sEdit2->setText(d.name);
    sEdit3->setText(d.type);
    sEdit5->setText(d.specification);
    sEdit4->setText(d.characters);
    sMemo1->setPlainText(forDisplay(d.ingredients));
    sMemo2->setPlainText(forDisplay(d.usage));
    sMemo3->setPlainText(forDisplay(d.pharmacokinetics));
    sMemo4->setPlainText(forDisplay(d.indications));
    sMemo5->setPlainText(forDisplay(d.dosage));
    sMemo6->setPlainText(forDisplay(d.adverseReactions));
    sMemo7->setPlainText(forDisplay(d.contraindications));
    sMemo8->setPlainText(forDisplay(d.cautions));
    sMemo9->setPlainText(forDisplay(d.pregnancy));
    sMemo10->setPlainText(forDisplay(d.pediatric));
    sMemo11->setPlainText(forDisplay(d.geriatric));
    sMemo12->setPlainText(forDisplay(d.overdosage));
    RichEdit1->setPlainText(forDisplay(qm::detailText(kind, d)));
}

void DictionaryPage::memoDblClick(QPlainTextEdit *memo)
{
    const QByteArray handler = memo->objectName().toLatin1() + "DblClick";
    qm::guard(
        handler.constData(),
        [&] {
            const QString text = memo->toPlainText();
            if (text.isEmpty())
                return;
            auto *popup = new Tyaopin;
            popup->SetParam(text);
            popup->show();
        },
        lcDictionary());
}

void DictionaryPage::N7Click()
{
    qm::guard(
        "N7Click",
        [&] {
            qm::Database &db = dictionary();
            db.close();
            if (db.path().isEmpty())
                db.open(qm::appFile(QStringLiteral("qmedo.db")));
            else
                db.reopen();
            qm::tuneDictionaryConnection(db);
            TDataModule1::CompactDatabase(db);
            qm::showMessage(QStringLiteral("压缩数据库完毕"), this);
        },
        lcDictionary());
}

bool DictionaryPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sEdit1 && event->type() == QEvent::MouseButtonPress) {
        sEdit1Click();
    } else if (watched == sListBox1 && event->type() == QEvent::KeyRelease) {
        // Moving through the list with the keys chooses the line, as a click does.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
        case Qt::Key_Home: case Qt::Key_End:
            sListBox1Click();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        for (QPlainTextEdit *m : std::as_const(m_memos)) {
            if (watched == m->viewport()) {
                memoDblClick(m);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
