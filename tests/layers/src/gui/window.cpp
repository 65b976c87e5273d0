#include "document/diagramfile.h"
#include "cli/dump.h"
