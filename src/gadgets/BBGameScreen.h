// Game state 13: Vurodi Daziri.
#pragma once
#include "BBGameWorld.h"
#include "GadgetScreen.h"
#include "ObjText.h"

class BBGameScreen : public GadgetScreen<BBGameWorld> {
public:
    const ObjText& GetExtraText() const { return m_extraText; }

private:
    // Built and destroyed with the screen; nothing lays it out or draws it.
    ObjText m_extraText;
};
