/*
 * Answers slot queries with fixed values; initialisation has no effect.
 */
#include "AmbrelCTRDG.h"

void CTRDG_Init() {}
BOOL CTRDG_IsPulledOut() { return FALSE; }
BOOL CTRDG_IsExisting() { return TRUE; }
