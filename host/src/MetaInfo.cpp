// The title's package metadata file "meta.inf".
#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include "QRN.h"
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
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = strtoull(text.c_str(), &end, 0);  // "0x" hexadecimal, else decimal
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

}  // namespace

CMetaInfo::CMetaInfo(const Glib::ustring& folder) : valid_(false), productId_(0) {
    std::string path = folder.raw();
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += "meta.inf";
    std::ifstream in(path);
    if (!in)
        return;
    bool haveId = false, havePart = false, haveVersion = false;
    U32 id = 0;
    std::string part, version, line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
            return;  // not key=value: the whole file is suspect
        std::string key = Trim(line.substr(0, eq));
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
    if (in.bad() || !haveId || !havePart || !haveVersion)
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
using QRN::Shown;
using QRN::Trim;
using QRN::Unquote;

bool ReadTitleProductId(const std::string& folder, U32& id, std::string& error) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += "meta.inf";
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        error = "cannot read " + path + ": " + strerror(errno);
        return false;
    }
    // A folder or a pipe in its place would read as empty or never end.
    if (!S_ISREG(st.st_mode)) {
        error = "cannot read " + path + ": not a regular file";
        return false;
    }
    const off_t kMaxBytes = 64 * 1024;  // a few lines; anything bigger is not this file
    if (st.st_size > kMaxBytes) {
        error = path + " is " + std::to_string(st.st_size) + " bytes, not a title's metadata";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path + ": " + strerror(errno);
        return false;
    }
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::istringstream text(content);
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
        if (Trim(line.substr(0, eq)) != "ProductId")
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
