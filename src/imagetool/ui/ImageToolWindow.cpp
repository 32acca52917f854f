#include "imagetool/ui/ImageToolWindow.h"

#include "core/AppDir.h"
#include "core/Guard.h"
#include "imagetool/ImageToolLog.h"
#include "ui/Accessibility.h"
#include "ui/Prompts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm {

namespace {

const QString pictureFilter = QStringLiteral("图片(*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png;*.JPG;*.JPEG;*.PNG");

QString sizeText(qint64 bytes)
{
    if (bytes < 0)
        return QStringLiteral("—");
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 KB").arg(double(bytes) / 1024, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
}

QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    return named(new QLabel(text, parent), name, text);
}

QComboBox *editableBox(const char *name, const QStringList &items, const QString &initial, QWidget *parent)
{
    auto *box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->addItems(items);
    box->setCurrentText(initial);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

} // namespace

ImageToolWindow::ImageToolWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("imageToolWindow"));
    setWindowTitle(QStringLiteral("图片压缩工具"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    // Tahoma 8 as the tool has always used; Chinese text falls back to Noto Sans CJK,
    // at the 12 pixels a Chinese system shows Tahoma 8's characters in.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    setFont(font);

    addPicturesButton =
        named(new QPushButton(QStringLiteral("添加图片"), this), "addPicturesButton", QStringLiteral("添加图片"));
    qualityLabel = label("qualityLabel", QStringLiteral("压缩质量："), this);
    qualityBox = editableBox("qualityBox", {"50", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100"},
                             QStringLiteral("80"), this);
    qualityUnitLabel = label("qualityUnitLabel", QStringLiteral("%"), this);
    widthLabel = label("widthLabel", QStringLiteral("按宽度调整比例："), this);
    widthBox = editableBox("widthBox", {keepSizeText, "240", "320", "480", "640", "720", "800", "1080", "1280"},
                           QStringLiteral("640"), this);
    widthUnitLabel = label("widthUnitLabel", QStringLiteral("px"), this);
    labelFor(qualityLabel, qualityBox);
    labelFor(widthLabel, widthBox);

    pictureList = named(new QTreeWidget(this), "pictureList", QStringLiteral("图片列表"));
    pictureList->setColumnCount(3);
    pictureList->setHeaderLabels({QStringLiteral("图片"), QStringLiteral("原大小"), QStringLiteral("压缩后")});
    pictureList->setRootIsDecorated(false);
    pictureList->setUniformRowHeights(true);
    pictureList->setTextElideMode(Qt::ElideMiddle);
    pictureList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Fixed widths for the sizes: columns sized to their contents would measure every
    // row again each time a picture is done, on the GUI thread.
    QHeaderView *header = pictureList->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(PathColumn, QHeaderView::Stretch);
    const int sizeWidth = fontMetrics().horizontalAdvance(QStringLiteral("1023.9 MB")) + 24;
    for (int column : {SizeBeforeColumn, SizeAfterColumn}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, sizeWidth);
    }
    pictureList->setMinimumSize(441, 229);
    removeRowAction = new QAction(QStringLiteral("删除当前行"), this);
    removeRowAction->setObjectName(QStringLiteral("removeRowAction"));
    clearRowsAction = new QAction(QStringLiteral("清空所有行"), this);
    clearRowsAction->setObjectName(QStringLiteral("clearRowsAction"));
    pictureList->addAction(removeRowAction);
    pictureList->addAction(clearRowsAction);
    pictureList->setContextMenuPolicy(Qt::ActionsContextMenu);

    outputFolderLabel = label("outputFolderLabel", QStringLiteral("图片输出路径："), this);
    outputFolderEdit = named(new QLineEdit(this), "outputFolderEdit");
    labelFor(outputFolderLabel, outputFolderEdit);
    chooseFolderButton = named(new QToolButton(this), "chooseFolderButton", QStringLiteral("选择输出路径"));
    chooseFolderButton->setText(QStringLiteral("..."));
    progressBar = named(new QProgressBar(this), "progressBar", QStringLiteral("压缩进度"));
    progressBar->setRange(0, 1);
    progressBar->setValue(0);
    progressBar->setFormat(QStringLiteral("%v/%m"));
    progressBar->setTextVisible(false);
    compressButton =
        named(new QPushButton(QStringLiteral("压缩图片"), this), "compressButton", QStringLiteral("压缩图片"));

    auto *settingsRow = new QHBoxLayout;
    settingsRow->addWidget(addPicturesButton);
    settingsRow->addSpacing(12);
    settingsRow->addWidget(qualityLabel);
    settingsRow->addWidget(qualityBox);
    settingsRow->addWidget(qualityUnitLabel);
    settingsRow->addSpacing(12);
    settingsRow->addWidget(widthLabel);
    settingsRow->addWidget(widthBox);
    settingsRow->addWidget(widthUnitLabel);
    settingsRow->addStretch();
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(outputFolderLabel);
    folderRow->addWidget(outputFolderEdit, 1);
    folderRow->addWidget(chooseFolderButton);
    auto *actionRow = new QHBoxLayout;
    actionRow->addWidget(progressBar, 1);
    actionRow->addWidget(compressButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(settingsRow);
    layout->addWidget(pictureList, 1);
    layout->addLayout(folderRow);
    layout->addLayout(actionRow);
    resize(QSize(560, 380).expandedTo(minimumSizeHint()));

    connect(addPicturesButton, &QPushButton::clicked, this, &ImageToolWindow::addPictures);
    connect(chooseFolderButton, &QToolButton::clicked, this, &ImageToolWindow::chooseOutputFolder);
    connect(removeRowAction, &QAction::triggered, this, &ImageToolWindow::removeCurrentRow);
    connect(clearRowsAction, &QAction::triggered, this, &ImageToolWindow::clearRows);
    connect(compressButton, &QPushButton::clicked, this, &ImageToolWindow::compress);
    connect(&m_batch, &CompressionBatch::pictureDone, this, &ImageToolWindow::showOutcome);
    connect(&m_batch, &CompressionBatch::progressChanged, progressBar, [this](int done, int total) {
        progressBar->setRange(0, total);
        progressBar->setValue(done);
    });
    connect(&m_batch, &CompressionBatch::finished, this, &ImageToolWindow::finishBatch);
}

QString ImageToolWindow::desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void ImageToolWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        outputFolderEdit->setText(desktopFolder());
}

QStringList ImageToolWindow::pictures() const
{
    QStringList paths;
    for (int i = 0; i < pictureList->topLevelItemCount(); ++i)
        paths << pictureList->topLevelItem(i)->text(PathColumn);
    return paths;
}

void ImageToolWindow::setPictures(const QStringList &paths)
{
    pictureList->clear();
    QList<QTreeWidgetItem *> items;
    for (const QString &path : paths) {
        auto *item = new QTreeWidgetItem;
        item->setText(PathColumn, path);
        item->setToolTip(PathColumn, path);
        const QFileInfo info(path);
        item->setText(SizeBeforeColumn, sizeText(info.isFile() ? info.size() : -1));
        item->setTextAlignment(SizeBeforeColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(SizeAfterColumn, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    pictureList->addTopLevelItems(items);
}

void ImageToolWindow::addPictures()
{
    guard(
        "addPictures",
        [&] {
            if (isCompressing())
                return;
            const QStringList chosen = prompts().openFiles(QStringLiteral("选择图片"), pictureFilter, this);
            if (!chosen.isEmpty())
                setPictures(chosen);
        },
        lcImageTool());
}

void ImageToolWindow::chooseOutputFolder()
{
    guard(
        "chooseOutputFolder",
        [&] {
            // A cancelled chooser empties the path, so the next batch asks for one.
            outputFolderEdit->setText(prompts().chooseDirectory(QString(), this));
        },
        lcImageTool());
}

void ImageToolWindow::removeCurrentRow()
{
    guard(
        "removeCurrentRow",
        [&] {
            if (isCompressing())
                return;
            if (QTreeWidgetItem *item = pictureList->currentItem(); item && item->isSelected())
                delete item;
        },
        lcImageTool());
}

void ImageToolWindow::clearRows()
{
    guard(
        "clearRows",
        [&] {
            if (!isCompressing())
                pictureList->clear();
        },
        lcImageTool());
}

void ImageToolWindow::compress()
{
    guard(
        "compress",
        [&] {
            if (isCompressing())
                return;
            if (pictureList->topLevelItemCount() == 0) {
                showMessage(QStringLiteral("请先添加图片！"), this);
                return;
            }
            const QString folder = outputFolderEdit->text();
            if (folder.isEmpty()) {
                showMessage(QStringLiteral("请选择输出路径！"), this);
                return;
            }
            // A relative output path is taken from the application directory, as it always
            // has been; the workers get it absolute.
            QDir::setCurrent(appDir());
            const CompressionSettings settings{qualityBox->currentText(), widthBox->currentText(),
                                               QDir::cleanPath(QDir(appDir()).absoluteFilePath(folder))};
            for (int i = 0; i < pictureList->topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = pictureList->topLevelItem(i);
                item->setText(SizeAfterColumn, QString());
                item->setToolTip(SizeAfterColumn, QString());
                item->setForeground(SizeAfterColumn, palette().text());
            }
            if (m_batch.start(pictures(), settings)) {
                progressBar->setTextVisible(true);
                setBusy(true);
            }
        },
        lcImageTool());
}

void ImageToolWindow::setBusy(bool busy)
{
    for (QWidget *control : std::initializer_list<QWidget *>{addPicturesButton, qualityBox, widthBox, outputFolderEdit,
                                                             chooseFolderButton, compressButton})
        control->setEnabled(!busy);
    removeRowAction->setEnabled(!busy);
    clearRowsAction->setEnabled(!busy);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void ImageToolWindow::showOutcome(int row, const PictureOutcome &outcome)
{
    QTreeWidgetItem *item = pictureList->topLevelItem(row);
    if (!item)
        return;
    if (outcome.sizeBefore >= 0)
        item->setText(SizeBeforeColumn, sizeText(outcome.sizeBefore));
    switch (outcome.status) {
    case PictureOutcome::Status::Written:
        item->setText(SizeAfterColumn, sizeText(outcome.sizeAfter));
        item->setToolTip(SizeAfterColumn, QStringLiteral("%1 × %2 像素\n%3")
                                              .arg(outcome.outputSize.width())
                                              .arg(outcome.outputSize.height())
                                              .arg(QDir::toNativeSeparators(outcome.outputPath)));
        break;
    case PictureOutcome::Status::Skipped:
        item->setText(SizeAfterColumn, QStringLiteral("未处理"));
        item->setToolTip(SizeAfterColumn, outcome.reason);
        item->setForeground(SizeAfterColumn, QColor(0x6d, 0x87, 0x84));
        break;
    case PictureOutcome::Status::Failed:
        item->setText(SizeAfterColumn, QStringLiteral("失败"));
        item->setToolTip(SizeAfterColumn, outcome.detail.isEmpty()
                                              ? outcome.reason
                                              : outcome.reason + QLatin1Char('\n') + outcome.detail);
        item->setForeground(SizeAfterColumn, QColor(0xc0, 0x39, 0x2b));
        break;
    }
}

void ImageToolWindow::finishBatch(const BatchSummary &summary)
{
    guard(
        "finishBatch",
        [&] {
            setBusy(false);
            // Pictures that could not be compressed are not passed over in silence: the list
            // says which and why, and the closing message how many.
            QString text = QStringLiteral("图片压缩完成！");
            if (summary.failed > 0)
                text += QStringLiteral("\n有 %1 张图片未能压缩，原因见列表。").arg(summary.failed);
            showMessage(text, this);
        },
        lcImageTool());
    emit compressionFinished();
}

} // namespace qm
