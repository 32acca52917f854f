#pragma once

// Rich-text interchange: RTF reader and writer, plain-text import and export.
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
