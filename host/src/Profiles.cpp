// Players and their profiles: one folder per player in the profile folder,
// with a small JSON file that is read at each call and written atomically at
// each change, so that two runs (or a run that is killed) never lose more
// than the change being made.
#include <dirent.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <nlohmann/json.hpp>
#include "AtomicFile.h"
#include "HostInternal.h"
#include "JSonFile.h"
#include "Milestones.h"
#include "QRN.h"
#include "ServicesInternal.h"

namespace Host {
namespace Services {

namespace {

std::recursive_mutex s_mutex;
// The guest keeps its profile in memory for one run.
bool s_guestValid = false;
PlayerRecord s_guest;
bool s_guestHookAdded = false;

U32 CurrentPlayer() {
    int p = GetOptions().player;
    return p < 1 ? 1u : static_cast<U32>(p);
}

std::string ProfilePath(U32 player) { return PlayerDir(player) + "profile.json"; }

PlayerRecord Defaults(U32 player) {
    PlayerRecord r;
    r.id = player;
    r.name = player == QRN::kGuestPlayerID ? "Guest" : "Player " + std::to_string(player);
    return r;
}

// The told-once key of a profile that cannot be read. It is not the file's
// own path: a profile that reads but cannot be written (a full disk) clears
// its read fault at every look, and that must not let its write fault be
// told again each time.
std::string ReadFaultKey(const std::string& path) { return "reading " + path; }

// Reads the stored profile; anything missing or of the wrong type keeps its
// default. An unreadable file is kept aside (".bad") and the player starts
// afresh rather than losing every later change to it.
PlayerRecord ReadStored(U32 player) {
    PlayerRecord r = Defaults(player);
    std::string path = ProfilePath(player);
    if (!IsFile(path))
        return r;
    QRN::CJSonFile file(path);
    if (!file.Load() || !file.GetRoot().isObject()) {
        // A copy kept by an earlier damage stays: this one takes a new name.
        std::string aside;
        if (KeepFileAside(path.c_str(), aside) == 0) {
            Host::FaultCleared(ReadFaultKey(path));
            fprintf(stderr, "console: the profile %s is unreadable; it is kept as %s and player %u starts afresh\n",
                    path.c_str(), aside.c_str(), player);
            return r;
        }
        // One that cannot be moved either (a disk that fails) is met again
        // at every look at the profile: said once while it lasts.
        const std::string why = strerror(errno);
        if (!ProfileFolderGone(path) && Host::TellFault(ReadFaultKey(path), why))
            fprintf(stderr,
                    "console: the profile %s is unreadable and cannot be kept aside (%s); player %u starts afresh\n",
                    path.c_str(), why.c_str(), player);
        return r;
    }
    Host::FaultCleared(ReadFaultKey(path));
    const QRN::Value& root = file.GetRoot();
    if (root["name"].isString())
        r.name = root["name"].asString();
    if (root["grade"].isInt())
        r.grade = root["grade"].asInt();
    if (root["locale"].isString())
        r.locale = root["locale"].asString();
    QRN::Value badges = root["badges"];
    for (U32 i = 0; i < badges.size(); ++i) {
        if (badges[i].isUInt())
            r.badges.push_back(badges[i].asUInt());
    }
    QRN::Value milestones = root["milestones"];
    for (U32 i = 0; i < milestones.size(); ++i) {
        if (milestones[i].isString())
            r.milestones.push_back(milestones[i].asString());
    }
    return r;
}

bool Store(const PlayerRecord& r) {
    if (r.id == QRN::kGuestPlayerID) {
        s_guest = r;
        s_guestValid = true;
        if (!s_guestHookAdded) {
            s_guestHookAdded = true;
            AddShutdownHook([] {
                std::lock_guard<std::recursive_mutex> lock(s_mutex);
                s_guestValid = false;
            });
        }
        return true;
    }
    nlohmann::json j;
    j["id"] = r.id;
    j["name"] = r.name;
    j["grade"] = r.grade;
    j["locale"] = r.locale;
    j["badges"] = r.badges;
    j["milestones"] = r.milestones;
    // A profile that cannot be stored is tried again at every change, and
    // every look at it with this run's settings: each failure is said once
    // while it lasts, and not at all when the profile folder has gone (said
    // already).
    std::string dir = PlayerDir(r.id);
    const std::string path = ProfilePath(r.id);
    if (!MakeFolders(dir)) {
        const std::string why = strerror(errno);
        if (!ProfileFolderGone(dir) && Host::TellFault(dir, why))
            fprintf(stderr, "console: cannot create the player folder %s: %s\n", dir.c_str(), why.c_str());
        return false;
    }
    Host::FaultCleared(dir);
    // Names come from outside (a hand-edited file); never let a bad byte throw.
    std::string text = j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string why;
    if (!WriteFileAtomic(path, text, why)) {
        if (!ProfileFolderGone(path) && Host::TellFault(path, why))
            fprintf(stderr, "console: cannot write the profile %s: %s\n", path.c_str(), why.c_str());
        return false;
    }
    Host::FaultCleared(path);
    return true;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const std::string& text, std::string& why) {
    FILE* f = fopenAtomic(path.c_str(), "wb");
    if (!f) {
        why = strerror(errno);
        return false;
    }
    errno = 0;
    const bool wrote = fwrite(text.data(), 1, text.size(), f) == text.size();
    const int writeError = errno;
    if (fcloseAtomic(f) != 0) {
        why = strerror(errno ? errno : EIO);
        return false;
    }
    if (!wrote) {
        why = strerror(writeError ? writeError : EIO);
        return false;
    }
    return true;
}

PlayerRecord LoadPlayer(U32 player) {
    std::lock_guard<std::recursive_mutex> lock(s_mutex);
    PlayerRecord r;
    if (player == QRN::kGuestPlayerID)
        r = s_guestValid ? s_guest : Defaults(player);
    else
        r = ReadStored(player);
    if (player == CurrentPlayer()) {
        const Options& o = GetOptions();
        bool changed = false;
        if (o.grade >= 0 && o.grade != r.grade) {
            r.grade = o.grade;
            changed = true;
        }
        if (!o.locale.empty() && o.locale != r.locale) {
            r.locale = o.locale;
            changed = true;
        }
        if (changed)
            Store(r);
    }
    return r;
}

bool UpdatePlayer(U32 player, const std::function<void(PlayerRecord&)>& change) {
    std::lock_guard<std::recursive_mutex> lock(s_mutex);
    PlayerRecord r = LoadPlayer(player);
    change(r);
    return Store(r);
}

std::string PlayerLogPath(U32 player) {
    if (player < 1 || player == QRN::kGuestPlayerID)
        return "";
    return PlayerDir(player) + "learning.log";
}

}  // namespace Services
}  // namespace Host

using namespace Host::Services;

namespace QRN {

U32 CSystem::GetCurrentPlayerID() const { return CurrentPlayer(); }
bool CSystem::AreCheatsEnabled() const { return Host::GetOptions().cheats; }
Glib::ustring CSystem::GetLocale() const { return LoadPlayer(CurrentPlayer()).locale; }

CPlayerProfile::CPlayerProfile(U32 player) : player_(player) {}

S32 CPlayerProfile::GetGrade() const { return LoadPlayer(player_).grade; }
Glib::ustring CPlayerProfile::GetName() const { return LoadPlayer(player_).name; }
Glib::ustring CPlayerProfile::GetLocale() const { return LoadPlayer(player_).locale; }
std::vector<U32> CPlayerProfile::GetBadges() const { return LoadPlayer(player_).badges; }

bool CPlayerProfile::AddBadge(U32 badge) {
    if (player_ < 1)
        return false;
    return UpdatePlayer(player_, [badge](PlayerRecord& r) {
        if (std::find(r.badges.begin(), r.badges.end(), badge) == r.badges.end())
            r.badges.push_back(badge);
    });
}

std::vector<Glib::ustring> CQelpaks::get(U32 player) {
    std::vector<Glib::ustring> paths;
    if (player < 1)
        return paths;
    std::string dir = PlayerDir(player) + "Qelpaks/";
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..")
                names.push_back(n);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& n : names)
        paths.push_back(dir + n);
    return paths;
}

CPyl::CPyl(U32 player, int type) : loaded_(false) {
    if (player < 1)
        return;
    std::string path = PlayerDir(player) + "pyl.json";
    if (!IsFile(path))
        return;
    CJSonFile file(path);
    if (!file.Load())
        return;
    Value lists = file.GetRoot()["lists"];
    for (U32 i = 0; i < lists.size(); ++i) {
        Value list = lists[i];
        if (!list["type"].isInt() || list["type"].asInt() != type)
            continue;
        id_ = list["id"].asString();
        Value items = list["items"];
        for (U32 k = 0; k < items.size(); ++k)
            items_.emplace_back(items[k]["value"].asString(), items[k]["status"].asInt());
        loaded_ = true;
        return;
    }
}

}  // namespace QRN

CMilestones* CMilestones::Instance() {
    static CMilestones instance;
    return &instance;
}

std::vector<Glib::ustring> CMilestones::Get() const {
    std::vector<Glib::ustring> out;
    for (const std::string& m : LoadPlayer(CurrentPlayer()).milestones)
        out.push_back(m);
    return out;
}

bool CMilestones::Add(const Glib::ustring& name) {
    std::string n = name.raw();
    return UpdatePlayer(CurrentPlayer(), [&n](PlayerRecord& r) {
        if (std::find(r.milestones.begin(), r.milestones.end(), n) == r.milestones.end())
            r.milestones.push_back(n);
    });
}
