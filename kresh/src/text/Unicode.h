// UTF-8 decoding with a small look-ahead, measuring, and word wrapping with
// the line-breaking rules of Latin and Japanese text (characters that may not
// start a line, characters that may not end one).
//
// Every length here counts characters (code points), never bytes; a count of
// 0xFFFFFFFF (-1) means up to the text's NUL.
#pragma once
#include "AmbrelTypes.h"
#include "Rect.h"

struct DsFont;

// Yields the code points of a text, 0 at its end. The end is final: once the
// decoder has yielded 0 (the NUL, the character count used up, or bytes that
// are not UTF-8) it reads nothing more and yields 0 forever, so looking ahead
// never reads past the terminating zero.
class Utf8Decoder {
public:
    enum : u32 { kLookAheadQueueSize = 4, kUnlimited = 0xFFFFFFFFu };

    Utf8Decoder() { SetText("", 0, 0); }
    Utf8Decoder(const char* text, u32 characters, u32 bytes = kUnlimited) { SetText(text, characters, bytes); }

    void SetText(const char* text, u32 characters, u32 bytes);

    // The next code point, which becomes the current one.
    u32 Next();
    // The code point index places after the next one, not consumed; index
    // must be below kLookAheadQueueSize.
    u32 Peek(u32 index);
    // Consumes the next code point like Next.
    void Skip() { Next(); }

    u32 GetCurrent() const { return m_current; }
    u32 GetPrevious() const { return m_previous; }
    // Just after the current code point (the text's start before any).
    const char* GetCurrentEnd() const { return m_currentEnd; }

private:
    u32 Decode(const char** end);
    u32 End(const char** end);

    struct Entry {
        u32 codePoint;
        const char* end;
    };

    const char* m_position;
    u32 m_charactersLeft;
    u32 m_bytesLeft;
    u32 m_current;
    const char* m_currentEnd;
    u32 m_previous;
    Entry m_queue[kLookAheadQueueSize];
    u32 m_queueHead;
    u32 m_queueCount;
};

// One word-wrapped line: where its first character starts and how many
// characters it holds (the line break itself is never counted).
struct FormattedLine {
    const char* start;
    u32 count;
};

struct FormatTextResult {
    u32 lineCount;
    u32 charCount;    // consumed from the text: lines, breaks and skipped spaces
    const char* end;  // where formatting stopped
};

extern const u32 g_illegalLineEnders[18];
extern const u32 g_illegalLineStarters[59];

// Width in pixels of at most count characters: glyph widths, the space width
// for spaces and no-break spaces, and kerning between neighbouring glyphs.
s32 TextWidthN(const char* text, u32 count, const DsFont* font);
// The tallest glyph among at most count characters (spaces are looked up as
// glyphs here).
u32 TextHeightN(const char* text, u32 count, const DsFont* font);

// Wraps at most count characters to width pixels into at most maxLines lines;
// with lines null it only counts. A word wider than the width is never split,
// and no line ends at a break opportunity before it holds a character.
FormatTextResult FormatTextN(const char* text, u32 count, const DsFont* font, u32 width, FormattedLine* lines,
                             u32 maxLines);

// Where the first of lineCount wrapped lines is anchored inside rect for the
// alignment flags (0x30 horizontal, 0xC0 vertical); lines stand lineHeight + 1
// pixels apart.
void AlignTextBlock(const Rect& rect, u32 flags, u32 lineCount, s32 lineHeight, s32& x, s32& y);
