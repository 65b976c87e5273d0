#include "importparser.h"
#include "pascal/pascalimport.h"
