#pragma once
#  include "apply.h"
