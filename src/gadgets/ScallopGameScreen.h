// Game state 12: Doruvod Uzaruda.
#pragma once
#include "GadgetScreen.h"
#include "ScallopGameWorld.h"

class ScallopGameScreen : public GadgetScreen<ScallopGameWorld> {};
