// The hit spark the hero shows when certain attacks land on it: asked for
// with SetActive, it runs through its frames once above the given point and
// then stays out of sight until asked again.
#pragma once
#include "CommonBgCollideObject.h"

class KapowEffectObj {
public:
    enum : u8 { kTypeNone = 0, kTypeSpark = 1 };
    // Code states of the embedded object.
    enum : u8 { kCodeNew = 0, kCodeShowing = 1, kCodeIdle = 2 };
    // The spark stands this far above the point it is given.
    enum : s16 { kRaise = 40 };

    KapowEffectObj(const char* anim, u16 objectID, s16 x, s16 y);
    ~KapowEffectObj();
    KapowEffectObj(const KapowEffectObj&) = delete;
    KapowEffectObj& operator=(const KapowEffectObj&) = delete;

    // A spark (type 1) starts from its first frame, also while one shows.
    void SetActive(bool show, u8 type);
    // Shows a requested spark at (x, y - 40) and steps and draws it until
    // its frames are done; draws nothing while idle.
    void Update(const Vec2D* scroll, u16 x, u16 y, u32 softPriority);
    void SetEffectType(u8 type) { m_effectType = type; }
    void StartCodeState();

    u8 GetEffectType() const { return m_effectType; }
    CommonBgCollideObject& GetObject() { return m_object; }
    const CommonBgCollideObject& GetObject() const { return m_object; }

private:
    u8 m_effectType;
    u8 m_showRequest;
    CommonBgCollideObject m_object;
};
