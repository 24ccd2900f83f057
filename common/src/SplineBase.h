// A spline record: a name, a flag, n vertices with one value per segment
// between them, two values and two arrays of m values. Its stored form is a
// 64-byte record followed by the arrays, which a stream points into in place.
#pragma once
#include "AmbrelTypes.h"
#include "Serializable.h"
#include "Vec3D.h"

class SplineBase : public Serializable {
public:
    enum : u32 { kRecordSize = 64 };

    SplineBase(const char* name, bool flag, s16 vertexCount, s32 value1, s32 value2, s16 count, Vec3D* vertices,
               s16* shorts, s32* longs, s32* segmentValues);

    // Writing only: reading the record is fatal. Any other target walks the
    // stored record and points the arrays at the stream's data.
    void Serialize(Stream& stream, Target target) override;
    // The stored record and all its arrays: 60 + 16 n + 6 m.
    u32 SizeOf() const override;

    s16 GetVertexCount() const { return m_vertexCount; }
    const Vec3D& GetVertex(s32 i) const { return m_vertices[i]; }
    const char* GetName() const { return m_name; }

protected:
    char m_name[32];
    bool m_flag;
    s16 m_vertexCount;
    s32 m_value1;
    s32 m_value2;
    s16 m_count;
    Vec3D* m_vertices;
    s16* m_shorts;
    s32* m_longs;
    s32* m_segmentValues;
};

// The game's spline type.
class Spline : public SplineBase {
public:
    using SplineBase::SplineBase;
};
