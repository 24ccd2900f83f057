// Every Gadget played through a whole round by a child who reads the
// question, picks an answer (now and then a wrong one) and goes for it with
// the pad, in each subject, three children each, on the build's generated
// data. At every update until the round's summary the test reads what the
// frame draws from the emulated sprite table through the compositor (each
// sprite's pixels, its character names telling which animation frame or
// glyph it shows) and places each answer text itself, from the font file's
// glyphs and the drawing's formulas over the answer objects' positions:
//
// - no two answer pictures meet;
// - no pixel of an answer's text lies on another answer's picture or object;
// - on the scallops, an answer's text lies on its own shell or on none;
// - every update whose two answer texts' boxes (outline included) overlap is
//   counted and listed with the drawing step that placed them, and the count
//   stays under a ceiling per Gadget, printed beside the count the answers'
//   art and glyphs gave before they were drawn for it.
//
// Where the Gadget's own moves put two answers on one spot, no art can part
// them: those updates are listed apart. The frame is drawn through the real
// renderers now and then and wherever two answers come closer than before in
// the round, and held against the compositor. BRINEHOLD_ANSWER_SHOTS=DIR
// keeps the frame where each Gadget's answers came closest in a subject and
// level as DIR/<Gadget>-<subject>-<level>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "GadgetScreenTest.h"
#include "PadWords.h"
#include "PlatformPump.h"
#include "gadgets/BBGameScreen.h"
#include "gadgets/LanternGameScreen.h"
#include "gadgets/PPGameScreen.h"
#include "gadgets/SFGameScreen.h"
#include "gadgets/SSGameScreen.h"

using namespace rendertest;

namespace {

const int kW = 320, kH = 240;
const char* const kSubjects[] = {"fractions", "place value", "geometry"};
// Three children, each from a seed of its own and at another point of the
// subject's curriculum: a first round, one midway and one at the top, so that
// every kind of answer the tables hold comes up (sublevel 0: the level's last).
struct Start {
    u32 seed;
    u8 level, sublevel;
};
const Start kStarts[] = {{4242, 1, 1}, {7, 2, 2}, {99, 3, 0}};

// ---- The answer font, read from its file --------------------------------------

// The glyphs of a dsfont as the file holds them, for the test's own layout.
struct FontFacts {
    struct Glyph {
        int index = 0;  // in the file's glyph table
        int w = 0, h = 0, baseline = 0, kernBefore = 0, kernAfter = 0;
    };
    std::map<u32, Glyph> glyphs;  // by code point
    int lineHeight = 0, spaceWidth = 0, count = 0;

    explicit FontFacts(const u8* file) {
        auto le32 = [](const u8* p) { return u32(p[0] | p[1] << 8 | p[2] << 16 | u32(p[3]) << 24); };
        count = int(le32(file + 8));
        lineHeight = int(le32(file + 20));
        spaceWidth = int(le32(file + 24));
        const u8* table = file + le32(file + 12);
        for (int i = 0; i < count; ++i) {
            const u8* r = table + 40 * i;
            Glyph g;
            g.index = i;
            g.w = r[8];
            g.h = r[9];
            g.baseline = s8(r[10]);
            g.kernBefore = s8(r[11]);
            g.kernAfter = s8(r[12]);
            glyphs.emplace(le32(r), g);
        }
    }
    // A code point's glyph: '*' for one the font lacks.
    const Glyph& Of(u32 c) const {
        auto it = glyphs.find(c);
        if (it == glyphs.end())
            it = glyphs.find('*');
        return it->second;
    }
};

bool IsSpace(u32 c) { return c == ' ' || c == 0xA0; }

// One glyph of an answer text where its fill copy is drawn.
struct PlacedGlyph {
    int index;  // in the font's glyph table
    int x, y, w, h;
};

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
    bool Empty() const { return right < left; }
    void Add(int l, int t, int r, int b) {
        if (Empty()) {
            *this = Box{l, t, r, b};
            return;
        }
        left = std::min(left, l), top = std::min(top, t), right = std::max(right, r), bottom = std::max(bottom, b);
    }
    Box Grown(int d) const { return Empty() ? *this : Box{left - d, top - d, right + d, bottom + d}; }
};

// Pixels between two boxes: the larger of the two axes' gaps, below 0 by the
// depth of the overlap when they share pixels.
int Gap(const Box& a, const Box& b) {
    const int gx = std::max(a.left - b.right, b.left - a.right) - 1;
    const int gy = std::max(a.top - b.bottom, b.top - a.bottom) - 1;
    return std::max(gx, gy);
}

// A text laid out in the font as the sprite text lays out one line, left
// aligned and vertically centred on the point: the pen moves by each glyph's
// width and, between two glyphs, by the first's kernAfter and the second's
// kernBefore; a space moves it by the font's space width.
std::vector<PlacedGlyph> LayOut(const FontFacts& font, const std::string& text, int x, int y) {
    std::vector<PlacedGlyph> out;
    int pen = 0;
    const int v = -(font.lineHeight / 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const u32 c = u8(text[i]);
        if (IsSpace(c)) {
            pen += font.spaceWidth;
            continue;
        }
        const FontFacts::Glyph& g = font.Of(c);
        if (i > 0 && !IsSpace(u8(text[i - 1])))
            pen += g.kernBefore;
        const int top = v + font.lineHeight - g.h - g.baseline;
        out.push_back({g.index, x + pen, y + top, g.w, g.h});
        pen += g.w;
        if (i + 1 < text.size() && !IsSpace(u8(text[i + 1])))
            pen += g.kernAfter;
    }
    return out;
}

