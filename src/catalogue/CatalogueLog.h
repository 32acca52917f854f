#pragma once

#include <QLoggingCategory>

namespace qm {

// The catalogue's log category, qm.catalogue.
Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)

} // namespace qm
