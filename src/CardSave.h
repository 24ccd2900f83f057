// Leftovers of saving to a game card, kept with the player state: nothing in
// the game creates or calls them. (The card-state machine that went with them
// is not built: no step of the game ever moves it out of its load and save
// states.)
#pragma once
#include "AmbrelTypes.h"

class SaveData {
public:
    SaveData() {}
    void ResetGameData() {}
    void InitSaveData() { m_first = 1; }

    u8 m_first = 0;
};

// Two 7-byte bit sets, completed then activated: bit i in byte i / 8 at bit
// i mod 8. Indices beyond the 56 bits are ignored.
class BadjesFlags {
public:
    BadjesFlags();
    bool GetBadjeCompleted(u8 i) const;
    void SetBadjeCompleted(u8 i);
    void ResetBadje(u8 i);
    bool GetBadjeActivated(u8 i) const;
    void SetBadjeActivated(u8 i);
    void SetBadjeDeactivate(u8 i);
    void ResetAllBadjesComplete();
    void ResetAllBadjesActivated();

    u8 m_completed[7];
    u8 m_activated[7];
};
