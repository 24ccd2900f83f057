/*
 * Turns UTF-8 text into sprites: text is laid out, drawn into a 4-bit pixel buffer of 16 by 16
 * cells, copied to sprite memory and shown with one sprite per cell. InitN stores text, font and
 * placement, and FormatText does the work once; Draw then only queues sprites and does no layout.
 * FormatText and Clear move on to the next of several surfaces, because sprites already queued may
 * still show the old one's memory. Draw counts down the surfaces left behind and frees them.
 */
#include "RenderedText.h"

#include <cstring>

#include "AmbrelGX.h"
#include "AmbrelGlue.h"
#include "AmbrelOSc.h"
#include "Oam.h"
#include "ObjFont.h"
#include "Panic.h"
#include "TempBuffer.h"
#include "Unicode.h"
#include "VRamBank.h"

namespace {

const u32 kSpace = 0x20, kNoBreakSpace = 0xA0;
// A cell's 128 bytes fill two names of the renderer's 16-colour store.
const u32 kStoreBytesPerCell = 256;

bool IsSpace(u32 c) { return c == kSpace || c == kNoBreakSpace; }

// Where a block of size pixels starts, aligned by the flags' field of mask
// (0x30 across, 0xC0 down): on the centre anchor, ending at the end anchor
// (0x20 or 0x80), or from the start anchor.
s32 AlignedStart(u32 flags, u32 mask, s32 start, s32 centre, s32 end, s32 size) {
    const u32 field = flags & mask;
    if (field == 0)
        return centre - size / 2;
    // mask & 0xA0 picks the end value of either field: 0x20 from 0x30 and 0x80 from 0xC0.
    if (field == (mask & 0xA0))
        return end - size;
    return start;
}
// Kerning applies between two visible characters, so the ends of the text, spaces and line breaks
// switch it off.
bool EndsKerning(u32 c) { return c == 0 || IsSpace(c) || c == 0x0D || c == 0x0A; }

}  // namespace

// ---- ObjSurface ------------------------------------------------------------------------

ObjSurface::ObjSurface(u32 engine_)
    : engine(engine_),
      width(0),
      height(0),
      cells(0),
      rows(0),
      columns(0),
      pixels(nullptr),
      firstName(kNoNames),
      m_names(0),
      m_nameShift(0) {}

ObjSurface::ObjSurface(u32 engine_, u32 w, u32 h) : ObjSurface(engine_) { Init(w, h); }

ObjSurface::~ObjSurface() { Free(); }

// Rounded up to whole names: a shift of 7 gives 2 names per cell, a shift of 5 gives 8.
u32 ObjSurface::NamesPerCell() const {
    const u32 granularity = 1u << m_nameShift;
    return (kStoreBytesPerCell + granularity - 1) >> m_nameShift;
}

void ObjSurface::Init(u32 w, u32 h) {
    Free();
    // A surface beyond what sprite memory can hold runs out of names below,
    // before anything is allocated for it.
    const u64 cols = (u64(w) + 15) / 16, rws = (u64(h) + 15) / 16;
    const u64 count = cols * rws;
    m_nameShift = ObjVram::GetGranularityShift(kNameEngine);
    const u64 names = (count * kStoreBytesPerCell + (1u << m_nameShift) - 1) >> m_nameShift;
    // The count is clamped, since cutting it to 32 bits could turn a huge request into a small
    // one.
    const s32 first = ObjVram::AllocNames(kNameEngine, u32(names > 0xFFFFFFFFu ? 0xFFFFFFFFu : names));
    width = w;
    height = h;
    columns = u32(cols);
    rows = u32(rws);
    cells = u32(count);
    m_names = u32(names);
    firstName = u16(first);
    pixels = new u8[cells ? cells * kCellBytes : 1]();
}

// firstName and m_names are reset, so a second call gives nothing back twice.
void ObjSurface::Free() {
    delete[] pixels;
    pixels = nullptr;
    if (firstName != kNoNames && m_names)
        ObjVram::FreeNames(kNameEngine, firstName, m_names);
    firstName = kNoNames;
    m_names = 0;
    width = height = cells = rows = columns = 0;
}

void ObjSurface::Clear() {
    if (pixels)
        std::memset(pixels, 0, cells * kCellBytes);
}

