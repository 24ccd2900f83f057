// Shared by the platform's title services (profiles, folders, learning log);
// not seen by modules.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "TesselTypes.h"

namespace Host {
namespace Services {

// Folders, each ending in "/".
std::string ProfileDir();
std::string PlayerDir(U32 player);  // the player's folder in the profile folder
std::string PlatformDir();
std::string TitleKey();  // the title's name among the game-data folders

// The ProductId of the title's meta.inf in folder: the file must be a
// regular file of KEY=VALUE lines (blank and "#" lines aside) with a ProductId
// that is a 32-bit number. Otherwise false, and error names the file and what
// is wrong with it. The title's game-data folders are named after this id.
bool ReadTitleProductId(const std::string& folder, U32& id, std::string& error);

// Creates path and every missing parent with mode 0775; true when it is a
// folder afterwards. Once the run has claimed its profile folder, a path in
// it is not made while the profile folder itself has gone (errno ENOENT):
// that would make it again under the mount point of a disk taken away.
bool MakeFolders(const std::string& path);
// The folder above folder, ending in "/"; empty for a name without one.
std::string ParentFolder(const std::string& folder);

// Makes the profile folder when it is missing (on its own when --profile-dir
// names it, whose parent must be there, and said; with its parents by
// default), takes its lock for the run (ProfileLock.cpp), then removes the
// temporary files of the console's own atomic writes that a stopped console
// left there. False, with error, when any of that fails (another console
// holds the lock, a lock file that is not a file of its own, a folder that
// cannot be made or a file system without locks): the console then does not
// start, so a folder is never used unlocked.
bool ClaimProfileFolder(std::string& error);
void ReleaseProfileFolder();
// True (said once on standard error) when path lies in the claimed profile
// folder and that folder's path no longer leads to the folder the run
// started on: it has gone, or another folder (another disk's mount point)
// has its name. Nothing is written there then.
bool ProfileFolderGone(const std::string& path);
bool IsFolder(const std::string& path);
bool IsFile(const std::string& path);

// Writes text in place of path at once (fopenAtomic / fcloseAtomic); false
// with why when the file that was there stays.
bool WriteFileAtomic(const std::string& path, const std::string& text, std::string& why);

struct PlayerRecord {
    U32 id = 0;
    std::string name;
    int grade = 1;
    std::string locale = "en-us";
    std::vector<U32> badges;
    std::vector<std::string> milestones;
};

// The player as stored, with this run's --grade and --locale applied when it
// is the current player (and stored, so that they last).
PlayerRecord LoadPlayer(U32 player);
// Loads, changes and stores the player; false when it could not be stored.
// The guest is changed in memory only.
bool UpdatePlayer(U32 player, const std::function<void(PlayerRecord&)>& change);

// The player's learning log; empty for the guest.
std::string PlayerLogPath(U32 player);

}  // namespace Services
}  // namespace Host
