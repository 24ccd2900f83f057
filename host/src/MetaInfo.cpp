// The title's package metadata file "meta.inf".
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include "QRN.h"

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
