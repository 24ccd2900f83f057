// What every Gadget world shares: one round of six questions from the
// curriculum, each asked (text, optional picture, up to four answers in four
// slots, narration), hinted (the first press repeats it, the second starts a
// tutorial), judged, logged, counted and scored; then a rating, the badges
// and the way out (the next level in the story, the training room in
// practice).
//
// A world owns one GadgetRound and its answer objects and decides when each
// step runs and how its own objects show the slots. Plain class, no virtual
// functions: the worlds call the steps they need in their own order.
#pragma once
#include "AmbrelSound.h"
#include "AmbrelTypes.h"
#include "CommonSimpleObject.h"
#include "GlobalUser.h"
#include "Math.h"
#include "ObjFont.h"
#include "ObjText.h"
#include "SpCollisionLayer.h"
#include "SpObjAnim.h"
#include "curriculum/CurManager.h"

class CommonBgCollideObject;
class GadgetLayer;
class ShadowObj;
class PlatformerHUD;
class WembitObj;

namespace Gadget {

enum : u8 { kSlots = 4, kRoundQuestions = 6 };
// Answer kinds a slot can hold.
enum : u8 { kKindNone = 0, kKindText = 2, kKindNumber = 3, kKindPicture = 4, kKindTextAndPicture = 5 };
// Question kinds.
enum : u8 { kQuestionPictureOnly = 3, kQuestionPicture = 4 };

// The Gadgets play their music this much quieter than the player's music
// volume: m - 196 above 196, else 0 (silent but running).
u8 MusicVolume(u8 playerVolume);

// A counted picture: the frame `frame` of the animation named by resource
// index `resource`, or none.
class Picture {
public:
    Picture() {}
    ~Picture() { Reset(); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    void Load(u16 resource, u16 frame);
    // Another reference to other's frame (or none).
    void CopyFrom(const Picture& other);
    void Reset();
    Sp::ObjFrame* Get() const { return m_frame; }

private:
    Sp::ObjFrame* m_frame = nullptr;
    u16 m_resource = 0, m_frameIndex = 0;
};

// Rating words of the summary line by first-try count.
const char* RatingWord(u8 firstTry, bool noMistake);

// Deletes a world's answer objects and clears their pointers.
template <class T, size_t N>
void DeleteAll(T* (&objects)[N]) {
    for (T*& o : objects) {
        delete o;
        o = nullptr;
    }
}

// The answer carriers' (bubble, scallop) frame tail, after the object's own
// update: drawn `height` (16.16) above its ground spot, x moved by xOffset, in
// front by its screen row, its shadow on the ground while it shows; then the
// height goes back towards 0 by speed. heightPixels gets the height drawn.
void CarrierTail(CommonBgCollideObject& carrier, Vec2D* scroll, s32 xOffset, Vec2D& drawPos, s32& height,
                 s32& heightPixels, s32 speed, ShadowObj* shadow);

// Back from a tutorial (which stopped all audio), or the music stopped for
// another reason: the same question again with a new hero, from the world's
// state `again`.
template <class World>
void RestartWhenMusicStopped(World& world, decltype(World::m_state) again) {
    if (AmbrelSound::IsMusicPlaying())
        return;
    world.InitWem();
    world.m_state = again;
    world.m_keepQuestion = true;
    world.PlayMusic();
}

}  // namespace Gadget

class GadgetRound {
public:
    // Steps 1-5 of a world's construction: the level record, the font, the
    // counters, the collision layer (a play field without a type set is
    // fatal in the collision layer's load, naming the file). The world then builds its layer, hero and
    // objects and calls Finish.
    GadgetRound();
    ~GadgetRound();
    GadgetRound(const GadgetRound&) = delete;
    GadgetRound& operator=(const GadgetRound&) = delete;

    // Banners, HUD, colours (sprite palette 1 from `from` to `to`), the music,
    // the round flags of GlobalUser. bannerY, softPriority and
    // hardwarePriority place the two banners; answerPriority is the answer
    // texts' own sprite priority (each Gadget's draw then gives its own).
    void Finish(u32 from, u32 to, s16 bannerY, u32 bannerSoft, u32 bannerHard, u32 answerPriority);
    // The common teardown; the world deletes its own objects.
    void TearDown();

