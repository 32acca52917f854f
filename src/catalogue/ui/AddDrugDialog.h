#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace qm {

// "添加药品": the name, the picture file and the description of a new catalogue drug.
// A fresh dialog is made for every drug; the caller reads the three values after OK.
class AddDrugDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddDrugDialog(QWidget *parent = nullptr);

    QString drugName() const;
    QString picturePath() const;
    QString description() const;

    // "...": picks a JPEG; a file above 100000 bytes is recompressed first and the
    // recompressed copy (ztmp.jpg) goes into the picture field instead.
    void choosePicture();

    QLabel *nameLabel;
    QLineEdit *nameEdit;
    QLabel *pictureLabel;
    QLineEdit *picturePathEdit;
    QToolButton *choosePictureButton;
    QLabel *descriptionLabel;
    QPlainTextEdit *descriptionEdit;
    QPushButton *okButton;
    QPushButton *cancelButton;

public slots:
    void accept() override;
};

} // namespace qm
