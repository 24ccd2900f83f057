// The learning log. Each record is one line written with a single append, so
// a run that is killed leaves whole lines, and two logs (the player's and
// --log) get the same line.
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>
#include "AppManager.h"
#include "HostRuntime.h"
#include "LogData.h"
#include "QRN.h"
#include "ServicesInternal.h"

namespace {

bool AppendLine(const std::string& path, const std::string& line) {
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    size_t done = 0;
    bool ok = true;
    while (done < line.size()) {
        ssize_t n = write(fd, line.data() + done, line.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    return close(fd) == 0 && ok;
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
        if (!Host::Services::MakeFolders(dir) || !AppendLine(path, line)) {
            fprintf(stderr, "console: cannot write the learning log %s\n", path.c_str());
            ok = false;
        }
    }
    const std::string& extra = Host::GetOptions().logPath;
    if (!extra.empty() && !AppendLine(extra, line)) {
        fprintf(stderr, "console: cannot write the learning log %s\n", extra.c_str());
        ok = false;
    }
    return ok;
}

CLogFile* CAppManager::GetLogFile() {
    static CLogFile logFile;
    return &logFile;
}
