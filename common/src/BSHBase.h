// The node table of a bounding-shape hierarchy. Its stored form is a 32-byte
// record, then, aligned to 32 bytes, the nodes, which a stream points into
// in place.
#pragma once
#include "AmbrelTypes.h"
#include "Serializable.h"
#include "Vec3D.h"

class BSHBase : public Serializable {
public:
    enum : u32 { kRecordSize = 32, kNodeSize = 32 };

    struct NodeBase {
        // Inactive, with user data 0.
        NodeBase(s32 radius, const Vec3D& centre, u32 value, s16 a, s16 b, s16 c, s16 d);

        u32 flags;  // bit 0 active, bits 1-16 user data
        s32 radius;
        Vec3D centre;
        u32 value;
        s16 links[4];
    };

    BSHBase(u32 count, NodeBase* nodes);

    // Index checks are fatal.
    bool GetNodeActive(u32 i) const;
    void SetNodeActive(u32 i, bool active);
    u16 GetNodeUserData(u32 i) const;
    void SetNodeUserData(u32 i, u16 data);
    u32 GetNodeCount() const { return m_count; }
    const NodeBase& GetNode(u32 i) const;

    // Reading copies the stored count and points the nodes at the stream's
    // data; writing is not supported by the stream.
    void Serialize(Stream& stream, Target target) override;
    u32 SizeOf() const override { return kRecordSize + kNodeSize * m_count; }

private:
    NodeBase& Node(u32 i) const;

    u32 m_count;
    NodeBase* m_nodes;
};

static_assert(sizeof(BSHBase::NodeBase) == BSHBase::kNodeSize, "BSH node layout");
