#include "PrescriptionPage.h"

#include "Accessibility.h"
#include "AppDir.h"
#include "Config.h"
#include "Database.h"
#include "Guard.h"
#include "HZtoPY.h"
#include "HtmlView.h"
#include "PrescriptionExport.h"
#include "PrescriptionListModel.h"
#include "PrescriptionPreviewPane.h"
#include "PrescriptionSheet.h"
#include "PrescriptionStore.h"
#include "Prompts.h"
#include "Shell.h"
#include "TDataModule1.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcPrescriptions, "qm.prescriptions")

const QString PrescriptionPage::searchPrompt = QStringLiteral("请输入关键词或拼音编码查找");

namespace {

// Where the sheet sits on a panel of the design size; it keeps its offset from the
// panel's centre when the panel grows or shrinks.
constexpr int designPanelWidth = 672;
constexpr int designPanelHeight = 600;
constexpr int sheetLeft = 86;
constexpr int sheetTop = 15;
constexpr int sheetWidth = 500;
constexpr int sheetHeight = 570;

const QString sheetFont = QStringLiteral("Tahoma");
// The sheet fills the view edge to edge (it brings its own 15-pixel margin); the thin
// vertical bar of a long body does not push a horizontal one in.
const QString sheetViewStyle = QStringLiteral(
    "body{margin:0}html{overflow-x:hidden}"
    "::-webkit-scrollbar{width:8px;height:8px}::-webkit-scrollbar-thumb{background:#c4c4c4;border-radius:4px}"
    "::-webkit-scrollbar-track{background:transparent}"
    // On paper the 500-pixel sheet is centred and set a little smaller, so it fits the
    // width of an A5 page inside the printer's margins.
    "@media print{html{overflow:visible}body{margin:0 auto;zoom:0.95}}");
constexpr int sheetFontPixels = 17;

qm::Database &userDatabase()
{
    if (!DataModule1 || !DataModule1->FDConnection1.isOpen())
        throw qm::DbError(QStringLiteral("the user database is not open"));
    return DataModule1->FDConnection1;
}

QLabel *formLabel(const QString &text, QWidget *field, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    qm::labelFor(label, field);
    return label;
}

} // namespace

PrescriptionPage::PrescriptionPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PrescriptionPage"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    buildLeft();
    buildRight();
    layout->addWidget(sPanel7);
    layout->addWidget(sPanel6, 1);
}

PrescriptionPage::~PrescriptionPage() = default;

void PrescriptionPage::buildLeft()
{
    sPanel7 = qm::named(new QWidget(this), "sPanel7");
    sPanel7->setFixedWidth(392);
    auto *left = new QVBoxLayout(sPanel7);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(6);

    ButtonedEdit1 = qm::named(new QLineEdit(sPanel7), "ButtonedEdit1", QStringLiteral("查找处方"));
    ButtonedEdit1->setText(searchPrompt);
    ButtonedEdit1->setFixedSize(380, 24 + 6);
    QFont searchFont = ButtonedEdit1->font();
    searchFont.setPixelSize(16);
    ButtonedEdit1->setFont(searchFont);
    ButtonedEdit1Search = ButtonedEdit1->addAction(QIcon(QStringLiteral(":/icons/search.svg")), QLineEdit::TrailingPosition);
    ButtonedEdit1Search->setObjectName(QStringLiteral("ButtonedEdit1Search"));
    ButtonedEdit1Search->setText(QStringLiteral("查找"));
    ButtonedEdit1Search->setToolTip(QStringLiteral("查找"));
    ButtonedEdit1->installEventFilter(this);
    connect(ButtonedEdit1, &QLineEdit::returnPressed, this, &PrescriptionPage::ButtonedEdit1RightButtonClick);
    connect(ButtonedEdit1Search, &QAction::triggered, this, &PrescriptionPage::ButtonedEdit1RightButtonClick);
    left->addWidget(ButtonedEdit1);

    CFlistModel = new PrescriptionListModel(this);
    CFlist = qm::named(new QTableView(sPanel7), "CFlist", QStringLiteral("处方模版列表"));
    CFlist->setModel(CFlistModel);
    CFlist->setShowGrid(true);
    CFlist->setSelectionBehavior(QAbstractItemView::SelectRows);
    CFlist->setSelectionMode(QAbstractItemView::SingleSelection);
    CFlist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CFlist->setWordWrap(false);
    CFlist->setTextElideMode(Qt::ElideRight);
    CFlist->setIconSize(QSize(16, 16));
    CFlist->verticalHeader()->hide();
    CFlist->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    CFlist->verticalHeader()->setDefaultSectionSize(24);
    CFlist->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    CFlist->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CFlist->horizontalHeader()->setStretchLastSection(true);
    CFlist->setColumnWidth(0, 120);
    CFlist->setColumnWidth(1, 220);
    CFlist->setContextMenuPolicy(Qt::CustomContextMenu);
    CFlist->installEventFilter(this);
    PopupMenu5 = qm::named(new QMenu(CFlist), "PopupMenu5");
    N19 = PopupMenu5->addAction(QStringLiteral("删除"));
    N19->setObjectName(QStringLiteral("N19"));
    connect(N19, &QAction::triggered, this, &PrescriptionPage::N19Click);
    connect(CFlist, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu5->exec(CFlist->viewport()->mapToGlobal(pos)); });
    connect(CFlist, &QAbstractItemView::clicked, this, &PrescriptionPage::CFlistClick);
    left->addWidget(CFlist, 1);

    buildForm();
    left->addWidget(sPanel8);
}

