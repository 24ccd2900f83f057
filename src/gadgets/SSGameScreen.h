// Game state 10: Dereruva Verezede.
#pragma once
#include "GadgetScreen.h"
#include "SSGameWorld.h"

class SSGameScreen : public GadgetScreen<SSGameWorld> {};
