// The cut-scene records compiled into the game: the story told between the
// stages (scenes 1 to 7), the one-page Gadget tutorials (8 to 12) and one
// picture-only record (13) that nothing plays.
//
// This header and CutSceneData.cpp use nothing of the engine or the platform,
// so the sample-data generator compiles the same table and draws a picture
// for every layer a record names and speaks every tutorial page.
#pragma once
#include <cstdint>

// One record: 798 bytes, packed, the records following one another without
// gaps. A page is UTF-8, NUL-terminated and NUL-padded; the pages shown are
// the leading ones whose first byte is not NUL. Inside a page "^" breaks the
// line and is not drawn.
#pragma pack(push, 1)
struct CutSceneRecord {
    uint8_t scene;   // 1 to 13
    char layer[32];  // the picture layer's file name
    char page[3][255];
};
#pragma pack(pop)
static_assert(sizeof(CutSceneRecord) == 798, "a cut-scene record is 798 bytes");

enum : int {
    kCutSceneRecordCount = 39,
    kCutScenePages = 3,
    kLastStoryScene = 7,  // scenes above it are Gadget tutorials
};

// Sorted by scene; the records of one scene in the order they are shown.
extern const CutSceneRecord WemCutSceneData[kCutSceneRecordCount];

// The frame drawn in front of every picture.
extern const char kCutSceneFrameLayer[];

// What each code the player is asked for shows: the scene, and for a Gadget
// tutorial its spoken instruction (the tutorial page's words) and the
// Gadget's game state to start afterwards (0 for a story scene).
struct CutSceneChoice {
    uint8_t code, scene;
    const char* narration;
    uint8_t gadgetState;
};
enum : int { kCutSceneChoiceCount = 12 };
extern const CutSceneChoice kCutSceneChoices[kCutSceneChoiceCount];

// Leading non-empty pages of a record, 0 to 3.
int CutScenePageCount(const CutSceneRecord& record);