int Glyphs(const std::string& text) {
    int n = 0;
    for (char c : text)
        n += IsSpace(u8(c)) ? 0 : 1;
    return n;
}

// ---- The child ------------------------------------------------------------------

// A child of 7 to 9 with the pad: reads the question for a second or two,
// picks the right answer two times in three, else one of the wrong ones
// still in play, and goes for it; a pick that has not come after a while
// is thought about again. Numbers of its own, never the engine's.
struct Child {
    explicit Child(u32 seed) : rng(seed) {}
    std::mt19937 rng;
    int reading = -1;  // updates left before it moves; -1 not reading
    int slot = -1;     // the answer it goes for
    int waited = 0;    // updates since it chose
    int pressedAt = -1000;
    int now = 0;

    int Below(int n) { return static_cast<int>(rng() % u32(n)); }
    // Nothing to answer (a pick being judged, the next question coming): the
    // next answers are read afresh.
    void Idle() {
        reading = -1;
        slot = -1;
    }
    // Answers stand to be chosen: true once read and chosen.
    bool Ready(const GadgetRound& r, int giveUpAfter) {
        if (slot >= 0 && (r.m_eliminated[slot] || ++waited > giveUpAfter))
            slot = -1;
        if (slot >= 0)
            return true;
        if (reading < 0)
            reading = 30 + Below(45);
        if (reading > 0) {
            --reading;
            return false;
        }
        reading = -1;
        waited = 0;
        std::vector<int> wrong;
        for (int s = 0; s < Gadget::kSlots; ++s)
            if (!r.m_eliminated[s] && s != r.m_rightSlot)
                wrong.push_back(s);
        slot = (wrong.empty() || Below(3) < 2) ? r.m_rightSlot : wrong[size_t(Below(int(wrong.size())))];
        return true;
    }
    // A button pressed for one update, no sooner than `gap` after the last.
    u32 Press(u32 button, int gap) {
        if (now - pressedAt < gap)
            return 0;
        pressedAt = now;
        return button;
    }
};

// The keys that walk the hero towards (x, y), each axis left alone within tol.
u32 WalkTo(const CommonBgCollideObject& hero, int x, int y, int tolX, int tolY) {
    u32 keys = 0;
    if (hero.GetX() < x - tolX)
        keys |= PAD_KEY_RIGHT;
    else if (hero.GetX() > x + tolX)
        keys |= PAD_KEY_LEFT;
    if (hero.GetY() < y - tolY)
        keys |= PAD_KEY_DOWN;
    else if (hero.GetY() > y + tolY)
        keys |= PAD_KEY_UP;
    return keys;
}

// The keys that bring the hero beside (x, y), between near and far pixels
// to one side of it and facing it: walking towards it turns him to it, so
// when he faces away he first steps back to the middle of that room, then
// one step towards it. 0 once he stands there facing it. The hero slides on
// a few pixels after a key is let go, hence the room.
u32 Beside(const CommonBgCollideObject& hero, int x, int y, int nearX, int farX, int tolY) {
    u32 keys = WalkTo(hero, hero.GetX(), y, 0, tolY);
    const int dx = x - hero.GetX(), away = std::abs(dx);
    const u32 towards = dx > 0 ? PAD_KEY_RIGHT : PAD_KEY_LEFT, back = dx > 0 ? PAD_KEY_LEFT : PAD_KEY_RIGHT;
    if (away > farX)
        keys |= towards;
    else if (hero.GetFlipH() != (dx < 0))
        keys |= away < (nearX + farX) / 2 ? back : towards;
    else if (away < nearX)
        keys |= back;
    return keys;
}

// ---- The five Gadgets ------------------------------------------------------------

// Where one slot's answer text (its fill copy) or picture is drawn this
// update, in screen pixels.
struct Placed {
    bool shown = false;
    int x = 0, y = 0;
};

// A Gadget as the test plays and reads it.
class Play {
public:
    virtual ~Play() {}
    virtual const char* Name() const = 0;
    virtual u8 Level() const = 0;  // the Gadget's level record
    virtual Screen* Make() const = 0;
    virtual void Bind(Screen& s) = 0;
    virtual GadgetRound& Round() const = 0;
    virtual GadgetLayer& Layer() const = 0;
    virtual bool AtSummary() const = 0;
    // The answer objects' animation, and slot s's object.
    virtual const char* ObjectAnim() const = 0;
    virtual const CommonBgCollideObject& Object(int s) const = 0;
    // Where slot s's answer text of n glyphs is drawn, and its picture.
    virtual Placed Text(int s, int n) const = 0;
    virtual Placed Picture(int s) const = 0;
    // The drawing step that places the answer texts, as the output names it.
    virtual const char* TextStep() const = 0;
    // Updates where the Gadget's own moves put two answers on one spot, so
    // that no art can keep them apart: "" for none, else what happens. Such
    // updates are counted and listed apart; onlyPictures says whether only
    // the pictures' meeting is excused (the texts must still keep off the
    // other answers' objects).
    virtual std::string SharedSpot(bool& onlyPictures) const {
        onlyPictures = false;
        return "";
    }
    // The pad the child holds for the next update.
    virtual u32 Pad(Child& c) = 0;

