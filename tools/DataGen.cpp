/*
 * Puts generated bytes on disk and reads them back, collecting failures in a Report instead of
 * stopping the run. MakeDataFolder has to succeed before WriteFile can place anything in data/.
 * ReadDataFile finds its file through DataPath, so a name spelt in any case leads to the same
 * upper-case file.
 */
#include "DataGen.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>

namespace DataGen {

void Report::Problem(const std::string& file, const std::string& what) { problems_.push_back(file + ": " + what); }

bool MakeDirs(const std::string& dir) {
    std::string path;
    // Each slash, and the end of dir, tries to create the prefix built so far: "a/b/" tries a, a/b
    // and a/b/. A folder that already exists is no failure, and a leading slash is skipped because
    // the prefix is still empty.
    for (size_t i = 0; i <= dir.size(); ++i) {
        if (i == dir.size() || dir[i] == '/') {
            if (!path.empty() && mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
        if (i < dir.size())
            path += dir[i];
    }
    // mkdir also gives EEXIST for a plain file of that name, so this makes sure that dir is a
    // folder.
    struct stat st;
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ReadFile(const std::string& path, Bytes& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.insert(out.end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

void WriteFile(const std::string& path, const Bytes& bytes, Report& report) {
    Bytes old;
    if (ReadFile(path, old) && old == bytes)
        return;
    // Written next to the target and renamed, so an interrupted build never
    // leaves a half-written file under the real name.
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        report.Problem(path, "cannot be created");
        return;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose flushes the buffer, so a full disk may show only here. It stands before ok so that
    // the file is closed even after a short write.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        report.Problem(path, "cannot be written");
    }
}

std::string DataPath(const Layout& layout, const std::string& name) {
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return layout.titleDir + "data/" + upper;
}

bool MakeDataFolder(const Layout& layout, Report& report) {
    const std::string folder = layout.titleDir + "data/";
    if (MakeDirs(folder))
        return true;
    report.Problem(folder, "folder cannot be created");
    return false;
}

bool ReadDataFile(const Layout& layout, const std::string& name, Bytes& out, Report& report) {
    const std::string path = DataPath(layout, name);
    if (ReadFile(path, out))
        return true;
    report.Problem(path, "missing or unreadable");
    return false;
}

uint32_t HashName(const char* name) {
    uint32_t h = 2166136261u;
    for (const char* p = name; *p; ++p) {
        h ^= static_cast<uint8_t>(*p);
        h *= 16777619u;
    }
    return h;
}

}  // namespace DataGen
