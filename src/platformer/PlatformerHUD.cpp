/*
 * Drives the bars, the score and the pop-ups from the player state once per update. The pop-up
 * timer doubles as the pop-up's state: at its full value of 90 no text has started, and below that
 * one is on screen. The first unpaused update with a text lays it out and launches its panel.
 * Later updates move the panel, draw the text and then adjust the speed by the time left. At zero
 * the text leaves the queue and the timer is refilled, so the next text starts on the following
 * update.
 */
#include "PlatformerHUD.h"

#include <cstdio>
#include <cstring>

#include "AmbrelSound.h"
#include "File.h"
#include "GlobalUser.h"
#include "Rect.h"

namespace {

const char kFont[] = "Splash14.dsfont";
const char kBadgeSound[] = "A_KROX_BadgeNotificationSfx_6.ogg";
const char kListSound[] = "A_KROX_PylAlert_6.ogg";
const u32 kWholeText = 0xFFFFFFFFu;

enum : u16 { kPopupID = 5, kSpecialBarID = 32, kLifeBarID = 33, kLightBulbID = 27 };
// Out of sight until a text comes.
const s16 kParkX = 40, kParkY = -200;
const s16 kSlideSpeed = 320;  // pixels a second, in and out
// From 320 the speed reaches 0 in five updates of 64, and climbs back in five.
const s16 kSlideStep = 64;    // the change of speed an update
// The right half therefore stands at x 159, and both halves start above the screen's top edge.
const s16 kAlertX = 18, kAlertY = -28, kAlertHalfApart = 141;

void PlaySound(const char* name) { AmbrelSound::PlayUniversalSystemSound(name, gGlobalUser.GetSFXVolume(), 128, 0, 0); }

// Positions carry 12 fraction bits, so 4096 units make one pixel; the shift rounds down, also
// below zero.
s32 ScreenPixels(s32 fixed) { return fixed >> 12; }

}  // namespace

PlatformerHUD::PlatformerHUD(u8 scorePalette)
    : m_scorePalette(scorePalette),
      m_lifeBar(kLifeBarID, "hud_health.an8", 2, 2),
      m_specialBar(kSpecialBarID, "hud_attack.an8", 318, 2),
      m_blinkCounter(0),
      m_spare(0),
      m_font(nullptr),
      m_popupTimer(kPopupUpdates),
      m_badgePopup(new CommonBgCollideObject(kPopupID, "badge_popup.an8", kParkX, kParkY, nullptr)),
      m_alertLeft(new CommonBgCollideObject(kPopupID, "PYL_BG.ANM", kParkX, kParkY, nullptr)),
      m_alertRight(new CommonBgCollideObject(kPopupID, "PYL_BG.ANM", kParkX, kParkY, nullptr)),
      m_lightBulb(new CommonBgCollideObject(kLightBulbID, "PYL_LIGHTBULB.ANM", kParkX, kParkY, nullptr)) {
    m_lifeBar.SetSoftPriority(20);
    m_specialBar.SetFlipH(true);
    m_specialBar.SetSoftPriority(20);

    m_badgePopup->SetHardwarePriority(0);
    m_badgePopup->SetSoftPriority(0);
    m_alertLeft->SetFrameNumber(0, true);
    m_alertRight->SetFrameNumber(1, true);
    for (CommonBgCollideObject* half : {m_alertLeft, m_alertRight}) {
        half->SetHardwarePriority(1);
        half->SetSoftPriority(1);
    }
    m_lightBulb->SetHardwarePriority(0);
    m_lightBulb->SetSoftPriority(0);
    m_lightBulb->SimpleSequence(4, 0, 19, true);

    m_font = ObjFont::Load(0, FileManager::MakeRef<DsFont>(kFont));
    // Kept: each text's layout (StartPopup) passes palette 0, which replaces
    // this one, so the pop-up texts draw in the score shadow's colours; the
    // pop-ups' look is the one those layouts give.
    m_popupText.SetPalette(1);
}

// The text is cleared while the font it was laid out with is still held.
PlatformerHUD::~PlatformerHUD() {
    delete m_badgePopup;
    delete m_alertLeft;
    delete m_alertRight;
    delete m_lightBulb;
    m_popupText.Clear();
    if (m_font)
        m_font->Release();
}

// With a null or empty text the pop-up timer stays as it is.
void PlatformerHUD::Update(bool drawBars, bool paused) {
    if (drawBars)
        UpdateBars(paused);
    const char* text = gGlobalUser.GetCurrentBadge();
    if (text && text[0] != '\0')
        UpdatePopup(text, paused);
}