    // The text slot s holds, as the ask step laid it out.
    std::string TextOf(int s) const {
        const GadgetRound& r = Round();
        const u8 kind = r.m_slotKind[s];
        if (kind == Gadget::kKindNone || kind == Gadget::kKindPicture)
            return "";
        return s == r.m_rightSlot ? r.m_rightAnswer.text : r.m_wrongAnswers[r.m_wrongAnswerIndex[s]].text;
    }

protected:
    int ScrollX() const { return Round().m_scroll.x; }
    int ScrollY() const { return Round().m_scroll.y; }
    const CommonBgCollideObject& Hero() const { return *Round().m_hero->GetHeroObject(); }
};

template <class S, class W>
class PlayOf : public Play {
public:
    void Bind(Screen& s) override { w_ = static_cast<S&>(s).GetWorld(); }
    GadgetRound& Round() const override { return *w_; }
    GadgetLayer& Layer() const override { return *w_->m_layer; }
    Screen* Make() const override { return new S(); }

protected:
    W* w_ = nullptr;
};

// Lanterns: each answer written under its lantern while it shows, its
// picture there too; the current lantern comes down in turn and the child
// kicks it from beside it.
class Lanterns : public PlayOf<LanternGameScreen, LanternGameWorld> {
public:
    const char* Name() const override { return "Lanterns"; }
    u8 Level() const override { return 39; }
    bool AtSummary() const override { return w_->m_state == LanternGameWorld::kSummary; }
    const char* ObjectAnim() const override { return "lantern.anm"; }
    const CommonBgCollideObject& Object(int s) const override { return *w_->m_lanterns[s]; }
    const char* TextStep() const override {
        return "LanternObj::DrawAnswer: centre of feet box - 5n + 3, its bottom - 22 (20 higher for n > 6 on "
               "even slots)";
    }
    Placed Text(int s, int n) const override {
        const LanternObj& l = *w_->m_lanterns[s];
        if (!l.GetVisible())
            return {};
        s16 left, right, top, bottom;
        l.GetCollisionRect(0, &left, &right, &top, &bottom, true);
        const int x = std::max(1, (left + right) / 2 + ScrollX() - 5 * n + 3);
        const int y = bottom - 10 + ScrollY() - 12 - (n > 6 && s % 2 == 0 ? 20 : 0);
        return {true, x, y};
    }
    Placed Picture(int s) const override {
        const LanternObj& l = *w_->m_lanterns[s];
        if (!l.GetVisible() || !l.m_answerPicture.Get())
            return {};
        s16 left, right, top, bottom;
        l.GetCollisionRect(0, &left, &right, &top, &bottom, true);
        return {true, (left + right) / 2 + ScrollX(), bottom - 23 + ScrollY()};
    }
    // The ask spreads the lanterns still in play over the row at once, an
    // eliminated one on the place of the next, and writes the new answers
    // under them; only the first update of play hides the eliminated one and
    // hangs the new pictures. For two updates the eliminated lantern, its
    // answer and the pictures of the question before stand where the next
    // lantern's are.
    std::string SharedSpot(bool& onlyPictures) const override {
        onlyPictures = false;
        const bool asking = w_->m_state == LanternGameWorld::kAsk ||
                            (w_->m_state == LanternGameWorld::kPlay && w_->m_prevState == LanternGameWorld::kAsk);
        return asking ? "the ask's two updates before play hides the eliminated lantern and hangs the new pictures"
                      : "";
    }
    u32 Pad(Child& c) override {
        if (w_->m_state != LanternGameWorld::kPlay) {
            c.Idle();
            return 0;
        }
        if (!c.Ready(*w_, 1200))
            return 0;
        const LanternObj& l = *w_->m_lanterns[c.slot];
        const u32 walk = Beside(Hero(), l.GetX(), w_->m_heroStartY, 6, 24, 4);
        if (walk)
            return walk;
        if (w_->m_currentLantern == c.slot && l.GetFrameNumber() == LanternObj::kFrameLow)
            return c.Press(PAD_BUTTON_B, 20);
        return 0;
    }
};

// Bubbles: each answer written on its bubble once it has sunk low enough,
// its picture there too; the child stands under the bubble and jumps.
class Bubbles : public PlayOf<BBGameScreen, BBGameWorld> {
public:
    const char* Name() const override { return "Bubbles"; }
    u8 Level() const override { return 40; }
    bool AtSummary() const override { return w_->m_state == BBGameWorld::kSummary; }
    const char* ObjectAnim() const override { return "bubble.anm"; }
    const CommonBgCollideObject& Object(int s) const override { return *w_->m_bubbles[s]; }
    const char* TextStep() const override {
        return "BBGameWorld::DrawText: bubble x - 5n + 2, its drawn height (20 higher for n > 6 on even slots)";
    }
    Placed Text(int s, int n) const override {
        const BubbleObj& b = *w_->m_bubbles[s];
        if (w_->m_state != BBGameWorld::kPlay || w_->m_eliminated[s] || b.m_height <= -100 * 65536)
            return {};
        const int x = std::max(1, ScrollX() + b.GetX() - 5 * n + 2);
        const int y = ScrollY() + b.GetY() + b.m_heightPixels - (n > 6 && s % 2 == 0 ? 20 : 0);
        return {true, x, y};
    }
    Placed Picture(int s) const override {
        const BubbleObj& b = *w_->m_bubbles[s];
        if (w_->m_state != BBGameWorld::kPlay || w_->m_eliminated[s] || !w_->m_answerPictureShown[s])
            return {};
        return {true, ScrollX() + b.GetX(), ScrollY() + b.GetY() + b.m_heightPixels};
    }
    u32 Pad(Child& c) override {
        if (w_->m_state != BBGameWorld::kPlay) {
            c.Idle();
            return 0;
        }
        if (!c.Ready(*w_, 900))
            return 0;
        const BubbleObj& b = *w_->m_bubbles[c.slot];
        const u32 walk = WalkTo(Hero(), b.GetX(), w_->m_heroStartY, 5, 4);
        if (walk)
            return walk;
        if (b.m_heightPixels >= -72)
            return c.Press(PAD_BUTTON_A, 40);
        return 0;
    }
};

