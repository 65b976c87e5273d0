#pragma once
#include "pascal/translator.h"
