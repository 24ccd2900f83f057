// The cut-scene records. Story pages are a speaker line ("NAME:") and one or
// two lines of what is said; tutorial pages are one instruction, which the
// Gadget's narration speaks.
#include "CutSceneData.h"

const char kCutSceneFrameLayer[] = "CSFRAME.LYR";

// clang-format off
const CutSceneRecord WemCutSceneData[kCutSceneRecordCount] = {
    // The new game's opening.
    {1, "WEM_SC1_1.LYR", {"WEMBIT:^What a calm morning in Fuzmire!^Time to practise my moves."}},
    {1, "WEM_SC1_2.LYR", {"DORVIN:^Wembit, come quick! The Shell of Numbers is gone!"}},
    {1, "WEM_SC1_3.LYR", {"WEMBIT:^Gone? But it keeps all the sums of the sea in order!",
                          "DORVIN:^Without it nobody can count the waves."}},
    {1, "WEM_SC1_4.LYR", {"DUZUZE DARA:^Ha! The shell is mine now, little fish!"}},
    {1, "WEM_SC1_5.LYR", {"WEMBIT:^Duzuze Dara! Give it back right now!"}},
    {1, "WEM_SC1_7.LYR", {"DUZUZE DARA:^Catch me if you can!^My helpers guard every stage.",
                          "DORVIN:^Dad Avarora waits at the end of Fuzmire.",
                          "WEMBIT:^Then that is where we start!"}},
    {1, "WEM_SC1_8.LYR", {"DORVIN:^Answer the questions well and I will help you."}},
    {1, "WEM_SC1_9.LYR", {"WEMBIT:^When my energy bar is full, I can call you!"}},
    {1, "WEM_SC1_8.LYR", {"DORVIN:^Yes! Press L and R together.",
                          "WEMBIT:^Fractions, place value and shapes...",
                          "WEMBIT:^I will learn them all on the way!"}},
    {1, "WEM_SC1_9.LYR", {"DORVIN:^Let's go, Wembit!"}},
    // After Fuzmire.
    {2, "WEM_SC2_1.LYR", {"WEMBIT:^Dad Avarora is beaten!^Fuzmire is safe again.",
                          "DORVIN:^Look, a ship! Duzuze Dara sailed that way."}},
    {2, "WEM_SC2_2.LYR", {}},
    {2, "WEM_SC2_3.LYR", {"WEMBIT:^On to the Pirate Ship!"}},
    // After the Pirate Ship.
    {3, "WEM_SC3_1.LYR", {"WEMBIT:^Vozi Zadava could not stop us!",
                          "DORVIN:^The ship is taking us to Port Town.",
                          "WEMBIT:^Keep your eyes open, Dorvin."}},
    {3, "WEM_SC3_2.LYR", {}},
    // After Port Town.
    {4, "WEM_SC4_1.LYR", {"WEMBIT:^The Zevovode is gone from Port Town!"}},
    {4, "WEM_SC4_2.LYR", {"DORVIN:^A map! It shows the way to the Kelp Forest."}},
    {4, "WEM_SC4_3.LYR", {"ZEVOVODE:^You will never find Duzuze Dara!"}},
    {4, "WEM_SC4_4.LYR", {"WEMBIT:^We will, with this map!"}},
    {4, "WEM_SC4_5.LYR", {"DORVIN:^The kelp grows tall and thick there.",
                          "WEMBIT:^Then we swim between the leaves.",
                          "DORVIN:^And count every one of them!"}},
    {4, "WEM_SC4_6.LYR", {"WEMBIT:^Kelp Forest, here we come!"}},
    // After the Kelp Forest.
    {5, "WEM_SC5_1.LYR", {"WEMBIT:^Duzoda Zive swam away!"}},
    {5, "WEM_SC5_2.LYR", {"DORVIN:^There it is! The Ninja Castle!"}},
    {5, "WEM_SC5_3.LYR", {"DUZODA ZIVE:^My master waits for you at the top."}},
    {5, "WEM_SC5_4.LYR", {"WEMBIT:^Then we climb to the top!",
                          "DORVIN:^Be brave, Wembit. I am right here with you."}},
    // Before the last fight.
    {6, "WEM_SC6_1.LYR", {"DUZUZE DARA:^So you have come at last, little fish!"}},
    {6, "WEM_SC6_2.LYR", {"WEMBIT:^Give back the Shell of Numbers!",
                          "DUZUZE DARA:^Never! With it I rule the sea!",
                          "DORVIN:^Wembit, you know your sums now."}},
    {6, "WEM_SC6_2.LYR", {"WEMBIT:^Yes! And my shapes and fractions too.",
                          "DUZUZE DARA:^Then show me, if you dare!",
                          "WEMBIT:^Here I come!"}},
    // The ending.
    {7, "WEM_SC7_1.LYR", {"DUZUZE DARA:^No! How can a little fish be so clever?",
                          "WEMBIT:^I practised every day!",
                          "DORVIN:^The Shell of Numbers is ours again!"}},
    {7, "WEM_SC7_1.LYR", {"DUZUZE DARA:^I am sorry.^I only wanted to be clever too.",
                          "WEMBIT:^Then learn with us!^Everyone can.",
                          "DUZUZE DARA:^Really? Thank you, Wembit."}},
    {7, "WEM_SC7_1.LYR", {"DORVIN:^Let's take the shell home."}},
    {7, "WEM_SC7_2.LYR", {"WEMBIT:^Fuzmire! We are home!",
                          "DORVIN:^The waves are in order again.",
                          "WEMBIT:^Thank you for all your help, Dorvin!"}},
    {7, "WEM_SC7_2.LYR", {"DORVIN:^What a trip, Wembit!",
                          "WEMBIT:^And there is always more to learn!"}},
    // The Gadget tutorials.
    {8, "PP_INTRO.LYR", {"Hit the board with the correct answer!"}},
    {9, "BB_INTRO.LYR", {"Jump to pop the bubble with the correct answer!"}},
    {10, "SF_INTRO.LYR", {"Jump onto the scallop with the correct answer!"}},
    {11, "LK_INTRO.LYR", {"Hit the lantern with the correct answer!"}},
    {12, "SS_INTRO.LYR", {"Hit the star with the correct answer!"}},
    // Kept last: the player steps to the record after a scene's last one, so
    // after scene 12 that record is still inside the table.
    {13, "TITLE.LYR", {}},
};
// clang-format on

