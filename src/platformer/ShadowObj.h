// The drop shadow under the hero, the sidekick, enemies and answer objects.
// The owner hands it a size, the feet position, its own soft priority and
// whether it shows; the shadow draws itself one step behind the owner.
#pragma once
#include "CommonBgCollideObject.h"

class ShadowObj {
public:
    // Sizes 0 (smallest) to 5; kNoSize until the first Update picks one.
    enum : u8 { kSizeCount = 6, kNoSize = 6 };
    // Code states of the embedded object.
    enum : u8 { kCodeNew = 0, kCodeVisible = 1, kCodeHidden = 2 };

    ShadowObj(const char* anim, u16 objectID, s16 x, s16 y);
    ~ShadowObj();
    ShadowObj(const ShadowObj&) = delete;
    ShadowObj& operator=(const ShadowObj&) = delete;

    // Places, shows or hides, sizes, then moves, steps and draws the shadow.
    void Update(const Vec2D* scroll, u8 size, u16 x, u16 feetY, u32 ownerSoftPriority, bool visible);
    // Starts the size's one-frame sequence; other sizes start none.
    void SetShadowSize(u8 size);
    void StartCodeState();

    u8 GetCurrentSize() const { return m_currentSize; }
    CommonBgCollideObject& GetObject() { return m_object; }
    const CommonBgCollideObject& GetObject() const { return m_object; }

private:
    u8 m_currentSize;
    CommonBgCollideObject m_object;
};
