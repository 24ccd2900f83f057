// Text rendered into bitmaps instead of one sprite a character.
//
// ObjSurface is a 16-colour software bitmap shown as a grid of 16 x 16
// sprites. Like the sprite fonts, it reaches the sprite renderer's store of
// 16-colour characters: its pixels go up in the 16-colour transfer mode, into
// names of engine 1's allocator (a 16 x 16 cell covers two 128-byte names of
// that store), and its sprites go into engine 0's sprite table, tinted by the
// 16-colour tint of their palette.
//
// ObjRenderedText renders a text pixel by pixel into such a surface, with
// three surfaces in rotation so that a re-rendered text never overwrites
// characters that are still on screen: a surface that stops being current
// keeps its names for two more draws.
#pragma once
#include "AmbrelTypes.h"
#include "DsFont.h"
#include "File.h"
#include "Rect.h"

class ObjSurface {
public:
    enum : u32 {
        kNameEngine = 1,   // whose names hold the pixels
        kTableEngine = 0,  // whose sprite table shows them
        kCellBytes = 128,
        kNoNames = 0xFFFF,
    };

    explicit ObjSurface(u32 engine);
    ObjSurface(u32 engine, u32 width, u32 height);
    ~ObjSurface();

    // Frees, then sizes the bitmap and reserves its sprite names; running out
    // of names stops the game in the allocator.
    void Init(u32 width, u32 height);
    void Free();
    void Clear();
    void Fill(u32 colour);
    // Pixel (x, y) as the bitmap keeps it; outside the surface nothing happens.
    void SetPixel(s32 x, s32 y, u32 colour);
    u32 GetPixel(u32 x, u32 y) const;
    void CopyToVram();
    // One 16 x 16 sprite per cell in view, the top-left cell at (x, y).
    void Draw(s32 x, s32 y, u32 palette) const;

    // Names a cell takes; the sprite name of cell i is first + i times this.
    u32 NamesPerCell() const;

    u32 engine;
    u32 width;
    u32 height;
    u32 cells;
    u32 rows;
    u32 columns;
    u8* pixels;
    u16 firstName;

private:
    ObjSurface(const ObjSurface&) = delete;
    ObjSurface& operator=(const ObjSurface&) = delete;

    u32 m_names;  // held, with the name size they were reserved with
    u32 m_nameShift;
};

class ObjRenderedText {
public:
    enum : u32 { kSurfaces = 3, kHeldDraws = 2, kMaxLines = 1024 };

    explicit ObjRenderedText(u32 engine);
    ~ObjRenderedText();

    // Keeps a copy of at most count characters of text and renders it at a
    // point, or wrapped into rect; flags are the alignment flags of the
    // sprite fonts. A font file that does not check is fatal, naming it.
    void InitN(const char* text, u32 count, const FileRef<DsFont>& font, s32 x, s32 y, u32 flags, u32 palette,
               u32 priority);
    void InitN(const char* text, u32 count, const FileRef<DsFont>& font, const Rect& rect, u32 flags, u32 palette,
               u32 priority);
    // The current surface at its place plus (dx, dy); then the surfaces that
    // are no longer current count down.
    void Draw(s32 dx, s32 dy);
    void Clear();
    void SetPalette(u32 palette) { m_palette = palette; }
    void SetMaxDrawnChars(u32 n);
    void SetCachedText(const char* text, u32 count);
    void FormatText();
    // One line of count characters with its top-left at (x, y) of the surface.
    void Render(ObjSurface& surface, const char* text, u32 count, s32 x, s32 y) const;

    const ObjSurface& Surface(u32 i) const { return *m_surfaces[i]; }
    u32 Current() const { return m_current; }
    const Rect& Placement() const { return m_placement; }
    u32 Countdown(u32 i) const { return m_countdowns[i]; }

private:
    ObjRenderedText(const ObjRenderedText&) = delete;
    ObjRenderedText& operator=(const ObjRenderedText&) = delete;

    void TakeFont(const FileRef<DsFont>& font);
    // What both forms of InitN keep before rendering.
    void Start(const char* text, u32 count, const FileRef<DsFont>& font, u32 flags, u32 palette, u32 priority,
               bool boxed);
    void FreeCurrent();

    u32 m_palette;
    u32 m_priority;  // kept; the surface's sprites have priority 0
    ObjSurface* m_surfaces[kSurfaces];
    u32 m_countdowns[kSurfaces];
    u32 m_current;
    Rect m_placement;
    u32 m_maxChars;
    FileRef<DsFont> m_font;
    u32 m_flags;
    char* m_text;
    u32 m_chars;
    bool m_boxed;
    s32 m_x, m_y;
    Rect m_rect;
};
