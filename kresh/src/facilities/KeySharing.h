// Sharing button input between linked consoles. There is no link here:
// nothing happens and every query answers 0.
#pragma once
#include "AmbrelTypes.h"

namespace KeySharing {

void Init();
void StartChild();
void StartParent();
void End();
void VBlank();
void GetPadState(u16* pads);
void ChooseParent(int index);
void Shutdown();
BOOL IsParent();
BOOL IsActive();
int GetParentCount();
int GetChildCount();
int GetMyIndex();

}  // namespace KeySharing
