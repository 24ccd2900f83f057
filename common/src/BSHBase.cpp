/*
 * Gives indexed access to a table of nodes that the object points at but neither allocates nor
 * frees. The accessors reach a node through Node(), which stops on an index at or past m_count.
 * Serialize replaces count and pointer together, so references taken before a read belong to the
 * old table.
 */
#include "BSHBase.h"

#include <cstring>

#include "Panic.h"
#include "Stream.h"

namespace {
const char kPath[] = "common/src/BSHBase";
}

BSHBase::NodeBase::NodeBase(s32 radius_, const Vec3D& centre_, u32 value_, s16 a, s16 b, s16 c, s16 d)
    : flags(0), radius(radius_), centre(centre_), value(value_), links{a, b, c, d} {}

BSHBase::BSHBase(u32 count, NodeBase* nodes) : m_count(count), m_nodes(nodes) {}

BSHBase::NodeBase& BSHBase::Node(u32 i) const {
    PanicUnless(i < m_count, kPath, 30, "i < m_count");
    return m_nodes[i];
}

const BSHBase::NodeBase& BSHBase::GetNode(u32 i) const { return Node(i); }

bool BSHBase::GetNodeActive(u32 i) const { return (Node(i).flags & 1u) != 0; }

void BSHBase::SetNodeActive(u32 i, bool active) {
    NodeBase& n = Node(i);
    n.flags = active ? (n.flags | 1u) : (n.flags & ~1u);
}

u16 BSHBase::GetNodeUserData(u32 i) const { return u16(Node(i).flags >> 1); }

void BSHBase::SetNodeUserData(u32 i, u16 data) {
    NodeBase& n = Node(i);
    // Bits 1-16 are cleared first so old data can't mix in, and bit 0 is kept: data 3 on flags 1
    // gives 7.
    n.flags = (n.flags & ~(0xFFFFu << 1)) | (u32(data) << 1);
}

void BSHBase::Serialize(Stream& stream, Target target) {
    // The stored record, not this object: its node pointer is a 32-bit
    // offset in the data.
    u8 record[kRecordSize];
    memset(record, 0, sizeof(record));
    stream.Serialize(record, kRecordSize, target);
    if (target == Serializable::TARGET_IN)
        memcpy(&m_count, record, 4);
    stream.Skip(0, target);
    // The size passed below is capped rather than wrapped: 0x08000000 nodes times 32 would be 0 in
    // 32 bits.
    PanicUnless(stream.Align(32, target), kPath, 54, "stream.Align( 32, target )");
    // Checked against the data's end before any node is touched.
    stream.SerializePtr(&m_nodes, u32(u64(m_count) * kNodeSize > 0xFFFFFFFFu ? 0xFFFFFFFFu : m_count * kNodeSize),
                        target);
}
