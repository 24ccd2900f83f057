// A follower that moves a point along a spline's vertices at a fixed speed,
// and what it does at the end of the way.
#pragma once
#include "AmbrelTypes.h"
#include "SplineBase.h"
#include "Vec3D.h"

class SplineJib {
public:
    enum EWhenDone : u32 { kStop = 0, kTurnBack = 1, kRestart = 2, kHeadBack = 3 };

    // All zero: no spline, speed 0, not reversed, not at the end.
    SplineJib();

    void Init(Spline* spline, fx32 speed, EWhenDone whenDone);
    // Clears a finished way unless told to stop, then moves by the speed.
    void Update();
    void Move(fx32 distance, const Vec3D& velocity);
    void MoveToVertex(s32 index);
    void AimAtVertex(s32 index);
    void AimAtNextVertex(s32 index);
    void CheckForEnd();
    void SetReverse(bool reverse);
    void SetReverse(const SplineJib& other) { SetReverse(other.m_reverse != 0); }
    void SetStop(bool stop);
    void SetStop(const SplineJib& other) { SetStop(other.m_atEnd != 0); }

    const Vec3D& GetPosition() const { return m_position; }
    const Vec3D& GetDirection() const { return m_direction; }
    const Vec3D& GetNextVertex() const { return m_targetVertex; }
    const Vec3D& GetVelocity() const { return m_velocity; }
    const Vec3D& GetEndVertex() const;
    bool AtEnd() const { return m_atEnd != 0; }
    bool GetReverse() const { return m_reverse != 0; }
    Spline* GetSpline() const { return m_pSpline; }
    s32 GetTargetIndex() const { return m_targetIndex; }

private:
    Spline* m_pSpline;
    fx32 m_speed;
    EWhenDone m_whenDone;
    Vec3D m_position;
    Vec3D m_direction;
    s32 m_maxIdx;
    s32 m_endIndex;
    s32 m_targetIndex;
    s32 m_distance;
    Vec3D m_velocity;
    Vec3D m_targetVertex;
    u8 m_reverse;
    u8 m_atEnd;
};
