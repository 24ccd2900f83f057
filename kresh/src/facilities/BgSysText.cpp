/*
 * Keeps a text map in RAM and copies it to the engine's background memory on demand. WriteChar,
 * DrawText and Clear change only the RAM copy and mark it dirty; Draw uploads it if marked and
 * then sets up the background, so several changes cost one copy.
 */
#include "BgSysText.h"

#include <cstring>

#include "BgFont.h"
#include "BgText.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "VRamBank.h"

namespace {
const u32 kScreenSlotBytes = 2048;
const u32 kCharSlotBytes = 16384;
}  // namespace

BgSysText::BgSysText(u32 engine)
    : m_engine(engine),
      m_map(new u16[kMapEntries]()),
      m_dirty(false),
      m_screenBase(0),
      m_charBase(0),
      m_screenSlot(-1),
      m_charSlot(-1) {
    m_screenSlot = BgVram::AllocScreenSlots(engine, 1);
    m_charSlot = BgVram::AllocCharSlots(engine, 1);
    // Slots become byte offsets: screen slot 3 starts at 6144.
    m_screenBase = u32(m_screenSlot) * kScreenSlotBytes;
    m_charBase = u32(m_charSlot) * kCharSlotBytes;
    BgVram::Write(engine, m_screenBase, m_map, kMapEntries * 2);
    BgVram::Write(engine, m_charBase, fonts16_Char, kFonts16CharBytes);
    u16 colours[16];
    colours[0] = 0x0000;
    // Index 0 stays transparent; the others are all white, so any nonzero font pixel shows alike.
    for (u32 i = 1; i < 16; ++i)
        colours[i] = 0x7FFF;
    HwPalette::SetBgColors(engine, 0, colours, 16);
}

BgSysText::~BgSysText() {
    if (m_screenSlot >= 0)
        BgVram::FreeScreenSlots(m_engine, u32(m_screenSlot), 1);
    if (m_charSlot >= 0)
        BgVram::FreeCharSlots(m_engine, u32(m_charSlot), 1);
    delete[] m_map;
}

void BgSysText::WriteChar(u32 tile, u32 palette, u32 column, u32 row) {
    if (column >= kColumns || row >= kRows)
        return;
    // The palette takes the top 4 bits, so tile must stay below 4096: tile 5 in palette 1 gives
    // 0x1005.
    m_map[row * kColumns + column] = u16(tile + (palette << 12));
    m_dirty = true;
}

void BgSysText::DrawText(const char* text, u32 palette, u32 column, u32 row) {
    Text::SmallDraw(text, palette, column, row, m_map, kColumns, kRows);
    m_dirty = true;
}

void BgSysText::Clear() {
    std::memset(m_map, 0, kMapEntries * 2);
    m_dirty = true;
}

void BgSysText::Draw(u32 bg) {
    if (m_dirty) {
        BgVram::Write(m_engine, m_screenBase, m_map, kMapEntries * 2);
        m_dirty = false;
    }
    GfxRegs::DisplayBg(m_engine, bg, 0, 0, 0, GX_BG_SCRSIZE_TEXT_256x256, GX_BG_COLORMODE_16, m_screenBase, m_charBase,
                       GX_BG_EXTPLTT_01);
}