// Students: each answer written on the board of its student, its picture
// above him; the child steps into the student's row, turns to him and
// punches.
class Students : public PlayOf<PPGameScreen, PPGameWorld> {
public:
    const char* Name() const override { return "Students"; }
    u8 Level() const override { return 41; }
    bool AtSummary() const override { return w_->m_state == PPGameWorld::kSummary; }
    const char* ObjectAnim() const override { return "karate_fish.anm"; }
    const CommonBgCollideObject& Object(int s) const override { return *w_->m_students[s]; }
    const char* TextStep() const override {
        return "PPGameWorld::DrawAnswer: student x - d (- 19 facing right), his y - 33";
    }
    // How far a text of n glyphs moves left of its student, worked out here
    // on its own from the drawing's rule, not taken from the world.
    static int Shift(int n, bool leftColumn) {
        if (n == 1)
            return -5;
        if (n == 3)
            return 2;
        if (n < 4)
            return 0;
        return (leftColumn && n >= 7 ? 12 : 7) * (n / 2);
    }
    bool Drawn(int s) const {
        return (w_->m_state == PPGameWorld::kChangingRow || w_->m_state == PPGameWorld::kWaiting) &&
               !w_->m_eliminated[s];
    }
    Placed Text(int s, int n) const override {
        if (!Drawn(s))
            return {};
        const StudentObj& st = *w_->m_students[s];
        const int d = Shift(n, s % 2 == 0);
        const int y = ScrollY() + st.GetY() - 33;
        if (st.GetFlipH())
            return {true, std::max(1, ScrollX() + st.GetX() - d) + 1, y};
        int x = ScrollX() + st.GetX() - d - 19;
        if (x <= 1)
            x = 2;
        return {true, x - 1, y};
    }
    Placed Picture(int s) const override {
        if (!Drawn(s) || !w_->m_answerPictureShown[s])
            return {};
        const StudentObj& st = *w_->m_students[s];
        return {true, ScrollX() + st.GetX(), ScrollY() + st.GetY() - 40};
    }
    u32 Pad(Child& c) override {
        // Walking between the rows the choice stands.
        if (w_->m_state != PPGameWorld::kWaiting && w_->m_state != PPGameWorld::kChangingRow) {
            c.Idle();
            return 0;
        }
        if (w_->m_state != PPGameWorld::kWaiting || !c.Ready(*w_, 600))
            return 0;
        const u8 row = c.slot < 2 ? PPGameWorld::kUpperRow : PPGameWorld::kLowerRow;
        if (w_->m_lane != row)
            return c.Press(row == PPGameWorld::kUpperRow ? PAD_KEY_UP : PAD_KEY_DOWN, 8);
        const bool left = c.slot % 2 == 0;
        if (Hero().GetFlipH() != left)
            return c.Press(left ? PAD_KEY_LEFT : PAD_KEY_RIGHT, 4);
        return c.Press(PAD_BUTTON_B, 30);
    }
};

// Throwing stars: each answer written over its star while play is under
// way, its picture there too; the child walks up beside the star and
// strikes it.
class Shurikens : public PlayOf<SSGameScreen, SSGameWorld> {
public:
    const char* Name() const override { return "Shurikens"; }
    u8 Level() const override { return 42; }
    bool AtSummary() const override { return w_->m_state == SSGameWorld::kSummary; }
    const char* ObjectAnim() const override { return "Shuriken.anm"; }
    const CommonBgCollideObject& Object(int s) const override { return *w_->m_shurikens[s]; }
    const char* TextStep() const override { return "SSGameWorld::DrawAnswer: star x - 5n, its y - 20"; }
    bool Drawn(int s) const { return w_->m_state == SSGameWorld::kPlay && !w_->m_eliminated[s]; }
    Placed Text(int s, int n) const override {
        if (!Drawn(s))
            return {};
        const ShurikenObj& st = *w_->m_shurikens[s];
        return {true, std::max(1, ScrollX() + st.GetX() - 5 * n), ScrollY() + st.GetY() - 20};
    }
    Placed Picture(int s) const override {
        if (!Drawn(s) || !w_->m_answerPictureShown[s])
            return {};
        const ShurikenObj& st = *w_->m_shurikens[s];
        return {true, ScrollX() + st.GetX() - 2, ScrollY() + st.GetY() - 25};
    }
    u32 Pad(Child& c) override {
        if (w_->m_state != SSGameWorld::kPlay) {
            c.Idle();
            return 0;
        }
        if (!c.Ready(*w_, 600))
            return 0;
        const ShurikenObj& st = *w_->m_shurikens[c.slot];
        const u32 walk = Beside(Hero(), st.GetX(), st.GetY(), 8, 24, 4);
        if (walk)
            return walk;
        return c.Press(PAD_BUTTON_B, 20);
    }
};