// Level ids name the story scenes; 34 to 38 are the Gadget tutorial codes.
// clang-format off
const CutSceneChoice kCutSceneChoices[kCutSceneChoiceCount] = {
    {5, 1, nullptr, 0},
    {10, 2, nullptr, 0},
    {15, 3, nullptr, 0},
    {20, 4, nullptr, 0},
    {25, 5, nullptr, 0},
    {29, 6, nullptr, 0},
    {31, 7, nullptr, 0},
    {34, 9, "A_NA_JumpTSlctBbblWthCrrctAns_3.ogg", 13},   // Vurodi Daziri
    {35, 11, "A_NA_HitLntrnWthCrrctAnswrWhn_3.ogg", 8},   // Ruzidad Avedir
    {36, 8, "A_NA_HitThBrdWthThCrrctAnswr_3.ogg", 9},     // Rudaz Ivuvu
    {37, 12, "A_NA_HitThStrWthThCrrctAnswr_3.ogg", 10},   // Dereruva Verezede
    {38, 10, "A_NA_JumpTSlctScllpWthCrrctAn_3.ogg", 12},  // Doruvod Uzaruda
};
// clang-format on

int CutScenePageCount(const CutSceneRecord& record) {
    int count = 0;
    while (count < kCutScenePages && record.page[count][0] != '\0')
        ++count;
    return count;
}
