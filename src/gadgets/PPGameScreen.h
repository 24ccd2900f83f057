// Game state 9: Rudaz Ivuvu.
#pragma once
#include "GadgetScreen.h"
#include "PPGameWorld.h"

class PPGameScreen : public GadgetScreen<PPGameWorld> {};
