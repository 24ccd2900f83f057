// The facade's title services: player, settings, profile badges, milestones,
// bonus-content packages, parent-made lists and number formatting. Every
// platform object is made for the one call, except the loaded parent-made list.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AmbrelBaseGlue.h"
#include "AppManager.h"
#include "LogFile.h"
#include "Milestones.h"
#include "QRN.h"

namespace {

const char kGuestName[] = "Guest";
const u32 kGuestPlayer = QRN::kGuestPlayerID;
// Longer package paths are not looked at.
const size_t kMaxPackagePath = 510;
const size_t kMaxPYLItemText = 128;

QRN::CPyl* s_pyl = nullptr;
// The last locale asked for; rewritten in place, so an earlier answer still
// reads the same text.
char s_locale[64];

// Asked afresh on each call and not cached, so a change of player shows at the next call.
u32 CurrentPlayer() { return QRN::CSystem().GetCurrentPlayerID(); }

// The text after the last "/" that is not the path's final character; the
// whole path when there is none. A path with a trailing "/" thus keeps it.
std::string LastComponent(const std::string& path) {
    // Keeps size() - 2 below from wrapping around on an empty or one-character path.
    if (path.size() < 2)
        return path;
    // The search starts at the last character but one: for "a/b/" it starts at index 2, finds the
    // slash at 1 and yields "b/".
    size_t slash = path.rfind('/', path.size() - 2);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool AmbrelBaseGlue::IsGuestUser() { return CurrentPlayer() == kGuestPlayer; }

s32 AmbrelBaseGlue::GetGrade() {
    if (IsGuestUser())
        return 0;
    return QRN::CPlayerProfile(CurrentPlayer()).GetGrade();
}

// Returns the object's own buffer, which the next call overwrites; a caller that keeps the name
// must copy it.
char* AmbrelBaseGlue::GetUserName() {
    std::string name;
    if (!IsGuestUser())
        name = QRN::CPlayerProfile(CurrentPlayer()).GetName().raw();
    // A name is replaced whole, not cut: at sizeof m_userName - 1 bytes or more it becomes the
    // guest name.
    if (IsGuestUser() || name.size() >= sizeof m_userName - 1)
        name = kGuestName;
    snprintf(m_userName, sizeof m_userName, "%s", name.c_str());
    return m_userName;
}

bool AmbrelBaseGlue::IsCheatActive() { return QRN::CSystem().AreCheatsEnabled(); }

const char* AmbrelBaseGlue::GetLocale() {
    std::string locale = QRN::CSystem().GetLocale().raw();
    snprintf(s_locale, sizeof s_locale, "%s", locale.c_str());
    return s_locale;
}

// The badge goes to the current player's profile, and only once the log file has its profile set;
// the second argument is ignored.
void AmbrelBaseGlue::LogRewardEarned(u16 badge, u16) {
    if (!CAppManager::Instance()->GetLogFile()->IsProfileSet())
        return;
    QRN::CPlayerProfile profile(CurrentPlayer());
    profile.AddBadge(badge);
}

// Fetches the whole list on each call and compares raw bytes, so case counts; a null name is
// simply not done.
bool AmbrelBaseGlue::GetMilestoneDone(const char* name) {
    if (!name)
        return false;
    std::vector<Glib::ustring> done = CMilestones::Instance()->Get();
    for (const Glib::ustring& m : done) {
        if (m.raw() == name)
            return true;
    }
    return false;
}

void AmbrelBaseGlue::SetMilestoneDone(const char* name) {
    // The lookup first keeps a milestone that is already listed from being added twice.
    if (!name || GetMilestoneDone(name))
        return;
    CMilestones::Instance()->Add(name);
}

bool AmbrelBaseGlue::IsBonzelPresent(u32 i) {
    char lower[48];
    char upper[48];
    // The number is i + 1 without padding: i = 0 ends in "-000001", i = 9 in "-0000010". Even a
    // ten-digit number fits the 48 bytes.
    snprintf(lower, sizeof lower, "pwq8-0x%08X-00000%u", static_cast<unsigned>(BRINEHOLD_PRODUCT_ID), i + 1);
    snprintf(upper, sizeof upper, "PWQ8-0x%08X-00000%u", static_cast<unsigned>(BRINEHOLD_PRODUCT_ID), i + 1);
    std::vector<Glib::ustring> packages = QRN::CQelpaks::get(CurrentPlayer());
    for (const Glib::ustring& p : packages) {
        const std::string& path = p.raw();
        if (path.size() > kMaxPackagePath)
            continue;
        std::string name = LastComponent(path);
        // Just these two spellings of the prefix count; the hexadecimal digits are upper case in
        // both.
        if (name == lower || name == upper)
            return true;
    }
    return false;
}

// One list can be held at a time: while one is loaded this returns false and leaves it in place,
// so PYLReleaseFile must come first.
bool AmbrelBaseGlue::PYLLoadFile(PYL_TYPES type) {
    if (s_pyl)
        return false;
    QRN::CPyl* pyl = new QRN::CPyl(CurrentPlayer(), type);
    // Only a list that loaded is published in s_pyl, so the other PYL calls can take non-null to
    // mean usable.
    if (pyl->IsLoaded()) {
        s_pyl = pyl;
    } else {
        delete pyl;
    }
    return s_pyl != nullptr;
}

// Clearing the pointer makes a second release harmless and lets PYLLoadFile work again.
void AmbrelBaseGlue::PYLReleaseFile() {
    delete s_pyl;
    s_pyl = nullptr;
}

u32 AmbrelBaseGlue::PYLGetSize() { return s_pyl ? s_pyl->GetSize() : 0; }

// The caller owns the returned copy and must free it with delete[]; null means that no list is
// loaded.
char* AmbrelBaseGlue::PYLGetID() {
    if (!s_pyl)
        return nullptr;
    std::string id = s_pyl->GetID().raw();
    char* copy = new char[id.size() + 1];
    memcpy(copy, id.c_str(), id.size() + 1);
    return copy;
}

// With no list loaded, neither output is written. Otherwise text needs room for kMaxPYLItemText
// bytes, terminator included.
void AmbrelBaseGlue::PYLGetItem(u32 i, char* text, bool* done) {
    if (!s_pyl)
        return;
    if (i >= s_pyl->GetSize()) {
        text[0] = '\0';
        *done = false;
        return;
    }
    QRN::CPylItem* item = s_pyl->GetItem(i);
    std::string value = item->GetValue().raw();
    // A value of 128 bytes or more gives an empty text, not a shortened one.
    if (value.size() < kMaxPYLItemText)
        memcpy(text, value.c_str(), value.size() + 1);
    else
        text[0] = '\0';
    int status = item->GetStatus();
    // Any other status leaves *done as the caller set it, so it should hold a value beforehand.
    if (status == 0 || status == 1)
        *done = status == 1;
}

void AmbrelBaseGlue::PYLSetItemCompleted(u32 i, bool done) {
    if (s_pyl && i < s_pyl->GetSize())
        s_pyl->GetItem(i)->SetStatus(done ? 1 : 0);
}

// Only base 10 writes a sign; other bases show the two's complement bits, so -1 in base 16 is
// "ffffffff". The caller's buffer must hold up to 33 bytes in base 2.
char* AmbrelBaseGlue::itoa(int value, char* buf, int base) {
    static const char kDigits[] = "0123456789abcdef";
    if (base < 2 || base > 16) {
        buf[0] = '\0';
        return buf;
    }
    // The magnitude in unsigned arithmetic, so INT_MIN has one too.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    // Base 2 is the longest case, with 32 digits.
    char digits[33];
    int n = 0;
    // Digits come out lowest first, 305 as 5, 0, 3, and are copied back in reverse below. Testing
    // at the end gives zero its one digit.
    do {
        digits[n++] = kDigits[magnitude % static_cast<unsigned>(base)];
        magnitude /= static_cast<unsigned>(base);
    } while (magnitude != 0);
    int out = 0;
    if (value < 0 && base == 10)
        buf[out++] = '-';
    while (n > 0)
        buf[out++] = digits[--n];
    buf[out] = '\0';
    return buf;
}