// Scallops: each answer written on its scallop while they hover and
// shuffle, its picture there too; the child follows its scallop about and
// jumps into it once it rests.
class Scallops : public PlayOf<SFGameScreen, SFGameWorld> {
public:
    const char* Name() const override { return "Scallops"; }
    u8 Level() const override { return 43; }
    bool AtSummary() const override { return w_->m_state == SFGameWorld::kSummary; }
    const char* ObjectAnim() const override { return "scallop.anm"; }
    const CommonBgCollideObject& Object(int s) const override { return *w_->m_scallops[s]; }
    const char* TextStep() const override {
        return "SFGameWorld::DrawText: scallop x - (5n - 11 facing right, 5n + 10 facing left), its drawn height - 10 "
               "(- 30 for n > 6 on even places)";
    }
    bool Drawn(int s) const {
        return (w_->m_state == SFGameWorld::kChoose || w_->m_state == SFGameWorld::kShuffle) && !w_->m_eliminated[s];
    }
    Placed Text(int s, int n) const override {
        if (!Drawn(s))
            return {};
        const ScallopObj& o = *w_->m_scallops[s];
        const int x = std::max(1, ScrollX() + o.GetX() - (o.GetFlipH() ? 5 * n - 11 : 5 * n + 10));
        const int y = ScrollY() + o.GetY() + o.m_heightPx - (n > 6 && w_->m_position[s] % 2 == 0 ? 30 : 10);
        return {true, x, y};
    }
    Placed Picture(int s) const override {
        if (!Drawn(s) || !w_->m_answerPictureShown[s])
            return {};
        const ScallopObj& o = *w_->m_scallops[s];
        return {true, ScrollX() + o.GetX() + 8, ScrollY() + o.GetY() + o.m_heightPx - 20};
    }
    // A shuffle moves the scallops along one row at the same height, so two
    // that change places pass through each other, and so do the pictures
    // drawn at the same point of each.
    std::string SharedSpot(bool& onlyPictures) const override {
        onlyPictures = true;
        return w_->m_state == SFGameWorld::kShuffle ? "scallops passing through each other in a shuffle" : "";
    }
    u32 Pad(Child& c) override {
        // The child follows its scallop about while they swap places.
        if (w_->m_state != SFGameWorld::kChoose && w_->m_state != SFGameWorld::kShuffle) {
            c.Idle();
            return 0;
        }
        if (!c.Ready(*w_, 900))
            return 0;
        const ScallopObj& o = *w_->m_scallops[c.slot];
        const u32 walk = WalkTo(Hero(), o.GetX(), w_->m_heroStartY, 5, 4);
        if (walk)
            return walk;
        if (w_->m_state == SFGameWorld::kChoose)
            return c.Press(PAD_BUTTON_A, 45);
        return 0;
    }
};

std::unique_ptr<Play> MakePlay(int gadget) {
    switch (gadget) {
    case 0:
        return std::unique_ptr<Play>(new Lanterns());
    case 1:
        return std::unique_ptr<Play>(new Bubbles());
    case 2:
        return std::unique_ptr<Play>(new Students());
    case 3:
        return std::unique_ptr<Play>(new Shurikens());
    default:
        return std::unique_ptr<Play>(new Scallops());
    }
}

// ---- What a frame shows -------------------------------------------------------------

// Per pixel, a bit for each slot whose text fill, object or picture draws
// there.
struct Masks {
    std::vector<u8> fill = std::vector<u8>(kW * kH, 0), object = fill, picture = fill;
};

// One update's answers: where the test lays each text and picture, and what
// the sprite table draws of each.
struct Reading {
    std::string texts[Gadget::kSlots];
    std::vector<PlacedGlyph> laid[Gadget::kSlots];
    std::vector<bool> matched[Gadget::kSlots];  // a drawn fill found for the laid glyph
    Box boxes[Gadget::kSlots];                  // each text with its outline
    Placed pictures[Gadget::kSlots];
    Box pictureInk[Gadget::kSlots];
    Masks masks;
    int shown = 0;        // answers drawn this update
    int strayFills = 0;   // fills drawn where no answer is laid out
    int wrongCounts = 0;  // texts whose glyph count is not the one laid out
};

// Consecutive updates with the same finding, one line a run.
class Runs {
public:
    void Note(int update, const std::string& what) {
        if (from_ >= 0 && (what.empty() || to_ != update - 1 || what != what_))
            End();
        if (what.empty())
            return;
        if (from_ < 0)
            from_ = update, what_ = what;
        to_ = update;
    }
    void End() {
        if (from_ >= 0)
            lines.push_back("updates " + std::to_string(from_) + "-" + std::to_string(to_) + ": " + what_);
        from_ = -1;
    }
    std::vector<std::string> lines;

private:
    std::string what_;
    int from_ = -1, to_ = -1;
};

// What one round found.
struct Findings {
    int updates = 0;
    int answerUpdates = 0;     // updates that draw two answers or more
    int picturesMeet = 0;      // updates where two answer pictures share a pixel
    int textOnOther = 0;       // updates where an answer's text lies on another's picture or object
    int textOffOwnShell = 0;   // scallops: updates where a text lies on another shell
    int boxesOverlap = 0;      // updates where two answer texts' boxes overlap
    int layoutMismatches = 0;  // updates where the drawn fills are not where the test lays them
    int sharedSpot = 0;        // updates where the Gadget's moves put two answers on one spot
    int longWordOnOther = 0;   // updates where a word of more than 6 letters lies on another answer
    Runs overlaps, spots, longWords;
    std::vector<std::string> faults;  // the first few of each fault
    int closest = 1 << 20;            // the smallest gap between two answers
    int closestUpdate = -1;

    void Fault(int& count, int update, const std::string& what) {
        if (count++ < 3)
            faults.push_back("update " + std::to_string(update) + ": " + what);
    }
};

