#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace qm {

class AppDatabases;

// The settings window "软件设置": start page, start-up password, splash picture, the
// prescription sheet's title and signature, backup and restore of the user database.
// Filled from config.ini once, when created; the only writer of config.ini.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(AppDatabases &databases, QWidget *parent = nullptr);

    QTabWidget *pages;
    QWidget *settingsTab;
    QWidget *prescriptionTab;
    QWidget *aboutTab;

    QComboBox *startPageCombo;
    QLineEdit *passwordEdit;
    QLineEdit *splashPictureEdit;
    QToolButton *splashPictureButton;
    QPushButton *saveButton;
    QPushButton *returnButton;

    QComboBox *sheetTemplateCombo;
    QLineEdit *sheetTitleEdit;
    QLineEdit *signatureEdit;
    QPushButton *prescriptionSaveButton;
    QPushButton *prescriptionReturnButton;

    QLabel *versionLabel;
    QLabel *aboutLabel;
    QPushButton *backupButton;
    QPushButton *restoreButton;

    void save();
    void returnToMainWindow();
    void chooseSplashPicture();
    void backUp();
    void restore();

private:
    // False, after telling the user, when the password holds a character the stored
    // form cannot keep.
    bool passwordCanBeTypedBack();
    void buildSettingsPage();
    void buildPrescriptionPage();
    void buildAboutPage();
    void readConfiguration();

    AppDatabases &m_databases;
};

} // namespace qm
