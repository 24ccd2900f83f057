// The frames of every enemy's and boss's animation: its file, how many
// frames it has, and which frames each of its moves takes. The game's
// sequence tables play these ranges and the sample-data generator draws each
// range in the pose it is for, so a range moved here moves on both sides at
// once. The file names are the ones everything else reads (the generator,
// the levels' preload rows, the boss that blows bubbles); the resource name
// table, whose text is part of the data format, is held to them by a test.
//
// Plain C++ with no engine includes: the generator reads it too.
//
// A range's frames run first to last. Ranges no sequence plays as a whole
// (the frame tables of a class play their own order over them) say so;
// "spare" ranges are drawn but played by no sequence.
#pragma once
#include <cstdint>

namespace anim {

struct Frames {
    uint16_t first, last;
};
// From the first frame of a to the last of b.
constexpr Frames Join(Frames a, Frames b) { return {a.first, b.last}; }

namespace eel {
inline constexpr char kFile[] = "eel.anm";
constexpr int kFrameCount = 65;
constexpr Frames kHurt{0, 3};
constexpr Frames kWait{4, 9};
constexpr Frames kPunch1{10, 15};
constexpr Frames kSpareStand{16, 23};
constexpr Frames kKnockedOutFall{24, 28};
constexpr Frames kLieStill{29, 34};
constexpr Frames kKnockedOut = Join(kKnockedOutFall, kLieStill);
constexpr Frames kFall{35, 39};
constexpr Frames kSpareLie{40, 40};
constexpr Frames kGetUp{41, 45};
constexpr Frames kLieElectrified{46, 49};  // zaps a hero who attacks it
constexpr Frames kPunch2{50, 54};
constexpr Frames kWalk{55, 64};  // the back-off plays it backwards
}  // namespace eel

namespace red_snapper {
inline constexpr char kFile[] = "red_snapper.anm";
constexpr int kFrameCount = 54;
constexpr Frames kSwipe{0, 5};
constexpr Frames kJumpStart{6, 6};
constexpr Frames kJumpRise{7, 7};
constexpr Frames kJumpTop{8, 8};
constexpr Frames kJumpUp = Join(kJumpStart, kJumpTop);
constexpr Frames kJumpFall{9, 11};  // lands on the hero under it
constexpr Frames kJumpLand{12, 14};
constexpr Frames kHurt{15, 17};
constexpr Frames kWait{18, 23};
constexpr Frames kSpareStand{24, 33};
constexpr Frames kKnockedOutFall{34, 40};
constexpr Frames kLieStill{41, 45};
constexpr Frames kKnockedOut = Join(kKnockedOutFall, kLieStill);
constexpr Frames kWalk{46, 53};  // the back-off plays it backwards
}  // namespace red_snapper

namespace yoush {
inline constexpr char kFile[] = "yoush.anm";
constexpr int kFrameCount = 52;
constexpr Frames kSwing1{0, 3};
constexpr Frames kSwing2{4, 11};
constexpr Frames kHurt{12, 15};
constexpr Frames kWait{16, 23};
constexpr Frames kSpareStand{24, 32};
constexpr Frames kKnockedOut{33, 37};  // played by its frame table
constexpr Frames kLieStill{38, 43};
constexpr Frames kWalk{44, 51};  // the back-off plays it backwards
}  // namespace yoush

namespace ziro {
inline constexpr char kFile[] = "ziro.anm";
constexpr int kFrameCount = 124;
constexpr Frames kPhaseChange2{0, 3};
constexpr Frames kLeap{4, 7};
constexpr Frames kDrop{8, 9};
// The body slam strikes as he lands (10-11); on the rest of it he lies
// where he fell, a hero beside him unhurt.
constexpr Frames kSlamStrike{10, 11};
constexpr Frames kSlamLie{12, 17};
constexpr Frames kSlam = Join(kSlamStrike, kSlamLie);
constexpr Frames kPhaseChange1{18, 30};
constexpr Frames kRest{31, 36};
constexpr Frames kHurt{37, 40};
constexpr Frames kBallHurt{41, 44};
constexpr Frames kStand{45, 52};
constexpr Frames kHover{53, 60};
constexpr Frames kSwing3{61, 65};
constexpr Frames kHurtLow{66, 73};
constexpr Frames kDefeated{74, 79};
constexpr Frames kLyingDefeated{80, 84};
constexpr Frames kDizzy{85, 88};
constexpr Frames kSwing1{89, 92};
constexpr Frames kSwing2{93, 96};
// The roll, which strikes all round: its spare start from 97, its start
// from 99, the roll itself 100-102.
constexpr Frames kRollSpare{97, 99};
constexpr Frames kRollStart{99, 102};
constexpr Frames kRoll{100, 102};
constexpr Frames kSpareStand{103, 103};
constexpr Frames kWalk{104, 113};
constexpr Frames kCharge{114, 123};
}  // namespace ziro

namespace duzoda_zive {
inline constexpr char kFile[] = "duzoda_zive.anm";
inline constexpr char kBubbleFile[] = "fp_bubble.anm";  // the bubbles it burps
constexpr int kFrameCount = 86;
constexpr Frames kChange{0, 7};
constexpr Frames kSpareChange{8, 8};
constexpr Frames kWind{9, 18};  // played by its frame table
constexpr Frames kGulp{19, 19};
constexpr Frames kBelch{20, 23};  // played by its frame table
constexpr Frames kBurp{24, 29};   // played by its frame table; the bubble leaves the mouth
constexpr Frames kGulpHurt{30, 34};
constexpr Frames kSwipeLow{35, 38};
constexpr Frames kSpareStand{39, 39};
constexpr Frames kSwipeHigh{40, 44};
constexpr Frames kHurt{45, 50};
constexpr Frames kIdle{51, 59};
constexpr Frames kDefeated{60, 66};
constexpr Frames kLie{67, 72};
constexpr Frames kRest{73, 76};
constexpr Frames kCrouch{77, 79};
constexpr Frames kLeap{79, 79};
constexpr Frames kFall{80, 81};
constexpr Frames kSlam{82, 85};
}  // namespace duzoda_zive

namespace zevovode {
inline constexpr char kFile[] = "zevovode.anm";
inline constexpr char kBubbleFile[] = "lf_bubble.anm";  // the bubbles it spits
constexpr int kFrameCount = 115;
constexpr Frames kPhaseChangeEnd{0, 2};
constexpr Frames kPhaseChangeHold{3, 4};
constexpr Frames kPhaseChange{5, 10};
constexpr Frames kBlowEnd{11, 15};  // the charge's end too
constexpr Frames kBlow{16, 21};
constexpr Frames kSuckHold{22, 24};
constexpr Frames kSuck{25, 29};
constexpr Frames kSpit{30, 38};  // played by its frame table; the bubble leaves the mouth
constexpr Frames kChew{39, 41};
constexpr Frames kSwallow{42, 46};
constexpr Frames kBite{47, 56};
constexpr Frames kGape{57, 62};
constexpr Frames kHurt{63, 66};
constexpr Frames kHover{67, 72};
constexpr Frames kHurtGetUp{73, 76};
constexpr Frames kHurtFall{77, 82};  // the defeat's fall too
constexpr Frames kLyingDefeated{83, 88};
constexpr Frames kSpareStand{89, 89};
// The charge, which strikes all round, and the rebound that ends it.
constexpr Frames kRebound{90, 93};
constexpr Frames kCharge{94, 99};
constexpr Frames kLaunch{100, 103};
constexpr Frames kSwim{104, 109};
constexpr Frames kSpitOut{110, 114};
constexpr Frames kCloseMouth{111, 114};
}  // namespace zevovode

namespace tickler {
inline constexpr char kFile[] = "tickler.anm";
constexpr int kFrameCount = 94;
constexpr Frames kPhaseChange{0, 10};
// Each slash, played by its frame table: a long wind-up, one frame that
// strikes, the follow-through.
constexpr Frames kSlash1WindUp{11, 13};
constexpr Frames kSlash1Strike{14, 14};
constexpr Frames kSlash1Follow{15, 20};
constexpr Frames kSlash2WindUp{21, 23};
constexpr Frames kSlash2Strike{24, 24};
constexpr Frames kSlash2Follow{25, 30};
constexpr Frames kBlock{31, 32};  // played by its frame tables, both ways
constexpr Frames kHurt{33, 35};
constexpr Frames kStand{36, 43};
constexpr Frames kSpareStand{44, 58};
constexpr Frames kKnockedOut{59, 65};
constexpr Frames kLying{66, 71};
constexpr Frames kWalk{72, 81};  // the back-away plays it backwards
constexpr Frames kSpin{82, 85};
// The knock-down strikes on the middle of its swing.
constexpr Frames kKnockDownWindUp{86, 88};
constexpr Frames kKnockDownStrike{89, 90};
constexpr Frames kKnockDownFollow{91, 93};
constexpr Frames kKnockDown = Join(kKnockDownWindUp, kKnockDownFollow);
}  // namespace tickler

namespace vozi {
inline constexpr char kFile[] = "vozi.anm";
constexpr int kFrameCount = 80;
constexpr Frames kModeChange{0, 10};
constexpr Frames kBlock{11, 13};  // played by its frame tables, both ways
constexpr Frames kHurt{14, 17};
constexpr Frames kStand{18, 23};
constexpr Frames kSpareStand{24, 35};
constexpr Frames kKnockedOut{36, 42};
constexpr Frames kLying{43, 48};
// The lip thrust and the strike each strike once they are out.
constexpr Frames kLipThrustWindUp{49, 51};
constexpr Frames kLipThrustOut{52, 55};
constexpr Frames kLipThrust = Join(kLipThrustWindUp, kLipThrustOut);
constexpr Frames kStrikeWindUp{56, 57};
constexpr Frames kStrikeOut{58, 59};
constexpr Frames kStrike = Join(kStrikeWindUp, kStrikeOut);
constexpr Frames kWalk{60, 69};  // the back-away plays it backwards
constexpr Frames kChomp{70, 79};
}  // namespace vozi

namespace willie {
inline constexpr char kFile[] = "willie.anm";
constexpr int kFrameCount = 52;
constexpr Frames kSwing1{0, 6};   // played by its frame table
constexpr Frames kSwing2{7, 11};  // played by its frame table
constexpr Frames kHurt{12, 15};
constexpr Frames kWait{16, 22};
constexpr Frames kSpareStand{23, 32};
constexpr Frames kKnockedOut{33, 37};
constexpr Frames kLying{38, 43};
constexpr Frames kWalk{44, 51};  // the walk-by and walk-back tables play it
}  // namespace willie

namespace jellyfish {
inline constexpr char kFile[] = "jellyfish.anm";
constexpr int kFrameCount = 35;
constexpr Frames kZap{0, 8};  // played twice by its frame table
constexpr Frames kHurt{9, 14};
constexpr Frames kHover{15, 19};
constexpr Frames kKnockedOutFall{20, 24};
constexpr Frames kKnockedOutLie{25, 28};
constexpr Frames kKnockedOut = Join(kKnockedOutFall, kKnockedOutLie);
constexpr Frames kWalk{29, 34};  // the drift-off plays it backwards
}  // namespace jellyfish

namespace skeleton_tuna {
inline constexpr char kFile[] = "skeleton_tuna.anm";
constexpr int kFrameCount = 48;
constexpr Frames kSlash{0, 7};
constexpr Frames kLunge{8, 16};
constexpr Frames kHurt{17, 20};
constexpr Frames kWait{21, 27};
constexpr Frames kKnockedOutFall{28, 35};
constexpr Frames kKnockedOutLie{36, 39};
constexpr Frames kKnockedOut = Join(kKnockedOutFall, kKnockedOutLie);
constexpr Frames kWalk{40, 47};  // the back-off plays it backwards
}  // namespace skeleton_tuna

namespace carp {
inline constexpr char kFile[] = "carp.anm";
constexpr int kFrameCount = 49;
constexpr Frames kCharge{0, 7};
constexpr Frames kGuard{8, 10};  // its frame table plays 8 and 9
constexpr Frames kHurt{11, 14};
constexpr Frames kIdle{15, 20};
constexpr Frames kFallOver{21, 29};    // played by its frame table
constexpr Frames kKnockedOut{30, 34};  // played by its frame table
constexpr Frames kLie{35, 40};
constexpr Frames kLieStill{36, 40};
constexpr Frames kWalk{41, 48};
}  // namespace carp

namespace ikuzo {
inline constexpr char kFile[] = "ikuzo.anm";
constexpr int kFrameCount = 51;
constexpr Frames kPunch{0, 3};
constexpr Frames kDashPunch{4, 10};  // played by its frame table
constexpr Frames kHurt{11, 14};
constexpr Frames kWait{15, 22};
constexpr Frames kSpareStand{23, 31};
constexpr Frames kKnockedOut{32, 36};  // played by its frame table
constexpr Frames kLieStill{37, 42};
constexpr Frames kWalk{43, 50};  // the back-off plays it backwards
}  // namespace ikuzo

namespace anchovy_punk {
inline constexpr char kFile[] = "anchovy_punk.anm";
constexpr int kFrameCount = 66;
// The dodge: a jump over the hero's blow.
constexpr Frames kDodgeStart{0, 0};
constexpr Frames kDodgeRise{1, 1};
constexpr Frames kDodgeTop{2, 2};
constexpr Frames kDodgeFall{3, 4};
constexpr Frames kDodgeLand{5, 7};
constexpr Frames kDodge = Join(kDodgeStart, kDodgeLand);
constexpr Frames kHurt{8, 11};
constexpr Frames kWait{12, 17};
constexpr Frames kKick{18, 26};
constexpr Frames kKnockedDown{27, 37};  // played by its frame tables (the knock-out to 34)
constexpr Frames kLie{38, 50};
constexpr Frames kLieStill{46, 50};
constexpr Frames kPunch{51, 57};
constexpr Frames kWalk{58, 65};
}  // namespace anchovy_punk

}  // namespace anim
