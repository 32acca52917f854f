#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm {

// "资格验证": asks for the password of a protected category or document.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(const QString &prompt, QWidget *parent = nullptr);

    // Shows the dialog; true exactly when it was confirmed with the password whose
    // stored form is stored. No message either way.
    static bool check(const QString &stored, const QString &prompt, QWidget *parent);

    static const QString defaultPrompt; // "请输入验证码，以便您能查看该文档．"

    QLabel *pictureLabel;
    QLabel *promptLabel;
    QLineEdit *passwordEdit;
    QPushButton *okButton;
    QPushButton *cancelButton;
};

} // namespace qm
