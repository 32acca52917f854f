#include "support/ScriptedPrompts.h"
#include "data/AppDatabases.h"
#include "app/SettingsWindow.h"
#include "support/TempAppDir.h"
#include "app/MainWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The name assistive technology reads for a control.
QString spokenName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Every captioned control is announced by its caption, and every labelled field by its
// label's text. A caption of punctuation only ("...") is announced by what it does.
void expectNamed(QWidget *root)
{
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        if (caption.isEmpty() || button->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (caption.trimmed() == QLatin1String("..."))
            EXPECT_FALSE(spokenName(button).isEmpty()) << button->objectName().toStdString();
        else
            EXPECT_EQ(spokenName(button), caption) << button->objectName().toStdString();
    }
    for (QGroupBox *box : root->findChildren<QGroupBox *>())
        if (!box->title().isEmpty())
            EXPECT_EQ(spokenName(box), box->title()) << box->objectName().toStdString();
    for (QLabel *label : root->findChildren<QLabel *>()) {
        QWidget *field = label->buddy();
        if (!field)
            continue;
        // On Linux a combo box speaks its current item as its name and finds its label
        // through the label relation, so its own name is what is checked.
        const QString name = qobject_cast<QComboBox *>(field) ? field->accessibleName() : spokenName(field);
        EXPECT_EQ(name, label->text()) << field->objectName().toStdString();
    }
}

} // namespace

TEST(Accessibility, CaptionedAndLabelledControlsCarryTheirNames)
{
    qm::TempAppDir dir;
    qm::ScopedScriptedPrompts prompts;
    dir.writeConfig();
    dir.createUserDatabase();
    dir.createDictionary();
    AppDatabases module;
    module.open();
    {
        MainWindow window(module);
        expectNamed(&window);
        SettingsWindow settings(module);
        expectNamed(&settings);
    }
}
