#include "imagetool/ImageToolLog.h"

Q_LOGGING_CATEGORY(lcImageTool, "qm.imagetool")
