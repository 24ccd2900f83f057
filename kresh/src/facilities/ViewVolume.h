// View volumes derived from a 4 x 4 fixed-point matrix (row vectors): the six
// planes of a frustum, and a 13-slab discrete-orientation polytope.
#pragma once
#include "AmbrelG3.h"
#include "AmbrelTypes.h"
#include "Vec3D.h"

struct Frustum {
    // A point p is inside a plane when a p.x + b p.y + c p.z >= d; (a, b, c)
    // is a unit normal.
    struct Plane {
        fx32 a, b, c, d;
    };
    Plane planes[6];

    // The planes from the matrix's columns: 0 left, 1 right, 2 top, 3 bottom,
    // 4 near, 5 far. Each is normalised through the divider and square-root
    // unit, so on this console every plane comes out zero.
    void ComputeFromMatrix(const MtxFx44& m);
};

enum : u32 { kDopSlabCount = 13 };

// The 13 slab directions: the three axes, the six face diagonals and the four
// space diagonals, as unit vectors.
extern const Vec3D g_dop_slabNormals[kDopSlabCount];

struct View_kDop {
    struct Slab {
        fx32 min, max;
    };
    Slab slabs[kDopSlabCount];

    // The extent along each slab direction of the eight corners of the volume
    // (x and y -1 and +1, z 0 near and 1 far) that m, the inverse of a
    // view-projection matrix, gives.
    void ComputeFromMatrix(const MtxFx44& m);
};
