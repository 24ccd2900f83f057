/*
 * Turns pad and touch state into virtual calls on a menu, and supplies the sprites, texts, signs
 * and fonts that menus draw with. A menu counts its frame in Update and then calls GetInput, which
 * picks the handler to run. Animations advance inside Draw, so their timing counts draws, and
 * touch tests use the frame shown at that moment. Texts borrow their strings and fonts, while a
 * sign owns its extra lines and a Font holds one reference to its sprite font. A sign's lines must
 * be placed with PositionText after their text, font or the sign's position changes, because Draw
 * does not do it.
 */
#include "BasicMenuOverlay.h"

#include "AmbrelBaseGlue.h"
#include "AmbrelGlue.h"
#include "AmbrelSound.h"
#include "CommonFunctions.h"
#include "DsFont.h"
#include "GameState.h"
#include "GenericMenu.h"
#include "GlobalUser.h"
#include "HwPalette.h"
#include "Input.h"
#include "ObjFont.h"
#include "Panic.h"
#include "SpObjAnim.h"
#include "Unicode.h"

namespace menu {

const char kStartMenuSfx[] = "A_KROX_StartMenuSfx_6.ogg";
const char kMenuSelectSfx[] = "A_KROX_MenuSelectSfx_6.ogg";
const char kDefaultClickSfx[] = "A_KROX_DefaultClickSfx_6.ogg";
const char kBackSfx[] = "A_KROX_BackSfx_6.ogg";
const char kVolumeUpDownSfx[] = "A_KROX_VolumeUpDownSfx_6.ogg";
const char kTitleFontFile[] = "Splash20.dsfont";
const char kTextFontFile[] = "Splash14.dsfont";
const char kBackButtonFile[] = "back_button.anm";

namespace {
const u8 kSoundPriority = 128;
// Held together, these open the debug menu (when cheats are allowed).
const u32 kDebugMenuChord = PAD_KEY_LEFT | PAD_KEY_DOWN;
const u32 kShoulders = PAD_BUTTON_L | PAD_BUTTON_R;
// All characters of a text.
const u32 kWholeText = 0xFFFFFFFF;
// Left edge at x, bottom of the line at y.
const u32 kTextAlign = 0x90;
}  // namespace

void PlaySound(const char* name) {
    AmbrelSound::PlayUniversalSystemSound(name, gGlobalUser.GetSFXVolume(), kSoundPriority, 0, 0);
}

// One counter serves two actions because the tests come after the decrement. A start of 2 goes to
// 1 and then 0, which is select, and is never seen as 2; a start of 4 goes to 3 and then 2, which
// is back.
DelayDue CountDownDelay(s32& delay) {
    if (delay == 0)
        return kDelayIdle;
    --delay;
    if (delay == 0)
        return kDelaySelect;
    if (delay != 2)
        return kDelayIdle;
    // Without this the count would run on to 0 and report a select as well.
    delay = 0;
    return kDelayBack;
}

bool BackButtonDue(s32& delay) { return CountDownDelay(delay) == kDelayBack; }

void InitBackButton(Anim& button) {
    button.Init(kBackButtonFile, 303, 235, 0, 1);
    button.m_loop = 1;
    // 60 ticks become 30 draws for each of the two frames.
    button.SetSpeed(60);
    button.Play();
}

void PressBackButton(Anim& button) {
    // Stop comes first because it resets the frame. Frame 2 lies outside the blinking range 0 to
    // 1, and a playing animation would step on from it without ever meeting its last frame.
    button.Stop();
    button.m_frame = 2;
}

// ---- BasicMenuOverlay ------------------------------------------------------------

bool BasicMenuOverlay::Update() {
    ++m_frameCounter;
    return false;
}

// Update must have run at least once, or the input is ignored.
void BasicMenuOverlay::GetInput() {
    if (m_frameCounter == 0)
        return;
    // When the chord's handler returns 0, as it does without cheats, the same keys still act as
    // ordinary presses below.
    if ((Input::g_padStateHeld & kDebugMenuChord) == kDebugMenuChord && DoComboHL() != 0)
        return;
    if ((Input::g_padStateHeld & kShoulders) == kShoulders && DoComboLR() != 0)
        return;
    const u32 down = Input::g_padStateDown;
    // One button a frame, the first of this list that went down.
    if (down & PAD_BUTTON_A)
        DoSelect();
    else if (down & PAD_KEY_UP)
        DoUp();
    else if (down & PAD_KEY_DOWN)
        DoDown();
    else if (down & PAD_KEY_LEFT)
        DoLeft();
    else if (down & PAD_KEY_RIGHT)
        DoRight();
    else if (down & PAD_BUTTON_B)
        DoBack();
    else if (down & PAD_BUTTON_Y)  // the console's menu button arrives as Y
        DoHome();
    // Separate from the button chain, so a button and a touch can both act in one frame.
    if (gAmbrelBase.m_penTouched)
        DoTouch(gAmbrelBase.m_touchX, gAmbrelBase.m_touchY);
}

int BasicMenuOverlay::DoComboHL() {
    if (!gGlobalUser.CanCheat())
        return 0;
    Game::SetState(kStateDebugMenu);
    return 1;
}

void BasicMenuOverlay::DoHome() {
    Game::SetState(kStateMenu);
    GenericMenu::SetNextMenu(kMenuMain);
    PlaySound(kStartMenuSfx);
}

// ---- Anim ------------------------------------------------------------------------

Anim::Anim()
    : m_x(0),
      m_y(0),
      m_frame(0),
      m_firstFrame(0),
      m_lastFrame(0),
      m_softPriority(1),
      m_visible(1),
      m_loop(0),
      m_rewind(0),
      m_framesPerStep(3),
      m_tick(0),
      m_playing(0) {}

Anim::Anim(const char* file) : Anim() { Init(file); }

// A null file leaves the current one in place.
void Anim::Init(const char* file) {
    if (file)
        m_file = FileManager::MakeRef<ANIM>(file);
}

void Anim::Init(const char* file, int x, int y, int first, int last) {
    Init(file);
    m_x = x;
    m_y = y;
    m_firstFrame = first;
    m_lastFrame = last;
}

void Anim::SetSpeed(int ticks) {
    // Works out as (ticks + 1) / 2 in whole numbers: 3 ticks give 2 draws, 1 tick gives 1. The
    // result must not be 0, since Draw takes a remainder by it.
    m_framesPerStep = (30 * ticks + 30) / 60;
    if (m_framesPerStep == 0)
        m_framesPerStep = 1;
}

void Anim::Play() {
    m_frame = 0;
    m_tick = 0;
    m_playing = 1;
}

void Anim::Stop() {
    m_playing = 0;
    m_frame = 0;
}

void Anim::Draw() {
    if (!m_visible || m_file.IsNull())  // nothing to show without a file
        return;
    // A step is due every m_framesPerStep draws, and the tick test gives the first frame its full
    // time. The last frame also stays for a full step before the animation loops or ends. A sprite
    // that is hidden or not drawn stands still.
    if (m_playing) {
        if (m_tick > 0 && m_tick % m_framesPerStep == 0) {
            if (m_firstFrame + m_frame != m_lastFrame) {
                ++m_frame;
            } else if (m_loop) {
                m_frame = 0;
            } else {
                m_playing = 0;
                if (m_rewind)
                    m_frame = 0;
            }
        }
        ++m_tick;
    }
    // Both loads are paired with a release in this call, so no reference is held between draws.
    Sp::ObjAnim* anim = Sp::ObjAnim::Load(0, m_file);
    // A range past the file's frames is bad art: say which file.
    if (ShownFrame() < 0 || static_cast<u32>(ShownFrame()) >= anim->FrameCount())
        Panicf("Animation \"%s\": frame %d asked for, it has %u", m_file.Name(), static_cast<int>(ShownFrame()),
               anim->FrameCount());
    Sp::ObjFrame* frame = Sp::ObjFrame::Load(0, anim, static_cast<u32>(ShownFrame()));
    anim->Release();
    frame->Draw(Vec2D{m_x * FX32_ONE, m_y * FX32_ONE}, 0, 0, 0, m_softPriority);
    frame->Release();
}

// Edges are relative to the sprite's position. There is no test for a missing file here; both
// callers make it first.
void Anim::GetBox(s16* left, s16* right, s16* top, s16* bottom) const {
    Sp::ObjAnim* anim = Sp::ObjAnim::Load(0, m_file);
    anim->GetFrameRect(static_cast<u32>(ShownFrame()), 0, left, right, top, bottom);
    anim->Release();
}

bool Anim::CollideWithOffset(short x, short y, short margin) const {
    if (m_file.IsNull())
        return false;
    s16 l, r, t, b;
    GetBox(&l, &r, &t, &b);
    // The box about the sprite, in 16-bit arithmetic as the touch tests
    // always were.
    const s16 x0 = static_cast<s16>(m_x), y0 = static_cast<s16>(m_y);
    // The margin widens the box on all four sides: at x 193 with edges -8 and 8 and margin 3,
    // touches from 182 to 204 count.
    return PtWithinRect(x, y, static_cast<s16>(l + x0 - margin), static_cast<s16>(r + x0 + margin),
                        static_cast<s16>(t + y0 - margin), static_cast<s16>(b + y0 + margin));
}

int Anim::GetPercentInXRect(short x) const {
    if (m_file.IsNull())
        return 0;
    s16 l, r, t, b;
    GetBox(&l, &r, &t, &b);
    const s16 left = static_cast<s16>(l + m_x), right = static_cast<s16>(r + m_x);
    if (left >= x)
        return 0;
    if (right <= x)
        return 100;
    // The two returns above leave left < x < right, so the divisor is above 0 even for tiny boxes.
    // The result is cut to a whole number: edges 100 and 130 with x 110 give 33.
    const float part = static_cast<float>(x - left) / static_cast<float>(right - left);
    return static_cast<int>(static_cast<double>(part) * 100.0);
}

// ---- Text and Sign -----------------------------------------------------------------

void Text::Draw() {
    if (!m_visible || !m_font || !m_font->Get() || !m_text)
        return;
    const ObjFont* font = m_font->Get();
    // The shadow is the whole text drawn a second time, one pixel right and down, in its own
    // palette.
    if (m_shadow)
        font->DrawTextN(m_text, kWholeText, m_x + 1, m_y + 1, kTextAlign, m_shadowPalette, 0);
    font->DrawTextN(m_text, kWholeText, m_x, m_y, kTextAlign, m_palette, 0);
}

// The result is relative to 0, half the width to the left, so the owner's position must be added
// afterwards. A text without string or font stays at 0.
void Text::SetXPositionCenter() {
    m_x = 0;
    if (m_font && m_font->Get() && m_text)
        m_x = -TextWidthN(m_text, kWholeText, m_font->Get()->GetFont()) / 2;
}

void Text::SetYPositionCenter() {
    m_y = 0;
    // y is the bottom of the line, so centring moves it down: a height of 16 gives 12.
    if (m_font && m_font->Get() && m_text)
        m_y = static_cast<s32>(TextHeightN(m_text, kWholeText, m_font->Get()->GetFont())) * 3 / 4;
}

void Sign::TxLine::PositionText() {
    // Starting from 0 each time lets the line be placed repeatedly without the offsets adding up.
    m_x = 0;
    m_y = 0;
    if (m_centreX)
        SetXPositionCenter();
    if (m_centreY)
        SetYPositionCenter();
    m_x += m_offsetX;
    m_y += m_offsetY;
}

Sign::~Sign() { CreateExtraLines(0); }

// Discards all existing lines with their settings, so pointers to them become invalid. A count of
// 0 or less leaves none.
void Sign::CreateExtraLines(int count) {
    delete[] m_extraLines;  // destroys the lines last first
    m_extraLines = nullptr;
    if (count >= 1)
        m_extraLines = new TxLine[count];
    m_extraLineCount = count >= 1 ? count : 0;
}

void Sign::SetBodyLines(const char* const* texts, int count, const Font& font, s32 pitch) {
    CreateExtraLines(count);
    for (int i = 0; i < m_extraLineCount; ++i) {
        TxLine& line = m_extraLines[i];
        line.m_text = texts[i];
        line.m_font = &font;
        line.m_palette = kBodyPalette;
        // With a pitch of 16 the lines get offsets 0, 16 and 32; they move there at the next
        // PositionText.
        line.m_offsetY = pitch * i;
    }
}

void Sign::PositionText() {
    m_mainLine.PositionText();
    m_mainLine.m_x += m_x;
    m_mainLine.m_y += m_y;
    for (int i = 0; i < m_extraLineCount; ++i) {
        m_extraLines[i].PositionText();
        m_extraLines[i].m_x += m_x;
        m_extraLines[i].m_y += m_y;
    }
}

// Anim::Draw is not virtual, so a call through an Anim pointer draws the sprite alone. Hiding the
// sign hides only its sprite; each line has its own m_visible.
void Sign::Draw() {
    Anim::Draw();
    m_mainLine.Draw();
    for (int i = 0; i < m_extraLineCount; ++i)
        m_extraLines[i].Draw();
}

void Sign::SetText(const char* text, const Font& font, u32 palette) {
    m_mainLine.m_text = text;
    m_mainLine.m_font = &font;
    m_mainLine.m_palette = palette;
}

// ---- Font --------------------------------------------------------------------------

Font::~Font() {
    if (m_font)
        m_font->Release();
    m_font = nullptr;
}

void Font::SetFont(const char* file) {
    if (!file)
        return;
    ObjFont* font;
    {
        FileRef<DsFont> ref = FileManager::MakeRef<DsFont>(file);
        font = ObjFont::Load(0, ref);
    }
    // The old font is released only after the new one is loaded, so loading the same font again
    // never drops its last reference in between.
    if (m_font)
        m_font->Release();
    m_font = font;
}

// Palettes 9 and 10, used for titles and body text, become black here, so SetPaletteColor has to
// come after this call.
void Font::InitPalette(u32) {
    static const u8 kTints[8][3] = {
        {255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 255, 255}, {255, 0, 255}, {255, 255, 0}, {0, 0, 0},
    };
    for (int palette = 1; palette <= 15; ++palette) {
        const u8* c = kTints[palette <= 8 ? palette - 1 : 7];
        SetFontColor(palette, c[0], c[1], c[2]);
    }
}

void Font::SetPaletteColor(u32 rgb, int palette, int) {
    // The colour is packed as 0xRRGGBB: 0xFCFC34 gives red 252, green 252, blue 52.
    SetFontColor(palette & 255, static_cast<u8>(rgb >> 16), static_cast<u8>(rgb >> 8), static_cast<u8>(rgb));
}

void Font::SetTextureColor(u32 text, u32 shade) {
    SetUseOBJPAL0Tint(TRUE);
    HwPalette::CreateObjPalette16(0, 0, shade, text, 1);
}

// A missing key and a stored 0 look the same to the caller.
int Lookup(int key, const int table[][2], int count) {
    for (int i = 0; i < count; ++i)
        if (table[i][0] == key)
            return table[i][1];
    return 0;
}

}  // namespace menu
