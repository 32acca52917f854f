#pragma once

#include <QList>
#include <QString>

namespace qm {

// The page the main window opens on, kept in config.ini ("startui") as the page's caption.
enum class StartPage { Catalogue, Notes, Prescriptions };

// Every start page in the order the settings window offers them; the first is what a
// missing, empty or unknown setting means.
QList<StartPage> startPages();
// The caption stored in config.ini and shown in the settings window.
QString startPageText(StartPage page);
// The start page a stored text names; Catalogue for any text that names none.
StartPage startPageFromText(const QString &stored);

} // namespace qm
