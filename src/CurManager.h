// The curriculum manager lives with the question tables.
#pragma once
#include "curriculum/CurManager.h"
