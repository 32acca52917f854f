#include "notes/NotesLog.h"

namespace qm {

Q_LOGGING_CATEGORY(lcNotes, "qm.notes")

} // namespace qm
