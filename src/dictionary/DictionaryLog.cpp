#include "dictionary/DictionaryLog.h"

Q_LOGGING_CATEGORY(lcDictionary, "qm.dictionary")
