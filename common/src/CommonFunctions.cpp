#include "CommonFunctions.h"

bool RectIntersectRect(s16 l1, s16 r1, s16 t1, s16 b1, s16 l2, s16 r2, s16 t2, s16 b2) {
    return !(l1 > r2 || b2 < t1 || l2 > r1 || t2 > b1);
}

bool CustomRectIntersectRect(s16 l1, s16 r1, s16 t1, s16 b1, s16 l2, s16 r2, s16 t2, s16 b2, s16 depth) {
    if (l1 > r2 || t1 > b2 || l2 > r1 || t2 > b1)
        return false;
    const int feet = int(b1) - int(b2);
    return -int(depth) < feet && feet < int(depth);
}

bool PtWithinRect(s16 x, s16 y, s16 l, s16 r, s16 t, s16 b) { return l <= x && x <= r && t <= y && y <= b; }

void SmartStrcpy(char* dst, const char* src, size_t dstPos, size_t srcPos, u8 n) {
    size_t copied = 0;
    if (n > 0) {
        dst[dstPos] = src[srcPos];
        copied = 1;
        // A first character that is the source's NUL ends it: nothing is
        // read past it.
        if (src[srcPos] != '\0') {
            while (copied < n && src[srcPos + copied] != '\0') {
                dst[dstPos + copied] = src[srcPos + copied];
                ++copied;
            }
        }
    }
    dst[dstPos + copied] = '\0';
}

namespace {

// The destination of FormatStringWithLineFeeds with its bound: everything
// past the last byte before the terminator is dropped.
class LineWriter {
public:
    LineWriter(char* dst, size_t size) : dst_(dst), room_(size - 1), out_(0) { dst_[0] = '\0'; }
    bool Full() const { return out_ >= room_; }
    // src[from .. to), cut to the room left, then terminated.
    void Copy(const char* src, size_t from, size_t to) {
        size_t count = to - from;
        if (count > room_ - out_)
            count = room_ - out_;
        // Lines never exceed the width, which fits SmartStrcpy's count.
        SmartStrcpy(dst_, src, out_, from, static_cast<u8>(count));
        out_ += count;
    }
    void LineFeed() {
        if (Full())
            return;
        dst_[out_++] = '\n';
        dst_[out_] = '\0';
    }

private:
    char* dst_;
    size_t room_, out_;
};

}  // namespace

void FormatStringWithLineFeeds(const char* src, char* dst, size_t dstSize, u8 width, u16 maxIndex) {
    if (dstSize == 0)
        return;
    LineWriter out(dst, dstSize);
    const size_t kNone = static_cast<size_t>(-1);
    size_t runStart = 0, lastSpace = kNone, i = 0;
    // The index is as wide as the limit, and the first character is tested
    // before it is read past, so an empty text gives an empty line.
    for (; src[i] != '\0' && i <= maxIndex && !out.Full(); ++i) {
        if (src[i] == ' ')
            lastSpace = i;
        if (i - runStart >= width) {
            const size_t cut = lastSpace != kNone ? lastSpace : i;
            out.Copy(src, runStart, cut);
            out.LineFeed();
            runStart = cut;
            lastSpace = kNone;
            i = cut;
        }
    }
    if (runStart != i)
        out.Copy(src, runStart, i);
}