    // A new hero at the hero start (an old one is deleted first).
    void InitWem(GadgetLayer* layer);
    // Keeps the hero inside the box about the hero start.
    void KeepWemOnScreen();
    // The level music at the Gadget volume, looping.
    void PlayMusic();

    // The title state's texts: the title in the message, no answer texts.
    void TitleStep(const char* title);
    // The texts of the world's state: the title in the title state, the
    // question in the ask state, the verdict in the result state, the
    // summary line in the summary state; other states keep what shows.
    void StateTexts(u8 state, u8 title, u8 ask, u8 result, u8 summary, const char* titleText);
    // The ask step and its narration.
    void AskStep();
    void Narrate();
    // The hint check; kHintNone when the hint button was not pressed,
    // kHintRepeat on a first press (the world goes back to its ask state),
    // kHintTutorial when the tutorial starts (the frame ends at once).
    enum HintResult { kHintNone, kHintRepeat, kHintTutorial };
    HintResult HintCheck();
    // The verdict for a pick of slot c; with sounds false the right and
    // wrong answer sounds are left to the world.
    void Verdict(u8 c, bool sounds);
    bool PickWasRight() const { return m_chosenSlot == m_rightSlot; }
    // The result step: the question may end; the message text.
    void ResultStep();
    // The round bookkeeping: true when the round is over (then the summary
    // is laid out and the timer set); false for the next question.
    bool Bookkeeping();
    // The summary line and the rating flag.
    void SummaryStep();
    // The way out; bonusAfter puts the six-right bonus after StartNextLevel.
    void Exit(bool bonusAfter);
    // The summary state's update: the way out once its countdown has run.
    void LeaveAfterSummary(bool bonusAfter);
    // Banners, HUD and narration: the end of every frame.
    void EndFrame();

    // The log text of the current question: its text, then its picture label.
    const char* LogText();
    void SetMessage(const char* text);
    // The text last laid out in the message (the title, "Correct!", the
    // summary line), as the player reads it.
    const char* GetMessage() const { return m_messageLine; }
    // Every text of the round back on palette 0 before a frame's drawing.
    void ResetTextPalettes();
    // The banner texts every world draws, each where its world's drawing
    // order puts it: the message on the left banner, the question text
    // beside it, and the question picture (when shown) at (258, y).
    void DrawMessage();
    void DrawQuestionText();
    void DrawQuestionPicture(s32 y);
    // White text with a black outline one pixel round it; the outline's
    // priority lies behind the fill's.
    static void DrawOutlined(ObjText& text, s32 x, s32 y);
    u8 CountEliminated() const;

    // ---- Members ----
    Vec2D m_scroll;
    s16 m_gravity;
    Sp::CollisionLayer m_collision;
    WembitObj* m_hero;
    CommonSimpleObject* m_leftBanner;
    CommonSimpleObject* m_rightBanner;
    PlatformerHUD* m_hud;
    GlobalUser::LEVEL_ID m_level;
    s32 m_timer;
    CurManager::QUESTION_DATA m_question;
    CurManager::ANSWER_DATA m_rightAnswer;
    CurManager::ANSWER_DATA m_wrongAnswers[3];
    bool m_questionPictureShown;
    bool m_answerPictureShown[Gadget::kSlots];
    u8 m_slotKind[Gadget::kSlots];
    bool m_eliminated[Gadget::kSlots];
    u8 m_eliminatedCount;
    bool m_keepQuestion;
    bool m_noMistake;
    u8 m_wrongAnswerIndex[Gadget::kSlots];
    ObjFont* m_font;
    ObjText m_message;
    ObjText m_questionText;
    Gadget::Picture m_questionPicture;
    ObjText m_answerTexts[Gadget::kSlots];
    Gadget::Picture m_answerPictures[Gadget::kSlots];
    u8 m_firstTry;
    u8 m_afterMistake;
    u8 m_wrongPicks;
    u8 m_chosenSlot;
    u8 m_rightSlot;
    s16 m_heroStartX, m_heroStartY;
    u8 m_clipCount;
    u32 m_answerPriority;  // the answer texts' layout priority

private:
    void LayAnswer(u8 slot, const CurManager::ANSWER_DATA& answer);
    // Question text (256) and picture label (255) together, and the NUL.
    char m_logText[256 + 255 + 1];
    char m_messageLine[64];
};
