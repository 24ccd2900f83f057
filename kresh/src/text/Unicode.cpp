#include "Unicode.h"

#include "DsFont.h"
#include "Panic.h"

const u32 g_illegalLineEnders[18] = {
    0x2018, 0x201C, 0xFF08, 0x3014, 0xFF3B, 0xFF5B, 0x3008, 0x300A, 0x300C,
    0x300E, 0x3010, 0xFFE5, 0xFF04, 0xFFE0, 0xFFE1, 0xFF20, 0x3012, 0x266F,
};

const u32 g_illegalLineStarters[59] = {
    0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF01, 0x2019, 0x201D, 0xFF09, 0x3015,
    0xFF3D, 0xFF5D, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x002C, 0x002E, 0x003F, 0x0021, 0x3005,
    0x30FC, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x30A1,
    0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x309B,
    0x309C, 0x0025, 0x30FD, 0x30FE, 0x309D, 0x309E, 0x3003, 0x2032, 0x2033, 0x2103, 0x00B0,
};

namespace {

const u32 kSpace = 0x20, kNoBreakSpace = 0xA0, kCR = 0x0D, kLF = 0x0A;

template <unsigned long N>
bool InTable(const u32 (&table)[N], u32 c) {
    for (u32 v : table)
        if (v == c)
            return true;
    return false;
}

bool IsSpace(u32 c) { return c == kSpace || c == kNoBreakSpace; }

// Kerning applies only between two glyphs.
bool EndsKerning(u32 c) { return c == 0 || IsSpace(c) || c == kCR || c == kLF; }

}  // namespace

// ---- Utf8Decoder ----------------------------------------------------------------

void Utf8Decoder::SetText(const char* text, u32 characters, u32 bytes) {
    m_position = text;
    m_charactersLeft = characters;
    m_bytesLeft = bytes;
    m_current = 0;
    m_currentEnd = text;
    m_previous = 0;
    m_queueHead = 0;
    m_queueCount = 0;
}

// The text is over: nothing more is read, and the position stays where it
// ended.
u32 Utf8Decoder::End(const char** end) {
    m_charactersLeft = 0;
    *end = m_position;
    return 0;
}

u32 Utf8Decoder::Decode(const char** end) {
    if (m_charactersLeft == 0 || m_bytesLeft == 0)
        return End(end);
    --m_charactersLeft;
    const u8 lead = static_cast<u8>(*m_position);
    u32 extra, codePoint;
    if (lead == 0) {
        return End(end);
    } else if (lead < 0x80) {
        extra = 0;
        codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        codePoint = lead & 0x07;
    } else {
        // A stray continuation byte or 0xF8 to 0xFF ends the text like a NUL,
        // so that no user goes on reading behind it.
        return End(end);
    }
    if (m_bytesLeft - 1 < extra) {
        // The byte limit cuts the sequence: what is left of it is skipped.
        m_position += m_bytesLeft;
        m_bytesLeft = 0;
        return End(end);
    }
    const char* p = m_position + 1;
    for (u32 i = 0; i < extra; ++i, ++p) {
        const u8 b = static_cast<u8>(*p);
        if (b == 0) {
            m_position = p;  // the text's NUL
            return End(end);
        }
        codePoint = codePoint << 6 | (b & 0x3F);
    }
    m_position = p;
    if (m_bytesLeft != kUnlimited)
        m_bytesLeft -= extra + 1;
    *end = m_position;
    return codePoint;
}

u32 Utf8Decoder::Next() {
    m_previous = m_current;
    if (m_queueCount > 0) {
        const Entry& e = m_queue[m_queueHead];
        m_current = e.codePoint;
        m_currentEnd = e.end;
        m_queueHead = (m_queueHead + 1) % kLookAheadQueueSize;
        --m_queueCount;
    } else {
        m_current = Decode(&m_currentEnd);
    }
    return m_current;
}

u32 Utf8Decoder::Peek(u32 index) {
    PanicUnless(index < kLookAheadQueueSize, "kresh/src/Unicode", 70, "index < kLookAheadQueueSize");
    while (m_queueCount <= index) {
        Entry& e = m_queue[(m_queueHead + m_queueCount) % kLookAheadQueueSize];
        e.codePoint = Decode(&e.end);
        ++m_queueCount;
    }
    return m_queue[(m_queueHead + index) % kLookAheadQueueSize].codePoint;
}

// ---- Measuring ------------------------------------------------------------------

