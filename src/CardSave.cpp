/*
 * Keeps two separate sets of 56 flags, completed and activated, as bits in byte arrays. The
 * methods all go through one pair of bit helpers or clear a whole array, so a change to one set
 * never touches the other.
 */
#include "CardSave.h"

#include <cstring>

namespace {

// Must match the seven-byte arrays in the class, since this bound alone guards the indexing.
const u8 kBits = 7 * 8;

bool Get(const u8* set, u8 i) { return i < kBits && (set[i / 8] >> (i % 8) & 1) != 0; }

void Put(u8* set, u8 i, bool value) {
    if (i >= kBits)
        return;
    if (value)
        set[i / 8] |= static_cast<u8>(1u << (i % 8));
    else
        set[i / 8] &= static_cast<u8>(~(1u << (i % 8)));
}

}  // namespace

// The arrays have no initialisers, so these resets give them their first defined contents.
BadjesFlags::BadjesFlags() {
    ResetAllBadjesComplete();
    ResetAllBadjesActivated();
}

bool BadjesFlags::GetBadjeCompleted(u8 i) const { return Get(m_completed, i); }
void BadjesFlags::SetBadjeCompleted(u8 i) { Put(m_completed, i, true); }
void BadjesFlags::ResetBadje(u8 i) { Put(m_completed, i, false); }
bool BadjesFlags::GetBadjeActivated(u8 i) const { return Get(m_activated, i); }
void BadjesFlags::SetBadjeActivated(u8 i) { Put(m_activated, i, true); }
void BadjesFlags::SetBadjeDeactivate(u8 i) { Put(m_activated, i, false); }
void BadjesFlags::ResetAllBadjesComplete() { memset(m_completed, 0, sizeof m_completed); }
void BadjesFlags::ResetAllBadjesActivated() { memset(m_activated, 0, sizeof m_activated); }
