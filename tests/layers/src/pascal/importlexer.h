#pragma once
#include "pascal/importparser.h"
