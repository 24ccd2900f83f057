// Conversions between UTF-8, UTF-16 and UTF-32 with the interface of the
// Unicode Consortium's published conversion code: each takes the addresses of
// the source and target start pointers (both advanced to where conversion
// stopped), the source and target ends and a flag, and returns a
// ConversionResult. Strict conversion stops at unpaired surrogates and
// illegal sequences; lenient conversion writes U+FFFD for them. Code points
// above U+10FFFF always become U+FFFD in UTF-8 and UTF-16 output.
//
// Also the engine's few UTF-8 string functions.
#pragma once
#include <cstddef>

#include "AmbrelTypes.h"

typedef u32 UTF32;
typedef u16 UTF16;
typedef u8 UTF8;

enum ConversionResult { conversionOK = 0, sourceExhausted = 1, targetExhausted = 2, sourceIllegal = 3 };
enum ConversionFlags { strictConversion = 0, lenientConversion = 1 };

ConversionResult ConvertUTF32toUTF16(const UTF32** sourceStart, const UTF32* sourceEnd, UTF16** targetStart,
                                     UTF16* targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF16toUTF32(const UTF16** sourceStart, const UTF16* sourceEnd, UTF32** targetStart,
                                     UTF32* targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF16toUTF8(const UTF16** sourceStart, const UTF16* sourceEnd, UTF8** targetStart,
                                    UTF8* targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF8toUTF16(const UTF8** sourceStart, const UTF8* sourceEnd, UTF16** targetStart,
                                    UTF16* targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF32toUTF8(const UTF32** sourceStart, const UTF32* sourceEnd, UTF8** targetStart,
                                    UTF8* targetEnd, ConversionFlags flags);
ConversionResult ConvertUTF8toUTF32(const UTF8** sourceStart, const UTF8* sourceEnd, UTF32** targetStart,
                                    UTF32* targetEnd, ConversionFlags flags);

// Trailing bytes after each lead byte (0 for 0x00-0xBF, up to 5).
extern const u8 trailingBytesForUTF8[256];
// Whether the length bytes at source (1 to 4) form one legal UTF-8 sequence:
// no overlong forms, no surrogates, nothing above U+10FFFF.
bool isLegalUTF8(const UTF8* source, int length);
// The same for the sequence at source, which must end before sourceEnd.
bool isLegalUTF8Sequence(const UTF8* source, const UTF8* sourceEnd);

// The UTF-16 text up to and with its terminating 0, converted leniently into
// destination (destinationSize bytes, always terminated); when the conversion
// does not succeed the destination receives "utf conversion error".
void Utf16_to_Utf8(char* destination, size_t destinationSize, const UTF16* text);
// Copies source up to its first NUL or the first code point that is not
// UTF-8, within destinationSize bytes, and terminates the copy.
void Utf8Strcpy(char* destination, size_t destinationSize, const char* source);
// Where pattern first matches in text, walking the text one code point at a
// time; null when the text ends (NUL or a byte that is not UTF-8) first. An
// empty pattern matches at the text's start.
const char* Utf8Find(const char* text, const char* pattern);
// The text with the first occurrence of pattern replaced, or the text
// unchanged, within destinationSize bytes (always terminated).
void Utf8Replace(char* destination, size_t destinationSize, const char* text, const char* pattern,
                 const char* replacement);
