#pragma once
#include "model/editor.h"
