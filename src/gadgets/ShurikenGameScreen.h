// Game state 10: Dereruva Verezede.
#pragma once
#include "GadgetScreen.h"
#include "ShurikenGameWorld.h"

class ShurikenGameScreen : public GadgetScreen<ShurikenGameWorld> {};