// Where the test lays each slot's text and picture this update.
void LayOutAnswers(const Play& play, const FontFacts& font, Reading& r) {
    const GadgetRound& round = play.Round();
    for (int s = 0; s < Gadget::kSlots; ++s) {
        r.texts[s] = play.TextOf(s);
        const int n = Glyphs(r.texts[s]);
        r.wrongCounts += n != int(round.m_answerTexts[s].GetUsed()) ? 1 : 0;
        const Placed at = play.Text(s, n);
        r.pictures[s] = play.Picture(s);
        if (r.pictures[s].shown && r.texts[s].empty())
            ++r.shown;
        if (!at.shown || n == 0)
            continue;
        ++r.shown;
        r.laid[s] = LayOut(font, r.texts[s], at.x, at.y);
        r.matched[s].assign(r.laid[s].size(), false);
        for (const PlacedGlyph& g : r.laid[s])
            r.boxes[s].Add(g.x, g.y, g.x + g.w - 1, g.y + g.h - 1);
        // The outline copies stand one pixel about the fill.
        r.boxes[s] = r.boxes[s].Grown(1);
    }
}

// Which resident animation frame holds each 256-colour character name.
std::vector<const Sp::ObjFrame*> FramesByName() {
    std::vector<const Sp::ObjFrame*> byName(1024, nullptr);
    for (const auto& bucket : Sp::ObjFrame::s_hashTable)
        for (const Sp::ObjFrame* f = bucket.head; f; f = f->next)
            for (u32 k = 0; k * 128 < gadgettest::FrameBytes(f); ++k)
                byName[(f->firstName + k) & 1023] = f;
    return byName;
}

// What the sprite table draws, sprite by sprite, told apart by what its
// characters hold: the answer font's glyphs in the fill's palette, found
// among the glyphs the test laid out; the answer objects' frames, given to
// the slot whose object stands nearest; the answer pictures, to the slot
// showing that frame (the nearest, should two show it).
void ReadSprites(const Play& play, const rendertest::Reference& ref, const FontFacts& font, Reading& r) {
    const GadgetRound& round = play.Round();
    std::map<int, int> glyphOfName;  // the answer font's glyphs by first sprite name
    for (int i = 0; i < font.count; ++i)
        if (round.m_font->GetSpriteName(u32(i)))
            glyphOfName[round.m_font->GetSpriteName(u32(i))] = i;
    const std::vector<const Sp::ObjFrame*> frames = FramesByName();
    for (const SpriteCover& c : SpriteCovers(ref)) {
        const SpriteEntry& e = c.sprite;
        if (e.sixteen) {
            const auto g = glyphOfName.find(e.name);
            if (e.palette != 1 || g == glyphOfName.end())
                continue;  // outlines, the panel's black texts, another font
            int slot = -1;
            for (int s = 0; s < Gadget::kSlots && slot < 0; ++s)
                for (size_t k = 0; k < r.laid[s].size() && slot < 0; ++k) {
                    const PlacedGlyph& p = r.laid[s][k];
                    if (p.index == g->second && p.x == e.x && p.y == e.y && !r.matched[s][k]) {
                        slot = s;
                        r.matched[s][k] = true;
                    }
                }
            if (slot < 0) {
                ++r.strayFills;
                continue;
            }
            for (int p : c.pixels)
                r.masks.fill[p] |= u8(1 << slot);
            continue;
        }
        const Sp::ObjFrame* f = frames[e.name & 1023];
        if (!f)
            continue;
        const bool picture = gadgettest::NameHas(f->anim->file.Name(), "cur_shapes.anm");
        if (!picture && !gadgettest::NameHas(f->anim->file.Name(), play.ObjectAnim()))
            continue;
        const int cx = e.x + e.w / 2, cy = e.y + e.h / 2;
        int best = -1, bestD = 1 << 30;
        for (int s = 0; s < Gadget::kSlots; ++s) {
            int ox, oy;
            if (picture) {
                if (!r.pictures[s].shown || round.m_answerPictures[s].Get() != f)
                    continue;
                ox = r.pictures[s].x, oy = r.pictures[s].y;
            } else {
                const CommonBgCollideObject& o = play.Object(s);
                if (!o.GetVisible())
                    continue;
                ox = o.GetScreenX() >> FX32_SHIFT, oy = o.GetScreenY() >> FX32_SHIFT;
            }
            const int d = std::abs(cx - ox) + std::abs(cy - oy);
            if (d < bestD)
                bestD = d, best = s;
        }
        if (best < 0)
            continue;  // the question's picture
        std::vector<u8>& mask = picture ? r.masks.picture : r.masks.object;
        for (int p : c.pixels) {
            mask[p] |= u8(1 << best);
            if (picture)
                r.pictureInk[best].Add(p % kW, p / kW, p % kW, p / kW);
        }
    }
}

// Updates of the rounds above where two answer texts' boxes overlap, each
// Gadget's: at most `now` with this art and font (the objects' paths and the
// texts' places are the Gadgets' own, and still bring some together: above
// all scallops passing through each other), and `before`, what the answers'
// art and glyphs gave before they were drawn to keep apart.
struct Ceiling {
    const char* gadget;
    int now, before;
};
// clang-format off
const Ceiling kCeilings[] = {
    {"Lanterns",  32,  504},
    {"Bubbles",   11,  125},
    {"Students",  0,   0},
    {"Shurikens", 0,   0},
    {"Scallops",  549, 864},
};
// clang-format on

