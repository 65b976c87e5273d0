#pragma once
#include "editing/apply.h"
