// The pictures of the sample levels: one colour scheme per stage and the
// 16 x 16-pixel looks of the play-field's cells and of the backdrops, all drawn
// here from simple shapes so a person can tell the stages apart at a glance.
#pragma once
#include <cstdint>

namespace DataGen {

// The looks: the five stages, the credits and the enemy test level.
enum class Stage { Fuzmire, PirateShip, PortTown, KelpForest, NinjaCastle, Credits, EnemyZoo };

// What a play-field cell shows (and, through it, its collision type).
enum class CellKind {
    Empty,
    GroundTop,
    Ground,
    PlatformLeft,
    Platform,
    PlatformRight,
    Block,
    PropTop,
    PropBottom,
};

// The stage's 256 colours, BGR555; colour 0 is transparent.
void StagePalette(Stage stage, uint16_t out[256]);

// Colour index of pixel (x, y) of a play-field cell of the given kind at
// map cell (col, row); 0 is transparent.
uint8_t CellPixel(Stage stage, CellKind kind, int col, int row, int x, int y);

// Colour index of backdrop pixel (x, y) of the map; never 0, so the backdrop
// covers the whole screen.
uint8_t BackdropPixel(Stage stage, int x, int y);

}  // namespace DataGen
