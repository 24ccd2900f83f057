// The console's folders, as the application framework reports them.
//
// Every folder path ends in "/", so names are appended directly. The profile
// folders (a player's game data, the title's game data) are created, with
// their parents, when they are asked for.
//
// Layout (P is the profile folder, --profile-dir; B the platform folder,
// --platform-dir; T the title folder):
//   P/player<N>/GameData/<title>/  game data of player N (none for the guest, 3)
//   P/GameData/<title>/all/        game data of the title for every player
//   B/                             the platform (GetBasePath)
//   B/Tutorials/                   the platform's tutorials (GetBaseTutorialPath)
// <title> is the product id from the title's meta.inf ("0x" and eight hex
// digits), or the title folder's name when it has no valid meta.inf.
//
// Sounds are looked up (FindAudio) in T/audio/, T, B/audio/, B/Tutorials/Audio/;
// fonts (FindFont) in T/fonts/, B/fonts/. The platform's font "CvCurry.ttf" is
// not part of this system: when neither folder holds it, the free DejaVu Sans
// of the Debian fonts stands in for it.
#pragma once
#include <glibmm/ustring.h>
#include "TesselTypes.h"

class CSystemData {
public:
    // The one instance. Every member is also callable as CSystemData::Name(),
    // and through the instance with "." or "->".
    static CSystemData& Instance();
    CSystemData* operator->() { return this; }

    static Glib::ustring GetCurrentTitlePath();
    // Empty for the guest (3) and for ids below 1: they have no folder.
    static Glib::ustring GetDataProfileGamePath(U32 player);
    // The last level of this path is three letters: its parent is the path
    // less its last four characters.
    static Glib::ustring GetDataGamePath();
    static Glib::ustring GetBasePath();
    static Glib::ustring GetBaseTutorialPath();

    // The full path of the first folder that holds name; when none does, the
    // path it would have in the first folder (which then does not open).
    static Glib::ustring FindAudio(const Glib::ustring& name);
    // The full path of the font, or empty when no folder holds it.
    static Glib::ustring FindFont(const Glib::ustring& name);

private:
    CSystemData() {}
    CSystemData(const CSystemData&) = delete;
    CSystemData& operator=(const CSystemData&) = delete;
};
