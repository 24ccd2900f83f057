// Small shared routines of the game objects and screens: inclusive rect and
// point tests, and the string copies that break text into lines. Rects are
// passed as left, right, top, bottom, with inclusive bounds.
#pragma once
#include <cstddef>

#include "AmbrelTypes.h"

// True when the rects overlap; touching edges overlap.
bool RectIntersectRect(s16 l1, s16 r1, s16 t1, s16 b1, s16 l2, s16 r2, s16 t2, s16 b2);
// As RectIntersectRect, and the two bottoms (the feet lines of a side view)
// lie less than depth apart: -depth < b1 - b2 < depth.
bool CustomRectIntersectRect(s16 l1, s16 r1, s16 t1, s16 b1, s16 l2, s16 r2, s16 t2, s16 b2, s16 depth);
// l <= x <= r and t <= y <= b.
bool PtWithinRect(s16 x, s16 y, s16 l, s16 r, s16 t, s16 b);

// Copies from src[srcPos] on to dst[dstPos] on: the first character whenever
// n > 0, then on until n characters are copied or before the source's first
// NUL; then a NUL after the last copied character (at dst[dstPos] when n is
// 0). The caller makes room for n + 1 characters at dstPos.
void SmartStrcpy(char* dst, const char* src, size_t dstPos, size_t srcPos, u8 n);

// Copies src (its characters at indexes 0 to maxIndex at most) to dst,
// breaking it into lines of at most width characters: a line that reaches
// width characters ends with a line feed at its last space (the space then
// begins the next line), or at the width when it has no space, so a longer
// word is cut hard. dst holds dstSize bytes; the output stops at dstSize - 1
// characters and always ends with a NUL (nothing is written when dstSize is
// 0). Texts that fit come out in full.
void FormatStringWithLineFeeds(const char* src, char* dst, size_t dstSize, u8 width, u16 maxIndex);
