// 2D drawing for applications that draw their screen in memory: images in
// 8-bit RGBA (CBlitBuffer), blits between them, and a small set of full-screen
// display buffers (C2DBufferManager) that are shown on the same GL screen as
// everything else.
#pragma once
#include <glibmm/ustring.h>
#include <boost/shared_ptr.hpp>
#include "TesselTypes.h"

// A display buffer handed out by C2DBufferManager; null for none.
typedef struct tDisplayBuffer* tDisplayHandle;
const tDisplayHandle kInvalidDisplayHandle = nullptr;

class CBlitBuffer {
public:
    CBlitBuffer();
    ~CBlitBuffer();
    // Copies share the pixels: drawing into one shows in the other.
    CBlitBuffer(const CBlitBuffer& other);
    CBlitBuffer& operator=(const CBlitBuffer& other);

    // Loads a PNG file (any colour type, converted to RGBA). On failure the
    // buffer is left empty (0 x 0) and the result is false.
    bool createFromPng(const Glib::ustring& path);
    // A fresh buffer of that size, transparent black. Sizes outside
    // 1..4096 leave it empty and give false.
    bool createNew(int width, int height);
    // Draws into a display buffer from C2DBufferManager::getNextHandle. An
    // invalid handle leaves the buffer empty and gives false.
    bool setFromDisplayHandle(tDisplayHandle handle);

    // Copies the source's rectangle {left, right, top, bottom} (right and
    // bottom exclusive) so that its top-left corner lands at (x, y). With
    // alpha, the source is blended over what is there by its alpha; without,
    // its pixels, alpha included, replace them. Whatever falls outside either
    // buffer is left out.
    void blitFromBuffer(const CBlitBuffer& source, const Corvane::Tessel::tRect& rect, int x, int y, bool alpha);

    int getWidth() const;
    int getHeight() const;
    bool isEmpty() const;

    // The pixels, rows top-down, 4 bytes a pixel, getWidth() pixels a row;
    // null when empty.
    const U8* getPixels() const;

    struct Pixels;

private:
    boost::shared_ptr<Pixels> pixels_;
};

// The display buffers of a 2D application, shown full screen, 320 x 240.
class C2DBufferManager {
public:
    // Opens the screen (or shares the one open) and makes numBuffers display
    // buffers (at least 1, at most 4). zOrder is kept for the caller: the 2D
    // screen always covers the whole display. Calling it again while open
    // keeps the buffers.
    static bool init2D(int zOrder, int numBuffers);
    // The buffer to draw the next frame into: the one after the buffer last
    // shown. kInvalidDisplayHandle before init2D or after cleanup2D.
    static tDisplayHandle getNextHandle();
    // Shows the buffer that getNextHandle gave last (shown again when it has
    // not been called since) and presents the frame
    // (eglSwapBuffers). Only what differs from the frame shown before is
    // sent and drawn; an unchanged frame draws nothing. Every GL setting it
    // changes is put back, so a 3D renderer sharing the screen finds its
    // state as it left it. 0 on success, -1 when there is nothing to show.
    static int swapBuffers();
    // Releases the buffers and the screen. Buffers still wrapped by a
    // CBlitBuffer stay valid for it.
    static void cleanup2D();
};
