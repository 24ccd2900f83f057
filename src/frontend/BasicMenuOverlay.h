// The pieces every menu, pause page and confirmation of the front end is built
// from: the input half of a menu (BasicMenuOverlay), sprite animations with
// touch boxes (Anim), shadowed sprite text (Text), signs with text lines
// (Sign), counted font references with the menu palettes (Font), and the menu
// text table.
#pragma once
#include "AmbrelTypes.h"
#include "File.h"

struct ANIM;
class ObjFont;

// The menu texts; an index is a text's identity throughout the front end.
enum : u32 { kMenuTextCount = 109 };
extern const char* const mmTxData[kMenuTextCount];

namespace menu {

// Interface sounds of the front end, all played the same way (PlaySound).
extern const char kStartMenuSfx[];
extern const char kMenuSelectSfx[];
extern const char kDefaultClickSfx[];
extern const char kBackSfx[];
extern const char kVolumeUpDownSfx[];
// A platform sound at the player's effects volume, priority 128, no pan or
// flags.
void PlaySound(const char* name);

// The menus' fonts (titles and highlighted items; body text) and the back
// button in the corner of every menu and question.
extern const char kTitleFontFile[];
extern const char kTextFontFile[];
extern const char kBackButtonFile[];

// Sprite palettes of menu text.
enum : u32 {
    kShadowPalette = 8,
    kTitlePalette = 9,  // titles and highlighted items
    kBodyPalette = 10,  // body text
};
const u32 kTitleColour = 0xFCFC34;
const u32 kBodyColour = 0xFFFFFF;
const u32 kFontShade = 0xBCA664;

// A touched back button acts in the second frame after the touch: delay is
// set to 4 and counted down once a frame; true when it is due (delay back at
// 0).
bool BackButtonDue(s32& delay);

// The one delay of a menu whose touched item acts two frames later (set to
// 2) and whose back button acts two frames after its touch (set to 4),
// counted down once a frame: which of the two is due now.
enum DelayDue { kDelayIdle, kDelaySelect, kDelayBack };
DelayDue CountDownDelay(s32& delay);

class Anim;
// The back button in the corner of every menu and page, blinking.
void InitBackButton(Anim& button);
// A touched back button: stopped, showing its pressed frame.
void PressBackButton(Anim& button);

// The input half of a menu: once a frame it turns the pad and the touch
// screen into at most one button action and at most one touch action.
class BasicMenuOverlay {
public:
    BasicMenuOverlay() : m_frameCounter(0) {}
    virtual ~BasicMenuOverlay() {}
    // Counts the frame; returns false (not done).
    virtual bool Update();
    virtual void GetInput();
    // The debug-menu chord: the debug menu when cheats are allowed (1), else 0.
    virtual int DoComboHL();
    // L and R held; non-zero ends the frame's input.
    virtual int DoComboLR() { return 0; }
    virtual void DoSelect() {}
    virtual void DoUp() {}
    virtual void DoDown() {}
    virtual void DoLeft() {}
    virtual void DoRight() {}
    virtual void DoBack() {}
    // Y: the main menu, built afresh.
    virtual void DoHome();
    virtual void DoTouch(int x, int y) {
        (void)x;
        (void)y;
    }

    u32 m_frameCounter;
};

// Base of every pause-menu page: choice reports what the player chose.
class InGameMenuBase : public BasicMenuOverlay {
public:
    s32 m_choice = 0;
};

// A sprite from an animation file with a frame range, a rate, looping and
// touch tests against rect 0 of its current frame.
class Anim {
public:
    Anim();
    explicit Anim(const char* file);
    // Takes a reference to file (when not null) and releases the old one.
    void Init(const char* file);
    // The same, then the position and the frame range; the current frame
    // stays.
    void Init(const char* file, int x, int y, int first, int last);
    // ticks is a frame time in 60 Hz ticks, rounded up to whole game frames.
    void SetSpeed(int ticks);
    void Play();
    void Stop();
    // Steps a playing animation and draws the current frame.
    void Draw();
    // Whether the point lies in the current frame's box at the sprite's
    // position, bounds included; hidden sprites count too.
    bool CollideWith(short x, short y) const { return CollideWithOffset(x, y, 0); }
    bool CollideWithOffset(short x, short y, short margin) const;
    // 0 at or left of the box's left edge, 100 at or right of its right edge.
    int GetPercentInXRect(short x) const;
    // The shown frame's index in the file.
    s32 ShownFrame() const { return m_firstFrame + m_frame; }

