// Sprite fonts: a DsFont whose glyphs are uploaded once into the renderer's
// store of 16-colour sprite characters and drawn as one hardware sprite per
// character. Fonts are shared: every Load of the same font file gives the same
// ObjFont with one more reference.
//
// Alignment flags of the layout and drawing functions: 0x30 horizontal (0
// centred on x, 0x10 left edge at x, 0x20 right edge at x, 0x30 as 0x10), 0xC0
// vertical (0 the line's middle at y, 0x40 its top, 0x80 its bottom, 0xC0 as
// 0x40). Wrapped lines stand lineHeight + 1 pixels apart. Text lengths count
// characters; 0xFFFFFFFF (-1) means the whole string.
#pragma once
#include "AmbrelTypes.h"
#include "DsFont.h"
#include "File.h"
#include "IntrusiveList.h"
#include "Rect.h"

class ObjFont {
public:
    // One laid-out glyph sprite.
    struct Obj {
        s16 x;  // left
        s16 y;  // top
        u16 name;
        u32 objAttr;
    };

    enum : u32 {
        kEngine = 1,           // every font's glyphs live in engine 1's names
        kMaxDirectLines = 32,  // lines of a text drawn directly in a rectangle
    };

    // The shared font of the file, with one more reference. The engine
    // argument is not used: fonts are always made for engine 1.
    static ObjFont* Load(u32 engine, const FileRef<DsFont>& font);
    // Gives up the caller's reference; the last one destroys the font.
    void Release();

    // Code points in at most count characters of text.
    u32 CountObjs(const char* text, u32 count) const;
    // One line of at most count characters into at most max records; returns
    // how many were written. bounds, when given, receives the rectangle the
    // glyphs cover (left alone when max is 0).
    u32 LayoutObjs(const char* text, u32 count, s32 x, s32 y, Obj* out, u32 max, Rect* bounds, u32 flags) const;
    // One line at a point, at most as many glyphs as the scratch buffer holds
    // records.
    void DrawTextN(const char* text, u32 count, s32 x, s32 y, u32 flags, u32 palette, u32 priority) const;
    // Word-wrapped to the rectangle's width, at most 32 lines.
    void DrawTextN(const char* text, u32 count, const Rect& rect, u32 flags, u32 palette, u32 priority) const;
    // The 16 colours of a sprite palette of the font's engine: a linear
    // gradient from colourB (entry 0) to colourA (entry 15), as 0xRRGGBB.
    void CreatePalette(u32 palette, u32 colourA, u32 colourB) const;

    const DsFont* GetFont() const { return m_font.Get(); }
    u32 GetEngine() const { return m_engine; }
    u32 GetKey() const { return m_key; }
    s32 GetReferences() const { return m_references; }
    // The first sprite name of a glyph's characters; 0 for glyphs without a
    // bitmap.
    u16 GetSpriteName(u32 glyphIndex) const { return m_spriteNames[glyphIndex]; }
    // Names a glyph of vramBlocks 64-byte blocks reserves when names are
    // 1 << shift bytes.
    static u32 NamesForGlyph(u32 vramBlocks, u32 shift);
    // Fonts alive, for inspection.
    static u32 GetCachedFontCount();

    // The grey shades (RGBA5551) in sprite palette 0 while glyphs upload.
    static const u16 sAmbrelFontPalette[16];

private:
    ObjFont(u32 engine, const FileRef<DsFont>& font, u32 key);
    ~ObjFont();
    ObjFont(const ObjFont&) = delete;
    ObjFont& operator=(const ObjFont&) = delete;

    void Upload();
    void Unlink();

    u32 m_engine;
    FileRef<DsFont> m_font;
    u32 m_key;
    ObjFont* m_next;
    ObjFont* m_previous;
    typedef IntrusiveList<ObjFont, &ObjFont::m_next, &ObjFont::m_previous> Bucket;
    static Bucket s_hashTable[16];
    s32 m_references;
    u16* m_spriteNames;
    u32 m_nameShift;  // the name size the glyphs' names were reserved with
};
