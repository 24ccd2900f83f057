/*
 * Builds three kinds of play-screen object from animation sprites. Each starts its sprites in its
 * constructor, with the number and the message hidden until a setter or show call makes them
 * visible. Values are only stored or turned into frames at that point; positions are worked out in
 * Update, which the owner must call every tick with a valid scroll. The banner also holds counted
 * references to its font and picture, which its destructor gives back.
 */
#include "CurDisplayObjs.h"

#include "DsFont.h"
#include "File.h"
#include "HwPalette.h"
#include "ObjFont.h"
#include "ObjText.h"
#include "SpObjAnim.h"

namespace {

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// clang-format off
const SEQUENCE seqNumbers[] = {{4, 0}, {CommonSimpleObject::kSeqHold, 0}};
// The two message sequences differ only in the second number, the frame: 0 for correct, 1 for try
// again.
const SEQUENCE seqMessageCorrect[] = {{4, 0}, {CommonSimpleObject::kSeqHold, 0}};
const SEQUENCE seqMessageTryAgain[] = {{4, 1}, {CommonSimpleObject::kSeqHold, 0}};
// clang-format on

const char kNumbersAnim[] = "temp_numbers.anm";
const char kMessageAnim[] = "temp_message.anm";
const char kBannerAnim[] = "large_banner.anm";
const char kBannerFont[] = "ZupaPropBold18.dsfont";

// Zero counts as one digit, so the value 0 still shows a sprite.
u8 DigitCount(u16 v) { return v >= 1000 ? 4 : v >= 100 ? 3 : v >= 10 ? 2 : 1; }

}  // namespace

// ---- NumberObj --------------------------------------------------------------------

NumberObj::NumberObj() : m_x(0), m_y(0), m_value(0), m_digitCount(1) {
    for (CommonSimpleObject& d : m_digits) {
        d.StartObject(kObjID, kNumbersAnim, 0, 0);
        d.InitCustomSequence(seqNumbers);
        d.SetVisible(false);
    }
}

// Splits v from its highest digit down and shows exactly the digits needed, even if the number was
// hidden before. For 305, n is 3 and divisor starts at 100, giving frames 3, 0 and 5, and the
// fourth sprite is hidden.
void NumberObj::SetValue(u16 v) {
    if (v > kMaxValue)
        return;
    const u8 n = DigitCount(v);
    u16 divisor = 1;
    for (u8 i = 1; i < n; ++i)
        divisor = static_cast<u16>(divisor * 10);
    for (u8 i = 0; i < kDigits; ++i) {
        if (i < n) {
            m_digits[i].SetFrameNumber(static_cast<u16>((v / divisor) % 10), true);
            m_digits[i].SetVisible(true);
        } else {
            m_digits[i].SetVisible(false);
        }
        // After the last digit in use this reaches 0; the i < n test keeps that zero from being
        // divided by.
        divisor = static_cast<u16>(divisor / 10);
    }
    m_digitCount = n;
    m_value = v;
}

void NumberObj::SetVisible(bool on) {
    for (u8 i = 0; i < m_digitCount; ++i)
        m_digits[i].SetVisible(on);
}

void NumberObj::SetSoftPriority(s16 p) {
    // A value outside the sprite tables' 0-31 stops on the fatal screen when
    // the digit is drawn.
    for (CommonSimpleObject& d : m_digits)
        d.SetSoftPriority(static_cast<u32>(static_cast<s32>(p)));
}

void NumberObj::Update(Vec2D* scroll) {
    // Half the row's width goes left of m_x: three digits sit at m_x - 10, m_x and m_x + 10, four
    // start at m_x - 15.
    const s16 first = static_cast<s16>(m_x - (5 * m_digitCount - 5));
    for (u8 i = 0; i < m_digitCount; ++i) {
        m_digits[i].SetXY(static_cast<s16>(first + 10 * i), m_y);
        m_digits[i].Update(scroll, true);
    }
}

// ---- MessageObj -------------------------------------------------------------------

MessageObj::MessageObj() : m_displayCount(kNeverShown) {
    StartObject(kObjID, kMessageAnim, 64, 64);
    InitCustomSequence(seqMessageCorrect);
    SetVisible(false);
}

void MessageObj::ShowCorrect() {
    m_displayCount = 0;
    InitCustomSequence(seqMessageCorrect);
    SetVisible(true);
}

void MessageObj::ShowTryAgain() {
    m_displayCount = 0;
    InitCustomSequence(seqMessageTryAgain);
    SetVisible(true);
}

// The count stops at 201, so it cannot wrap, and every later update hides the sprite again. The
// starting kNeverShown is already past the limit.
void MessageObj::Update(Vec2D* scroll) {
    CommonSimpleObject::Update(scroll, true);
    if (m_displayCount <= kShownUpdates)
        ++m_displayCount;
    else
        SetVisible(false);
}

// ---- BannerObj --------------------------------------------------------------------

BannerObj::BannerObj() : m_font(nullptr), m_questionText(nullptr), m_questionPicture(nullptr) {
    StartObject(kObjID, kBannerAnim, 64, 64);
    // The font keeps its own hold on the file; the temporary reference goes.
    m_font = ObjFont::Load(0, FileManager::MakeRef<DsFont>(kBannerFont));
    HwPalette::CreateObjPalette16(0, kTextPalette, 0x000000, 0xFFFFFF, 1);
}

BannerObj::~BannerObj() {
    // Setting null releases the current picture and takes no new one.
    SetQuestionImage(nullptr);
    if (m_font)
        m_font->Release();
    m_font = nullptr;
}

void BannerObj::SetQuestionImage(Sp::ObjFrame* frame) {
    // The new reference first: the same frame set again must not be deleted
    // between the two steps.
    Sp::ObjFrame* taken = frame ? Sp::ObjFrame::Load(frame->engine, frame->anim, frame->frameIndex) : nullptr;
    if (m_questionPicture)
        m_questionPicture->Release();
    m_questionPicture = taken;
}

void BannerObj::Update(Vec2D* scroll) {
    const s32 x = GetX() + scroll->x, y = GetY() + scroll->y;
    if (m_questionText)
        m_questionText->Draw(x - 128, y, 0);
    // The picture's position is in fixed point, hence FX32_ONE; the text above takes whole pixels.
    if (m_questionPicture)
        m_questionPicture->Draw(Vec2D{(x + 168) * FX32_ONE, (y + 32) * FX32_ONE}, 0, 0, 0, 0);
}
