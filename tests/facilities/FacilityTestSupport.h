// Little-endian byte builders for the facilities' tiny fixtures.
#pragma once
#include <cstring>
#include <vector>

#include "AmbrelG3.h"
#include "AmbrelTypes.h"

namespace factest {

// A byte buffer whose data is 8-byte aligned, as the file cache keeps files.
struct Blob {
    explicit Blob(size_t size = 0) : words((size + 7) / 8 + 1, 0), size(size) {}
    u8* data() { return reinterpret_cast<u8*>(words.data()); }
    void Put8(size_t at, u8 v) { data()[at] = v; }
    void Put16(size_t at, u16 v) { memcpy(data() + at, &v, 2); }
    void Put32(size_t at, u32 v) { memcpy(data() + at, &v, 4); }
    void PutText(size_t at, const char* text) { memcpy(data() + at, text, strlen(text) + 1); }
    u32 Get32(size_t at) {
        u32 v;
        memcpy(&v, data() + at, 4);
        return v;
    }

    std::vector<u64> words;
    size_t size;
};

inline MtxFx44 Identity44() {
    MtxFx44 m{};
    for (int i = 0; i < 4; ++i)
        m.a[i * 5] = 4096;
    return m;
}

}  // namespace factest