void ObjSurface::Fill(u32 colour) {
    const u8 c = u8(colour & 15);
    if (pixels)
        std::memset(pixels, c | c << 4, cells * kCellBytes);
}

namespace {
// A cell is four 8 by 8 tiles of 32 bytes: top left, top right, bottom left, bottom right. With 2
// columns, pixel (29, 10) is in the second cell (128), lower half (64), right half (32), row 2
// (8), byte 2, so 234.
u32 PixelByte(u32 x, u32 y, u32 columns) {
    return (y / 16) * columns * 128 + (x / 16) * 128 + (y & 8) * 8 + (x & 8) * 4 + (y & 7) * 4 + (x & 7) / 2;
}
}  // namespace

void ObjSurface::SetPixel(s32 x, s32 y, u32 colour) {
    // Glyph pixels outside the surface are dropped here; a freed surface has width 0, so its null
    // buffer is not touched.
    if (x < 0 || y < 0 || u32(x) >= width || u32(y) >= height)
        return;
    u8& b = pixels[PixelByte(u32(x), u32(y), columns)];
    if (x & 1)
        b = u8((b & 0x0F) | (colour & 15) << 4);
    else
        b = u8((b & 0xF0) | (colour & 15));
}

u32 ObjSurface::GetPixel(u32 x, u32 y) const {
    if (x >= width || y >= height)
        return 0;
    const u8 b = pixels[PixelByte(x, y, columns)];
    return (x & 1) ? b >> 4 : b & 15u;
}

void ObjSurface::CopyToVram() {
    if (!cells)
        return;
    DC_FlushRange(pixels, cells * kCellBytes);
    // The renderer converts 16-colour characters through sprite palette 0 as
    // they arrive; the sprite fonts' grey shades stand there meanwhile, so the
    // tint of the sprites' palette colours them.
    u8 saved[32];
    std::memcpy(saved, HW_OBJ_PLTT, sizeof saved);
    for (u32 i = 0; i < 16; ++i)
        HW_Store16(HW_OBJ_PLTT + 2 * i, ObjFont::sAmbrelFontPalette[i]);
    QDT_Hack16ColorTransfer(TRUE);
    GXS_LoadOBJ(pixels, u32(firstName) << m_nameShift, cells * kCellBytes);
    QDT_Hack16ColorTransfer(FALSE);
    std::memcpy(HW_OBJ_PLTT, saved, sizeof saved);
}

void ObjSurface::Draw(s32 x, s32 y, u32 palette) const {
    u32 name = firstName;
    for (u32 r = 0; r < rows; ++r) {
        // name advances in the loop header, so a cell skipped as off screen still uses up its
        // names and the later ones keep theirs.
        for (u32 c = 0; c < columns; ++c, name += NamesPerCell()) {
            const s32 cx = x + 16 * s32(c), cy = y + 16 * s32(r);
            if (cx < -15 || cx >= 320 || cy < -15 || cy > 239)
                continue;
            GXOamAttr attr;
            // Square, 16 colours; the renderer reads bit 12 as the sign of y.
            attr.attr0 = u16((u32(cy) & 0xFF) | (cy < 0 ? 0x1000u : 0));
            // x is kept in 9 bits, so -3 is stored as 0x1FD; 0x4000 makes the square 16 by 16
            // pixels.
            attr.attr1 = u16((u32(cx) & 0x1FF) | 0x4000);
            attr.attr2 = u16((name & 0x3FF) | (palette & 15) << 12);
            attr.attr3 = 0;
            Oam::Insert(kTableEngine, attr, 0);
        }
    }
}

// ---- ObjRenderedText -------------------------------------------------------------------

ObjRenderedText::ObjRenderedText(u32 engine)
    : m_palette(15),
      m_priority(0),
      m_countdowns{},
      m_current(0),
      m_placement{0, 0, 0, 0},
      m_maxChars(0xFFFFFFFFu),
      m_flags(0),
      m_text(nullptr),
      m_chars(0),
      m_boxed(false),
      m_x(0),
      m_y(0),
      m_rect{0, 0, 0, 0} {
    for (ObjSurface*& s : m_surfaces)
        s = new ObjSurface(engine);
}

ObjRenderedText::~ObjRenderedText() {
    for (ObjSurface* s : m_surfaces)
        delete s;
    delete[] m_text;
}

