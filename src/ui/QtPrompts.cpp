#include "ui/QtPrompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

namespace qm {

QString toQtFilter(const QString &filter)
{
    static const QRegularExpression trailingPatterns(QStringLiteral("^(.*?)\\s*\\(([^()]*)\\)\\s*$"));
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(separators, Qt::SkipEmptyParts);
        const QString list = patterns.join(QLatin1Char(' '));
        QString description = parts[i];
        // "备份文件(*.qmedo)" already shows its patterns: Qt reads them from the brackets,
        // and adding them again would show them twice.
        const QRegularExpressionMatch m = trailingPatterns.match(description);
        if (m.hasMatch()) {
            QStringList shown = m.captured(2).split(separators, Qt::SkipEmptyParts);
            QStringList wanted = patterns;
            for (QStringList *l : {&shown, &wanted}) {
                for (QString &p : *l)
                    p = p.toLower();
                l->sort();
            }
            if (shown == wanted) {
                const qsizetype bracket = description.lastIndexOf(QLatin1Char('('));
                result << description.left(bracket) + QLatin1Char('(') + list + QLatin1Char(')');
                continue;
            }
        }
        result << description + QStringLiteral(" (") + list + QLatin1Char(')');
    }
    return result.join(QStringLiteral(";;"));
}

bool installQtTranslations()
{
    static QTranslator *translator = nullptr;
    if (translator)
        return true;
    auto *loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
    return true;
}

namespace {

QMessageBox::Icon toQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QWidget *dialogParent(QWidget *parent)
{
    return parent ? parent : QApplication::activeWindow();
}

} // namespace

MsgButton QtPrompts::message(const QString &text, const QString &caption, MsgIcon icon, MsgButtons buttons,
                             QWidget *parent)
{
    return messageWithDefault(text, caption, icon, buttons, MsgButton::None, parent);
}

MsgButton QtPrompts::messageWithDefault(const QString &text, const QString &caption, MsgIcon icon, MsgButtons buttons,
                                        MsgButton defaultButton, QWidget *parent)
{
    // Texts may break their lines with a carriage return alone, as Windows message boxes
    // allow; Qt's labels break only at a line feed.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(toQt(icon), caption, shown, QMessageBox::NoButton, dialogParent(parent));
    // Messages name notes, drugs and files as the user typed them: a name holding markup
    // is shown as typed, never as a picture or a link.
    box.setTextFormat(Qt::PlainText);
    struct Pair {
        MsgButton ours;
        QMessageBox::StandardButton qt;
        const char16_t *caption;
    };
    const Pair pairs[] = {{MsgButton::Yes, QMessageBox::Yes, u"是(&Y)"},
                          {MsgButton::No, QMessageBox::No, u"否(&N)"},
                          {MsgButton::Ok, QMessageBox::Ok, u"确定"},
                          {MsgButton::Cancel, QMessageBox::Cancel, u"取消"}};
    for (const Pair &p : pairs) {
        if (buttons.testFlag(p.ours)) {
            QPushButton *button = box.addButton(p.qt);
            button->setText(QString::fromUtf16(p.caption));
            if (p.ours == defaultButton)
                box.setDefaultButton(button);
        }
    }
    if (buttons == MsgButtons())
        box.addButton(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    const int answer = box.exec();
    for (const Pair &p : pairs)
        if (answer == p.qt)
            return p.ours;
    return buttons.testFlag(MsgButton::Cancel) ? MsgButton::Cancel : MsgButton::None;
}

InputResult QtPrompts::input(const QString &caption, const QString &prompt, const QString &initial, bool masked,
                             QWidget *parent)
{
    QInputDialog dialog(dialogParent(parent));
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(initial);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    InputResult result;
    result.accepted = dialog.exec() == QDialog::Accepted;
    if (result.accepted)
        result.text = dialog.textValue();
    return result;
}

QString QtPrompts::openFile(const QString &title, const QString &filter, QWidget *parent)
{
    return QFileDialog::getOpenFileName(dialogParent(parent), title, QString(), toQtFilter(filter));
}

QString QtPrompts::saveFile(const QString &title, const QString &filter, QWidget *parent)
{
    return QFileDialog::getSaveFileName(dialogParent(parent), title, QString(), toQtFilter(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

SaveFileChoice QtPrompts::saveFileAs(const QString &title, const QString &filter, const QString &proposedName,
                                     const QString &defaultSuffix, QWidget *parent)
{
    QFileDialog dialog(dialogParent(parent), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList nameFilters = toQtFilter(filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    dialog.setNameFilters(nameFilters);
    dialog.selectFile(proposedName);
    SaveFileChoice choice;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return choice;
    choice.path = dialog.selectedFiles().constFirst();
    const QString chosenFilter = dialog.selectedNameFilter();
    choice.filterIndex = static_cast<int>(nameFilters.indexOf(chosenFilter)) + 1;
    // A name typed without an extension gets the chosen filter's (or the default one).
    if (QFileInfo(choice.path).suffix().isEmpty()) {
        static const QRegularExpression firstSuffix(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch m =
            firstSuffix.match(chosenFilter.mid(chosenFilter.lastIndexOf(QLatin1Char('('))));
        const QString suffix = m.hasMatch() ? m.captured(1) : defaultSuffix;
        if (!suffix.isEmpty())
            choice.path += QLatin1Char('.') + suffix;
    }
    return choice;
}

QString QtPrompts::chooseDirectory(const QString &title, QWidget *parent)
{
    return QFileDialog::getExistingDirectory(dialogParent(parent), title);
}

std::optional<QColor> QtPrompts::chooseColor(const QColor &initial, QWidget *parent)
{
    const QColor c = QColorDialog::getColor(initial, dialogParent(parent));
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QFont> QtPrompts::chooseFont(const QFont &initial, QWidget *parent)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, dialogParent(parent));
    if (!ok)
        return std::nullopt;
    return f;
}

QStringList QtPrompts::openFiles(const QString &title, const QString &filter, QWidget *parent)
{
    return QFileDialog::getOpenFileNames(dialogParent(parent), title, QString(), toQtFilter(filter));
}

} // namespace qm
