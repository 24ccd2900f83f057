/*
 * A font starts with one reference, and a text gives back the one it holds when it is destroyed.
 */
#include "TextureText.h"

TextureFont::TextureFont(const FileRef<DsFont>& font, u32 key)
    : m_font(font), m_key(key), m_next(nullptr), m_prev(nullptr), m_refCount(1) {}

TextureFont::~TextureFont() {}

TextureFont* TextureFont::Load(const FileRef<DsFont>&) { return nullptr; }

void TextureFont::Release() {
    if (--m_refCount == 0)
        delete this;
}

TextureText::~TextureText() {
    if (m_font)
        m_font->Release();
}