void ObjRenderedText::TakeFont(const FileRef<DsFont>& font) {
    char why[160];
    if (font.IsNull())
        Panic("Rendered text without a font");
    if (!DsFont::Check(font.Get(), font.Size(), why, sizeof why))
        Panicf("Bad font file \"%s\": %s", font.Name(), why);
    // realize runs only on a font that has passed Check; a bad one has stopped the game by then.
    const_cast<DsFont*>(font.Get())->realize();  // the cache's own copy
    m_font = font;
}

// Only stores state: the InitN calls set the position afterwards and call FormatText last, since
// it reads both.
void ObjRenderedText::Start(const char* text, u32 count, const FileRef<DsFont>& font, u32 flags, u32 palette,
                            u32 priority, bool boxed) {
    SetCachedText(text, count);
    TakeFont(font);
    m_flags = flags;
    m_palette = palette;
    m_priority = priority;
    m_boxed = boxed;
}

void ObjRenderedText::InitN(const char* text, u32 count, const FileRef<DsFont>& font, s32 x, s32 y, u32 flags,
                            u32 palette, u32 priority) {
    Start(text, count, font, flags, palette, priority, false);
    m_x = x;
    m_y = y;
    FormatText();
}

void ObjRenderedText::InitN(const char* text, u32 count, const FileRef<DsFont>& font, const Rect& rect, u32 flags,
                            u32 palette, u32 priority) {
    Start(text, count, font, flags, palette, priority, true);
    m_rect = rect;
    FormatText();
}

// count is in characters, so the bytes are measured by decoding: a two-byte character with count 1
// copies 2 bytes. text must not point into the old copy, which is freed first.
void ObjRenderedText::SetCachedText(const char* text, u32 count) {
    delete[] m_text;
    m_text = nullptr;
    m_chars = 0;
    if (!text)
        return;
    Utf8Decoder d(text, count);
    while (d.Next() != 0)
        ++m_chars;
    // The copy always ends in a NUL, whether the text ended at its own or at
    // the character count.
    const size_t bytes = size_t(d.GetCurrentEnd() - text);
    m_text = new char[bytes + 1];
    std::memcpy(m_text, text, bytes);
    m_text[bytes] = 0;
}

void ObjRenderedText::SetMaxDrawnChars(u32 n) {
    const u32 old = m_maxChars;
    m_maxChars = n;
    if (old >= m_chars && n >= m_chars)
        return;
    FormatText();
}

void ObjRenderedText::FreeCurrent() {
    m_surfaces[m_current]->Free();
    m_placement = Rect{0, 0, 0, 0};
}

void ObjRenderedText::Clear() {
    // The surface shown until now is left alone here; Draw releases it after kHeldDraws more
    // draws.
    m_current = (m_current + 1) % kSurfaces;
    m_countdowns[m_current] = kHeldDraws;
    FreeCurrent();
    delete[] m_text;
    m_text = nullptr;
    m_chars = 0;
    m_boxed = false;
    m_x = m_y = 0;
}

void ObjRenderedText::Render(ObjSurface& surface, const char* text, u32 count, s32 x, s32 y) const {
    const DsFont* font = m_font.Get();
    const DsFont::Character* glyphs = font->GetGlyphs();
    const s32 lineHeight = s32(font->lineHeight);
    Utf8Decoder d(text, count);
    s32 pen = x;
    for (u32 c = d.Next(); c != 0; c = d.Next()) {
        if (IsSpace(c)) {
            pen += s32(font->spaceWidth);
            continue;
        }
        const DsFont::Character& g = glyphs[font->GetCharacterIndex(c)];
        if (!EndsKerning(d.GetPrevious()))
            pen += g.kernBefore;
        // The glyph's lower edge sits baseline pixels above the line's: line height 12, glyph
        // height 8 and baseline 2 put its top 2 pixels below y.
        const s32 top = y + lineHeight - g.glyphHeight - g.baseline;
        if (g.glyphWidth) {
            const u8* bitmap = font->GetBitmap(g);
            // Rows are padded to whole bytes: 5 pixels take 3 bytes, the low half of a byte being
            // the left pixel.
            const u32 rowBytes = (g.glyphWidth + 1u) / 2;
            for (u32 gy = 0; gy < g.glyphHeight; ++gy)
                for (u32 gx = 0; gx < g.glyphWidth; ++gx) {
                    const u32 v = (bitmap[gy * rowBytes + gx / 2] >> (4 * (gx & 1))) & 15;
                    surface.SetPixel(pen + s32(gx), top + s32(gy), v);
                }
        }
        pen += g.glyphWidth;
        if (!EndsKerning(d.Peek(0)))
            pen += g.kernAfter;
    }
}