    FileRef<ANIM> m_file;
    s32 m_x, m_y;
    s32 m_frame;
    s32 m_firstFrame;
    s32 m_lastFrame;
    u32 m_softPriority;
    u8 m_visible;
    u8 m_loop;
    u8 m_rewind;
    s32 m_framesPerStep;
    s32 m_tick;
    u8 m_playing;

private:
    void GetBox(s16* left, s16* right, s16* top, s16* bottom) const;
};

class Font;

// One line of sprite text with a one-pixel drop shadow; x is the text's left
// edge and y the bottom of its line.
class Text {
public:
    Text() : m_shadowPalette(kShadowPalette) {}
    explicit Text(const char* text) : m_shadowPalette(0), m_text(text) {}
    Text(const char* text, const Font& font) : m_shadowPalette(0), m_text(text), m_font(&font) {}
    virtual ~Text() {}
    virtual void Draw();
    void SetXPositionCenter();
    void SetYPositionCenter();

    u32 m_palette = 0;
    s32 m_x = 0, m_y = 0;
    u8 m_visible = 1;
    u8 m_shadow = 1;
    u32 m_shadowPalette;
    const char* m_text = nullptr;  // not owned
    const Font* m_font = nullptr;  // not owned
};

// A sign sprite with a centred main line and extra lines.
class Sign : public Anim {
public:
    class TxLine : public Text {
    public:
        // Places the line relative to the sign: centred as its flags say, then
        // moved by the offsets.
        void PositionText();
        s32 m_offsetX = 0, m_offsetY = 0;
        u8 m_centreX = 1, m_centreY = 1;
    };

    Sign() {}
    virtual ~Sign();
    Sign(const Sign&) = delete;
    Sign& operator=(const Sign&) = delete;
    void CreateExtraLines(int count);
    // Every line positioned and placed at the sign's position.
    void PositionText();
    virtual void Draw();

    // The main line's text, font and palette in one call.
    void SetText(const char* text, const Font& font, u32 palette);
    // count extra lines of body text from texts, one under the other pitch
    // pixels apart from the sign's centre down.
    void SetBodyLines(const char* const* texts, int count, const Font& font, s32 pitch);

    TxLine m_mainLine;
    TxLine* m_extraLines = nullptr;  // owned
    s32 m_extraLineCount = 0;
};

// A counted reference to a sprite font, and the palettes of menu text.
class Font {
public:
    Font() {}
    explicit Font(const char* file) { SetFont(file); }
    virtual ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    // Loads the font (when file is not null) and drops the old one. A font
    // already in the font cache keeps the colours it was made with.
    void SetFont(const char* file);
    ObjFont* Get() const { return m_font; }

    // Palettes 1-7 white, red, green, blue, cyan, magenta, yellow; 8-15 black.
    static void InitPalette(u32 unused);
    static void SetPaletteColor(u32 rgb, int palette, int unused);
    // Sprite palette 0 the ramp from shade to text, from which a font loaded
    // next takes its glyph colours.
    static void SetTextureColor(u32 text, u32 shade);

    ObjFont* m_font = nullptr;
    u32 m_reserved = 0;
};

// The value of the first of count pairs whose key is key; 0 when none.
int Lookup(int key, const int table[][2], int count);

}  // namespace menu
