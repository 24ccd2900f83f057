/*
 * Hands out a limited number of attack slots and, separately, the waiting points. A caller gets a
 * token once, then passes the same kind and token to AskToAttack and ReleaseAttack, because that
 * pair identifies its slot. Each held slot is also counted for its side and each taken point
 * leaves the free count, so a change to a slot or point here goes together with its count.
 */
#include "EnemyAttackManager.h"

#include "Math.h"

// clang-format off
const s16 EnemyAttackManager::WaypointData[kWaypointCount][2] = {
    {20, -50}, {45, -6}, {90, 100}, {110, -75}, {120, 10}, {100, 120},
    {-20, -50}, {-45, -6}, {-90, 100}, {-110, -75}, {-120, 10}, {-100, 120},
};
// clang-format on

EnemyAttackManager::EnemyAttackManager(u8 attackers)
    : m_slots(),
      m_side1Count(0),
      m_side0Count(0),
      m_attackersAllowed(0),
      m_tokenCounter(0),
      m_waypointUsed(),
      m_freeWaypoints(kWaypointCount) {
    SetAttackerCount(attackers);
}

void EnemyAttackManager::FreeSlot(SLOT& slot) {
    if (slot.kind == 0)
        return;
    // The slot's side must still be the one it was counted under when taken, or the wrong count
    // drops.
    u8& count = slot.side ? m_side1Count : m_side0Count;
    if (count > 0)
        --count;
    slot.kind = 0;
    slot.token = 0;
}

void EnemyAttackManager::SetAttackerCount(u8 n) {
    // More than the slots there are would let the searches run past them.
    if (n > kSlotCount)
        n = kSlotCount;
    // Compared before the old limit is overwritten; only a lower limit can leave held slots
    // outside the range AskToAttack searches.
    const bool lower = n < m_attackersAllowed;
    m_attackersAllowed = n;
    if (lower)
        for (u8 i = n; i < kSlotCount; ++i)
            FreeSlot(m_slots[i]);
}

u16 EnemyAttackManager::GetAttackToken() { return ++m_tokenCounter; }

u8 EnemyAttackManager::AskToAttack(u8 kind, u16 token, u8 preference) {
    // Kind 0 marks a free slot: a slot taken for it would still read free
    // while its side counted as held.
    if (token == 0 || kind == 0 || m_attackersAllowed == 0)
        return kWait;
    // A pair that already holds a slot gets its side back whatever its preference, so asking on
    // every update neither takes a second slot nor switches sides.
    for (u8 i = 0; i < m_attackersAllowed; ++i)
        if (m_slots[i].kind == kind && m_slots[i].token == token)
            return m_slots[i].side;
    for (u8 i = 0; i < m_attackersAllowed; ++i) {
        SLOT& slot = m_slots[i];
        if (slot.kind != 0)
            continue;
        // Preferences above 2 count as either side.
        u8 wanted = preference < kEitherSide ? preference : static_cast<u8>(Math::Rand(2));
        // Preference 0 with one attacker on side 0 and none on side 1 gives heldWanted 1 and
        // heldOther 0, so the caller goes to side 1. Once both sides are held, the preference
        // stands.
        const u8 heldWanted = wanted ? m_side1Count : m_side0Count;
        const u8 heldOther = wanted ? m_side0Count : m_side1Count;
        if (heldWanted != 0 && heldOther == 0)
            wanted = static_cast<u8>(1 - wanted);
        slot.kind = kind;
        slot.token = token;
        slot.side = wanted;
        ++(wanted ? m_side1Count : m_side0Count);
        return wanted;
    }
    return kWait;
}

void EnemyAttackManager::ReleaseAttack(u8 kind, u16 token) {
    for (SLOT& slot : m_slots)
        if (kind != 0 && slot.kind == kind && slot.token == token)
            FreeSlot(slot);
}

s8 EnemyAttackManager::FindEmptyLingerWaypoint() const {
    const u8 start = static_cast<u8>(Math::Rand(kWaypointCount));
    u8 i = start;
    // Testing starts at the random index and wraps: from 10 it goes 10, 11, 0 and on to 9, so a
    // full table ends the loop after one round.
    do {
        if (!m_waypointUsed[i])
            return static_cast<s8>(i);
        i = static_cast<u8>((i + 1) % kWaypointCount);
    } while (i != start);
    return -1;
}

s8 EnemyAttackManager::GetLingerWaypointXY(s16* x, s16* y) {
    const s8 index = FindEmptyLingerWaypoint();
    if (index < 0)
        return -1;
    m_waypointUsed[index] = 1;
    *x = WaypointData[index][0];
    *y = WaypointData[index][1];
    --m_freeWaypoints;
    return index;
}

void EnemyAttackManager::ReleaseWaypoint(s8 index) {
    // A point released twice would count as free twice.
    if (index < 0 || index >= kWaypointCount || !m_waypointUsed[index])
        return;
    m_waypointUsed[index] = 0;
    ++m_freeWaypoints;
}

bool EnemyAttackManager::ForceAttack(u8, u16) { return Math::Rand(2) != 0; }
