#include "render/printpages.h"
#include "gui/printing.h"
