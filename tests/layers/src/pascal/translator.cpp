#include "translator.h"
#include "pascal/codelines.h"
