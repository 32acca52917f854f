#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDataModule1;

// The settings window "软件设置": start page, start-up password, splash picture, the
// prescription sheet's title and signature, backup and restore of the user database.
// Filled from config.ini once, when created; the only writer of config.ini.
class TForm_About : public QWidget {
    Q_OBJECT
public:
    explicit TForm_About(TDataModule1 &dataModule, QWidget *parent = nullptr);

    QTabWidget *sPageControl1;
    QWidget *sTabSheet2;
    QWidget *sTabSheet4;
    QWidget *sTabSheet3;

    QComboBox *StartUIComboBox;
    QLineEdit *sEdit3;
    QLineEdit *sEdit1;
    QToolButton *sSpeedButton1;
    QPushButton *sButton1;
    QPushButton *sButton2;

    QComboBox *sComboBox1;
    QLineEdit *sEdit4;
    QLineEdit *Nickname;
    QPushButton *sButton4;
    QPushButton *sButton5;

    QLabel *sLabel4;
    QLabel *sLabel6;
    QPushButton *sButton6;
    QPushButton *sButton7;

    void sButton1Click();
    void sButton2Click();
    void sSpeedButton1Click();
    void sButton6Click();
    void sButton7Click();

private:
    void buildSettingsPage();
    void buildPrescriptionPage();
    void buildAboutPage();
    void readConfiguration();

    TDataModule1 &m_dataModule;
};

extern TForm_About *Form_About;
