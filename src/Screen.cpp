/*
 * Runs DC_FlushAll whenever a screen is constructed, before any derived constructor body.
 */
#include "Screen.h"

#include "AmbrelOSc.h"

Screen::Screen() { DC_FlushAll(); }
