// Game state 12: Doruvod Uzaruda.
#pragma once
#include "GadgetScreen.h"
#include "SFGameWorld.h"

class SFGameScreen : public GadgetScreen<SFGameWorld> {};
