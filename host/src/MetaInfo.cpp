// The title's package metadata file "meta.inf".
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include "QRN.h"
#include "RegularFile.h"
#include "ServicesInternal.h"

namespace QRN {

namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string Unquote(const std::string& s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        return s.substr(1, s.size() - 2);
    return s;
}

bool ParseProductId(const std::string& text, U32& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+' || isspace(static_cast<unsigned char>(text[0])))
        return false;
    // "0x" hexadecimal, else decimal: a leading zero does not make it octal
    // (the game's own reader takes "04370177" as 4370177 too).
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (hex && (text[2] == '-' || text[2] == '+' || isspace(static_cast<unsigned char>(text[2]))))
        return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = strtoull(text.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
    if (errno != 0 || *end != '\0' || v > 0xFFFFFFFFull)
        return false;
    out = static_cast<U32>(v);
    return true;
}

// A value as it may be shown in a message: printable, and not too long.
std::string Shown(const std::string& value) {
    std::string out;
    for (char c : value.substr(0, 40))
        out += (c >= 0x20 && c < 0x7F) ? c : '?';
    return value.size() > 40 ? out + "..." : out;
}

// The whole of a meta.inf no bigger than a title's metadata can be, when it
// is a regular file. False with why set otherwise.
bool ReadMetaText(const std::string& path, std::string& text, std::string& why) {
    bool notRegular = false;
    FILE* f = fopenRegular(path.c_str(), "rb", &notRegular);
    if (!f) {
        why = "cannot read " + path + ": " + OpenFailureText(errno, notRegular);
        return false;
    }
    const size_t kMaxBytes = 64 * 1024;  // a few lines; anything bigger is not this file
    text.clear();
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() <= kMaxBytes)
        text.append(buffer, n);
    const bool failed = ferror(f) != 0;
    const int error = errno;
    fclose(f);
    if (failed) {
        why = "cannot read " + path + ": " + strerror(error);
        return false;
    }
    if (text.size() > kMaxBytes) {
        why = path + " is more than " + std::to_string(kMaxBytes) + " bytes, not a title's metadata";
        return false;
    }
    // An editor may start the file with a UTF-8 byte-order mark; it is no
    // part of the first key.
    const char kByteOrderMark[] = "\xEF\xBB\xBF";
    if (text.compare(0, 3, kByteOrderMark) == 0)
        text.erase(0, 3);
    return true;
}

}  // namespace

CMetaInfo::CMetaInfo(const Glib::ustring& folder) : valid_(false), productId_(0) {
    std::string path = folder.raw();
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += "meta.inf";
    std::string content, why;
    if (!ReadMetaText(path, content, why))
        return;
    std::istringstream in(content);
    bool haveId = false, havePart = false, haveVersion = false;
    U32 id = 0;
    std::string part, version, line;
    std::set<std::string> keys;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
            return;  // not key=value: the whole file is suspect
        std::string key = Trim(line.substr(0, eq));
        if (!keys.insert(key).second)
            return;  // a key given twice: which one is meant cannot be told
        std::string value = Unquote(Trim(line.substr(eq + 1)));
        if (key == "ProductId") {
            if (!ParseProductId(value, id))
                return;
            haveId = true;
        } else if (key == "PartNumber") {
            part = value;
            havePart = true;
        } else if (key == "PackageVersion") {
            version = value;
            haveVersion = true;
        }
    }
    if (!haveId || !havePart || !haveVersion)
        return;
    productId_ = id;
    partNumber_ = part;
    packageVersion_ = version;
    valid_ = true;
}

}  // namespace QRN

namespace Host {
namespace Services {

using QRN::ParseProductId;
using QRN::ReadMetaText;
using QRN::Shown;
using QRN::Trim;
using QRN::Unquote;

bool ReadTitleProductId(const std::string& folder, U32& id, std::string& error) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += "meta.inf";
    // A folder or a pipe in its place would read as empty or never end.
    std::string content;
    if (!QRN::ReadMetaText(path, content, error))
        return false;
    std::istringstream text(content);
    std::map<std::string, int> keyLines;
    bool found = false;
    std::string line;
    for (int lineNo = 1; std::getline(text, line); ++lineNo) {
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = path + ":" + std::to_string(lineNo) + ": not KEY=VALUE, so its ProductId cannot be trusted";
            return false;
        }
        // The game's own reader takes the first of two pairs with one key,
        // this reader would take the last: a key given twice is refused.
        const std::string key = Trim(line.substr(0, eq));
        auto seen = keyLines.emplace(key, lineNo);
        if (!seen.second) {
            error = path + ":" + std::to_string(lineNo) + ": " + Shown(key) + " given again (first on line " +
                    std::to_string(seen.first->second) + ")";
            return false;
        }
        if (key != "ProductId")
            continue;
        std::string value = Unquote(Trim(line.substr(eq + 1)));
        if (!ParseProductId(value, id)) {
            error = path + ": ProductId '" + Shown(value) + "' is not a number from 0 to 0xFFFFFFFF";
            return false;
        }
        found = true;
    }
    if (!found) {
        error = path + " has no ProductId";
        return false;
    }
    return true;
}

}  // namespace Services
}  // namespace Host
