#include "prescriptions/ui/PrescriptionPage.h"

#include "core/AppDir.h"
#include "core/Background.h"
#include "core/Config.h"
#include "core/Guard.h"
#include "core/Pinyin.h"
#include "data/AppDatabases.h"
#include "data/Database.h"
#include "prescriptions/CheckRules.h"
#include "prescriptions/PrescriptionCheckAll.h"
#include "prescriptions/PrescriptionExport.h"
#include "prescriptions/PrescriptionSheet.h"
#include "prescriptions/PrescriptionStore.h"
#include "prescriptions/ui/PrescriptionCheckPanel.h"
#include "prescriptions/ui/PrescriptionListModel.h"
#include "prescriptions/ui/PrescriptionPreviewPane.h"
#include "prescriptions/ui/TemplateCheckDialog.h"
#include "ui/Accessibility.h"
#include "ui/Desktop.h"
#include "ui/FailureReport.h"
#include "ui/FieldLimit.h"
#include "ui/HtmlView.h"
#include "ui/Prompts.h"

#include <QAction>
#include <QCheckBox>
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
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>
#include <QTimer>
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

    checkPanel = new PrescriptionCheckPanel(leftPanel);
    checkPanel->setFixedHeight(150);
    connect(checkPanel, &PrescriptionCheckPanel::printWarningsToggled, this, [this] {
        qm::guard(
            "printWarningsToggled", [&] { applySheet(); }, lcPrescriptions());
    });
    connect(checkPanel, &PrescriptionCheckPanel::checkAllRequested, this, &PrescriptionPage::checkAllTemplates);
    left->addWidget(checkPanel);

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
    connect(bodyText, &QPlainTextEdit::textChanged, this, &PrescriptionPage::updateCheck);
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
            const qm::Result<QList<PrescriptionRow>> rows = PrescriptionStore(m_databases.userDb).list();
            if (!rows.ok()) {
                qm::reportFailure(QStringLiteral("处方模版列表没有读出。"), rows.failure(), this);
                return;
            }
            fillList(rows.value());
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
            const qm::Result<QList<PrescriptionRow>> rows = PrescriptionStore(m_databases.userDb).search(text);
            if (!rows.ok()) {
                qm::reportFailure(QStringLiteral("没有查找处方模版。"), rows.failure(), this);
                return;
            }
            fillList(rows.value());
        },
        lcPrescriptions());
}

void PrescriptionPage::showSheet(const QString &title, const QString &name, const QString &sex, const QString &age,
                                 const QString &diagnosis, const QString &body, const QString &signature)
{
    m_sheetHtml = renderPrescriptionSheet(title, name, sex, age, diagnosis, body, signature);
    m_sheetBody = body;
    applySheet();
}

void PrescriptionPage::applySheet()
{
    if (m_sheetHtml.isEmpty())
        return; // the design-time sheet: no template on it
    QStringList warnings;
    const std::shared_ptr<const qm::CheckRules> rules =
        checkPanel->printWarningsBox->isChecked() ? checkRules() : nullptr;
    if (rules) {
        for (const qm::CheckWarning &w : qm::checkPrescription(*rules, m_sheetBody).warnings)
            warnings << PrescriptionCheckPanel::lineOf(w);
    }
    sheetView->setHtml(withCheckWarnings(m_sheetHtml, warnings));
}

std::shared_ptr<const qm::CheckRules> PrescriptionPage::checkRules()
{
    if (!m_rulesRead) {
        qm::Result<qm::CheckRules> loaded = qm::CheckRuleStore(m_databases.dictionaryDb).load();
        // Read once; a dictionary that could not be read is tried again at the next check.
        m_rulesRead = loaded.ok();
        if (loaded.ok())
            checkPanel->setRules(std::make_shared<const qm::CheckRules>(std::move(loaded).value()));
        else
            checkPanel->setRulesUnavailable(loaded.reason());
    }
    return checkPanel->rules();
}

void PrescriptionPage::updateCheck()
{
    qm::guard(
        "updateCheck",
        [&] {
            checkRules();
            checkPanel->check(bodyText->toPlainText());
        },
        lcPrescriptions());
}