void ObjRenderedText::FormatText() {
    m_current = (m_current + 1) % kSurfaces;
    // The count is set now but runs only once another surface is current, so text that stays up
    // keeps its memory.
    m_countdowns[m_current] = kHeldDraws;
    ObjSurface& surface = *m_surfaces[m_current];
    const DsFont* font = m_font.Get();
    if (!font || !m_text) {
        FreeCurrent();
        return;
    }
    const s32 lineHeight = s32(font->lineHeight);
    s32 w = 0;
    if (!m_boxed) {
        w = TextWidthN(m_text, m_chars, font);
        if (w <= 0) {
            FreeCurrent();
            return;
        }
        surface.Init(u32(w), u32(lineHeight));
        surface.Clear();
        Render(surface, m_text, m_chars, 0, 0);
        surface.CopyToVram();
        // The anchor is a single point, so it serves as start, centre and end: with m_x 100 and w
        // 40 the text starts at 100, 80 or 60.
        m_placement.left = AlignedStart(m_flags, 0x30, m_x, m_x, m_x, w);
        m_placement.top = AlignedStart(m_flags, 0xC0, m_y, m_y, m_y, lineHeight);
    } else {
        // The lines live in the shared scratch buffer until rendered; on this
        // host it holds 512 of them.
        FormattedLine* lines = GetTempBuffer<FormattedLine>();
        const u32 maxLines =
            GetTempBufferSize<FormattedLine>() < kMaxLines ? GetTempBufferSize<FormattedLine>() : u32(kMaxLines);
        const FormatTextResult r = FormatTextN(m_text, m_chars, font, u32(m_rect.right - m_rect.left), lines, maxLines);
        for (u32 k = 0; k < r.lineCount; ++k) {
            const s32 lw = TextWidthN(lines[k].start, lines[k].count, font);
            if (lw > w)
                w = lw;
        }
        if (r.lineCount == 0 || w <= 0) {
            FreeCurrent();
            return;
        }
        // One pixel separates the lines and none follows the last: 3 lines of height 12 give 38.
        const s32 h = s32(r.lineCount) * (lineHeight + 1) - 1;
        surface.Init(u32(w), u32(h));
        surface.Clear();
        for (u32 k = 0; k < r.lineCount; ++k) {
            const s32 lw = TextWidthN(lines[k].start, lines[k].count, font);
            // Centring halves the difference once; with w 10 and lw 5 that gives 2, where
            // AlignedStart would give 5 - 2 = 3.
            const s32 x = (m_flags & 0x30) == 0 ? (w - lw) / 2 : AlignedStart(m_flags, 0x30, 0, 0, w, lw);
            Render(surface, lines[k].start, lines[k].count, x, s32(k) * (lineHeight + 1));
        }
        surface.CopyToVram();
        const Rect& box = m_rect;
        // The block, as wide as its widest line, is placed in the box by the same flags that
        // placed the lines in the block.
        m_placement.left = AlignedStart(m_flags, 0x30, box.left, (box.left + box.right) / 2, box.right, w);
        m_placement.top = AlignedStart(m_flags, 0xC0, box.top, (box.top + box.bottom) / 2, box.bottom, h);
    }
    m_placement.right = m_placement.left + w;
    m_placement.bottom = m_placement.top + lineHeight;
}

void ObjRenderedText::Draw(s32 dx, s32 dy) {
    const ObjSurface& s = *m_surfaces[m_current];
    if (s.cells)
        s.Draw(m_placement.left + dx, m_placement.top + dy, m_palette);
    // Surfaces left behind are counted in draws, not in time; their sprite names go back when the
    // count reaches 0.
    for (u32 i = 0; i < kSurfaces; ++i) {
        if (i == m_current || m_countdowns[i] == 0)
            continue;
        if (--m_countdowns[i] == 0)
            m_surfaces[i]->Free();
    }
}
