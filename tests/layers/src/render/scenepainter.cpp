#include "model/editor.h"
#include "run/runsession.h"
#include "gui/qtui.h"