void PrescriptionPage::checkAllTemplates()
{
    qm::guard(
        "checkAllTemplates",
        [&] {
            if (checkAllProgress)
                return; // one run at a time
            const std::shared_ptr<const qm::CheckRules> rules = checkRules();
            if (!rules) {
                qm::reportFailure(QStringLiteral("处方模版没有审查。"), qm::Failure{checkPanel->lines().value(0)},
                                  this);
                return;
            }
            auto progress = std::make_shared<qm::CheckProgress>();
            auto *dialog =
                new QProgressDialog(QStringLiteral("正在审查处方模版……"), QStringLiteral("取消"), 0, 0, this);
            dialog->setObjectName(QStringLiteral("checkAllProgress"));
            dialog->setWindowTitle(QStringLiteral("审查全部模版"));
            dialog->setAccessibleName(QStringLiteral("审查全部模版的进度"));
            dialog->setWindowModality(Qt::WindowModal);
            dialog->setMinimumDuration(300);
            dialog->setAutoClose(false);
            dialog->setAutoReset(false);
            checkAllProgress = dialog;
            connect(dialog, &QProgressDialog::canceled, this, [progress] { progress->cancelled = true; });
            auto *ticker = new QTimer(dialog);
            connect(ticker, &QTimer::timeout, dialog, [dialog, progress] {
                const int total = progress->total;
                if (total > 0) {
                    dialog->setMaximum(total);
                    dialog->setValue(progress->done);
                    dialog->setLabelText(
                        QStringLiteral("正在审查处方模版：%1 / %2").arg(progress->done.load()).arg(total));
                }
            });
            ticker->start(100);
            const QString path = m_databases.userDb.path();
            qm::runInBackground(
                this, [path, rules, progress] { return qm::checkAllTemplates(path, *rules, *progress); },
                [this](const qm::Result<qm::CheckAllResult> &result) {
                    qm::guard(
                        "checkAllTemplatesDone",
                        [&] {
                            if (checkAllProgress)
                                checkAllProgress->deleteLater();
                            checkAllProgress = nullptr;
                            if (!result.ok()) {
                                qm::reportFailure(QStringLiteral("处方模版没有审查完。"), result.failure(), this);
                                return;
                            }
                            if (!checkAllDialog) {
                                checkAllDialog = new TemplateCheckDialog(this);
                                connect(checkAllDialog, &TemplateCheckDialog::templateChosen, this,
                                        &PrescriptionPage::openTemplate);
                            }
                            checkAllDialog->setResult(result.value());
                            checkAllDialog->show();
                            checkAllDialog->raise();
                        },
                        lcPrescriptions());
                });
        },
        lcPrescriptions());
}

void PrescriptionPage::openTemplate(qint64 id)
{
    qm::guard(
        "openTemplate",
        [&] {
            const auto rowOf = [&] {
                for (int r = 0; r < templateListModel->rowCount(); ++r)
                    if (templateListModel->item(r).id == id)
                        return r;
                return -1;
            };
            int row = rowOf();
            if (row < 0) {
                listAll();
                row = rowOf();
            }
            if (row < 0)
                return; // deleted since the check
            templateList->selectRow(row);
            templateList->scrollTo(templateListModel->index(row, 0));
            selectTemplate();
        },
        lcPrescriptions());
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
            const qm::Result<std::optional<PrescriptionRow>> found =
                PrescriptionStore(m_databases.userDb).find(editedId);
            if (!found.ok()) {
                qm::reportFailure(QStringLiteral("处方模版没有读出。"), found.failure(), this);
                return;
            }
            // Deleted meanwhile: the form is emptied, as an empty row would do.
            const PrescriptionRow row = found.value().value_or(PrescriptionRow());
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
            if (!qm::confirmDeletion(QStringLiteral("您是否确定要删除[") + item.name + QStringLiteral("]？"),
                                     QStringLiteral("警告"), qm::MsgIcon::Question, this))
                return;
            const qm::Status removed = PrescriptionStore(m_databases.userDb).remove(item.id);
            if (!removed.ok()) {
                qm::reportFailure(QStringLiteral("处方模版[") + item.name + QStringLiteral("]没有删除。"),
                                  removed.failure(), this);
                return;
            }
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
            const qm::Result<qint64> next = PrescriptionStore(m_databases.userDb).predictNextId();
            if (!next.ok()) {
                qm::reportFailure(QStringLiteral("没有新建处方模版。"), next.failure(), this);
                return;
            }
            editedId = next.value();
            saveButton->setText(QStringLiteral("保存"));
            saveButton->setAccessibleName(QStringLiteral("保存"));
        },
        lcPrescriptions());
}

void PrescriptionPage::save()
{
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
            // The form keeps everything when a write fails; the message says what was not saved.
            const QString notSaved = QStringLiteral("处方没有保存。");
            PrescriptionStore store(m_databases.userDb);
            const qm::Result<std::optional<PrescriptionRow>> existing = store.find(editedId);
            if (!existing.ok()) {
                qm::reportFailure(notSaved, existing.failure(), this);
                return;
            }
            if (existing.value()) {
                const qm::Result<bool> updated = store.update(row);
                if (!updated.ok()) {
                    qm::reportFailure(notSaved, updated.failure(), this);
                    return;
                }
                listAll();
                showSheet(title, row.cfname, sexEdit->text(), ageEdit->text(), row.zhenduan, row.chufang, signature);
            } else {
                const qm::Result<qint64> inserted = store.insert(row);
                if (!inserted.ok()) {
                    qm::reportFailure(notSaved, inserted.failure(), this);
                    return;
                }
                listAll();
                qm::showMessage(QStringLiteral("新建内容已保存！"), this);
            }
        },
        lcPrescriptions());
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
