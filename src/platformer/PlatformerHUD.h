// The heads-up display of the platformer levels and the Gadgets: the life bar
// top left, the special bar top right (blinking when full), the score under
// the life bar, and the pop-ups that show the queued badge texts one at a
// time: a panel sliding across for a badge, a two-piece alert with a blinking
// bulb dropping from the top for a finished parent-made list ("Per...").
#pragma once
#include "CommonBgCollideObject.h"
#include "CommonSimpleObject.h"
#include "ObjFont.h"
#include "ObjText.h"

class PlatformerHUD {
public:
    enum : u8 {
        kPopupUpdates = 90,  // each text shows this long
        kBlinkUpdates = 20,  // a full bar holds each look one update longer
    };

    explicit PlatformerHUD(u8 scorePalette);
    ~PlatformerHUD();
    PlatformerHUD(const PlatformerHUD&) = delete;
    PlatformerHUD& operator=(const PlatformerHUD&) = delete;

    // One update. paused freezes the pop-ups and the bar's blinking and
    // leaves the score out.
    void Update(bool drawBars, bool paused);

    const CommonSimpleObject& GetLifeBar() const { return m_lifeBar; }
    const CommonSimpleObject& GetSpecialBar() const { return m_specialBar; }
    const CommonBgCollideObject& GetBadgePopup() const { return *m_badgePopup; }
    const CommonBgCollideObject& GetAlertLeft() const { return *m_alertLeft; }
    const CommonBgCollideObject& GetAlertRight() const { return *m_alertRight; }
    const CommonBgCollideObject& GetLightBulb() const { return *m_lightBulb; }
    u8 GetPopupTimer() const { return m_popupTimer; }
    const ObjText& GetPopupText() const { return m_popupText; }

private:
    void UpdateBars(bool paused);
    void UpdatePopup(const char* text, bool paused);
    void StartPopup(const char* text, bool list);
    void MoveBadgePopup();
    void MoveAlert();

    u8 m_scorePalette;
    CommonSimpleObject m_lifeBar;
    CommonSimpleObject m_specialBar;
    u8 m_blinkCounter;
    [[maybe_unused]] u8 m_spare;  // one of the class's own members; nothing reads it
    ObjFont* m_font;
    u8 m_popupTimer;
    CommonBgCollideObject* m_badgePopup;
    CommonBgCollideObject* m_alertLeft;
    CommonBgCollideObject* m_alertRight;
    CommonBgCollideObject* m_lightBulb;
    ObjText m_popupText;
};
