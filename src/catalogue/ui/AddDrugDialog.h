#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace qm {

// "添加药品": the name, the picture file and the description of a new catalogue drug.
// A fresh dialog is made for every drug. The caller stores the drug from setSave()'s
// function, which OK calls: the dialog closes only once the drug is stored, so nothing
// typed is lost when the store refuses it.
class AddDrugDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddDrugDialog(QWidget *parent = nullptr);

    QString drugName() const;
    QString picturePath() const;
    QString description() const;

    // What OK does after its own check: stores the drug and answers true, or reports
    // why it could not and answers false, and the dialog stays open as it is.
    void setSave(std::function<bool()> save) { m_save = std::move(save); }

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

private:
    std::function<bool()> m_save;
};

} // namespace qm
