#include "layout/placeblocks.h"
#include "model/tblok.h"
