// Basic types shared by the console SDK stand-in and the modules.
#pragma once
#include <cstdint>

typedef uint8_t U8;
typedef int8_t S8;
typedef uint16_t U16;
typedef int16_t S16;
typedef uint32_t U32;
typedef int32_t S32;
typedef uint64_t U64;
typedef int64_t S64;
typedef int tErrType;

namespace Corvane {
namespace Tessel {

typedef U32 tEventType;
typedef S32 tEventStatus;
typedef U32 tEventPriority;

const tEventStatus kEventStatusOK = 0;
const tEventStatus kEventStatusOKConsumed = 1;

const tErrType kNoErr = 0;

// Event types: the high bits name a group, the low byte the event within it.
// A listener that lists a group's "all" type receives every event of the group.
const tEventType kGroupMask = 0xFFFFFF00u;
const tEventType kAllButtonEvents = 0x0100u | 0xFFu;
const tEventType kButtonStateChanged = 0x0101u;
const tEventType kAllTouchEvents = 0x0200u | 0xFFu;
const tEventType kTouchStateChanged = 0x0201u;
const tEventType kAllPowerEvents = 0x0300u | 0xFFu;
const tEventType kPowerStateChanged = 0x0301u;
const tEventType kAllAudioEvents = 0x0400u | 0xFFu;
const tEventType kAudioCompletedEvent = 0x0401u;

struct tRect {
    S16 left;
    S16 right;
    S16 top;
    S16 bottom;
};

}  // namespace Tessel
}  // namespace Corvane
