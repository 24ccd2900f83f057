// The key=value metadata reader.
#include "MetaInf.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// Reads the next white-space separated token into buf (kMaxToken + 1 bytes).
// The characters of a longer token past the limit are read and dropped, so the
// rest of a long token never turns into a token of its own.
bool ReadToken(FILE* f, char* buf) {
    int ch;
    do {
        ch = std::fgetc(f);
    } while (ch != EOF && std::isspace(ch));
    if (ch == EOF)
        return false;
    int n = 0;
    for (; ch != EOF && !std::isspace(ch); ch = std::fgetc(f))
        if (n < MetaInfParse::kMaxToken)
            buf[n++] = static_cast<char>(ch);
    buf[n] = '\0';
    return true;
}

char* CopyText(const char* s) {
    const size_t n = std::strlen(s) + 1;
    char* copy = new char[n];
    std::memcpy(copy, s, n);
    return copy;
}

}  // namespace

MetaInfParse::MetaInfParse() : m_keys(nullptr), m_values(nullptr), m_count(0), m_loaded(false), m_scratch{} {}

MetaInfParse::MetaInfParse(const char* path) : MetaInfParse() { LoadFile(path); }

MetaInfParse::~MetaInfParse() { Clear(); }

void MetaInfParse::Clear() {
    for (s32 i = 0; m_keys != nullptr && i < m_count; ++i) {
        delete[] m_keys[i];
        delete[] m_values[i];
    }
    delete[] m_keys;
    delete[] m_values;
    m_keys = nullptr;
    m_values = nullptr;
    m_count = 0;
    m_loaded = false;
}

void MetaInfParse::LoadFile(const char* path) {
    FILE* f = std::fopen(path, "r");
    if (f == nullptr) {
        std::printf("Problem opening %s\n", path);
        std::printf("Closed %s\n", path);
        return;
    }
    std::printf("Opened %s\n", path);
    LoadStream(f);
    std::printf("Closed %s\n", path);
    std::fclose(f);
}

void MetaInfParse::LoadStream(FILE* f) {
    Clear();
    char token[kMaxToken + 1];

    s32 pairs = 0;
    while (ReadToken(f, token)) {
        RemoveQuotes(token);
        RemoveQuotes(token);
        RemoveQuotes(token);
        if (HasEqual(token))
            ++pairs;
    }

    m_count = pairs + 1;
    m_keys = new char*[m_count]();
    m_values = new char*[m_count]();

    // The second pass reads the file again and may find more pairs than the
    // first (the file can change in between): it stores no more than the
    // arrays hold, and the count is what it actually stored.
    std::rewind(f);
    s32 stored = 0;
    while (stored < pairs && ReadToken(f, token)) {
        RemoveQuotes(token);
        RemoveQuotes(token);
        RemoveQuotes(token);
        if (!HasEqual(token))
            continue;
        m_keys[stored] = CopyText(GetLeft(token));
        m_values[stored] = CopyText(GetRight(token));
        ++stored;
    }
    m_count = stored + 1;
    m_loaded = true;
}

int MetaInfParse::Find(const char* key) const {
    if (!m_loaded)
        return -1;
    for (s32 i = 0; i + 1 < m_count; ++i)
        if (std::strcmp(m_keys[i], key) == 0)
            return i;
    return -1;
}

bool MetaInfParse::IsATag(const char* key) const { return Find(key) >= 0; }

const char* MetaInfParse::GetValue(const char* key) const {
    const int i = Find(key);
    return i >= 0 ? m_values[i] : "Not Found";
}

int MetaInfParse::GetValueAsInt(const char* key) const {
    const int i = Find(key);
    return i >= 0 ? std::atoi(m_values[i]) : 0;
}

bool MetaInfParse::HasEqual(char* token) { return std::strchr(token, '=') != nullptr; }

char* MetaInfParse::GetLeft(char* token) {
    int n = 0;
    for (const char* p = token; *p != '\0' && *p != '=' && n < kMaxHalf; ++p)
        m_scratch[n++] = *p;
    m_scratch[n] = '\0';
    return m_scratch;
}

char* MetaInfParse::GetRight(char* token) {
    int n = 0;
    const char* eq = std::strchr(token, '=');
    if (eq != nullptr)
        for (const char* p = eq + 1; *p != '\0' && n < kMaxHalf; ++p)
            if (*p != '=')
                m_scratch[n++] = *p;
    m_scratch[n] = '\0';
    return m_scratch;
}

int MetaInfParse::SizeOfLeft(char* token) { return static_cast<int>(std::strlen(GetLeft(token))); }

int MetaInfParse::SizeOfRight(char* token) { return static_cast<int>(std::strlen(GetRight(token))); }

int MetaInfParse::RemoveQuotes(char* token) {
    const int length = static_cast<int>(std::strlen(token));
    char* quote = std::strchr(token, '"');
    if (quote != nullptr)
        std::memmove(quote, quote + 1, std::strlen(quote + 1) + 1);
    return length;
}
