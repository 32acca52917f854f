#include "catalogue/ui/DrugPane.h"

#include "catalogue/CatalogueLog.h"
#include "catalogue/CatalogueStore.h"
#include "catalogue/DrugDescription.h"
#include "catalogue/PictureSizeRule.h"
#include "catalogue/ui/CataloguePanelParts.h"
#include "catalogue/ui/PictureView.h"
#include "core/AppDir.h"
#include "core/Guard.h"
#include "data/AppDatabases.h"
#include "imaging/JpegCodec.h"
#include "ui/Accessibility.h"
#include "ui/Desktop.h"
#include "ui/FailureReport.h"
#include "ui/Prompts.h"
#include "ui/Skin.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QSaveFile>
#include <QTextEdit>

namespace qm {

namespace {

const QString noPictureMessage = QStringLiteral("没有图片可显示!");

std::optional<QByteArray> readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Shows the hourglass for as long as it lives.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

DrugPane::DrugPane(AppDatabases &databases, QWidget *parent) : QSplitter(Qt::Vertical, parent), m_databases(databases)
{
    setObjectName(QStringLiteral("drugPane"));
    setChildrenCollapsible(false);
    setHandleWidth(6);

    pictureView = named(new PictureView(this), "pictureView", QStringLiteral("药品图片"));
    pictureView->setToolTip(QStringLiteral("双击打开图片"));
    pictureView->setMinimumHeight(60);
    connect(pictureView, &PictureView::doubleClicked, this, &DrugPane::openPictureFullScreen);

    descriptionEdit = named(new QTextEdit(this), "descriptionEdit", QStringLiteral("详细说明"));
    descriptionEdit->setFont(songFont(16));
    descriptionEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    descriptionEdit->setAcceptRichText(true);
    descriptionEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    descriptionEdit->setMinimumHeight(60);

    setSizes({260, 340});
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    buildMenus();
    unbindDescription();
}

void DrugPane::buildMenus()
{
    pictureMenu = named(new QMenu(pictureView), "pictureMenu");
    pictureMenu->setToolTipsVisible(true);
    savePictureAction =
        menuAction(pictureMenu, "savePictureAction", QStringLiteral("另存图片"), QStringLiteral("图片另存"));
    changePictureAction =
        menuAction(pictureMenu, "changePictureAction", QStringLiteral("更改图片"), QStringLiteral("更改图片"));
    connect(savePictureAction, &QAction::triggered, this, &DrugPane::savePictureAs);
    connect(changePictureAction, &QAction::triggered, this, &DrugPane::changePicture);
    connect(pictureView, &PictureView::menuRequested, this,
            [this](const QPoint &globalPos) { pictureMenu->exec(globalPos); });

    descriptionMenu = named(new QMenu(descriptionEdit), "descriptionMenu");
    saveDescriptionAction = menuAction(descriptionMenu, "saveDescriptionAction", QStringLiteral("保存修改"));
    largerFontAction = menuAction(descriptionMenu, "largerFontAction", QStringLiteral("加大字体"));
    smallerFontAction = menuAction(descriptionMenu, "smallerFontAction", QStringLiteral("减小字体"));
    copyAction = menuAction(descriptionMenu, "copyAction", QStringLiteral("复制  &C"));
    pasteAction = menuAction(descriptionMenu, "pasteAction", QStringLiteral("粘贴  &V"));
    cutAction = menuAction(descriptionMenu, "cutAction", QStringLiteral("剪切  &X"));
    descriptionMenu->addSeparator();
    undoAction = menuAction(descriptionMenu, "undoAction", QStringLiteral("辙消操作"));
    connect(saveDescriptionAction, &QAction::triggered, this, &DrugPane::saveDescription);
    connect(largerFontAction, &QAction::triggered, this, [this] { changeDescriptionFontSize(1); });
    connect(smallerFontAction, &QAction::triggered, this, [this] { changeDescriptionFontSize(-1); });
    connect(copyAction, &QAction::triggered, descriptionEdit, &QTextEdit::copy);
    connect(pasteAction, &QAction::triggered, descriptionEdit, &QTextEdit::paste);
    connect(cutAction, &QAction::triggered, descriptionEdit, &QTextEdit::cut);
    connect(undoAction, &QAction::triggered, descriptionEdit, &QTextEdit::undo);
    connect(descriptionEdit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { descriptionMenu->exec(descriptionEdit->viewport()->mapToGlobal(pos)); });
}

// ---- The description ----

void DrugPane::unbindDescription(bool keepText)
{
    m_shownDrugId = 0;
    if (!keepText) {
        descriptionEdit->clear();
        descriptionEdit->document()->clearUndoRedoStacks();
        descriptionEdit->document()->setModified(false);
    }
    descriptionEdit->setReadOnly(true);
}

bool DrugPane::commitDescription(bool tellUser)
{
    if (m_shownDrugId == 0 || !descriptionEdit->document()->isModified())
        return true;
    const Result<bool> saved =
        CatalogueStore(m_databases.userDb).saveNote(m_shownDrugId, storedDescription(*descriptionEdit->document()));
    if (!saved) {
        qCWarning(lcCatalogue).noquote() << "saving the description failed:" << saved.reason();
        if (tellUser)
            reportFailure(QStringLiteral("药品说明没有保存。"), saved.failure(), this);
        return false;
    }
    descriptionEdit->document()->setModified(false);
    return true;
}

void DrugPane::releaseDatabase()
{
    const bool saved = commitDescription();
    unbindDescription(!saved);
}

void DrugPane::forgetDrugs(const QList<qint64> &ids)
{
    // A drug that is gone is no longer on display: its description cannot be saved.
    if (m_shownDrugId != 0 && ids.contains(m_shownDrugId)) {
        unbindDescription();
        pictureView->clear();
    }
}

void DrugPane::showDrug(qint64 id)
{
    guard(
        "showDrug",
        [&] {
            // An edited description is saved before another drug takes the editor.
            if (!commitDescription())
                return;
            const Result<std::optional<DrugPicture>> read = CatalogueStore(m_databases.userDb).picture(id);
            if (!read) {
                reportFailure(QStringLiteral("药品的图片和说明无法读取。"), read.failure(), this);
                return;
            }
            const std::optional<DrugPicture> &row = read.value();
            if (row && row->folder == CatalogueFolder::directory)
                return;
            if (!row) {
                prompts().message(noPictureMessage, appTitle, MsgIcon::Warning, MsgButton::Ok, this);
                return;
            }
            if (row->folder != CatalogueFolder::drug) {
                unbindDescription();
                pictureView->clear();
                return;
            }
            m_shownDrugId = id;
            descriptionEdit->setReadOnly(false);
            loadDescription(*descriptionEdit->document(), row->note);

            if (row->ext.toLower() == QLatin1String(".jpg")) {
                const Result<QImage> image = decodeJpeg(row->picture);
                if (!image) {
                    // The description is shown; the previous picture stays.
                    qCInfo(lcCatalogue).noquote()
                        << "the picture of drug" << id << "cannot be shown:" << image.reason();
                    return;
                }
                pictureView->setPicture(*image);
            } else if (row->picture.isEmpty()) {
                pictureView->clear(); // a drug added without a picture
            }
        },
        lcCatalogue());
}

void DrugPane::saveDescription()
{
    guard(
        "saveDescription", [&] { (void)commitDescription(); }, lcCatalogue());
}

void DrugPane::changeDescriptionFontSize(int deltaPoints)
{
    guard(
        "changeDescriptionFontSize",
        [&] {
            if (descriptionEdit->isReadOnly())
                return;
            QTextCursor cursor = descriptionEdit->textCursor();
            changeFontSize(cursor, deltaPoints, descriptionEdit->document()->defaultFont());
            descriptionEdit->setTextCursor(cursor);
        },
        lcCatalogue());
}

// ---- The picture ----

std::optional<DrugPicture> DrugPane::selectedDrugPicture()
{
    const qint64 id = m_selectedDrug ? m_selectedDrug() : 0;
    if (id == 0)
        return std::nullopt;
    const Result<std::optional<DrugPicture>> read = CatalogueStore(m_databases.userDb).picture(id);
    if (!read) {
        reportFailure(QStringLiteral("药品的图片无法读取。"), read.failure(), this);
        return std::nullopt;
    }
    if (!read.value() || read.value()->picture.isEmpty()) {
        prompts().message(noPictureMessage, appTitle, MsgIcon::Warning, MsgButton::Ok, this);
        return std::nullopt;
    }
    return read.value();
}

void DrugPane::openPictureFullScreen()
{
    guard(
        "openPictureFullScreen",
        [&] {
            const std::optional<DrugPicture> row = selectedDrugPicture();
            if (!row)
                return;
            const QString path = appFile(QStringLiteral("tmp") + safePictureExtension(row->ext));
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(row->picture) != row->picture.size() || !file.commit()) {
                reportFailure(QStringLiteral("图片没有写到%1，无法打开。").arg(path), Failure{file.errorString()},
                              this);
                return;
            }
            // The desktop's picture viewer; the program does not wait for it.
            if (!openWithDesktop(path)) {
                qCWarning(lcCatalogue).noquote() << "no program took" << path;
                prompts().message(QStringLiteral("没有可以打开图片的程序：%1").arg(path), appTitle, MsgIcon::Warning,
                                  MsgButton::Ok, this);
            }
        },
        lcCatalogue());
}

void DrugPane::savePictureAs()
{
    guard(
        "savePictureAs",
        [&] {
            const std::optional<DrugPicture> row = selectedDrugPicture();
            if (!row)
                return;
            const QString ext = safePictureExtension(row->ext);
            QString path = prompts().saveFile(QStringLiteral("图片另存为:"),
                                              QLatin1Char('*') + ext + QStringLiteral("|*") + ext, this);
            if (path.isEmpty())
                return;
            // The picture's extension goes on the name unless it is already there.
            if (!ext.isEmpty() && !path.endsWith(ext, Qt::CaseInsensitive))
                path += ext;
            bool written = false;
            QString reason;
            {
                const BusyCursor busy;
                QSaveFile file(path);
                written =
                    file.open(QIODevice::WriteOnly) && file.write(row->picture) == row->picture.size() && file.commit();
                reason = file.errorString();
            }
            if (!written)
                prompts().message(QStringLiteral("图片未能保存到%1：%2").arg(path, reason), appTitle, MsgIcon::Warning,
                                  MsgButton::Ok, this);
        },
        lcCatalogue());
}

void DrugPane::changePicture()
{
    guard(
        "changePicture",
        [&] {
            const qint64 id = m_selectedDrug ? m_selectedDrug() : 0;
            if (id == 0)
                return;
            const QString chosen =
                prompts().openFile(QStringLiteral("更改图片"), QStringLiteral("JPEG Image File (*.jpg)|*.jpg"), this);
            if (chosen.isEmpty())
                return;
            const std::optional<QString> toStore = pictureFileToStore(chosen);
            // A large picture that cannot be recompressed is stored as chosen.
            const QString path = toStore && !toStore->isEmpty() ? *toStore : chosen;
            const std::optional<QByteArray> bytes = toStore ? readWholeFile(path) : std::nullopt;
            if (!bytes) {
                prompts().message(QStringLiteral("无法读取图片文件：%1").arg(chosen), appTitle, MsgIcon::Warning,
                                  MsgButton::Ok, this);
                return;
            }
            const Result<bool> stored =
                CatalogueStore(m_databases.userDb).replacePicture(id, storedPictureExtension(path), *bytes);
            if (!stored) {
                reportFailure(QStringLiteral("图片没有更改。"), stored.failure(), this);
                return;
            }
            QImage image;
            if (image.loadFromData(*bytes))
                pictureView->setPicture(image);
        },
        lcCatalogue());
}

} // namespace qm
