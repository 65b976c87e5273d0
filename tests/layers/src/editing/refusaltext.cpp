#include "refusaltext.h"
