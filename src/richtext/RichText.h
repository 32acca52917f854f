#pragma once

// Rich-text interchange: RTF reader and writer, plain-text import and export.
#include "PlainText.h"
#include "RtfReader.h"
#include "RtfWriter.h"
