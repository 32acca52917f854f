#pragma once

#include "ui/Prompts.h"

namespace qm {

// "描述|*.a;*.b" -> "描述 (*.a *.b)" as Qt's dialogs want it. A description that already
// ends in its patterns keeps them and gets none added: "备份文件(*.qmedo)|*.qmedo" ->
// "备份文件(*.qmedo)".
QString toQtFilter(const QString &filter);

// Loads Qt's own Chinese texts (file dialogs, standard buttons, the context menus of text
// fields) from Debian's qt6-translations-l10n: the program speaks Chinese, so Qt's
// dialogs do too. Returns false, and leaves Qt's English, when they are not installed.
bool installQtTranslations();

class QtPrompts : public Prompts {
public:
    MsgButton messageWithDefault(const QString &text, const QString &caption, MsgIcon icon, MsgButtons buttons,
                                 MsgButton defaultButton, QWidget *parent) override;
    MsgButton message(const QString &text, const QString &caption, MsgIcon icon, MsgButtons buttons,
                      QWidget *parent) override;
    InputResult input(const QString &caption, const QString &prompt, const QString &initial, bool masked,
                      QWidget *parent) override;
    QString openFile(const QString &title, const QString &filter, QWidget *parent) override;
    QString saveFile(const QString &title, const QString &filter, QWidget *parent) override;
    QString chooseDirectory(const QString &title, QWidget *parent) override;
    std::optional<QColor> chooseColor(const QColor &initial, QWidget *parent) override;
    std::optional<QFont> chooseFont(const QFont &initial, QWidget *parent) override;
    QStringList openFiles(const QString &title, const QString &filter, QWidget *parent) override;
    SaveFileChoice saveFileAs(const QString &title, const QString &filter, const QString &proposedName,
                              const QString &defaultSuffix, QWidget *parent) override;
};

} // namespace qm
