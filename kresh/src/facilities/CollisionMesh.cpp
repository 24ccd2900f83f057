/*
 * Sets a mesh record's fixed-up bit; further calls change nothing.
 */
#include "CollisionMesh.h"

void CollisionMesh2D::realize() {
    if (!IsRealized())
        m_flags |= kRealizedBit;
}

void CollisionMesh3D::realize() {
    if (!IsRealized())
        m_flags |= kRealizedBit;
}
