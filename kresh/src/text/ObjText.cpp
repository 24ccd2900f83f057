/*
 * Turns a text into glyph sprites once and hands them to the sprite list each frame. Initialising
 * sizes one record array for the whole text, then appends the glyphs of each laid-out line to it
 * and grows the bounds. The first draw after a change packs the records into hardware attributes;
 * later draws reuse those and replace only position, palette and priority. A dirty flag links the
 * two halves, so code that changes the records must set it.
 */
#include "ObjText.h"

#include "Oam.h"
#include "TempBuffer.h"
#include "Unicode.h"

namespace {

const s32 kScreenWidth = 320, kScreenHeight = 240, kMaxSpriteSize = 64;

// Attribute 0's y and its sign (bit 12, which the renderer reads as y - 256)
// and attribute 1's x.
const u32 kPositionMask = 0xFFu | 0x1000u | 0x1FFu << 16;

// Both coordinates are cut to their fields, so a negative x wraps within 9 bits and a negative y
// needs the extra bit: y = -3 gives 0xFD with bit 12 set, read back as 253 - 256.
u32 PositionBits(s32 x, s32 y) { return (u32(y) & 0xFF) | (y < 0 ? 0x1000u : 0) | (u32(x) & 0x1FF) << 16; }

}  // namespace

ObjText::ObjText()
    : m_engine(0),
      m_palette(15),
      m_priority(0),
      m_capacity(0),
      m_used(0),
      m_objs(nullptr),
      m_bounds{0, 0, 0, 0},
      m_oams(nullptr),
      m_builtCount(0),
      m_dirty(false),
      m_maxDrawnChars(kNoLimit) {}

ObjText::~ObjText() {
    delete[] m_objs;
    delete[] m_oams;
}

void ObjText::ResizeObjArray(const char* text, u32 count, const ObjFont* font) {
    // Every code point, spaces included, so the array always suffices.
    const u32 n = font->CountObjs(text, count);
    // Equal counts keep the old array, so its records hold the previous text until LayoutObjs
    // writes over them; m_used, not m_capacity, tells how many are valid.
    if (n != m_capacity) {
        delete[] m_objs;
        m_objs = n ? new ObjFont::Obj[n] : nullptr;
        m_capacity = n;
    }
    m_used = 0;
    m_bounds = Rect{0, 0, 0, 0};
    m_dirty = true;
}

void ObjText::LayoutObjs(const char* text, u32 count, const ObjFont* font, s32 x, s32 y, u32 flags) {
    if (m_used < m_capacity) {
        Rect line;
        const u32 n = font->LayoutObjs(text, count, x, y, m_objs + m_used, m_capacity - m_used, &line, flags);
        if (n > 0) {
            // The first line replaces the zeroed bounds instead of growing them, or a text at
            // (100, 50) would get bounds that reach back to (0, 0).
            if (m_used == 0) {
                m_bounds = line;
            } else {
                if (line.left < m_bounds.left)
                    m_bounds.left = line.left;
                if (line.top < m_bounds.top)
                    m_bounds.top = line.top;
                if (line.right > m_bounds.right)
                    m_bounds.right = line.right;
                if (line.bottom > m_bounds.bottom)
                    m_bounds.bottom = line.bottom;
            }
            m_used += n;
        }
    }
    m_dirty = true;
}

void ObjText::InitN(const char* text, u32 count, const ObjFont* font, s32 x, s32 y, u32 flags, u32 palette,
                    u32 priority) {
    m_palette = palette;
    m_priority = priority;
    m_engine = font->GetEngine();
    ResizeObjArray(text, count, font);
    LayoutObjs(text, count, font, x, y, flags);
}

void ObjText::InitN(const char* text, u32 count, const ObjFont* font, const Rect& rect, u32 flags, u32 palette,
                    u32 priority) {
    m_palette = palette;
    m_priority = priority;
    m_engine = font->GetEngine();
    ResizeObjArray(text, count, font);

    // The line list borrows the scratch buffer; the layout below does not.
    FormattedLine* lines = GetTempBuffer<FormattedLine>();
    const DsFont* dsFont = font->GetFont();
    const FormatTextResult r =
        FormatTextN(text, count, dsFont, u32(rect.right - rect.left), lines, GetTempBufferSize<FormattedLine>());
    // ResizeObjArray has already set m_used to 0, so the next Draw builds an empty list and shows
    // nothing.
    if (r.lineCount == 0)
        return;
    const s32 lineHeight = s32(dsFont->lineHeight);
    s32 x = 0, y = 0;
    AlignTextBlock(rect, flags, r.lineCount, lineHeight, x, y);
    for (u32 i = 0; i < r.lineCount; ++i) {
        LayoutObjs(lines[i].start, lines[i].count, font, x, y, flags);
        y += lineHeight + 1;
    }
}

void ObjText::BuildOams() {
    if (m_builtCount != m_used) {
        delete[] m_oams;
        m_oams = m_used ? new BuiltOam[m_used] : nullptr;
        m_builtCount = m_used;
    }
    for (u32 i = 0; i < m_used; ++i) {
        const ObjFont::Obj& o = m_objs[i];
        m_oams[i].attr01 = PositionBits(o.x, o.y) | o.objAttr;
        m_oams[i].attr2 = u16(o.name | m_priority << 10 | m_palette << 12);
    }
    m_dirty = false;
}

void ObjText::Draw(s32 dx, s32 dy, u32 priority) {
    if (m_dirty)
        BuildOams();
    if (m_builtCount == 0 || m_maxDrawnChars == 0)
        return;
    for (u32 i = 0; i < m_builtCount && i < m_maxDrawnChars; ++i) {
        const s32 sx = m_objs[i].x + dx, sy = m_objs[i].y + dy;
        // Skipped glyphs still count towards m_maxDrawnChars, because the limit is compared with
        // the record's index, not with the number inserted.
        if (sx < -kMaxSpriteSize || sx >= kScreenWidth || sy < -kMaxSpriteSize || sy >= kScreenHeight)
            continue;
        const BuiltOam& b = m_oams[i];
        // The moved position is packed afresh from the record, since adding an offset to packed
        // bits would carry from one field into the next.
        const u32 attr01 = (b.attr01 & ~kPositionMask) | PositionBits(sx, sy);
        GXOamAttr attr;
        attr.attr0 = u16(attr01);
        attr.attr1 = u16(attr01 >> 16);
        attr.attr2 = u16((b.attr2 & 0x3FF) | m_palette << 12 | (priority & 3) << 10);
        attr.attr3 = 0;
        Oam::Insert(0, attr, 0);
    }
}

void ObjText::SetPalette(u32 palette) {
    m_palette = palette;
    m_dirty = true;
}

void ObjText::Clear() {
    delete[] m_objs;
    m_objs = nullptr;
    delete[] m_oams;
    m_oams = nullptr;
    m_capacity = 0;
    m_used = 0;
    m_builtCount = 0;
    m_bounds = Rect{0, 0, 0, 0};
    m_dirty = false;
}
