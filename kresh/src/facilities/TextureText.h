// Text drawn as textured quads by the 3D engine: the interface is kept, and
// nothing here draws in 3D, so every operation does nothing.
#pragma once
#include "AmbrelFX.h"
#include "AmbrelTypes.h"
#include "DsFont.h"
#include "File.h"
#include "Math.h"
#include "Rect.h"

class TextureFont {
public:
    TextureFont(const FileRef<DsFont>& font, u32 key);
    ~TextureFont();

    // No texture fonts are made here.
    static TextureFont* Load(const FileRef<DsFont>& font);
    u32 CountVertices(const char*, u32) const { return 0; }
    u32 LayoutVertices(const char*, u32, void*, u32) const { return 0; }
    // One reference fewer; the last deletes the font.
    void Release();

    FileRef<DsFont> m_font;
    u32 m_key;
    TextureFont* m_next;
    TextureFont* m_prev;
    u32 m_refCount;
};

class TextureText {
public:
    TextureText() : m_font(nullptr) {}
    explicit TextureText(TextureFont* font) : m_font(font) {}
    ~TextureText();

    void InitN(const char*, u32, TextureFont*, s32, s32, u32) {}
    void InitN(const char*, u32, TextureFont*, const Rect&, u32) {}
    void Clear() {}
    void Draw(const Vec2D&, fx32, u32, u32) {}
    void Draw(const MtxFx22&, const Vec2D&, fx32, u32, u32) {}
    void NewDraw() {}
    void SetMaxDrawnChars(u32) {}
    void ResizeVertexBuffer(u32) {}
    void LayoutVertices() {}
    void BuildDL() {}

private:
    TextureText(const TextureText&) = delete;
    TextureText& operator=(const TextureText&) = delete;

    TextureFont* m_font;  // one counted reference
};
