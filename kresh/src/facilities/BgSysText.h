// System and debug text on one background of an engine: a 32 x 24 map with
// the engine's built-in 8 x 8 font (BgFont.h) in 16 colours, palette 0 white
// on transparent. The background renderer of this console draws no
// 16-colour tiles, so the text stays in the emulated memory unseen.
#pragma once
#include "AmbrelTypes.h"

class BgSysText {
public:
    enum : u32 { kColumns = 32, kRows = 24, kMapEntries = kColumns * kRows };

    // Reserves a screen slot and a character slot of the engine's background
    // memory and writes the empty map, the font and palette 0.
    explicit BgSysText(u32 engine);
    ~BgSysText();

    void WriteChar(u32 tile, u32 palette, u32 column, u32 row);
    void DrawText(const char* text, u32 palette, u32 column, u32 row);
    void Clear();
    // Writes the map when it changed, then shows it on background bg this frame.
    void Draw(u32 bg);

    const u16* Map() const { return m_map; }
    u32 ScreenBase() const { return m_screenBase; }
    u32 CharBase() const { return m_charBase; }

private:
    BgSysText(const BgSysText&) = delete;
    BgSysText& operator=(const BgSysText&) = delete;

    u32 m_engine;
    u16* m_map;
    bool m_dirty;
    u32 m_screenBase;
    u32 m_charBase;
    s32 m_screenSlot;
    s32 m_charSlot;
};
