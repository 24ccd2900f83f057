// Takes turns among the regular enemies: only a few may attack the hero at
// once. An enemy takes a token for its life, asks every update for a slot
// while it is on screen, attacks only while it holds one and gives it back
// when it is knocked out or (all but the two floaters) leaves the view. Slots are counted on two sides
// (0 and 1), and a new attacker goes to a side nobody holds yet, so with two
// attackers one comes from each side.
//
// The manager also keeps twelve waiting points around the hero for enemies
// that wait their turn; the game does not use them.
#pragma once
#include "AmbrelTypes.h"

class EnemyAttackManager {
public:
    enum : u8 {
        kSlotCount = 8,
        kWaypointCount = 12,
        // AskToAttack's reply when the caller must wait.
        kWait = 3,
        // The preference that leaves the side to chance.
        kEitherSide = 2,
    };

    struct SLOT {
        u8 kind;  // 0: free
        u16 token;
        u8 side;
    };

    explicit EnemyAttackManager(u8 attackers);
    ~EnemyAttackManager() {}
    EnemyAttackManager(const EnemyAttackManager&) = delete;
    EnemyAttackManager& operator=(const EnemyAttackManager&) = delete;

    void Update() {}
    // Only slots below n are used; slots at n and above that were held are
    // freed when the count goes down.
    void SetAttackerCount(u8 n);
    // 1 for the first caller, then 2, 3, ...
    u16 GetAttackToken();
    // The side (0 or 1) of the caller's slot, taking one if it holds none,
    // or kWait. preference: the side wanted, or kEitherSide.
    u8 AskToAttack(u8 kind, u16 token, u8 preference);
    // Frees the slot of (kind, token); a pair that holds none changes nothing.
    void ReleaseAttack(u8 kind, u16 token);

    // The waiting aids.
    // Takes a free waiting point and gives its offset from the hero; -1 with
    // x and y untouched when every point is taken.
    s8 GetLingerWaypointXY(s16* x, s16* y);
    // A free point's index from a random start, or -1.
    s8 FindEmptyLingerWaypoint() const;
    void ReleaseWaypoint(s8 index);
    bool ForceAttack(u8 kind, u16 token);

    const SLOT& GetSlot(u8 i) const { return m_slots[i]; }
    u8 GetSideCount(u8 side) const { return side ? m_side1Count : m_side0Count; }
    u8 GetAttackerCount() const { return m_attackersAllowed; }
    s16 GetFreeWaypoints() const { return m_freeWaypoints; }

    // Offsets (x, y) of the waiting points from the hero.
    static const s16 WaypointData[kWaypointCount][2];

private:
    void FreeSlot(SLOT& slot);

    SLOT m_slots[kSlotCount];
    u8 m_side1Count;
    u8 m_side0Count;
    u8 m_attackersAllowed;
    u16 m_tokenCounter;
    u8 m_waypointUsed[kWaypointCount];
    s16 m_freeWaypoints;
};
