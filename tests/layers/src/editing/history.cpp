#include "history.h"
// #include "editing/history.h"
#include "model/editor.h"
