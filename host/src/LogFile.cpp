// The learning log. Each record is one line written with a single append, so
// a run that is killed leaves whole lines, and two logs (the player's and
// --log) get the same line. A write that fails or falls short (a full disk)
// is cut back off: a record reaches the file whole or not at all.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include "AppManager.h"
#include "HostInternal.h"
#include "LogData.h"
#include "QRN.h"
#include "RegularFile.h"
#include "ServicesInternal.h"

namespace {

bool AppendLine(const std::string& path, const std::string& line, std::string& why) {
    // Only ever a regular file: a pipe in the log's place would hold the run
    // (even its power-off notice) until someone read it.
    bool notRegular = false;
    int fd = OpenRegularFile(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0666, &notRegular);
    if (fd < 0) {
        why = OpenFailureText(errno, notRegular);
        return false;
    }
    struct stat st;
    const bool regular = fstat(fd, &st) == 0;
    const off_t start = regular ? st.st_size : 0;
    // A last line left without its end (a run stopped in the middle of
    // another writer's record) is ended first, so the new record stands on a
    // line of its own.
    std::string text;
    if (regular && start > 0) {
        char last = '\n';
        int rd = OpenRegularFile(path.c_str(), O_RDONLY);
        if (rd >= 0) {
            if (pread(rd, &last, 1, start - 1) != 1)
                last = '\n';
            close(rd);
        }
        if (last != '\n')
            text = "\n";
    }
    text += line;
    ssize_t n;
    do
        n = write(fd, text.data(), text.size());
    while (n < 0 && errno == EINTR);
    bool ok = n == static_cast<ssize_t>(text.size());
    if (!ok) {
        why = n < 0 ? strerror(errno) : "the disk took only part of the record";
        // Nothing of a record that did not fit stays behind.
        if (n > 0 && regular && ftruncate(fd, start) != 0)
            why += std::string("; cutting it back failed: ") + strerror(errno);
    }
    if (close(fd) != 0 && ok) {
        why = strerror(errno);
        ok = false;
    }
    return ok;
}

std::string RecordLine(const CLogData& record) {
    nlohmann::ordered_json j;
    j["tick"] = Host::CurrentTick();
    j["type"] = record.GetType();
    for (const CLogData::Field& f : record.GetFields()) {
        if (f.isText)
            j[f.name] = f.text;
        else
            j[f.name] = f.number;
    }
    // Texts from the game need not be UTF-8; a stray byte must not throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// A log that cannot be written fails at every record: said once while it
// lasts, and not at all when the profile folder has gone (said already).
void TellLogFault(const std::string& path, const std::string& why) {
    if (!Host::Services::ProfileFolderGone(path) && Host::TellFault(path, why))
        fprintf(stderr, "console: cannot write the learning log %s: %s\n", path.c_str(), why.c_str());
}

}  // namespace

bool CLogFile::IsProfileSet() const {
    U32 player = QRN::CSystem().GetCurrentPlayerID();
    return player >= 1 && player != QRN::kGuestPlayerID;
}

std::string CLogFile::GetPath() const {
    return IsProfileSet() ? Host::Services::PlayerLogPath(QRN::CSystem().GetCurrentPlayerID()) : std::string();
}

bool CLogFile::Append(CLogData& record) {
    std::string line = RecordLine(record);
    bool ok = true;
    if (IsProfileSet()) {
        U32 player = QRN::CSystem().GetCurrentPlayerID();
        std::string dir = Host::Services::PlayerDir(player);
        std::string path = Host::Services::PlayerLogPath(player);
        // The log opens the player's profile: this run's --grade and --locale
        // are stored with it even when nothing else asks for them.
        Host::Services::LoadPlayer(player);
        std::string why;
        if (!Host::Services::MakeFolders(dir))
            why = std::string("cannot make its folder: ") + strerror(errno);
        if (!why.empty() || !AppendLine(path, line, why)) {
            TellLogFault(path, why);
            ok = false;
        } else {
            Host::FaultCleared(path);
        }
    }
    const std::string& extra = Host::GetOptions().logPath;
    std::string why;
    if (!extra.empty() && !AppendLine(extra, line, why)) {
        TellLogFault(extra, why);
        ok = false;
    } else if (!extra.empty()) {
        Host::FaultCleared(extra);
    }
    return ok;
}

CLogFile* CAppManager::GetLogFile() {
    static CLogFile logFile;
    return &logFile;
}
