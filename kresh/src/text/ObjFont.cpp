/*
 * Turns a font file into sprite characters in video memory and draws UTF-8 text as one sprite per
 * glyph. Load shares one object per file and engine; the first load checks the file, uploads the
 * glyphs that have a bitmap and records their places in m_spriteNames. Text for a rectangle is
 * split by FormatTextN and anchored by AlignTextBlock, then LayoutObjs places each line's glyphs
 * along a pen and Oam::Insert takes the sprites. Release must balance Load, as the last one frees
 * the sprite names and the object.
 */
#include "ObjFont.h"

#include <cstdio>
#include <cstring>

#include "AmbrelGX.h"
#include "AmbrelGlue.h"
#include "HwPalette.h"
#include "Lookup2.h"
#include "Memory.h"
#include "Oam.h"
#include "Panic.h"
#include "TempBuffer.h"
#include "Unicode.h"
#include "VRamBank.h"

namespace {

const u32 kSpace = 0x20, kNoBreakSpace = 0xA0;
const u32 kScratchSize = 2048;  // a 64 x 64 glyph at 4 bits a pixel

bool IsSpace(u32 c) { return c == kSpace || c == kNoBreakSpace; }
bool EndsKerning(u32 c) { return c == 0 || IsSpace(c) || c == 0x0D || c == 0x0A; }

constexpr u16 Grey(u32 level) { return u16(level << 11 | level << 6 | level << 1 | 1); }

// The position fields of a sprite's attributes 0 and 1. The renderer reads
// bit 12 of attribute 0 as the sign of y, so a glyph that reaches down from
// above the screen's top stays there instead of showing at the bottom.
u32 PositionBits(s32 x, s32 y) { return (u32(y) & 0xFF) | (y < 0 ? 0x1000u : 0) | (u32(x) & 0x1FF) << 16; }

}  // namespace

const u16 ObjFont::sAmbrelFontPalette[16] = {
    0,        Grey(2),  Grey(4),  Grey(6),  Grey(8),  Grey(10), Grey(12), Grey(14),
    Grey(16), Grey(19), Grey(21), Grey(23), Grey(25), Grey(27), Grey(29), Grey(31),
};

ObjFont::Bucket ObjFont::s_hashTable[16];

u32 ObjFont::NamesForGlyph(u32 vramBlocks, u32 shift) {
    // The renderer keeps 16-colour characters 64 bytes to a 128-byte name,
    // so a glyph's characters cover twice their size of name space. (For a
    // glyph of 128 bytes that is the names of 256 bytes.)
    const u32 span = 2 * vramBlocks * 64, granularity = 1u << shift;
    // Rounds up to whole names: 3 blocks span 384 bytes, which at shift 8 is 2 names. The
    // destructor has to pass the same two values as the upload, or it would free a different
    // number.
    return (span + granularity - 1) >> shift;
}

u32 ObjFont::GetCachedFontCount() {
    u32 n = 0;
    for (const Bucket& b : s_hashTable)
        for (const ObjFont* f = b.head; f; f = f->m_next)
            ++n;
    return n;
}

ObjFont* ObjFont::Load(u32, const FileRef<DsFont>& font) {
    if (font.IsNull())
        Panic("ObjFont::Load: no font file");
    // The cache key: the identity of the cached file plus the engine. Only
    // the bucket comes from it; a font is matched by its file.
    const u32 key = Lookup2::HashWord(u32(reinterpret_cast<uintptr_t>(font.Get())) + kEngine);
    for (ObjFont* f = s_hashTable[key & 15].head; f; f = f->m_next) {
        if (f->m_engine == kEngine && f->m_font.Get() == font.Get()) {
            ++f->m_references;
            return f;
        }
    }
    ObjFont* f = new ObjFont(kEngine, font, key);
    Memory::SetPtrDescription(f, font.Name());
    return f;
}

void ObjFont::Release() {
    if (--m_references <= 0)
        delete this;
}

