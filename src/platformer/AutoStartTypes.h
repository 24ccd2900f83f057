// The object types of a play-field's autostart records, as the enemy spawner
// reads them, and the meaning of the lock records' parameters.
//
// Plain C++ with no engine includes: the sample-data generator places its
// levels' casts with these same numbers.
#pragma once
#include <cstdint>

namespace AutoStartType {

enum : uint16_t {
    kAnchovy = 4,
    kBreakableFirst = 9,  // 9-15 break, 16-21 stand in the way
    kBreakableLast = 21,
    kCarp = 22,
    kEel = 28,
    kDuzodaZive = 29,
    kHookFirst = 30,
    kHookLast = 31,
    kIkuzo = 34,
    kJellyfish = 35,
    kLock = 38,
    kVozi = 39,
    kZevovode = 40,
    kRedSnapper = 43,
    kSkeletonTuna = 46,
    kTickler = 49,
    kZiro = 50,
    kWillie = 51,
    kYoush = 52,
};

// Parameter 1 of a lock record: what removing it does; parameter 2: the axis
// of an arena lock.
enum : uint8_t { kLockArena = 0, kLockLevelEnd = 1 };
enum : uint8_t { kAxisX = 0, kAxisY = 1 };

// Record flags.
enum : uint16_t { kFlipH = 0x10, kFlipV = 0x20 };

// The animations the records of the types that are no creature play (the
// creatures' are named by their frames headers): the props (9-21), both
// hooks, and the locks' stop sign. Everything else reads these names; the
// resource name table is held to them by a test.
inline constexpr char kBreakablesFile[] = "breakables.anm";
inline constexpr char kHookFile[] = "fishhook.anm";
inline constexpr char kLockFile[] = "stop.an8";

}  // namespace AutoStartType
