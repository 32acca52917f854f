#include "prescriptions/ui/PrescriptionPage.h"

#include "core/AppDir.h"
#include "core/Config.h"
#include "core/Guard.h"
#include "core/Pinyin.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "prescriptions/PrescriptionExport.h"
#include "prescriptions/PrescriptionSheet.h"
#include "prescriptions/PrescriptionStore.h"
#include "prescriptions/ui/PrescriptionListModel.h"
#include "prescriptions/ui/PrescriptionPreviewPane.h"
#include "ui/Accessibility.h"
#include "ui/Desktop.h"
#include "ui/FieldLimit.h"
#include "ui/HtmlView.h"
#include "ui/Prompts.h"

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
    // On paper the 500-pixel sheet keeps its size (it fits an A5 page inside the
    // margins) and is centred; the Rp box grows to hold the whole body, where on
    // screen it keeps its height and scrolls.
    "@media print{html{overflow:visible}body{margin:0 auto}"
    ".cfcon{height:auto!important;max-height:none!important;overflow:visible!important}}");
constexpr int sheetFontPixels = 17;

QLabel *formLabel(const QString &text, QWidget *field, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    qm::labelFor(label, field);
    return label;
}

} // namespace

qm::Database &PrescriptionPage::userDatabase()
{
    if (!m_databases.userDb.isOpen())
        throw qm::DbError(QStringLiteral("the user database is not open"));
    return m_databases.userDb;
}