void PrescriptionPage::buildForm()
{
    sPanel8 = qm::named(new QWidget(sPanel7), "sPanel8");
    auto *grid = new QGridLayout(sPanel8);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(6);

    sEdit6 = qm::named(new QLineEdit(sPanel8), "sEdit6");
    sEdit14 = qm::named(new QLineEdit(QStringLiteral("男"), sPanel8), "sEdit14");
    sEdit15 = qm::named(new QLineEdit(QStringLiteral("33"), sPanel8), "sEdit15");
    sEdit7 = qm::named(new QLineEdit(sPanel8), "sEdit7");
    sEdit14->setFixedWidth(48);
    sEdit15->setFixedWidth(48);

    auto *row0 = new QHBoxLayout;
    row0->setSpacing(4);
    row0->addWidget(sEdit6, 1);
    row0->addSpacing(6);
    row0->addWidget(formLabel(QStringLiteral("性别："), sEdit14, sPanel8));
    row0->addWidget(sEdit14);
    row0->addSpacing(6);
    row0->addWidget(formLabel(QStringLiteral("年龄："), sEdit15, sPanel8));
    row0->addWidget(sEdit15);
    grid->addWidget(formLabel(QStringLiteral("姓名："), sEdit6, sPanel8), 0, 0);
    grid->addLayout(row0, 0, 1);

    grid->addWidget(formLabel(QStringLiteral("诊断："), sEdit7, sPanel8), 1, 0);
    grid->addWidget(sEdit7, 1, 1);

    // The body with the "S" button at its top right.
    auto *memoHost = new QWidget(sPanel8);
    memoHost->setFixedSize(299 + 4 + 24, 130);
    yaoMemo = qm::named(new QPlainTextEdit(memoHost), "yaoMemo");
    yaoMemo->setGeometry(0, 0, 299, 130);
    yaoMemo->setTabChangesFocus(true);
    sBitBtn10 = qm::named(new QToolButton(memoHost), "sBitBtn10", QStringLiteral("S"));
    sBitBtn10->setText(QStringLiteral("S"));
    sBitBtn10->setToolTip(QStringLiteral("查找选中的药品"));
    sBitBtn10->setGeometry(299 + 4, 0, 24, 24);
    sBitBtn10->setFocusPolicy(Qt::StrongFocus);
    connect(sBitBtn10, &QToolButton::clicked, this, &PrescriptionPage::sBitBtn10Click);
    auto *memoLabel = formLabel(QStringLiteral("处方："), yaoMemo, sPanel8);
    memoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(memoLabel, 2, 0);
    grid->addWidget(memoHost, 2, 1, Qt::AlignLeft);

    sButton1 = qm::named(new QPushButton(QStringLiteral("新建"), sPanel8), "sButton1", QStringLiteral("新建"));
    sButton2 = qm::named(new QPushButton(QStringLiteral("保存"), sPanel8), "sButton2", QStringLiteral("保存"));
    sButton3 = qm::named(new QPushButton(QStringLiteral("打印"), sPanel8), "sButton3", QStringLiteral("打印"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton *b : {sButton1, sButton2, sButton3}) {
        b->setMinimumSize(80, 28);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, 3, 1);
    connect(sButton1, &QPushButton::clicked, this, &PrescriptionPage::sButton1Click);
    connect(sButton2, &QPushButton::clicked, this, &PrescriptionPage::sButton2Click);
    connect(sButton3, &QPushButton::clicked, this, &PrescriptionPage::sButton3Click);
}

void PrescriptionPage::buildRight()
{
    sPanel6 = qm::named(new QWidget(this), "sPanel6");
    sPanel6->setMinimumSize(sheetWidth + 20, 400);
    sPanel6->installEventFilter(this);

    HtPanel1 = qm::named(new qm::HtmlView(sPanel6), "HtPanel1", QStringLiteral("处方笺"));
    HtPanel1->setBaseFont(sheetFont, sheetFontPixels);
    HtPanel1->setViewStyle(sheetViewStyle);
    HtPanel1->setHtml(DesignTimePrescriptionSheet());
    HtPanel1->resize(sheetWidth, sheetHeight);
    HtPanel1->setToolTip(QStringLiteral("处方笺"));

    PopupMenu6 = qm::named(new QMenu(HtPanel1), "PopupMenu6");
    N21 = PopupMenu6->addAction(QStringLiteral("导出处方"));
    N21->setObjectName(QStringLiteral("N21"));
    N23 = PopupMenu6->addAction(QStringLiteral("复制内容"));
    N23->setObjectName(QStringLiteral("N23"));
    connect(N21, &QAction::triggered, this, &PrescriptionPage::N21Click);
    connect(N23, &QAction::triggered, this, &PrescriptionPage::N23Click);
    HtPanel1->setContextMenu(PopupMenu6);
    placeSheet();
}

void PrescriptionPage::placeSheet()
{
    const int x = sheetLeft + (sPanel6->width() - designPanelWidth) / 2;
    const int y = sheetTop + (sPanel6->height() - designPanelHeight) / 2;
    HtPanel1->move(std::max(0, x), std::max(0, y));
    if (HtPrintPreview1)
        HtPrintPreview1->setGeometry(sPanel6->rect());
}

bool PrescriptionPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sPanel6 && event->type() == QEvent::Resize) {
        placeSheet();
    } else if (watched == ButtonedEdit1 && event->type() == QEvent::MouseButtonPress) {
        ButtonedEdit1Click();
    } else if (watched == CFlist && event->type() == QEvent::KeyPress) {
        // Enter on a row selects it as a click does, for keyboard users.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CFlistClick();
            return true;
        }
        if (key == Qt::Key_Delete) {
            N19Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString PrescriptionPage::memoText() const
{
    QString text = yaoMemo->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void PrescriptionPage::setMemoText(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    yaoMemo->setPlainText(plain);
}

void PrescriptionPage::fillList(const QList<PrescriptionRow> &rows)
{
    QList<PrescriptionListModel::Item> items;
    items.reserve(rows.size());
    for (const PrescriptionRow &row : rows)
        items.append({row.id, row.cfname, row.zhenduan});
    CFlistModel->setItems(std::move(items));
}

void PrescriptionPage::ListPrescriptions()
{
    qm::guard("ListPrescriptions", [&] {
        CFlistModel->clear();
        PrescriptionStore store(userDatabase());
        fillList(store.list());
    }, lcPrescriptions());
}

void PrescriptionPage::SearchPrescriptions(const QString &text)
{
    qm::guard("SearchPrescriptions", [&] {
        CFlistModel->clear();
        PrescriptionStore store(userDatabase());
        fillList(store.search(text));
    }, lcPrescriptions());
}

void PrescriptionPage::RenderSheet(const QString &title, const QString &name, const QString &sex, const QString &age,
                                   const QString &diagnosis, const QString &body, const QString &signature)
{
    HtPanel1->setHtml(RenderPrescriptionSheet(title, name, sex, age, diagnosis, body, signature));
}

void PrescriptionPage::ButtonedEdit1Click()
{
    qm::guard("ButtonedEdit1Click", [&] {
        if (ButtonedEdit1->text() == searchPrompt)
            ButtonedEdit1->clear();
    }, lcPrescriptions());
}

void PrescriptionPage::ButtonedEdit1RightButtonClick()
{
    qm::guard("ButtonedEdit1RightButtonClick", [&] { SearchPrescriptions(ButtonedEdit1->text()); }, lcPrescriptions());
}

void PrescriptionPage::CFlistClick()
{
    qm::guard("CFlistClick", [&] {
        const QModelIndex current = CFlist->selectionModel()->currentIndex();
        if (!current.isValid() || !CFlist->selectionModel()->isRowSelected(current.row(), QModelIndex()))
            return;
        cfid = CFlistModel->item(current.row()).id;
        const QString title = qm::readConfig(qm::ConfigKey::skin);
        PrescriptionStore store(userDatabase());
        PrescriptionRow row;
        if (!store.find(cfid, &row))
            row = PrescriptionRow(); // deleted meanwhile: the form is emptied, as an empty row would do
        sEdit6->setText(row.cfname);
        sEdit7->setText(row.zhenduan);
        setMemoText(row.chufang);
        RenderSheet(title, sEdit6->text(), sEdit14->text(), sEdit15->text(), sEdit7->text(), memoText(), row.yizhu);
        sButton2->setText(QStringLiteral("更新"));
        sButton2->setAccessibleName(QStringLiteral("更新"));
    }, lcPrescriptions());
}

void PrescriptionPage::N19Click()
{
    qm::guard("N19Click", [&] {
        const QModelIndex current = CFlist->selectionModel()->currentIndex();
        if (!current.isValid() || !CFlist->selectionModel()->isRowSelected(current.row(), QModelIndex()))
            return;
        const PrescriptionListModel::Item item = CFlistModel->item(current.row());
        const qm::MsgButton answer =
            qm::prompts().message(QStringLiteral("您是否确定要删除[") + item.name + QStringLiteral("]？"),
                                  QStringLiteral("警告"), qm::MsgIcon::Question, qm::MsgButton::Yes | qm::MsgButton::No,
                                  this);
        if (answer != qm::MsgButton::Yes)
            return;
        PrescriptionStore store(userDatabase());
        store.remove(item.id);
        // The list may have changed while the question was open: find the row again.
        for (int r = 0; r < CFlistModel->rowCount(); ++r) {
            if (CFlistModel->item(r).id == item.id) {
                CFlistModel->removeItem(r);
                break;
            }
        }
    }, lcPrescriptions());
}

void PrescriptionPage::sButton1Click()
{
    qm::guard("sButton1Click", [&] {
        sEdit6->clear();
        sEdit7->clear();
        yaoMemo->clear();
        PrescriptionStore store(userDatabase());
        cfid = store.predictNextId();
        sButton2->setText(QStringLiteral("保存"));
        sButton2->setAccessibleName(QStringLiteral("保存"));
    }, lcPrescriptions());
}

void PrescriptionPage::sButton2Click()
{
    QString failure;
    qm::guard("sButton2Click", [&] {
        if (sEdit6->text().isEmpty() || sEdit7->text().isEmpty() || yaoMemo->toPlainText().isEmpty()) {
            qm::showMessage(QStringLiteral("请先填写完整再保存！"), this);
            return;
        }
        const QString title = qm::readConfig(qm::ConfigKey::skin);
        const QString signature = qm::readConfig(qm::ConfigKey::nickname);
        PrescriptionRow row;
        row.id = cfid;
        row.cfname = sEdit6->text();
        row.pinyin = GetPYInitials(row.cfname);
        row.zhenduan = sEdit7->text();
        row.chufang = memoText();
        row.yizhu = signature;
        try {
            PrescriptionStore store(userDatabase());
            if (store.find(cfid, nullptr)) {
                store.update(row);
                ListPrescriptions();
                RenderSheet(title, row.cfname, sEdit14->text(), sEdit15->text(), row.zhenduan, row.chufang, signature);
            } else {
                store.insert(row);
                ListPrescriptions();
                qm::showMessage(QStringLiteral("新建内容已保存！"), this);
            }
        } catch (const qm::DbError &e) {
            // The form still holds everything; say so rather than let it look saved.
            failure = e.message();
            throw;
        }
    }, lcPrescriptions());
    if (!failure.isEmpty())
        qm::prompts().message(QStringLiteral("处方没有保存：") + failure, qm::appTitle, qm::MsgIcon::Warning,
                              qm::MsgButton::Ok, this);
}

void PrescriptionPage::sButton3Click()
{
    qm::guard("sButton3Click", [&] {
        if (HtPanel1->isHidden()) {
            HtPanel1->show();
            HtPanel1->raise(); // in front of the pane, which stays behind it
            return;
        }
        if (HtPrintPreview1) {
            HtPrintPreview1Close();
            return;
        }
        auto *pane = new PrescriptionPreviewPane(sPanel6);
        HtPrintPreview1 = pane;
        connect(pane, &PrescriptionPreviewPane::closeRequested, this, &PrescriptionPage::HtPrintPreview1Close);
        pane->setGeometry(sPanel6->rect());
        HtPanel1->hide();
        pane->show();
        pane->raise();
        // Laying out the pages waits for the engine; the pane is already in place.
        pane->prepare(HtPanel1->html(), HtPanel1->documentStyle(), HtPanel1->viewStyle(), sheetFont, sheetFontPixels);
    }, lcPrescriptions());
}

void PrescriptionPage::HtPrintPreview1Close()
{
    qm::guard("HtPrintPreview1Close", [&] {
        PrescriptionPreviewPane *pane = HtPrintPreview1;
        if (pane && pane->parentWidget() && pane->parentWidget()->isWindow() && pane->parentWidget() != window())
            pane->parentWidget()->close();
        HtPanel1->show();
        HtPrintPreview1 = nullptr;
        if (pane)
            pane->dispose(); // deleted after the click that closed it has been handled
    }, lcPrescriptions());
}

void PrescriptionPage::N21Click()
{
    qm::guard("N21Click", [&] {
        const QByteArray bytes = PrescriptionExportBytes(HtPanel1->documentStyle(), HtPanel1->html());
        const QString path = qm::appFile(QStringLiteral("temp.html"));
        QString error;
        if (!WriteFileAtomically(path, bytes, &error)) {
            // A silent failure would let the browser show an old export as if it were this one.
            qm::prompts().message(QStringLiteral("无法导出处方，写入文件失败：") + path + QStringLiteral("\n") + error,
                                  qm::appTitle, qm::MsgIcon::Warning, qm::MsgButton::Ok, this);
            return;
        }
        qm::openWithDesktop(path);
    }, lcPrescriptions());
}

void PrescriptionPage::N23Click()
{
    qm::guard("N23Click", [&] { HtPanel1->copySelection(); }, lcPrescriptions());
}

void PrescriptionPage::sBitBtn10Click()
{
    qm::guard("sBitBtn10Click", [&] {
        QString selected = yaoMemo->textCursor().selectedText();
        selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        if (selected.isEmpty()) {
            qm::showMessage(QStringLiteral("请选择要查询的药品名称！"), this);
            return;
        }
        emit lookupRequested(selected);
    }, lcPrescriptions());
}
