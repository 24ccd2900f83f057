// Records that a Stream reads: their Serialize walks the stream over them,
// SizeOf gives the bytes they take in it.
#pragma once
#include "AmbrelTypes.h"

class Stream;

class Serializable {
public:
    // TARGET_OUT (writing) is not supported by the stream; TARGET_IN copies
    // bytes from the stream into the object; any other value only advances.
    enum Target : s32 { TARGET_OUT = 0, TARGET_IN = 1 };

    virtual ~Serializable() {}
    virtual void Serialize(Stream& stream, Target target) = 0;
    virtual u32 SizeOf() const = 0;
};
