#pragma once

#include "imagetool/CompressionBatch.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace qm {

// The picture compression tool: a small modeless window that resizes and recompresses
// a list of JPEG and PNG pictures into an output folder. The pictures are worked on two
// worker threads while the window keeps responding; the list shows each picture's size
// before and after. The list and both boxes keep their values between showings; the
// output folder is the desktop folder again at each showing.
class ImageToolWindow : public QWidget {
    Q_OBJECT
public:
    enum Column { PathColumn = 0, SizeBeforeColumn = 1, SizeAfterColumn = 2 };

    explicit ImageToolWindow(QWidget *parent = nullptr);

    QPushButton *addPicturesButton;
    QLabel *qualityLabel;
    QComboBox *qualityBox;
    QLabel *qualityUnitLabel;
    QLabel *widthLabel;
    QComboBox *widthBox;
    QLabel *widthUnitLabel;
    QTreeWidget *pictureList;
    QAction *removeRowAction;
    QAction *clearRowsAction;
    QLabel *outputFolderLabel;
    QLineEdit *outputFolderEdit;
    QToolButton *chooseFolderButton;
    QProgressBar *progressBar;
    QPushButton *compressButton;

    // The pictures of the list, full paths in list order.
    QStringList pictures() const;
    bool isCompressing() const { return m_batch.isRunning(); }

    void addPictures();
    void chooseOutputFolder();
    void removeCurrentRow();
    void clearRows();
    // Checks the list and the folder, then starts the batch; returns at once.
    void compress();

    // The folder the output path starts from at each showing.
    static QString desktopFolder();

signals:
    // After the closing message of a batch.
    void compressionFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setPictures(const QStringList &paths);
    void setBusy(bool busy);
    void showOutcome(int row, const PictureOutcome &outcome);
    void finishBatch(const BatchSummary &summary);

    CompressionBatch m_batch;
};

} // namespace qm
