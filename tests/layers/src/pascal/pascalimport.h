#pragma once
#include "importlexer.h"
