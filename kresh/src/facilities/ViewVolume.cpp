#include "ViewVolume.h"

#include "AmbrelCP.h"

namespace {

fx32 AddWrap(fx32 a, fx32 b) { return fx32(u32(a) + u32(b)); }
fx32 SubWrap(fx32 a, fx32 b) { return fx32(u32(a) - u32(b)); }

// (2^44 / x + 0x80000) >> 20 from the unit's 64 / 32 division: the fx32
// reciprocal rounded.
fx32 UnitReciprocal(fx32 x) {
    CP_SetDiv64_32(u64(1) << 44, u32(x));
    const s64 q = CP_GetDivResult64();  // at most 2^44 in size
    return fx32(u32(u64((q + 0x80000) >> 20)));
}

// The software reciprocal for x = 0 would divide by zero; the unit gives 0
// there, and so does this.
fx32 SafeInv(fx32 x) { return x == 0 ? 0 : FX_Inv(x); }

}  // namespace

// clang-format off
const Vec3D g_dop_slabNormals[kDopSlabCount] = {
    Vec3D(4096, 0, 0),       Vec3D(0, 4096, 0),        Vec3D(0, 0, 4096),
    Vec3D(2896, 0, 2896),    Vec3D(2896, 0, -2896),    Vec3D(2896, 2896, 0),
    Vec3D(2896, -2896, 0),   Vec3D(0, 2896, 2896),     Vec3D(0, 2896, -2896),
    Vec3D(2365, 2365, 2365), Vec3D(-2365, 2365, 2365), Vec3D(2365, -2365, 2365),
    Vec3D(2365, 2365, -2365),
};
// clang-format on

void Frustum::ComputeFromMatrix(const MtxFx44& m) {
    const fx32* e = m.a;
    // Column k is e[k], e[k + 4], e[k + 8], e[k + 12].
    auto combine = [e](int k, int sign, Plane& p) {
        auto c = [e, k, sign](int row) {
            const fx32 base = e[3 + row * 4], other = e[k + row * 4];
            return sign > 0 ? AddWrap(base, other) : SubWrap(base, other);
        };
        p = Plane{c(0), c(1), c(2), c(3)};
    };
    combine(0, +1, planes[0]);
    combine(0, -1, planes[1]);
    combine(1, -1, planes[2]);
    combine(1, +1, planes[3]);
    planes[4] = Plane{e[2], e[6], e[10], e[14]};
    combine(2, -1, planes[5]);

    for (int i = 0; i < 6; ++i) {
        Plane& p = planes[i];
        const u64 sum = u64(s64(p.a) * p.a) + u64(s64(p.b) * p.b) + u64(s64(p.c) * p.c);
        const u64 operand = sum << 2;
        CP_SetSqrt64(u32(operand), u32(operand >> 32));
        const fx32 n = fx32((u64(CP_GetSqrtResult32()) + 1) >> 1);
        // The far plane goes through the software reciprocal; a zero length
        // (always so on this console, whose unit gives no roots) gives 0
        // there as the unit's division does for the others.
        const fx32 inv = i == 5 ? SafeInv(n) : UnitReciprocal(n);
        p.a = FX_MulFunc(p.a, inv);
        p.b = FX_MulFunc(p.b, inv);
        p.c = FX_MulFunc(p.c, inv);
        p.d = FX_MulFunc(p.d, fx32(0u - u32(inv)));
    }
}

void View_kDop::ComputeFromMatrix(const MtxFx44& m) {
    // clang-format off
    static const s8 kCorners[8][3] = {
        {-1, +1, 0}, {+1, +1, 0}, {+1, -1, 0}, {-1, -1, 0},
        {-1, +1, 1}, {+1, +1, 1}, {+1, -1, 1}, {-1, -1, 1},
    };
    // clang-format on
    Vec3D corners[8];
    for (int i = 0; i < 8; ++i) {
        fx32 p[4];
        for (int c = 0; c < 4; ++c) {
            auto term = [&](int row, int factor) {
                const fx32 v = m.a[row * 4 + c];
                return factor > 0 ? v : factor < 0 ? fx32(0u - u32(v)) : 0;
            };
            p[c] = AddWrap(AddWrap(AddWrap(term(0, kCorners[i][0]), term(1, kCorners[i][1])), term(2, kCorners[i][2])),
                           m.a[12 + c]);
        }
        // The first corner's w goes through the software reciprocal, which
        // would divide by zero for w = 0: that gives 0, as the unit does.
        const fx32 inv = i == 0 ? SafeInv(p[3]) : UnitReciprocal(p[3]);
        corners[i] = Vec3D(FX_MulFunc(p[0], inv), FX_MulFunc(p[1], inv), FX_MulFunc(p[2], inv));
    }
    for (u32 s = 0; s < kDopSlabCount; ++s) {
        slabs[s].min = slabs[s].max = Vec3D::DotProduct(corners[0], g_dop_slabNormals[s]);
        for (int i = 1; i < 8; ++i) {
            const fx32 d = Vec3D::DotProduct(corners[i], g_dop_slabNormals[s]);
            if (d < slabs[s].min)
                slabs[s].min = d;
            if (d > slabs[s].max)
                slabs[s].max = d;
        }
    }
}
