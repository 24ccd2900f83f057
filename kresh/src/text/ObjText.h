// A sprite text laid out once with an ObjFont and drawn every frame at an
// offset: the layout keeps ready sprite attributes, so a frame only copies
// one entry per visible glyph, moved and clipped to the screen. A limit on
// drawn glyphs lets a text appear character by character.
//
// The text does not hold its font: the caller keeps its ObjFont reference for
// as long as the text is drawn.
#pragma once
#include "AmbrelTypes.h"
#include "ObjFont.h"
#include "Rect.h"

class ObjText {
public:
    enum : u32 { kNoLimit = 0xFFFFFFFFu };

    ObjText();
    ~ObjText();
    ObjText(const ObjText&) = delete;
    ObjText& operator=(const ObjText&) = delete;

    // One line at a point, with the font's alignment flags.
    void InitN(const char* text, u32 count, const ObjFont* font, s32 x, s32 y, u32 flags, u32 palette, u32 priority);
    // Word-wrapped to the rectangle's width: each line aligned by itself
    // horizontally, the block of lines as a whole vertically.
    void InitN(const char* text, u32 count, const ObjFont* font, const Rect& rect, u32 flags, u32 palette,
               u32 priority);
    // This frame's sprites moved by (dx, dy), all at the given hardware
    // priority (0 to 3), which replaces the one given to InitN. Glyphs whose
    // corner lies outside -64 <= x < 320, -64 <= y < 240 are skipped.
    void Draw(s32 dx, s32 dy, u32 priority);
    void SetPalette(u32 palette);
    // Only the first n glyphs are drawn (spaces are not glyphs).
    void SetMaxDrawnChars(u32 n) { m_maxDrawnChars = n; }
    // Forgets the layout; palette, priority and the limit stay.
    void Clear();

    const Rect& GetBounds() const { return m_bounds; }
    u32 GetUsed() const { return m_used; }
    u32 GetCapacity() const { return m_capacity; }
    const ObjFont::Obj* GetObjs() const { return m_objs; }

private:
    void ResizeObjArray(const char* text, u32 count, const ObjFont* font);
    void LayoutObjs(const char* text, u32 count, const ObjFont* font, s32 x, s32 y, u32 flags);
    void BuildOams();

    struct BuiltOam {
        u32 attr01;  // attribute 0 in the low half, attribute 1 in the high half
        u16 attr2;
    };

    u32 m_engine;
    u32 m_palette;
    u32 m_priority;
    u32 m_capacity;
    u32 m_used;
    ObjFont::Obj* m_objs;
    Rect m_bounds;
    BuiltOam* m_oams;
    u32 m_builtCount;
    bool m_dirty;
    u32 m_maxDrawnChars;
};
