// A reader of key=value metadata files such as a package's "meta.inf": tokens
// separated by white space, of which those holding "=" are pairs.
#pragma once
#include <cstdio>

#include "AmbrelTypes.h"

class MetaInfParse {
public:
    // Longest token kept (longer ones are cut) and longest key or value half.
    static const int kMaxToken = 63;
    static const int kMaxHalf = 31;

    MetaInfParse();
    explicit MetaInfParse(const char* path);
    ~MetaInfParse();
    MetaInfParse(const MetaInfParse&) = delete;
    MetaInfParse& operator=(const MetaInfParse&) = delete;

    void LoadFile(const char* path);
    // Reads the pairs from an open stream that can be rewound; LoadFile's two
    // passes after opening the file.
    void LoadStream(FILE* f);

    bool IsLoaded() const { return m_loaded; }
    bool IsATag(const char* key) const;
    // "Not Found" when there is no such key; the text stays owned by the parser.
    const char* GetValue(const char* key) const;
    int GetValueAsInt(const char* key) const;

    bool HasEqual(char* token);
    // The part before the first "=" (the whole token without one), at most
    // kMaxHalf characters, in a buffer of the parser's that the next call reuses.
    char* GetLeft(char* token);
    // Everything after the first "=" except further "=", at most kMaxHalf
    // characters; empty without "=". Same buffer as GetLeft.
    char* GetRight(char* token);
    int SizeOfLeft(char* token);
    int SizeOfRight(char* token);
    // Removes the first double quote, closing the gap; returns the length the
    // token had before.
    int RemoveQuotes(char* token);

private:
    int Find(const char* key) const;
    void Clear();

    char** m_keys;
    char** m_values;
    s32 m_count;  // pairs + 1
    bool m_loaded;
    char m_scratch[kMaxHalf + 1];
};