void PlatformerHUD::UpdateBars(bool paused) {
    const u8 special = gGlobalUser.GetSpecial();
    if (paused || special < gGlobalUser.GetMaxSpecial()) {
        m_specialBar.SetFlipH(true);
        m_specialBar.SetFrameNumber(special, true);
    } else if (m_blinkCounter != 0) {
        --m_blinkCounter;
    } else {
        // A full bar swaps between its value mirrored and the full look.
        const bool showsValue = m_specialBar.GetFlipH() && m_specialBar.GetFrameNumber() == special;
        m_specialBar.SetFrameNumber(static_cast<u16>(showsValue ? special + 1 : special), true);
        m_specialBar.SetFlipH(!showsValue);
        m_blinkCounter = kBlinkUpdates;
    }
    m_lifeBar.SetFrameNumber(gGlobalUser.GetLife(), true);

    // The longest score, -2147483648, needs 19 bytes with its terminator.
    char score[20];
    std::snprintf(score, sizeof score, "Score: %d", static_cast<int>(gGlobalUser.GetScore()));
    if (!paused) {
        m_font->DrawTextN(score, kWholeText, 21, 21, 0x50, 0, 1);
        m_font->DrawTextN(score, kWholeText, 20, 20, 0x50, m_scorePalette, 0);
    }
    m_specialBar.Update(true);
    m_lifeBar.Update(true);
}

void PlatformerHUD::UpdatePopup(const char* text, bool paused) {
    const bool list = std::strncmp(text, "Per", 3) == 0;
    if (paused) {
        if (list) {
            m_alertLeft->Draw();
            m_alertRight->Draw();
        } else {
            m_badgePopup->Draw();
        }
        return;
    }
    // Must run before the countdown, which takes the timer off its full value.
    if (m_popupTimer > kPopupUpdates - 1)
        StartPopup(text, list);
    if (m_popupTimer != 0) {
        --m_popupTimer;
        if (list) {
            m_alertLeft->Update(true);
            m_alertRight->Update(true);
            // Placed after the left half has moved, so the bulb keeps to this update's position.
            m_lightBulb->SetXY(static_cast<s16>(m_alertLeft->GetX() + 3), static_cast<s16>(m_alertLeft->GetY() + 4));
            m_lightBulb->Update(true);
            // The text waits for exactly 0, which holds only while the alert rests.
            if (m_alertLeft->GetY() == 0)
                m_popupText.Draw(m_alertLeft->GetX() + 20, 14, 0);
            MoveAlert();
        } else {
            m_badgePopup->Update(true);
            if (ScreenPixels(m_badgePopup->GetScreenX()) > -80)
                m_popupText.Draw(m_badgePopup->GetX(), m_badgePopup->GetY(), 0);
            MoveBadgePopup();
        }
    }
    // Counting from 90, this is reached in the text's ninetieth unpaused update.
    if (m_popupTimer == 0) {
        m_popupTimer = kPopupUpdates;
        gGlobalUser.RemoveCurrentBadge();
    }
}

void PlatformerHUD::StartPopup(const char* text, bool list) {
    if (list) {
        m_popupText.InitN(text, kWholeText, m_font, Rect{0, 0, 284, 0}, 0x10, 0, 0);
        m_alertLeft->SetXY(kAlertX, kAlertY);
        m_alertRight->SetXY(kAlertX + kAlertHalfApart, kAlertY);
        m_alertLeft->SetVelocityY(kSlideSpeed, false);
        m_alertRight->SetVelocityY(kSlideSpeed, false);
        PlaySound(kListSound);
    } else {
        m_popupText.InitN(text, kWholeText, m_font, Rect{75, 10, 235, 80}, 0, 0, 0);
        m_badgePopup->SetXY(-200, 40);
        m_badgePopup->SetVelocityX(kSlideSpeed, false);
        PlaySound(kBadgeSound);
    }
}

void PlatformerHUD::MoveBadgePopup() {
    // Full speed is kept until the panel passes x 20; it only moves right, so this never holds
    // again for the same text.
    if (m_badgePopup->GetX() <= 20)
        return;
    const s16 v = m_badgePopup->GetVelocityX();
    // Once the timer is down to 29 the speed climbs 64, 128, 192, 256, 320 and then stays there.
    if (m_popupTimer > 29) {
        // Slows to a stop near the middle...
        const s16 slower = static_cast<s16>(v - kSlideStep);
        m_badgePopup->SetVelocityX(slower > 0 ? slower : 0, false);
    } else if (v < kSlideSpeed) {
        // ...then leaves to the right.
        const s16 faster = static_cast<s16>(v + kSlideStep);
        m_badgePopup->SetVelocityX(faster < kSlideSpeed ? faster : kSlideSpeed, false);
    }
}

void PlatformerHUD::MoveAlert() {
    // On the way in this waits until the alert is within 7 pixels of its place; on the way out the
    // upward speed is already set.
    if (m_alertLeft->GetY() < -7)
        return;
    if (m_popupTimer > 30) {
        if (m_alertLeft->GetVelocityY() != 0) {
            for (CommonBgCollideObject* half : {m_alertLeft, m_alertRight}) {
                // Steps of the slide need not land on 0, so both halves are put there for the
                // text's test.
                half->SetY(0);
                half->SetVelocityY(0, false);
            }
        }
    } else if (m_alertLeft->GetVelocityY() > -kSlideSpeed) {
        m_alertLeft->SetVelocityY(-kSlideSpeed, false);
        m_alertRight->SetVelocityY(-kSlideSpeed, false);
    }
}
