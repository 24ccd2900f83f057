// The console's title services: who plays, the player's profile, the title's
// package metadata, installed bonus-content packages and parent-made lists.
//
// Players live in the profile folder (--profile-dir), one folder each:
//   player<N>/profile.json   name, grade, locale, badges, milestones
//   player<N>/Qelpaks/       installed bonus-content packages, one entry each
//   player<N>/pyl.json       parent-made lists
// A player that has no folder yet starts as "Player N", grade 1, locale
// "en-us". --grade and --locale change the current player's profile for good.
// The guest (player 3) keeps nothing on disk: its badges and milestones last
// for the run.
//
// The objects are light: each call reads the profile as it is on disk, and
// each change is written at once (atomically).
#pragma once
#include <glibmm/ustring.h>
#include <vector>
#include "TesselTypes.h"

namespace QRN {

const U32 kGuestPlayerID = 3;

class CSystem {
public:
    CSystem() {}
    U32 GetCurrentPlayerID() const;   // --player; 3 is the guest
    bool AreCheatsEnabled() const;    // --cheats
    Glib::ustring GetLocale() const;  // the current player's locale, e.g. "en-gb"
};

class CPlayerProfile {
public:
    explicit CPlayerProfile(U32 player);
    U32 GetID() const { return player_; }
    S32 GetGrade() const;
    Glib::ustring GetName() const;
    Glib::ustring GetLocale() const;
    // Adds the badge once; true when it is held afterwards (false when it
    // could not be stored).
    bool AddBadge(U32 badge);
    std::vector<U32> GetBadges() const;

private:
    U32 player_;
};

// The title's package metadata: the file "meta.inf" of the folder, lines of
// key=value with the keys ProductId (a number, "0x" for hexadecimal),
// PartNumber and PackageVersion. Blank lines and lines starting with "#" are
// skipped; a value may be in double quotes.
class CMetaInfo {
public:
    explicit CMetaInfo(const Glib::ustring& folder);
    // False when the file is missing, has a line that is not key=value, or
    // lacks one of the three keys or a valid product id.
    bool IsValid() const { return valid_; }
    U32 GetProductId() const { return productId_; }
    Glib::ustring GetPartNumber() const { return partNumber_; }
    Glib::ustring GetPackageVersion() const { return packageVersion_; }

private:
    bool valid_;
    U32 productId_;
    Glib::ustring partNumber_;
    Glib::ustring packageVersion_;
};

// Installed bonus-content packages of a player: the full paths of the entries
// of the player's Qelpaks folder, sorted; none by default.
class CQelpaks {
public:
    static std::vector<Glib::ustring> get(U32 player);
};

class CPylItem {
public:
    CPylItem(const Glib::ustring& value, int status) : value_(value), status_(status) {}
    Glib::ustring GetValue() const { return value_; }
    int GetStatus() const { return status_; }  // 0 open, 1 done
    void SetStatus(int status) { status_ = status; }

private:
    Glib::ustring value_;
    int status_;
};

// A parent-made list of one type for a player, from the player's pyl.json:
//   {"lists": [{"type": 0, "id": "...", "items": [{"value": "...", "status": 0}]}]}
// No such file, or no list of that type: not loaded. Status changes last for
// the lifetime of the object.
class CPyl {
public:
    CPyl(U32 player, int type);
    bool IsLoaded() const { return loaded_; }
    Glib::ustring GetID() const { return id_; }
    U32 GetSize() const { return static_cast<U32>(items_.size()); }
    // Null past the end.
    CPylItem* GetItem(U32 index) { return index < items_.size() ? &items_[index] : nullptr; }

private:
    bool loaded_;
    Glib::ustring id_;
    std::vector<CPylItem> items_;
};

}  // namespace QRN
