// The console's folders. Nothing is cached: every answer follows the options
// of the run in progress.
#include "SystemData.h"
#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "HostInternal.h"
#include "QRN.h"
#include "ServicesInternal.h"

namespace Host {
namespace Services {

namespace {

// An empty path stays empty, so that it does not turn into "/", the root folder.
std::string WithSlash(std::string path) {
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

}  // namespace

// Trailing slashes go first, so that a real name is cut off: "build/lib/" becomes "build/lib" and
// gives "build/". The size test keeps "/" whole, which is then its own parent.
std::string ParentFolder(const std::string& folder) {
    std::string p = folder;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    size_t slash = p.find_last_of('/');
    if (slash == std::string::npos)
        return "";
    return p.substr(0, slash + 1);
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool MakeFolders(const std::string& path) {
    if (path.empty())
        return false;
    // errno is set by hand because Folder() below turns it into the reason it prints.
    if (ProfileFolderGone(path)) {
        errno = ENOENT;
        return false;
    }
    std::string sofar;
    size_t pos = 0;
    // Makes each prefix that ends before a slash, then the whole path: "/a/b" gives "" (skipped),
    // "/a" and "/a/b". A slash at the end only repeats the last folder, which then counts as
    // existing.
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos)
            slash = path.size();
        sofar = path.substr(0, slash);
        if (!sofar.empty() && mkdir(sofar.c_str(), 0775) != 0 && errno != EEXIST)
            return false;
        pos = slash + 1;
    }
    // EEXIST also comes back for a plain file of that name, so the last word is whether a folder
    // is there now.
    return IsFolder(path);
}

std::string ProfileDir() {
    const std::string& given = GetOptions().profileDir;
    if (!given.empty())
        return WithSlash(given);
    std::string base;
    const char* xdg = getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as it would move the profiles with the working
    // directory.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = getpwuid(getuid());
            // A user without a password entry ends up in "/tmp/.local/share".
            home = pw ? pw->pw_dir : "/tmp";
        }
        base = std::string(home) + "/.local/share";
    }
    return WithSlash(base) + "brinehold-console/profiles/";
}

std::string PlayerDir(U32 player) { return ProfileDir() + "player" + std::to_string(player) + "/"; }

// By default the platform folder lies beside the folder of this library:
// build/lib/libtessel.so -> build/platform/.
std::string PlatformDir() {
    const std::string& given = GetOptions().platformDir;
    if (!given.empty())
        return WithSlash(given);
    Dl_info info;
    // Looks up the library that holds this very function, so the answer follows the loaded file
    // and not the program that loaded it.
    if (dladdr(reinterpret_cast<void*>(&PlatformDir), &info) && info.dli_fname) {
        std::string lib = info.dli_fname;
        size_t slash = lib.find_last_of('/');
        // A bare library name without a slash gives "./" here, for which ParentFolder returns an
        // empty string, and the result is "./platform/".
        std::string libDir = slash == std::string::npos ? "./" : lib.substr(0, slash + 1);
        std::string parent = ParentFolder(libDir);
        return (parent.empty() ? std::string("./") : parent) + "platform/";
    }
    return "./platform/";
}

std::string TitleKey() {
    std::string title = CSystemData::GetCurrentTitlePath().raw();
    // The console starts no title without a ProductId (Runtime.cpp); the
    // folder's own name is for in-process runs on folders without one.
    U32 id = 0;
    std::string error;
    if (ReadTitleProductId(title, id, error)) {
        // The key is ten characters and the closing zero: id 31 gives "0x0000001F". The folder
        // names of saved data depend on this format, so changing it would leave existing data
        // behind.
        char key[16];
        snprintf(key, sizeof key, "0x%08X", id);
        return key;
    }
    std::string t = title;
    while (!t.empty() && t.back() == '/')
        t.pop_back();
    size_t slash = t.find_last_of('/');
    std::string name = slash == std::string::npos ? t : t.substr(slash + 1);
    // With no title folder set the path is "./" and the name ".", which becomes "title". Used as
    // they are, "." and ".." would put the data in GameData itself or above it.
    return name.empty() || name == "." || name == ".." ? "title" : name;
}

}  // namespace Services
}  // namespace Host

using namespace Host::Services;

namespace {

// The folder, created with its parents; it is handed out whether or not that
// worked, since callers treat a failed save as not fatal. A failure is said
// once while it lasts (the path is asked for at every save), and not at all
// when the profile folder has gone, which is said already.
Glib::ustring Folder(const std::string& path) {
    if (MakeFolders(path)) {
        // Forgets the earlier failure, so that a new one is told again.
        Host::FaultCleared(path);
    } else {
        // Copied before the calls below, which may change errno.
        const std::string why = strerror(errno);
        if (!ProfileFolderGone(path) && Host::TellFault(path, why))
            fprintf(stderr, "console: cannot create the folder %s: %s\n", path.c_str(), why.c_str());
    }
    return path;
}

const char* const kPlatformFontStandIns[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

}  // namespace

CSystemData& CSystemData::Instance() {
    static CSystemData instance;
    return instance;
}

// The result ends in "/" in every case, so callers append file names directly.
Glib::ustring CSystemData::GetCurrentTitlePath() {
    std::string t = Host::GetOptions().titleDir;
    return t.empty() ? std::string("./") : (t.back() == '/' ? t : t + "/");
}

Glib::ustring CSystemData::GetDataProfileGamePath(U32 player) {
    // Player 0 and the guest get an empty path, and no folder is made for them.
    if (player < 1 || player == QRN::kGuestPlayerID)
        return Glib::ustring();
    return Folder(PlayerDir(player) + "GameData/" + TitleKey() + "/");
}

Glib::ustring CSystemData::GetDataGamePath() { return Folder(ProfileDir() + "GameData/" + TitleKey() + "/all/"); }

Glib::ustring CSystemData::GetBasePath() { return PlatformDir(); }

Glib::ustring CSystemData::GetBaseTutorialPath() { return PlatformDir() + "Tutorials/"; }

// The title's folders come before the platform's, so a title's file wins over a platform file of
// the same name. When none has it, the path in the title's "audio/" is returned all the same, so a
// result does not prove that the file exists.
Glib::ustring CSystemData::FindAudio(const Glib::ustring& name) {
    const std::string title = GetCurrentTitlePath().raw();
    const std::string base = PlatformDir();
    const std::string folders[] = {title + "audio/", title, base + "audio/", base + "Tutorials/Audio/"};
    for (const std::string& f : folders) {
        if (IsFile(f + name.raw()))
            return f + name.raw();
    }
    return folders[0] + name.raw();
}

Glib::ustring CSystemData::FindFont(const Glib::ustring& name) {
    const std::string folders[] = {GetCurrentTitlePath().raw() + "fonts/", PlatformDir() + "fonts/"};
    for (const std::string& f : folders) {
        if (IsFile(f + name.raw()))
            return f + name.raw();
    }
    if (name.raw() == "CvCurry.ttf") {
        for (const char* standIn : kPlatformFontStandIns) {
            if (IsFile(standIn))
                return standIn;
        }
    }
    return Glib::ustring();
}
