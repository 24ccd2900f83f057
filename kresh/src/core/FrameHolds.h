// The draw holds of the engine's shared frames: a drawn frame joins its list
// of drawn frames once and is held, as references, for two more frame ends,
// so that what it put into video memory stays while the frame drawn from it
// is on show. T has a refCount, a hold count member and Release().
#pragma once
#include "AmbrelTypes.h"

namespace FrameHolds {

enum : u32 { kHeldFrameEnds = 2 };

// After a draw: tops the holds up to two, each a reference, so drawing twice
// in a frame holds no more than drawing once.
template <class T, class List>
void Hold(List& drawn, T* frame, u32 T::*holds) {
    if (!drawn.Contains(frame))
        drawn.Append(frame);
    while (frame->*holds < kHeldFrameEnds) {
        ++(frame->*holds);
        ++frame->refCount;
    }
}

// A frame end: one hold fewer for every drawn frame; the last one leaves the
// list, and a frame whose last reference it was goes.
template <class T, class List>
void EndFrame(List& drawn, u32 T::*holds) {
    T* f = drawn.head;
    while (f) {
        T* following = f->drawnNext;
        if (--(f->*holds) == 0)
            drawn.Remove(f);
        f->Release();
        f = following;
    }
}

// Every hold given up at once.
template <class T, class List>
void DropAll(List& drawn, u32 T::*holds) {
    T* f = drawn.head;
    while (f) {
        T* following = f->drawnNext;
        drawn.Remove(f);
        const u32 held = f->*holds;
        f->*holds = 0;
        for (u32 i = 0; i < held; ++i)
            f->Release();  // the last one may delete the frame
        f = following;
    }
}

}  // namespace FrameHolds