ObjFont::ObjFont(u32 engine, const FileRef<DsFont>& font, u32 key)
    : m_engine(engine),
      m_font(font),
      m_key(key),
      m_next(nullptr),
      m_previous(nullptr),
      m_references(1),
      m_spriteNames(nullptr),
      m_nameShift(ObjVram::GetGranularityShift(engine)) {
    char why[160];
    if (!DsFont::Check(font.Get(), font.Size(), why, sizeof why))
        Panicf("Bad font file \"%s\": %s", font.Name(), why);

    // The first 16 sprite colours are borrowed while Upload runs and put back afterwards. With
    // gUseHW_OBJ_PLTT set, the colours already there stay in force; the flag is cleared below, so
    // it covers one construction, and a Load answered from the cache does not touch it.
    u8 savedPalette[32];
    std::memcpy(savedPalette, HW_OBJ_PLTT, sizeof savedPalette);
    if (!gUseHW_OBJ_PLTT)
        for (u32 i = 0; i < 16; ++i)
            HW_Store16(HW_OBJ_PLTT + 2 * i, sAmbrelFontPalette[i]);

    DsFont* data = const_cast<DsFont*>(font.Get());  // the cache's own copy
    data->realize();

    m_spriteNames = new u16[data->glyphCount]();
    Upload();

    std::memcpy(HW_OBJ_PLTT, savedPalette, sizeof savedPalette);
    gUseHW_OBJ_PLTT = false;
    // Cached only once built: a font the fatal error stops half-way is
    // never found by a later load.
    s_hashTable[m_key & 15].Append(this);
}

void ObjFont::Upload() {
    const DsFont* font = m_font.Get();
    u8* scratch = new u8[kScratchSize];
    const DsFont::Character* glyphs = font->GetGlyphs();
    for (u32 i = 0; i < font->glyphCount; ++i) {
        const DsFont::Character& character = glyphs[i];
        if (character.glyphWidth == 0)
            continue;
        // DsFont::Check lets oversized glyphs through, so this must come before anything is
        // written: 64 x 64 pixels fill the 2048 bytes of scratch exactly, as do the 32 blocks
        // Check allows.
        PanicUnless((character.glyphWidth <= 64) && (character.glyphHeight <= 64), "kresh/src/ObjFont", 301,
                    "(character.glyphWidth <= 64) && (character.glyphHeight <= 64)");
        const u32 size = character.vramBlocks * 64u;
        const u32 name = u32(ObjVram::AllocNames(m_engine, NamesForGlyph(character.vramBlocks, m_nameShift)));
        m_spriteNames[i] = u16(name);

        // Rows of the bitmap into 8 x 8 tiles of 32 bytes, tiles row by row
        // across the sprite's width.
        std::memset(scratch, 0, size);
        const u8* bitmap = font->GetBitmap(character);
        const u32 rowBytes = (character.glyphWidth + 1u) / 2, tilesWide = 1u << (character.widthLog2 - 3);
        for (u32 y = 0; y < character.glyphHeight; ++y)
            for (u32 x = 0; x < character.glyphWidth; x += 2) {
                // With a 32-pixel sprite, pixel (10, 9) falls in tile 1 * 4 + 1 = 5 and lands at
                // byte 5 * 32 + 4 + 1 = 165. x moves by 2 because a byte holds two pixels.
                const u32 tile = (y / 8) * tilesWide + x / 8;
                scratch[tile * 32 + (y % 8) * 4 + (x % 8) / 2] = bitmap[y * rowBytes + x / 2];
            }

        QDT_Hack16ColorTransfer(TRUE);
        if (m_engine == 1)
            GXS_LoadOBJ(scratch, name << m_nameShift, size);
        else
            GX_LoadOBJ(scratch, name << m_nameShift, size);
        QDT_Hack16ColorTransfer(FALSE);
    }
    delete[] scratch;
}

void ObjFont::Unlink() { s_hashTable[m_key & 15].Remove(this); }

// The file's records tell which glyphs own names and how many; m_font still holds the file here,
// since members are destroyed after this body.
ObjFont::~ObjFont() {
    Unlink();
    const DsFont* font = m_font.Get();
    const DsFont::Character* glyphs = font->GetGlyphs();
    for (u32 i = 0; i < font->glyphCount; ++i)
        if (glyphs[i].glyphWidth != 0)
            ObjVram::FreeNames(m_engine, m_spriteNames[i], NamesForGlyph(glyphs[i].vramBlocks, m_nameShift));
    delete[] m_spriteNames;
}

// ---- Layout and drawing --------------------------------------------------------

u32 ObjFont::CountObjs(const char* text, u32 count) const {
    // Spaces are counted too, although LayoutObjs makes no entry for them, so the result is an
    // upper bound for its output.
    Utf8Decoder d(text, count);
    u32 n = 0;
    while (d.Next() != 0)
        ++n;
    return n;
}

