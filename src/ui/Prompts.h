#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace qm {

enum class MsgIcon { None, Information, Warning, Critical, Question };

enum class MsgButton { None = 0x0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
Q_DECLARE_FLAGS(MsgButtons, MsgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgButtons)

struct InputResult {
    bool accepted = false;
    QString text;
};

// The answer of a save dialog that offers several filters.
struct SaveFileChoice {
    QString path;        // empty when the user cancelled
    int filterIndex = 0; // the chosen filter, counted from 1 in the order the filter lists them
};

// Every question and message of the program goes through here, so tests can answer
// and read them. Filters are written as "描述|*.ext|描述2|*.a;*.b".
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual MsgButton message(const QString &text, const QString &caption, MsgIcon icon, MsgButtons buttons,
                              QWidget *parent) = 0;
    // The same, with the button that Enter presses named. By default: message(), whose
    // box makes its first button the default.
    virtual MsgButton messageWithDefault(const QString &text, const QString &caption, MsgIcon icon, MsgButtons buttons,
                                         MsgButton defaultButton, QWidget *parent);
    virtual InputResult input(const QString &caption, const QString &prompt, const QString &initial, bool masked,
                              QWidget *parent) = 0;
    // An empty result means the user cancelled.
    virtual QString openFile(const QString &title, const QString &filter, QWidget *parent) = 0;
    virtual QString saveFile(const QString &title, const QString &filter, QWidget *parent) = 0;
    virtual QString chooseDirectory(const QString &title, QWidget *parent) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &initial, QWidget *parent) = 0;
    virtual std::optional<QFont> chooseFont(const QFont &initial, QWidget *parent) = 0;
    // Several files at once, in the order the dialog gives them; empty when cancelled.
    // By default the one-file dialog stands in.
    virtual QStringList openFiles(const QString &title, const QString &filter, QWidget *parent);
    // A save dialog that proposes a file name and adds defaultSuffix to a name typed
    // without one. By default: saveFile, with the filter the chosen name's extension matches.
    virtual SaveFileChoice saveFileAs(const QString &title, const QString &filter, const QString &proposedName,
                                      const QString &defaultSuffix, QWidget *parent);
};

// The filter (counted from 1) of a "描述|*.a;*.b|…" list whose patterns match path; 0 for none.
int filterIndexOf(const QString &filter, const QString &path);

Prompts &prompts();
// Installs the implementation used from now on; returns the previous one.
std::unique_ptr<Prompts> setPrompts(std::unique_ptr<Prompts> implementation);

// The application title that captions plain messages.
inline const QString appTitle = QStringLiteral("Quilmedo");

// A question before something is deleted: 是 and 否, with 否 the default, so that Enter
// keeps the item. True when the user chose 是.
bool confirmDeletion(const QString &text, const QString &caption, MsgIcon icon, QWidget *parent);

// A plain message box: the application title, no icon, one OK button.
void showMessage(const QString &text, QWidget *parent = nullptr);

} // namespace qm
