// Serialised collision meshes used in place. Their leading pointer fields are
// stored as offsets from the mesh record and stay so; they are resolved
// against the record's address on access. realize sets the fixed-up bit of
// the flags word once.
#pragma once
#include "AmbrelTypes.h"

class CollisionMesh2D {
public:
    enum : u32 { kFlagsOffset = 68, kRealizedBit = 1u << 27 };

    void realize();
    bool IsRealized() const { return (m_flags & kRealizedBit) != 0; }
    // What the stored offset names.
    const u8* GetData() const { return reinterpret_cast<const u8*>(this) + m_data; }
    u32 GetFlags() const { return m_flags; }

private:
    u32 m_data;
    [[maybe_unused]] u8 m_fields[kFlagsOffset - 4];  // the file's layout up to the flags
    u32 m_flags;
};

class CollisionMesh3D {
public:
    enum : u32 { kFlagsOffset = 96, kRealizedBit = 1u << 27 };

    void realize();
    bool IsRealized() const { return (m_flags & kRealizedBit) != 0; }
    const u8* GetData(u32 which) const { return reinterpret_cast<const u8*>(this) + (which ? m_second : m_first); }
    u32 GetFlags() const { return m_flags; }

private:
    u32 m_first;
    u32 m_second;
    [[maybe_unused]] u8 m_fields[kFlagsOffset - 8];  // the file's layout up to the flags
    u32 m_flags;
};

static_assert(sizeof(CollisionMesh2D) == CollisionMesh2D::kFlagsOffset + 4, "2D mesh layout");
static_assert(sizeof(CollisionMesh3D) == CollisionMesh3D::kFlagsOffset + 4, "3D mesh layout");