PrescriptionPage::PrescriptionPage(qm::AppDatabases &databases, QWidget *parent)
    : QWidget(parent), m_databases(databases)
{
    setObjectName(QStringLiteral("PrescriptionPage"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    buildLeft();
    buildRight();
    layout->addWidget(leftPanel);
    layout->addWidget(sheetPanel, 1);
}

PrescriptionPage::~PrescriptionPage() = default;

void PrescriptionPage::buildLeft()
{
    leftPanel = qm::named(new QWidget(this), "leftPanel");
    leftPanel->setFixedWidth(392);
    auto *left = new QVBoxLayout(leftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(6);

    searchEdit = qm::named(new QLineEdit(leftPanel), "searchEdit", QStringLiteral("查找处方"));
    searchEdit->setText(searchPrompt);
    searchEdit->setFixedSize(380, 24 + 6);
    qm::limitLength(searchEdit, qm::searchTextLimit);
    QFont searchFont = searchEdit->font();
    searchFont.setPixelSize(16);
    searchEdit->setFont(searchFont);
    searchAction = searchEdit->addAction(QIcon(QStringLiteral(":/icons/search.svg")), QLineEdit::TrailingPosition);
    searchAction->setObjectName(QStringLiteral("searchAction"));
    searchAction->setText(QStringLiteral("查找"));
    searchAction->setToolTip(QStringLiteral("查找"));
    searchEdit->installEventFilter(this);
    connect(searchEdit, &QLineEdit::returnPressed, this, &PrescriptionPage::searchFromButton);
    connect(searchAction, &QAction::triggered, this, &PrescriptionPage::searchFromButton);
    left->addWidget(searchEdit);

    templateListModel = new PrescriptionListModel(this);
    templateList = qm::named(new QTableView(leftPanel), "templateList", QStringLiteral("处方模版列表"));
    templateList->setModel(templateListModel);
    templateList->setShowGrid(true);
    templateList->setSelectionBehavior(QAbstractItemView::SelectRows);
    templateList->setSelectionMode(QAbstractItemView::SingleSelection);
    templateList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    templateList->setWordWrap(false);
    templateList->setTextElideMode(Qt::ElideRight);
    templateList->setIconSize(QSize(16, 16));
    templateList->verticalHeader()->hide();
    templateList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    templateList->verticalHeader()->setDefaultSectionSize(24);
    templateList->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    templateList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    templateList->horizontalHeader()->setStretchLastSection(true);
    templateList->setColumnWidth(0, 120);
    templateList->setColumnWidth(1, 220);
    templateList->setContextMenuPolicy(Qt::CustomContextMenu);
    templateList->installEventFilter(this);
    listMenu = qm::named(new QMenu(templateList), "listMenu");
    deleteAction = listMenu->addAction(QStringLiteral("删除"));
    deleteAction->setObjectName(QStringLiteral("deleteAction"));
    connect(deleteAction, &QAction::triggered, this, &PrescriptionPage::deleteTemplate);
    connect(templateList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { listMenu->exec(templateList->viewport()->mapToGlobal(pos)); });
    connect(templateList, &QAbstractItemView::clicked, this, &PrescriptionPage::selectTemplate);
    left->addWidget(templateList, 1);

    buildForm();
    left->addWidget(entryForm);
}

void PrescriptionPage::buildForm()
{
    entryForm = qm::named(new QWidget(leftPanel), "entryForm");
    auto *grid = new QGridLayout(entryForm);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(6);

    nameEdit = qm::named(new QLineEdit(entryForm), "nameEdit");
    sexEdit = qm::named(new QLineEdit(QStringLiteral("男"), entryForm), "sexEdit");
    ageEdit = qm::named(new QLineEdit(QStringLiteral("33"), entryForm), "ageEdit");
    diagnosisEdit = qm::named(new QLineEdit(entryForm), "diagnosisEdit");
    for (QLineEdit *field : {nameEdit, sexEdit, ageEdit, diagnosisEdit})
        qm::limitLength(field, qm::lineTextLimit);
    sexEdit->setFixedWidth(48);
    ageEdit->setFixedWidth(48);

    auto *row0 = new QHBoxLayout;
    row0->setSpacing(4);
    row0->addWidget(nameEdit, 1);
    row0->addSpacing(6);
    row0->addWidget(formLabel(QStringLiteral("性别："), sexEdit, entryForm));
    row0->addWidget(sexEdit);
    row0->addSpacing(6);
    row0->addWidget(formLabel(QStringLiteral("年龄："), ageEdit, entryForm));
    row0->addWidget(ageEdit);
    grid->addWidget(formLabel(QStringLiteral("姓名："), nameEdit, entryForm), 0, 0);
    grid->addLayout(row0, 0, 1);

    grid->addWidget(formLabel(QStringLiteral("诊断："), diagnosisEdit, entryForm), 1, 0);
    grid->addWidget(diagnosisEdit, 1, 1);

    // The body with the "S" button at its top right.
    auto *memoHost = new QWidget(entryForm);
    memoHost->setFixedSize(299 + 4 + 24, 130);
    bodyText = qm::named(new QPlainTextEdit(memoHost), "bodyText");
    bodyText->setGeometry(0, 0, 299, 130);
    bodyText->setTabChangesFocus(true);
    lookUpDrugButton = qm::named(new QToolButton(memoHost), "lookUpDrugButton", QStringLiteral("S"));
    lookUpDrugButton->setText(QStringLiteral("S"));
    lookUpDrugButton->setToolTip(QStringLiteral("查找选中的药品"));
    lookUpDrugButton->setGeometry(299 + 4, 0, 24, 24);
    lookUpDrugButton->setFocusPolicy(Qt::StrongFocus);
    connect(lookUpDrugButton, &QToolButton::clicked, this, &PrescriptionPage::lookUpSelectedDrug);
    auto *memoLabel = formLabel(QStringLiteral("处方："), bodyText, entryForm);
    memoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(memoLabel, 2, 0);
    grid->addWidget(memoHost, 2, 1, Qt::AlignLeft);

    newButton = qm::named(new QPushButton(QStringLiteral("新建"), entryForm), "newButton", QStringLiteral("新建"));
    saveButton = qm::named(new QPushButton(QStringLiteral("保存"), entryForm), "saveButton", QStringLiteral("保存"));
    printButton = qm::named(new QPushButton(QStringLiteral("打印"), entryForm), "printButton", QStringLiteral("打印"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton *b : {newButton, saveButton, printButton}) {
        b->setMinimumSize(80, 28);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, 3, 1);
    connect(newButton, &QPushButton::clicked, this, &PrescriptionPage::newTemplate);
    connect(saveButton, &QPushButton::clicked, this, &PrescriptionPage::save);
    connect(printButton, &QPushButton::clicked, this, &PrescriptionPage::print);
}

void PrescriptionPage::buildRight()
{
    sheetPanel = qm::named(new QWidget(this), "sheetPanel");
    sheetPanel->setMinimumSize(sheetWidth + 20, 400);
    sheetPanel->installEventFilter(this);

    sheetView = qm::named(new qm::HtmlView(sheetPanel), "sheetView", QStringLiteral("处方笺"));
    sheetView->setBaseFont(sheetFont, sheetFontPixels);
    sheetView->setViewStyle(sheetViewStyle);
    sheetView->setHtml(placeholderPrescriptionSheet());
    sheetView->resize(sheetWidth, sheetHeight);
    sheetView->setToolTip(QStringLiteral("处方笺"));

    sheetMenu = qm::named(new QMenu(sheetView), "sheetMenu");
    exportAction = sheetMenu->addAction(QStringLiteral("导出处方"));
    exportAction->setObjectName(QStringLiteral("exportAction"));
    copyAction = sheetMenu->addAction(QStringLiteral("复制内容"));
    copyAction->setObjectName(QStringLiteral("copyAction"));
    connect(exportAction, &QAction::triggered, this, &PrescriptionPage::exportSheet);
    connect(copyAction, &QAction::triggered, this, &PrescriptionPage::copySheetSelection);
    sheetView->setContextMenu(sheetMenu);
    placeSheet();
}

void PrescriptionPage::placeSheet()
{
    const int x = sheetLeft + (sheetPanel->width() - designPanelWidth) / 2;
    const int y = sheetTop + (sheetPanel->height() - designPanelHeight) / 2;
    sheetView->move(std::max(0, x), std::max(0, y));
    if (previewPane)
        previewPane->setGeometry(sheetPanel->rect());
}

bool PrescriptionPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sheetPanel && event->type() == QEvent::Resize) {
        placeSheet();
    } else if (watched == searchEdit && event->type() == QEvent::MouseButtonPress) {
        clearSearchPrompt();
    } else if (watched == templateList && event->type() == QEvent::KeyPress) {
        // Enter on a row selects it as a click does, for keyboard users.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            selectTemplate();
            return true;
        }
        if (key == Qt::Key_Delete) {
            deleteTemplate();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString PrescriptionPage::memoText() const
{
    QString text = bodyText->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void PrescriptionPage::setMemoText(const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    bodyText->setPlainText(plain);
}

void PrescriptionPage::fillList(const QList<PrescriptionRow> &rows)
{
    QList<PrescriptionListModel::Item> items;
    items.reserve(rows.size());
    for (const PrescriptionRow &row : rows)
        items.append({row.id, row.cfname, row.zhenduan});
    templateListModel->setItems(std::move(items));
}

void PrescriptionPage::listAll()
{
    qm::guard(
        "listAll",
        [&] {
            templateListModel->clear();
            PrescriptionStore store(userDatabase());
            fillList(store.list());
        },
        lcPrescriptions());
}

void PrescriptionPage::search(const QString &text)
{
    qm::guard(
        "search",
        [&] {
            if (qm::refuseOverlongSearch(text, this))
                return;
            templateListModel->clear();
            PrescriptionStore store(userDatabase());
            fillList(store.search(text));
        },
        lcPrescriptions());
}

void PrescriptionPage::showSheet(const QString &title, const QString &name, const QString &sex, const QString &age,
                                 const QString &diagnosis, const QString &body, const QString &signature)
{
    sheetView->setHtml(renderPrescriptionSheet(title, name, sex, age, diagnosis, body, signature));
}

void PrescriptionPage::clearSearchPrompt()
{
    qm::guard(
        "clearSearchPrompt",
        [&] {
            if (searchEdit->text() == searchPrompt)
                searchEdit->clear();
        },
        lcPrescriptions());
}

void PrescriptionPage::searchFromButton()
{
    qm::guard(
        "searchFromButton", [&] { search(searchEdit->text()); }, lcPrescriptions());
}

void PrescriptionPage::selectTemplate()
{
    qm::guard(
        "selectTemplate",
        [&] {
            const QModelIndex current = templateList->selectionModel()->currentIndex();
            if (!current.isValid() || !templateList->selectionModel()->isRowSelected(current.row(), QModelIndex()))
                return;
            editedId = templateListModel->item(current.row()).id;
            const QString title = qm::readConfig(qm::ConfigKey::sheetTitle);
            PrescriptionStore store(userDatabase());
            PrescriptionRow row;
            if (!store.find(editedId, &row))
                row = PrescriptionRow(); // deleted meanwhile: the form is emptied, as an empty row would do
            nameEdit->setText(row.cfname);
            diagnosisEdit->setText(row.zhenduan);
            setMemoText(row.chufang);
            showSheet(title, nameEdit->text(), sexEdit->text(), ageEdit->text(), diagnosisEdit->text(), memoText(),
                      row.yizhu);
            saveButton->setText(QStringLiteral("更新"));
            saveButton->setAccessibleName(QStringLiteral("更新"));
        },
        lcPrescriptions());
}

void PrescriptionPage::deleteTemplate()
{
    qm::guard(
        "deleteTemplate",
        [&] {
            const QModelIndex current = templateList->selectionModel()->currentIndex();
            if (!current.isValid() || !templateList->selectionModel()->isRowSelected(current.row(), QModelIndex()))
                return;
            const PrescriptionListModel::Item item = templateListModel->item(current.row());
            const qm::MsgButton answer = qm::prompts().message(
                QStringLiteral("您是否确定要删除[") + item.name + QStringLiteral("]？"), QStringLiteral("警告"),
                qm::MsgIcon::Question, qm::MsgButton::Yes | qm::MsgButton::No, this);
            if (answer != qm::MsgButton::Yes)
                return;
            PrescriptionStore store(userDatabase());
            store.remove(item.id);
            // The list may have changed while the question was open: find the row again.
            for (int r = 0; r < templateListModel->rowCount(); ++r) {
                if (templateListModel->item(r).id == item.id) {
                    templateListModel->removeItem(r);
                    break;
                }
            }
        },
        lcPrescriptions());
}

void PrescriptionPage::newTemplate()
{
    qm::guard(
        "newTemplate",
        [&] {
            nameEdit->clear();
            diagnosisEdit->clear();
            bodyText->clear();
            PrescriptionStore store(userDatabase());
            editedId = store.predictNextId();
            saveButton->setText(QStringLiteral("保存"));
            saveButton->setAccessibleName(QStringLiteral("保存"));
        },
        lcPrescriptions());
}

void PrescriptionPage::save()
{
    QString failure;
    qm::guard(
        "save",
        [&] {
            if (nameEdit->text().isEmpty() || diagnosisEdit->text().isEmpty() || bodyText->toPlainText().isEmpty()) {
                qm::showMessage(QStringLiteral("请先填写完整再保存！"), this);
                return;
            }
            const QString title = qm::readConfig(qm::ConfigKey::sheetTitle);
            const QString signature = qm::readConfig(qm::ConfigKey::signature);
            PrescriptionRow row;
            row.id = editedId;
            row.cfname = nameEdit->text();
            row.pinyin = qm::pinyinInitials(row.cfname);
            row.zhenduan = diagnosisEdit->text();
            row.chufang = memoText();
            row.yizhu = signature;
            try {
                PrescriptionStore store(userDatabase());
                if (store.find(editedId, nullptr)) {
                    store.update(row);
                    listAll();
                    showSheet(title, row.cfname, sexEdit->text(), ageEdit->text(), row.zhenduan, row.chufang,
                              signature);
                } else {
                    store.insert(row);
                    listAll();
                    qm::showMessage(QStringLiteral("新建内容已保存！"), this);
                }
            } catch (const qm::DbError &e) {
                // The form still holds everything; say so rather than let it look saved.
                failure = e.message();
                throw;
            }
        },
        lcPrescriptions());
    if (!failure.isEmpty())
        qm::prompts().message(QStringLiteral("处方没有保存：") + failure, qm::appTitle, qm::MsgIcon::Warning,
                              qm::MsgButton::Ok, this);
}

void PrescriptionPage::print()
{
    qm::guard(
        "print",
        [&] {
            if (sheetView->isHidden()) {
                sheetView->show();
                sheetView->raise(); // in front of the pane, which stays behind it
                return;
            }
            if (previewPane) {
                closePreview();
                return;
            }
            auto *pane = new PrescriptionPreviewPane(sheetPanel);
            previewPane = pane;
            connect(pane, &PrescriptionPreviewPane::closeRequested, this, &PrescriptionPage::closePreview);
            pane->setGeometry(sheetPanel->rect());
            sheetView->hide();
            pane->show();
            pane->raise();
            // Laying out the pages waits for the engine; the pane is already in place.
            pane->prepare(sheetView->html(), sheetView->documentStyle(), sheetView->viewStyle(), sheetFont,
                          sheetFontPixels);
        },
        lcPrescriptions());
}

void PrescriptionPage::closePreview()
{
    qm::guard(
        "closePreview",
        [&] {
            PrescriptionPreviewPane *pane = previewPane;
            if (pane && pane->parentWidget() && pane->parentWidget()->isWindow() && pane->parentWidget() != window())
                pane->parentWidget()->close();
            sheetView->show();
            previewPane = nullptr;
            if (pane)
                pane->dispose(); // deleted after the click that closed it has been handled
        },
        lcPrescriptions());
}

void PrescriptionPage::exportSheet()
{
    qm::guard(
        "exportSheet",
        [&] {
            const QByteArray bytes = prescriptionExportBytes(sheetView->documentStyle(), sheetView->html());
            const QString path = qm::appFile(QStringLiteral("temp.html"));
            QString error;
            if (!writeFileAtomically(path, bytes, &error)) {
                // A silent failure would let the browser show an old export as if it were this one.
                qm::prompts().message(QStringLiteral("无法导出处方，写入文件失败：") + path + QStringLiteral("\n") +
                                          error,
                                      qm::appTitle, qm::MsgIcon::Warning, qm::MsgButton::Ok, this);
                return;
            }
            qm::openWithDesktop(path);
        },
        lcPrescriptions());
}

void PrescriptionPage::copySheetSelection()
{
    qm::guard(
        "copySheetSelection", [&] { sheetView->copySelection(); }, lcPrescriptions());
}

void PrescriptionPage::lookUpSelectedDrug()
{
    qm::guard(
        "lookUpSelectedDrug",
        [&] {
            QString selected = bodyText->textCursor().selectedText();
            selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            if (selected.isEmpty()) {
                qm::showMessage(QStringLiteral("请选择要查询的药品名称！"), this);
                return;
            }
            emit lookupRequested(selected);
        },
        lcPrescriptions());
}
