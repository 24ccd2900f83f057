// Small sprite objects that show curriculum content on a play screen: a whole
// number as digit sprites, a correct-answer or try-again pop-up that hides
// itself after a fixed time, and a question banner with a text and a picture.
// They use placeholder art ("temp_numbers.anm", "temp_message.anm") and the
// banner art "large_banner.anm"; every sprite has object id 57.
#pragma once
#include "AmbrelTypes.h"
#include "CommonSimpleObject.h"
#include "Math.h"

class ObjFont;
class ObjText;
namespace Sp {
class ObjFrame;
}

// A number from 0 to 9999 as up to four digit sprites, 10 pixels apart and
// centred on x. Frames 0 to 9 of "temp_numbers.anm" are the digits.
class NumberObj {
public:
    enum : u16 { kObjID = 57, kMaxValue = 9999 };
    enum : u8 { kDigits = 4 };

    NumberObj();
    ~NumberObj() {}
    NumberObj(const NumberObj&) = delete;
    NumberObj& operator=(const NumberObj&) = delete;

    // Shows v; a value above 9999 changes nothing.
    void SetValue(u16 v);
    u16 GetValue() const { return m_value; }
    void SetX(s16 x) { m_x = x; }
    void SetY(s16 y) { m_y = y; }
    void SetXY(s16 x, s16 y) {
        m_x = x;
        m_y = y;
    }
    // Shows or hides the digits in use.
    void SetVisible(bool on);
    void SetSoftPriority(s16 p);
    // Places, moves and draws the digits in use.
    void Update(Vec2D* scroll);

    s16 m_x;
    s16 m_y;
    u16 m_value;
    u8 m_digitCount;
    CommonSimpleObject m_digits[kDigits];  // most significant first
};

// The correct-answer (frame 0) or try-again (frame 1) pop-up: shown from its
// start by ShowCorrect or ShowTryAgain, drawn by the next 202 updates, then
// hidden by the update that finds its count past 200.
class MessageObj : public CommonSimpleObject {
public:
    enum : u16 { kObjID = 57, kShownUpdates = 200, kNeverShown = 1000 };

    MessageObj();
    ~MessageObj() {}
    MessageObj(const MessageObj&) = delete;
    MessageObj& operator=(const MessageObj&) = delete;

    void ShowCorrect();
    void ShowTryAgain();
    void Update(Vec2D* scroll);

    u16 m_displayCount;  // updates since the message was shown
};

// A question banner: draws its question text 128 pixels left of its position
// and its question picture 168 right and 32 down. The banner sprite itself is
// neither moved nor drawn by Update.
class BannerObj : public CommonSimpleObject {
public:
    enum : u16 { kObjID = 57 };
    // Sprite palette 14 holds a black-to-white ramp for the text.
    enum : u32 { kTextPalette = 14 };

    BannerObj();
    ~BannerObj();
    BannerObj(const BannerObj&) = delete;
    BannerObj& operator=(const BannerObj&) = delete;

    // The caller keeps the text alive while the banner draws it.
    void SetQuestionText(ObjText* text) { m_questionText = text; }
    // Takes a reference to frame (none for null) and gives up the one to the
    // previous picture.
    void SetQuestionImage(Sp::ObjFrame* frame);
    void Update(Vec2D* scroll);

    ObjFont* m_font;                  // one reference
    ObjText* m_questionText;          // not owned
    Sp::ObjFrame* m_questionPicture;  // one reference
};
