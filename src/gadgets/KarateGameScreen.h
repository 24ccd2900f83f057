// Game state 9: Rudaz Ivuvu.
#pragma once
#include "GadgetScreen.h"
#include "KarateGameWorld.h"

class KarateGameScreen : public GadgetScreen<KarateGameWorld> {};