u32 ObjFont::LayoutObjs(const char* text, u32 count, s32 x, s32 y, Obj* out, u32 max, Rect* bounds, u32 flags) const {
    const DsFont* font = m_font.Get();
    const s32 width = TextWidthN(text, count, font);
    const s32 lineHeight = s32(font->lineHeight);
    s32 pen = x;
    // The flags say which part of the text x names: 0 is its centre, 0x20 its right end, other
    // values its left end. A width of 41 at x 100 starts the pen at 80.
    switch (flags & 0x30) {
    case 0x00:
        pen = x - width / 2;
        break;
    case 0x20:
        pen = x - width;
        break;
    default:
        break;
    }
    s32 shift = 0;
    switch (flags & 0xC0) {
    case 0x00:
        shift = -(lineHeight / 2);
        break;
    case 0x80:
        shift = -lineHeight;
        break;
    default:
        break;
    }
    if (max == 0)
        return 0;

    const DsFont::Character* glyphs = font->GetGlyphs();
    Utf8Decoder d(text, count);
    u32 n = 0;
    for (u32 c = d.Next(); c != 0 && n < max; c = d.Next()) {
        if (IsSpace(c)) {
            pen += s32(font->spaceWidth);
            continue;
        }
        const u32 index = font->GetCharacterIndex(c);
        const DsFont::Character& g = glyphs[index];
        // Kerning applies just between two glyphs; at the ends of the text and beside spaces or
        // line breaks the pen is left alone.
        if (!EndsKerning(d.GetPrevious()))
            pen += g.kernBefore;
        // Stands the glyph on the line's baseline: with y 50, shift -6, line height 12, glyph
        // height 8 and baseline 2 the top is 46.
        const s32 top = y + shift + lineHeight - g.glyphHeight - g.baseline;
        const s32 bottom = top + g.glyphHeight;
        if (bounds) {
            // The first glyph sets the left edge for good, and each later one moves the right edge
            // to its own end. bounds stays unwritten when no glyph is placed.
            if (n == 0) {
                *bounds = Rect{pen, top, pen + g.glyphWidth, bottom};
            } else {
                if (top < bounds->top)
                    bounds->top = top;
                if (bottom > bounds->bottom)
                    bounds->bottom = bottom;
                bounds->right = pen + g.glyphWidth;
            }
        }
        out[n].x = s16(pen);
        out[n].y = s16(top);
        out[n].name = m_spriteNames[index];
        out[n].objAttr = g.objAttr;
        ++n;
        pen += g.glyphWidth;
        if (!EndsKerning(d.Peek(0)))
            pen += g.kernAfter;
    }
    return n;
}

void ObjFont::DrawTextN(const char* text, u32 count, s32 x, s32 y, u32 flags, u32 palette, u32 priority) const {
    Obj* objs = GetTempBuffer<Obj>();
    const u32 n = LayoutObjs(text, count, x, y, objs, GetTempBufferSize<Obj>(), nullptr, flags);
    for (u32 i = 0; i < n; ++i) {
        const u32 attr01 = PositionBits(objs[i].x, objs[i].y) | objs[i].objAttr;
        GXOamAttr attr;
        attr.attr0 = u16(attr01);
        attr.attr1 = u16(attr01 >> 16);
        // The name must stay below 1024 and the priority below 4, or they would spill into the
        // fields above: name 5, priority 2 and palette 3 give 0x3805.
        attr.attr2 = u16(objs[i].name | priority << 10 | palette << 12);
        attr.attr3 = 0;
        Oam::Insert(0, attr, 0);
    }
}

void ObjFont::DrawTextN(const char* text, u32 count, const Rect& rect, u32 flags, u32 palette, u32 priority) const {
    const DsFont* font = m_font.Get();
    FormattedLine lines[kMaxDirectLines];
    const FormatTextResult r = FormatTextN(text, count, font, u32(rect.right - rect.left), lines, kMaxDirectLines);
    if (r.lineCount == 0)
        return;
    const s32 lineHeight = s32(font->lineHeight);
    s32 x = 0, y = 0;
    AlignTextBlock(rect, flags, r.lineCount, lineHeight, x, y);
    for (u32 i = 0; i < r.lineCount; ++i) {
        // Each line is aligned again by the same flags, so x and y must be the anchor those flags
        // name, which need not be the top left corner. Lines of height 12 start 13 pixels apart.
        DrawTextN(lines[i].start, lines[i].count, x, y, flags, palette, priority);
        y += lineHeight + 1;
    }
}

void ObjFont::CreatePalette(u32 palette, u32 colourA, u32 colourB) const {
    HwPalette::CreateObjPalette16(m_engine, palette, colourB, colourA, 1);
}
