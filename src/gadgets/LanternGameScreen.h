// Game state 8: Ruzidad Avedir.
#pragma once
#include "GadgetScreen.h"
#include "LanternGameWorld.h"

class LanternGameScreen : public GadgetScreen<LanternGameWorld> {};
