// Badges: the 39-bit set in the save block, the reward points, the queue of
// texts the heads-up display shows, and the platform's profile and log.
#include "AmbrelBaseGlue.h"
#include "BitPack.h"
#include "GlobalUser.h"
#include "LittleEndian.h"
#include "curriculum/CurManager.h"

namespace {

// One row of the badge table. The queue keeps the text pointer itself, so the text must last for
// the whole run, as a string literal does.
struct BadgeInfo {
    const char* text;  // null: nothing is queued
    u16 reward;
};

// clang-format off
const BadgeInfo kBadges[GlobalUser::kBadgeCount] = {
    {"Complete Fuzmire Stage", 20},
    {"Defeat Dad Avarora", 15},
    {"Complete Pirate Ship Stage", 20},
    {"Defeat Vozi Zadava", 15},
    {"Complete Port Town Stage", 20},
    {"Defeat Zevovode", 15},
    {"Complete Kelp Forest Stage", 20},
    {"Defeat Duzoda Zive", 15},
    {"Complete Ninja Castle Stage", 20},
    {"Defeat Duzuze Dara", 35},
    {"Take no damage in a level", 15},
    {"Do not call Dorvin for a level", 15},
    {"Take no damage against a boss", 20},
    {"Do not call Dorvin for a boss", 15},
    {"Score 1,000 points", 15},
    {"Score 5,000 points", 25},
    {"Score 10,000 points", 50},
    {"Get 100% on 3 Gadgets in a row", 15},
    {"Get 100% on 5 Gadgets in a row", 35},
    {"Get 100% for 8 Gadgets in a row", 50},
    {"Complete game on Hero", 20},
    {"Complete game on Superhero", 40},
    {"10 Correct Answers in a row", 15},
    {"15 Correct Answers in a row", 25},
    {"20 Correct Answers in a row", 50},
    // 25-38: achievement badges, and 34 the parent-made list's (below).
    {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0},
    {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0},
};
// clang-format on

const u8 kPYLBadge = 34;
const char kEmptyText[] = "";

// Any subject other than 0 to 2 gets the error text, which SetBadge queues like a normal one.
const char* PYLCompletedText(u8 subject) {
    switch (subject) {
    case 0:
        return "Personal Fractions list completed!";
    case 1:
        return "Personal Place Value list completed!";
    case 2:
        return "Personal Geometry list completed!";
    default:
        return "Error! GetTypeActivePYL did not return the correct type";
    }
}

// One ProcessBadges threshold: the badge is due when the value is above it.
struct Threshold {
    u32 above;
    u8 badge;
};

}  // namespace

bool GlobalUser::GetBadge(u8 id) const { return BitPackCheck(&m_saveData.bytes[kSaveBadges], kBadgeCount, id); }

// Awards a badge once: stores its bit, queues its text, then adds and logs its reward. Nothing is
// written to the file here; m_saveDue only marks that a save is wanted, which StartNextLevel
// checks.
void GlobalUser::SetBadge(u8 id) {
    if (GetBadge(id))
        return;
    // The parent-made list's badge is never stored here, so the check above doesn't stop it from
    // being awarded again for the next finished list.
    if (id != kPYLBadge)
        BitPackSet(&m_saveData.bytes[kSaveBadges], kBadgeCount, id, true);

    // A text earned while all five slots are taken has no room and is
    // dropped; the badge itself still counts.
    int slot = -1;
    for (int i = 0; i < kBadgeTextSlots; ++i) {
        // A slot is free when its text has no characters, so a slot must never hold null.
        if (m_badgeTexts[i][0] == '\0') {
            slot = i;
            break;
        }
    }

    // This badge only counts the completion and queues a text; it returns before the points, the
    // log and m_saveDue.
    if (id == kPYLBadge) {
        ++m_pylCompletions;
        if (slot >= 0)
            m_badgeTexts[slot] = PYLCompletedText(gCurManager.GetTypeActivePYL());
        return;
    }

    // The range check keeps an id of 39 or more from reading past the table.
    const BadgeInfo info = id < kBadgeCount ? kBadges[id] : BadgeInfo{nullptr, 0};
    if (info.text && slot >= 0)
        m_badgeTexts[slot] = info.text;
    u8* points = &m_saveData.bytes[kSaveRewardPoints];
    // The sum is cut to 16 bits, so it wraps past 65,535. A total of 300 plus 50 gives 350, stored
    // as bytes 0x5E and 0x01.
    u16 total = static_cast<u16>(ReadLE16(points) + info.reward);
    points[0] = static_cast<u8>(total);
    points[1] = static_cast<u8>(total >> 8);
    gAmbrelBase.LogRewardEarned(static_cast<u16>(id + 1), info.reward);
    gAmbrelBase.SetVosk(gAmbrelBase.GetVosk() + info.reward);
    m_saveDue = 1;
}

// Unlike SetBadge, this queues no text and adds no points; the badge is logged as an achievement,
// with ids counted from 1.
void GlobalUser::SetSpecialBadge(u8 id) {
    if (GetBadge(id))
        return;
    m_saveDue = 1;
    BitPackSet(&m_saveData.bytes[kSaveBadges], kBadgeCount, id, true);
    gAmbrelBase.LogAchievementEarned(static_cast<u16>(id + 1));
}

// Returns 90 for no new badge and 90 more for each one awarded. A Gadget streak of 5 with neither
// badge owned passes 2 and 4, awards 17 and 18, and returns 270.
u16 GlobalUser::ProcessBadges() {
    const Threshold streaks[] = {{2, 17}, {4, 18}, {7, 19}};
    const Threshold answers[] = {{9, 22}, {14, 23}, {19, 24}};
    const Threshold scores[] = {{1000, 14}, {5000, 15}, {10000, 16}};
    int count = 0;
    auto judge = [&](const Threshold(&table)[3], u32 value) {
        for (const Threshold& t : table) {
            if (value > t.above && !GetBadge(t.badge)) {
                SetBadge(t.badge);
                ++count;
            }
        }
    };
    // The order matters when slots run short: streak texts are queued first, score texts last.
    judge(streaks, m_perfectGadgetStreak);
    judge(answers, m_answerStreak);
    judge(scores, GetScore());
    return static_cast<u16>(90 * (count + 1));
}

// Moves each text one slot forward, which keeps the queue without gaps and in the order earned.
void GlobalUser::RemoveCurrentBadge() {
    for (int i = 0; i < kBadgeTextSlots - 1; ++i)
        m_badgeTexts[i] = m_badgeTexts[i + 1];
    m_badgeTexts[kBadgeTextSlots - 1] = kEmptyText;
}

u16 GlobalUser::GetNumOfBits() const { return ReadLE16(&m_saveData.bytes[kSaveRewardPoints]); }
