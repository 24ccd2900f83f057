// The cartridge slot (CTRDG_), under the handheld SDK's names: always present,
// never pulled out.
#pragma once
#include "AmbrelTypes.h"

void CTRDG_Init();
BOOL CTRDG_IsPulledOut();  // 0
BOOL CTRDG_IsExisting();   // 1