class GadgetAnswers : public gadgettest::GadgetScreenTest, public ::testing::WithParamInterface<int> {
protected:
    // A new player's round in the subject from the start's place in its
    // curriculum, every round alike.
    void StartRound(Play& play, u8 subject, const Start& start) {
        EndScreen();
        gCurManager = CurManager();
        gGlobalUser = GlobalUser();
        gGlobalUser.FirstSaveGame();
        gGlobalUser.m_playMode = GlobalUser::kPlayModeStory;
        gGlobalUser.m_returnLevel = 6;
        Math::s_randContext.x = start.seed;
        gCurManager.Setup();
        gCurManager.SetLevel(subject, start.level);
        gCurManager.SetSubLevel(subject, start.sublevel ? start.sublevel : gCurManager.GetMaxSubLevel(subject));
        gCurManager.SetCurType(subject);
        gCurManager.CanChangeQuestionType(false);
        gGlobalUser.SetCurrentLevel(play.Level());
        screen_.reset(play.Make());
        play.Bind(*screen_);
        testsupport::SetPadWord(0);
        testsupport::SetPadWord(0);
    }

    // One update's faults, pixel by pixel.
    static void Judge(const Play& play, int u, const Reading& r, Findings& found) {
        if (r.strayFills || r.wrongCounts)
            found.Fault(found.layoutMismatches, u,
                        std::to_string(r.strayFills) + " fills drawn where no answer is laid out, " +
                            std::to_string(r.wrongCounts) + " texts not of the glyphs laid out");
        int missing = 0;
        for (int s = 0; s < Gadget::kSlots; ++s)
            for (size_t k = 0; k < r.laid[s].size(); ++k) {
                const PlacedGlyph& g = r.laid[s][k];
                const bool onScreen = g.x >= 0 && g.y >= 0 && g.x + g.w <= kW && g.y + g.h <= kH;
                missing += onScreen && g.w > 0 && !r.matched[s][k] ? 1 : 0;
            }
        if (missing)
            found.Fault(found.layoutMismatches, u, std::to_string(missing) + " glyphs laid out and not drawn");

        const bool scallops = std::string(play.Name()) == "Scallops";
        // A word of more than 6 letters reaches past its object further than
        // the Gadgets part their objects (they raise such a word by 20
        // pixels on every other slot instead), and a screen edge pushes one
        // further still: where it lies on another answer is listed, not a
        // fault.
        bool longWord[Gadget::kSlots];
        for (int s = 0; s < Gadget::kSlots; ++s)
            longWord[s] = Glyphs(r.texts[s]) > 6;
        int meet = 0, onOther = 0, offShell = 0, firstMeet = -1;
        bool longOnOther[Gadget::kSlots] = {};
        const Masks& m = r.masks;
        for (int p = 0; p < kW * kH; ++p) {
            if (m.picture[p] & (m.picture[p] - 1)) {
                ++meet;
                firstMeet = firstMeet < 0 ? p : firstMeet;
            }
            for (int s = 0; s < Gadget::kSlots; ++s) {
                if (!(m.fill[p] & (1 << s)))
                    continue;
                const u8 others = u8(~(1 << s));
                const bool on = (m.object[p] | m.picture[p]) & others;
                longOnOther[s] = longOnOther[s] || (on && longWord[s]);
                onOther += on && !longWord[s] ? 1 : 0;
                offShell += scallops && !longWord[s] && m.object[p] && !(m.object[p] & (1 << s)) ? 1 : 0;
            }
        }
        std::string words;
        for (int s = 0; s < Gadget::kSlots; ++s)
            if (longOnOther[s])
                words += (words.empty() ? "\"" : ", \"") + r.texts[s] + "\"";
        found.longWordOnOther += words.empty() ? 0 : 1;
        found.longWords.Note(u, words.empty() ? "" : words + " on another answer's object");
        bool onlyPictures = false;
        const std::string spot = play.SharedSpot(onlyPictures);
        const bool textsExcused = !onlyPictures && (onOther || offShell);
        if (!spot.empty() && (meet || textsExcused)) {
            ++found.sharedSpot;
            found.spots.Note(u, spot + ":" + (meet ? " pictures meet" : "") + (textsExcused ? " texts meet" : ""));
            meet = 0;
            if (!onlyPictures)
                onOther = offShell = 0;
        } else {
            found.spots.Note(u, "");
        }
        if (meet)
            found.Fault(found.picturesMeet, u,
                        "two answer pictures share " + std::to_string(meet) + " pixels, the first at (" +
                            std::to_string(firstMeet % kW) + ", " + std::to_string(firstMeet / kW) + ")");
        if (onOther)
            found.Fault(found.textOnOther, u,
                        std::to_string(onOther) + " pixels of an answer's text on another answer's picture or object");
        if (offShell)
            found.Fault(found.textOffOwnShell, u,
                        std::to_string(offShell) + " pixels of an answer's text on another scallop's shell");

        // The texts' boxes that overlap, and how close any two answers come.
        std::string pairs;
        int closest = 1 << 20;
        for (int a = 0; a < Gadget::kSlots; ++a)
            for (int b = 0; b < a; ++b) {
                Box ba = r.boxes[a], bb = r.boxes[b];
                if (!r.pictureInk[a].Empty())
                    ba.Add(r.pictureInk[a].left, r.pictureInk[a].top, r.pictureInk[a].right, r.pictureInk[a].bottom);
                if (!r.pictureInk[b].Empty())
                    bb.Add(r.pictureInk[b].left, r.pictureInk[b].top, r.pictureInk[b].right, r.pictureInk[b].bottom);
                if (!ba.Empty() && !bb.Empty())
                    closest = std::min(closest, Gap(ba, bb));
                if (r.boxes[a].Empty() || r.boxes[b].Empty() || Gap(r.boxes[a], r.boxes[b]) >= 0)
                    continue;
                pairs += (pairs.empty() ? "" : ", ") + std::string("slots ") + std::to_string(b) + " \"" + r.texts[b] +
                         "\" and " + std::to_string(a) + " \"" + r.texts[a] + "\"";
            }
        found.boxesOverlap += pairs.empty() ? 0 : 1;
        found.overlaps.Note(u, pairs);
        if (closest < found.closest)
            found.closest = closest, found.closestUpdate = u;
    }

