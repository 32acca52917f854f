#pragma once

#include "ui/Prompts.h"

namespace qm {

// "备份文件(*.qmedo)|*.qmedo" -> "备份文件(*.qmedo) (*.qmedo)" as Qt's dialogs want it.
QString toQtFilter(const QString &filter);

class QtPrompts : public Prompts {
public:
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
