#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm {

// "属性": the name and the sort number of a category or document, and a new password.
// The address and the author are carried through unchanged in hidden fields.
class PropertyDialog : public QDialog {
    Q_OBJECT
public:
    explicit PropertyDialog(QWidget *parent = nullptr);

    // Fills the fields; a name longer than the field's limit is shown whole (the limit
    // only stops typing), so confirming never shortens it.
    void setValues(const QString &name, const QString &sortKey, const QString &url, const QString &author);

    QString name() const;
    QString sortKey() const;
    QString url() const;
    QString author() const;
    // The new password, or an empty text when none was typed.
    QString newPassword() const;

    QLineEdit *nameEdit;
    QLineEdit *sortKeyEdit;
    QLineEdit *urlEdit;
    QLineEdit *authorEdit;
    QLineEdit *newPasswordEdit;
    QLineEdit *confirmPasswordEdit;
    QLabel *urlLabel;
    QLabel *authorLabel;
    QPushButton *okButton;
    QPushButton *cancelButton;

    // "确定": the two password fields must agree and hold a password that can be kept.
    void confirm();

    static constexpr int nameLength = 50;
    static constexpr int sortKeyLength = 50;
    static constexpr int urlLength = 50;
    static constexpr int authorLength = 12;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace qm
