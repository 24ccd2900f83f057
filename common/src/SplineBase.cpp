/*
 * Holds a spline's name, counts and array pointers, and passes a stream over the layout of its
 * stored form. Serialize handles the record first and then four arrays in a fixed order, and
 * SizeOf derives a byte total from the same two counts.
 */
#include "SplineBase.h"

#include <cstring>

#include "Panic.h"
#include "Stream.h"

SplineBase::SplineBase(const char* name, bool flag, s16 vertexCount, s32 value1, s32 value2, s16 count, Vec3D* vertices,
                       s16* shorts, s32* longs, s32* segmentValues)
    : m_flag(flag),
      m_vertexCount(vertexCount),
      m_value1(value1),
      m_value2(value2),
      m_count(count),
      m_vertices(vertices),
      m_shorts(shorts),
      m_longs(longs),
      m_segmentValues(segmentValues) {
    // A name that fills the whole field has no terminating zero; a null name leaves it all zero.
    memset(m_name, 0, sizeof(m_name));
    if (name)
        memcpy(m_name, name, strnlen(name, sizeof(m_name)));
}

void SplineBase::Serialize(Stream& stream, Target target) {
    PanicUnless(target != Serializable::TARGET_IN, "common/src/SplineBase", 55, "target != Serializable::TARGET_IN");
    // The stored record, not this object: its pointers are 32-bit offsets in
    // the data. Nothing is copied for these targets.
    u8 record[kRecordSize];
    stream.Serialize(record, kRecordSize, target);
    stream.Skip(0, target);
    // Negative counts become 0. With 5 vertices and a count of 3 the arrays take 60, 6, 12 and 16
    // bytes, as segment values number one fewer than vertices.
    const u32 n = m_vertexCount > 0 ? u32(m_vertexCount) : 0;
    const u32 m = m_count > 0 ? u32(m_count) : 0;
    stream.SerializePtr(&m_vertices, 12 * n, target);
    stream.SerializePtr(&m_shorts, 2 * m, target);
    stream.SerializePtr(&m_longs, 4 * m, target);
    stream.SerializePtr(&m_segmentValues, n > 0 ? 4 * (n - 1) : 0, target);
}

u32 SplineBase::SizeOf() const { return u32(60 + 16 * s32(m_vertexCount) + 6 * s32(m_count)); }
