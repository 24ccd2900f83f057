/*
 * Moves a point along a spline's vertices by one speed step per Update. Init comes first, as it
 * sets the index limits the other methods check against. Move asks CheckForEnd whether the way is
 * over, then either steps or turns to the next vertex. Each turn goes through AimAtVertex, which
 * derives target, distance, direction and velocity together from the current position.
 */
#include "SplineJib.h"

#include "Panic.h"

namespace {
const char kPath[] = "kresh/src/SplineJib";
}

SplineJib::SplineJib()
    : m_pSpline(nullptr),
      m_speed(0),
      m_whenDone(kStop),
      m_position(Vec3D::ZERO),
      m_direction(Vec3D::ZERO),
      m_maxIdx(0),
      m_endIndex(0),
      m_targetIndex(0),
      m_distance(0),
      m_velocity(Vec3D::ZERO),
      m_targetVertex(Vec3D::ZERO),
      m_reverse(0),
      m_atEnd(0) {}

void SplineJib::Init(Spline* spline, fx32 speed, EWhenDone whenDone) {
    PanicUnless(spline != nullptr, kPath, 86, "pSpline != NULL");
    m_pSpline = spline;
    m_speed = speed;
    m_whenDone = whenDone;
    m_maxIdx = spline->GetVertexCount() - 1;
    m_endIndex = m_reverse ? 0 : m_maxIdx;
    // Needs m_maxIdx and m_endIndex set above. A spline without vertices gives m_maxIdx -1 and
    // fails the index check here.
    MoveToVertex(0);
}

void SplineJib::MoveToVertex(s32 index) {
    PanicUnless(m_pSpline != nullptr, kPath, 162, "m_pSpline != NULL");
    PanicUnless(index >= 0, kPath, 163, "vertexIndex >= 0");
    PanicUnless(index <= m_maxIdx, kPath, 164, "vertexIndex <= m_maxIdx");
    m_position = m_pSpline->GetVertex(index);
    if (index == m_maxIdx) {
        if (m_whenDone == kTurnBack) {
            m_reverse = 1;
        } else if (m_whenDone == kStop) {
            AimAtVertex(m_endIndex);
            m_atEnd = 1;
            // Set after AimAtVertex, which overwrites the target. The value lies outside the
            // spline: with 5 vertices, 6 going forward or -1 in reverse.
            m_targetIndex = m_reverse ? -1 : m_maxIdx + 2;
            return;
        }
    }
    AimAtNextVertex(index);
}

void SplineJib::AimAtNextVertex(s32 index) { AimAtVertex(m_reverse ? index - 1 : index + 1); }

void SplineJib::AimAtVertex(s32 index) {
    PanicUnless(m_pSpline != nullptr, kPath, 201, "m_pSpline != NULL");
    if (index < 0)
        index = 0;
    PanicUnless(index <= m_maxIdx, kPath, 208, "vertexIndex <= m_maxIdx");
    m_targetIndex = index;
    m_targetVertex = m_pSpline->GetVertex(index);
    m_direction = Vec3D(m_targetVertex, m_position);
    const fx32 length = Vec3D::Mag(m_direction);
    // Negating as unsigned keeps the most negative value from overflowing.
    m_distance = length < 0 ? fx32(0u - u32(length)) : length;
    Vec3D::Normalize(m_direction, m_direction);
    Vec3D::Scale(m_direction, long(m_speed), m_velocity);
}

void SplineJib::CheckForEnd() {
    if (m_atEnd)
        return;
    // The end counts as reached within one step: at speed 5, a remaining distance of 12 goes to 7,
    // then 2, and ends there.
    m_atEnd = m_targetIndex == m_endIndex && m_distance <= m_speed;
    if (!m_atEnd)
        return;
    switch (m_whenDone) {
    case kStop:
        AimAtVertex(m_endIndex);
        m_targetIndex = m_reverse ? -1 : m_maxIdx + 2;
        break;
    case kTurnBack:
        m_position = m_pSpline->GetVertex(m_endIndex);
        m_reverse = !m_reverse;
        AimAtNextVertex(m_endIndex);
        // Changed last, because the aim above starts from the old end: with 5 vertices, 4 turns
        // toward 3, then the end becomes 0.
        m_endIndex = m_reverse ? 0 : m_maxIdx;
        break;
    case kRestart:
        MoveToVertex(0);
        break;
    case kHeadBack:
        AimAtVertex(0);
        break;
    }
}

void SplineJib::Move(fx32 distance, const Vec3D& velocity) {
    PanicUnless(m_pSpline != nullptr, kPath, 126, "m_pSpline != NULL");
    CheckForEnd();
    if (m_atEnd)
        return;
    if (m_distance > distance) {
        Vec3D::Add(m_position, velocity, m_position);
        m_distance -= distance;
    } else if (m_targetIndex > 0 && m_targetIndex < m_maxIdx) {
        // Short of an inner vertex: turn toward the next one from here and
        // take the whole step along it.
        AimAtNextVertex(m_targetIndex);
        const Vec3D next = m_velocity;
        // Recursion ends because each turn moves the target one index closer to 0 or m_maxIdx,
        // where this branch no longer applies.
        Move(m_speed, next);
    }
}

void SplineJib::Update() {
    if (m_atEnd && m_whenDone != kStop)
        m_atEnd = 0;
    const Vec3D velocity = m_velocity;
    Move(m_speed, velocity);
}

void SplineJib::SetReverse(bool reverse) {
    if ((m_reverse != 0) == reverse)
        return;
    m_reverse = reverse;
    // Brings a stopped follower's out-of-range target back: 6 of 5 vertices becomes 4, so
    // reversing aims at 3.
    if (m_targetIndex < 0)
        m_targetIndex = 0;
    if (m_targetIndex > m_maxIdx)
        m_targetIndex = m_maxIdx;
    AimAtNextVertex(m_targetIndex);
    m_endIndex = reverse ? 0 : m_maxIdx;
    m_atEnd = 0;
}

void SplineJib::SetStop(bool stop) {
    if ((m_atEnd != 0) == stop)
        return;
    m_atEnd = stop;
    // Also replaces the out-of-range target, so a released follower heads straight for the end
    // vertex.
    AimAtVertex(m_endIndex);
}

const Vec3D& SplineJib::GetEndVertex() const {
    PanicUnless(m_pSpline != nullptr, kPath, 240, "m_pSpline != NULL");
    return m_pSpline->GetVertex(m_endIndex);
}