s32 TextWidthN(const char* text, u32 count, const DsFont* font) {
    Utf8Decoder d(text, count);
    s32 width = 0;
    for (u32 c = d.Next(); c != 0; c = d.Next()) {
        if (IsSpace(c)) {
            width += s32(font->spaceWidth);
            continue;
        }
        const DsFont::Character* g = font->GetCharacter(c);
        if (!EndsKerning(d.GetPrevious()))
            width += g->kernBefore;
        width += g->glyphWidth;
        if (!EndsKerning(d.Peek(0)))
            width += g->kernAfter;
    }
    return width;
}

u32 TextHeightN(const char* text, u32 count, const DsFont* font) {
    Utf8Decoder d(text, count);
    u32 height = 0;
    for (u32 c = d.Next(); c != 0; c = d.Next()) {
        const u32 h = font->GetCharacter(c)->glyphHeight;
        if (h > height)
            height = h;
    }
    return height;
}

// ---- Word wrapping ----------------------------------------------------------------

namespace {

// May a line be broken between p (the last character on the line) and c?
bool BreakBefore(u32 p, u32 c) {
    if (p == '-' && !InTable(g_illegalLineStarters, c))
        return true;
    if (c == kSpace || c >= 0x3000)
        return !InTable(g_illegalLineEnders, p) && (c == kSpace || !InTable(g_illegalLineStarters, c));
    return false;
}

}  // namespace

FormatTextResult FormatTextN(const char* text, u32 count, const DsFont* font, u32 width, FormattedLine* lines,
                             u32 maxLines) {
    FormatTextResult result = {0, 0, text};
    if (maxLines == 0 || count == 0 || text[0] == 0)
        return result;

    const char* position = text;
    u32 remaining = count;
    bool hardStart = true;
    for (;;) {
        Utf8Decoder d(position, remaining);
        const char* lineStart = position;
        const char* next = position;  // where the next character starts
        u32 lineChars = 0, consumed = 0;
        bool hasContent = false, hasBreak = false, endOfText = false, endedByBreak = false;
        const char* breakAt = nullptr;
        u32 breakChars = 0, breakConsumed = 0;

        for (;;) {
            const u32 c = d.Peek(0), n = d.Peek(1), p = d.GetCurrent();
            if (c == 0) {
                endOfText = true;
                break;
            }
            if (c == kCR || c == kLF) {
                d.Skip();
                ++consumed;
                if (c == kCR && n == kLF) {
                    d.Skip();
                    ++consumed;
                }
                next = d.GetCurrentEnd();
                endedByBreak = true;
                break;
            }
            // An opportunity may come before the line's first character: a
            // line that cannot take it then ends empty there. Lines are bounded
            // by maxLines, so a box narrower than a character gives empty
            // lines up to it and reports the rest of the text as left over.
            if (BreakBefore(p, c)) {
                hasBreak = true;
                breakAt = next;
                breakChars = lineChars;
                breakConsumed = consumed;
            }
            if (TextWidthN(lineStart, lineChars + 1, font) > s32(width) && hasBreak) {
                lineChars = breakChars;
                consumed = breakConsumed;
                next = breakAt;
                break;
            }
            if (!hardStart && !hasContent && IsSpace(c)) {
                // A wrapped line drops its leading spaces; an opportunity
                // before one moves past it with the line's start.
                d.Skip();
                ++consumed;
                lineStart = next = d.GetCurrentEnd();
                if (hasBreak) {
                    breakAt = next;
                    breakConsumed = consumed;
                }
                continue;
            }
            hasContent = true;
            d.Skip();
            ++consumed;
            ++lineChars;
            next = d.GetCurrentEnd();
        }

        // Bytes that are not UTF-8 end the text as its NUL does: no line
        // starts at them.
        if (endOfText && consumed == 0) {
            result.end = position;
            break;
        }
        if (lines) {
            lines[result.lineCount].start = lineStart;
            lines[result.lineCount].count = lineChars;
        }
        ++result.lineCount;
        result.charCount += consumed;
        remaining -= consumed;
        position = next;
        result.end = position;
        hardStart = endedByBreak;
        if (endOfText || result.lineCount == maxLines || *position == 0 || remaining == 0)
            break;
    }
    return result;
}

void AlignTextBlock(const Rect& rect, u32 flags, u32 lineCount, s32 lineHeight, s32& x, s32& y) {
    const s32 total = s32(lineCount) * (lineHeight + 1) - 1;
    x = rect.left;
    switch (flags & 0x30) {
    case 0x00:
        x = (rect.left + rect.right) / 2;
        break;
    case 0x20:
        x = rect.right;
        break;
    default:
        break;
    }
    y = rect.top;
    switch (flags & 0xC0) {
    case 0x00:
        y = (rect.top + rect.bottom) / 2 - (total - lineHeight) / 2;
        break;
    case 0x80:
        y = rect.bottom - (total - lineHeight);
        break;
    default:
        break;
    }
}
