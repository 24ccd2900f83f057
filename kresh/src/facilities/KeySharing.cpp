/*
 * Every call returns at once; GetPadState leaves its buffer untouched, so a caller must set it
 * before reading it.
 */
#include "KeySharing.h"

namespace KeySharing {

void Init() {}
void StartChild() {}
void StartParent() {}
void End() {}
void VBlank() {}
void GetPadState(u16*) {}
void ChooseParent(int) {}
void Shutdown() {}
BOOL IsParent() { return 0; }
BOOL IsActive() { return 0; }
int GetParentCount() { return 0; }
int GetChildCount() { return 0; }
int GetMyIndex() { return 0; }

}  // namespace KeySharing
