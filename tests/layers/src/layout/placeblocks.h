#include "model/tblok.h"
#  include "../document/diagramfile.h"
