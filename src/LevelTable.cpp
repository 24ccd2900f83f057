#include "LevelTable.h"

// Row order matters: lookups take the first record of an id.
// clang-format off
const ZadaduLevelRecord Zadadu_Level_List[kZadaduLevelCount] = {
    {0, "", "", "", "", 0, 0},
    // The Gadget backdrops of stages 1 to 5.
    {39, "LEVEL_1_2.SCN", "FUZMIRE_1_2.LYR", "FUZMIRE_BG_1_2.LYR", "A_SX_FuzmireSong_6.ogg", 1, 1},
    {40, "LEVEL_2_1.SCN", "LEVEL_2_1_FG.LYR", "LEVEL_2_1_BG.LYR", "A_SX_PirateShipSong_6.ogg", 1, 1},
    // The start of a new game.
    {4, "LEVEL_1_1.SCN", "LEVEL_1_1_PF.LYR", "TEMP_FUZMIRE.LYR", "A_SX_FuzmireSong_6.ogg", 0, 0},
    {41, "LEVEL_3_1.SCN", "LEVEL_3_1_PF.LYR", "LEVEL_3_1.LYR", "A_SX_PortTownSong_6.ogg", 1, 1},
    {42, "LEVEL_4_1.SCN", "LEVEL_4_1.LYR", "LEVEL_4_1_PF.LYR", "A_SX_KelpForestSong_6.ogg", 1, 1},
    {43, "LEVEL_5_1.SCN", "LEVEL_5_1.LYR", "LEVEL_5_1_PF.LYR", "A_SX_NinjaCastleSong_6.ogg", 1, 1},
    // The three levels of each stage.
    {6, "LEVEL_1_1.SCN", "FUZMIRE_PF_1_1.LYR", "FUZMIRE_BG_1_1.LYR", "A_SX_FuzmireSong_6.ogg", 0, 0},
    {7, "LEVEL_1_2.SCN", "FUZMIRE_1_2.LYR", "FUZMIRE_BG_1_2.LYR", "A_SX_FuzmireSong_6.ogg", 0, 0},
    {8, "LEVEL_1_3.SCN", "FUZMIRE_PF_1_3.LYR", "FUZMIRE_BG_1_1.LYR", "A_SX_FuzmireSong_6.ogg", 0, 0},
    {11, "LEVEL_2_1.SCN", "LEVEL_2_1_FG.LYR", "LEVEL_2_1_BG.LYR", "A_SX_PirateShipSong_6.ogg", 0, 0},
    {12, "LEVEL_2_2_2.SCN", "LEVEL_2_2_FG_2.LYR", "LEVEL_2_2_BG_2.LYR", "A_SX_PirateShipSong_6.ogg", 0, 0},
    {13, "LEVEL_2_3.SCN", "LEVEL_2_3_FG.LYR", "LEVEL_2_3_BG.LYR", "A_SX_PirateShipSong_6.ogg", 0, 0},
    {16, "LEVEL_3_1.SCN", "LEVEL_3_1_PF.LYR", "LEVEL_3_1.LYR", "A_SX_PortTownSong_6.ogg", 0, 0},
    {17, "LEVEL_3_2.SCN", "LEVEL_3_2.LYR", "LEVEL_3_2_PF.LYR", "A_SX_PortTownSong_6.ogg", 0, 0},
    {18, "LEVEL_3_3.SCN", "LEVEL_3_3_PF.LYR", "LEVEL_3_3.LYR", "A_SX_PortTownSong_6.ogg", 0, 0},
    {21, "LEVEL_4_1.SCN", "LEVEL_4_1.LYR", "LEVEL_4_1_PF.LYR", "A_SX_KelpForestSong_6.ogg", 0, 0},
    {22, "LEVEL_4_2.SCN", "LEVEL_4_2.LYR", "LEVEL_4_2_PF.LYR", "A_SX_KelpForestSong_6.ogg", 0, 0},
    {23, "LEVEL_4_3.SCN", "LEVEL_4_3.LYR", "LEVEL_4_3_PF.LYR", "A_SX_KelpForestSong_6.ogg", 0, 0},
    {26, "LEVEL_5_1.SCN", "LEVEL_5_1.LYR", "LEVEL_5_1_PF.LYR", "A_SX_NinjaCastleSong_6.ogg", 0, 0},
    {27, "LEVEL_5_2.SCN", "LEVEL_5_2.LYR", "LEVEL_5_2_PF.LYR", "A_SX_NinjaCastleSong_6.ogg", 0, 0},
    {28, "LEVEL_5_3.SCN", "LEVEL_5_3.LYR", "LEVEL_5_3_PF.LYR", "A_SX_NinjaCastleSong_6.ogg", 0, 0},
    // The boss levels.
    {19, "LEVEL_3_3.SCN", "LEVEL_3_3_PF.LYR", "LEVEL_3_3.LYR", "A_SX_PortTownBossBattleSong_6.ogg", 1, 1},
    {24, "LEVEL_4_3.SCN", "LEVEL_4_3.LYR", "LEVEL_4_3_PF.LYR", "A_SX_KelpForestBossBattleSong_6.ogg", 1, 1},
    {9, "LEVEL_1_3.SCN", "FUZMIRE_PF_1_3.LYR", "FUZMIRE_BG_1_1.LYR", "A_SX_FuzmireBossBattleSong_6.ogg", 1, 1},
    {14, "LEVEL_2_3.SCN", "LEVEL_2_3_FG.LYR", "LEVEL_2_3_BG.LYR", "A_SX_PirateBossBattleSong_6.ogg", 1, 1},
    {30, "LEVEL_5_3.SCN", "LEVEL_5_3.LYR", "LEVEL_5_3_PF.LYR", "A_SX_ZiroBossBattleSong_6.ogg", 1, 1},
    // The story cut-scenes carry only their music.
    {5, "", "", "", "A_SX_FuzmireSong_6.ogg", 0, 0},
    {10, "", "", "", "A_SX_PirateShipSong_6.ogg", 0, 0},
    {15, "", "", "", "A_SX_PortTownSong_6.ogg", 0, 0},
    {20, "", "", "", "A_SX_KelpForestSong_6.ogg", 0, 0},
    {25, "", "", "", "A_SX_NinjaCastleSong_6.ogg", 0, 0},
    {29, "", "", "", "A_SX_ZiroBossBattleSong_6.ogg", 0, 0},
    {31, "", "", "", "A_SX_FuzmireSong_6.ogg", 0, 0},
    // The credits and the enemy test level.
    {32, "CREDITS.SCN", "CREDITS_PF.LYR", "CREDITS_BG.LYR", "A_SX_KelpForestBossBattleSong_6.ogg", 0, 0},
    {44, "ENEMY_ZOO.SCN", "ENEMY_ZOO_PF.LYR", "ENEMY_ZOO_BG.LYR", "A_SX_FuzmireSong_6.ogg", 0, 0},
};
// clang-format on
