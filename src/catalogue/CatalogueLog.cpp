#include "catalogue/CatalogueLog.h"

namespace qm {

Q_LOGGING_CATEGORY(lcCatalogue, "qm.catalogue")

} // namespace qm
