#include "editing/apply.h"
#include "editing/refusaltext.h"