    // Plays one round and reads every update of it until its summary.
    Findings PlayRound(Play& play, u8 subject, const Start& start, const std::string& shot) {
        Findings found;
        StartRound(play, subject, start);
        FileRef<DsFont> fontFile = FileManager::MakeRef<DsFont>("ZupaPropBold18.dsfont");
        const FontFacts font(fontFile.Bytes());
        Child child(start.seed * 31 + subject);
        const int kLimit = 12000;
        for (int u = 0; u < kLimit && !play.AtSummary(); ++u) {
            PlatformPumpTick();
            child.now = u;
            testsupport::SetPadWord(play.Round().m_hero ? play.Pad(child) : 0);
            testsupport::RunEngineFrame([&] { screen_->Update(); });
            found.updates = u + 1;
            Reading r;
            LayOutAnswers(play, font, r);
            if (r.shown < 2) {
                found.overlaps.Note(u, "");
                found.spots.Note(u, "");
                found.longWords.Note(u, "");
                continue;
            }
            ++found.answerUpdates;
            NoteShown(play.Round(), play.Layer());
            ReadSprites(play, ref_, font, r);
            const int closestBefore = found.closest;
            Judge(play, u, r, found);
            // The frame through the renderers where the answers came closest
            // so far, and now and then.
            const bool closer = found.closest < closestBefore;
            if (closer || found.answerUpdates % 500 == 1) {
                const Image drawnFrame = SwappedFrame();
                const Difference d = Compare(Composite(ref_), drawnFrame, 0);
                EXPECT_EQ(d.pixelsOver, 0) << "update " << u << ": " << Describe(d);
                if (closer && !shot.empty())
                    gadgettest::WriteImage(drawnFrame, shot);
            }
        }
        found.overlaps.End();
        found.spots.End();
        found.longWords.End();
        EXPECT_TRUE(play.AtSummary()) << play.Name() << ": the round did not reach its summary in " << kLimit
                                      << " updates";
        return found;
    }
};

TEST_P(GadgetAnswers, StandClearOfEachOtherWhileAChildPlaysAWholeRound) {
    std::unique_ptr<Play> play = MakePlay(GetParam());
    const char* dir = std::getenv("BRINEHOLD_ANSWER_SHOTS");
    int overlaps = 0;
    std::ostringstream table;
    for (const u8 subject : {u8(CurManager::kFractions), u8(CurManager::kPlaceValue), u8(CurManager::kGeometry)})
        for (const Start& start : kStarts) {
            const std::string what = std::string(play->Name()) + ", " + kSubjects[subject] + " from " +
                                     std::to_string(start.level) + "-" + std::to_string(start.sublevel) + ", seed " +
                                     std::to_string(start.seed);
            SCOPED_TRACE(what);
            std::string shot;
            if (dir && *dir)
                shot = std::string(dir) + "/" + play->Name() + "-" + std::to_string(subject) + "-" +
                       std::to_string(start.level) + ".png";
            const Findings f = PlayRound(*play, subject, start, shot);
            overlaps += f.boxesOverlap;
            table << what << ": " << f.updates << " updates, " << f.answerUpdates << " showing two answers or more; "
                  << f.boxesOverlap << " with two texts' boxes overlapping; the closest two answers came " << f.closest
                  << " px (update " << f.closestUpdate << "); pictures meet " << f.picturesMeet
                  << ", a text on another answer " << f.textOnOther << ", on another shell " << f.textOffOwnShell
                  << ", not as laid out " << f.layoutMismatches << "; two answers on one spot by the Gadget's moves "
                  << f.sharedSpot << ", a long word on another answer " << f.longWordOnOther << "\n";
            for (const std::string& line : f.overlaps.lines)
                table << "    boxes overlap, " << line << "\n";
            for (const std::string& line : f.spots.lines)
                table << "    one spot, " << line << "\n";
            for (const std::string& line : f.longWords.lines)
                table << "    long word, " << line << "\n";
            for (const std::string& line : f.faults)
                table << "    fault, " << line << "\n";
            EXPECT_EQ(f.picturesMeet, 0);
            EXPECT_EQ(f.textOnOther, 0);
            EXPECT_EQ(f.textOffOwnShell, 0);
            EXPECT_EQ(f.layoutMismatches, 0);
        }
    const Ceiling& c = kCeilings[GetParam()];
    std::printf(
        "%s%s: %d updates with two answer texts' boxes overlapping (at most %d; %d with the art before), "
        "placed by %s\n",
        table.str().c_str(), play->Name(), overlaps, c.now, c.before, play->TextStep());
    EXPECT_LE(overlaps, c.now);
}

INSTANTIATE_TEST_SUITE_P(FiveGadgets, GadgetAnswers, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(MakePlay(i.param)->Name()); });

}  // namespace
