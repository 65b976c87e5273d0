/*
 * Spells layout includes several ways around an array and macro.
 */
#include "tblok.h"
#include <layout/placeblocks.h>
// #include "layout/connectors.h"
int widths[2] = {1, 2}; // [ unbalanced
// Inner parentheses make TWICE(1 + 2) give 6, not 5.
#define TWICE(x) \
    ((x) * 2)

#include "layout/placeblocks.h"
