/*
 * Runs one quiz round for a Gadget world, from loading the level record and font to scoring and
 * leaving. The constructor must be followed by Finish, which makes the banners and HUD that
 * EndFrame and the drawing methods dereference, and TearDown must run before the round is
 * destroyed. Per question, AskStep fills the four slots, Verdict records the pick, ResultStep ends
 * the question or keeps it for another try, and Bookkeeping tests whether six are done. These
 * steps communicate through members, chiefly m_keepQuestion, m_eliminated and m_wrongPicks, so
 * their order matters. Picture holds a counted reference to one animation frame, and CarrierTail
 * draws an answer carrier with its shadow.
 */
#include "GadgetRound.h"

#include <cstdio>
#include <cstring>

#include "AmbrelGlue.h"
#include "AmbrelSound.h"
#include "BBGameObjs.h"
#include "CommonBgCollideObject.h"
#include "File.h"
#include "GadgetLayer.h"
#include "GameState.h"
#include "HwPalette.h"
#include "LanternGameObjs.h"
#include "Panic.h"
#include "ResourcesFiles.h"
#include "SSGameObjs.h"
#include "VMZ_Logging.h"
#include "frontend/GenericMenu.h"
#include "platformer/PlatformerHUD.h"
#include "platformer/ShadowObj.h"
#include "platformer/WembitObj.h"

// The hero leaves these answer objects where they float when his blow lands.
static_assert(u16{BubbleObj::kObjID} == u16{WembitObj::kAnswerBubbleID}, "the answer bubble's id");
static_assert(u16{LanternObj::kObjID} == u16{WembitObj::kAnswerLanternID}, "the lantern's id");
static_assert(u16{ShurikenObj::kObjID} == u16{WembitObj::kAnswerStarID}, "the throwing star's id");

namespace {

const char kFontFile[] = "ZupaPropBold18.dsfont";
const char kBannerAnim[] = "large_banner.anm";
const u16 kBannerObjID = 37;
const char kHintSound[] = "A_KROX_HintButtonSfx_6.ogg";
const char kRightSound[] = "A_KROX_CorrectAnswerSfx_6.ogg";
const char kWrongSound[] = "A_KROX_WrongAnswerSfx_6.ogg";
const char kTrainingRoomSound[] = "A_KROX_StartMenuSfx_6.ogg";

// Text layout boxes and alignments.
const u32 kAlignLeft = 0x10, kAlignTop = 0x40;
const Rect kMessageBox{0, 0, 320, 0};
const Rect kQuestionBox{0, 0, 196, 0};
const Rect kAnswerBox{0, 0, 320, 0};

// Hero box about the hero start.
const s16 kBoxLeft = -160, kBoxRight = 130, kBoxTop = -55, kBoxBottom = 60;

// Effects play at the player's own effects volume, with nothing subtracted as MusicVolume does for
// the music.
void PlayEffect(const char* name) { AmbrelSound::PlaySound(name, gGlobalUser.GetSFXVolume(), 128, 0, 0); }

}  // namespace

namespace Gadget {

// The test comes before the subtraction because a negative result would wrap in a u8: 100 - 196
// would become 160. A volume of 255 gives 59, and 196 gives 0.
u8 MusicVolume(u8 playerVolume) { return playerVolume > 196 ? static_cast<u8>(playerVolume - 196) : 0; }

void Picture::Load(u16 resource, u16 frame) {
    // The index has to be checked before it reads the name table. Both checks treat the count as
    // one past the last valid value, so an animation with 3 frames accepts frames 0 to 2.
    if (resource >= kResourcesFileCount)
        Panicf("Picture resource %u is past the %u resource names", unsigned(resource), unsigned(kResourcesFileCount));
    const char* name = ResourcesFiles[resource];
    Sp::ObjAnim* anim = Sp::ObjAnim::Load(0, FileManager::MakeRef<ANIM>(name));
    if (frame >= anim->FrameCount())
        Panicf("Animation \"%s\": picture frame %u asked for, it has %u", name, unsigned(frame), anim->FrameCount());
    Sp::ObjFrame* loaded = Sp::ObjFrame::Load(0, anim, frame);
    anim->Release();
    // The old frame is released only after the new one is loaded. When both are the same frame,
    // its count therefore does not drop to zero in between.
    Reset();
    m_frame = loaded;
    // Remembered so that CopyFrom can load this frame again for another Picture.
    m_resource = resource;
    m_frameIndex = frame;
}

void Picture::CopyFrom(const Picture& other) {
    if (&other == this)
        return;
    // Loading the same frame again hands out one more reference to it.
    if (other.m_frame)
        Load(other.m_resource, other.m_frameIndex);
    else
        Reset();
}

// Can be called repeatedly, since the pointer is cleared after the release. The resource and frame
// numbers stay behind, but CopyFrom tests the pointer before it uses them.
void Picture::Reset() {
    if (m_frame)
        m_frame->Release();
    m_frame = nullptr;
}

// The words end in a space because SummaryStep puts the count straight after them. A count of 4
// gives "Well Done! ", and 2 gives an empty string, so the line shows just the count.
const char* RatingWord(u8 firstTry, bool noMistake) {
    if (firstTry >= 5)
        return noMistake ? "Perfect! " : "Excellent! ";
    if (firstTry >= 3)
        return "Well Done! ";
    return "";
}

}  // namespace Gadget

GadgetRound::GadgetRound()
    : m_scroll{0, 0},
      m_gravity(0),
      m_hero(nullptr),
      m_leftBanner(nullptr),
      m_rightBanner(nullptr),
      m_hud(nullptr),
      m_level{},
      m_timer(90),
      m_question{},
      m_rightAnswer{},
      m_wrongAnswers{},
      m_questionPictureShown(false),
      m_answerPictureShown{},
      m_slotKind{},
      m_eliminated{},
      m_eliminatedCount(0),
      m_keepQuestion(false),
      m_noMistake(false),
      m_wrongAnswerIndex{},
      m_font(nullptr),
      m_firstTry(0),
      m_afterMistake(0),
      m_wrongPicks(0),
      m_chosenSlot(0),
      m_rightSlot(0),
      m_heroStartX(0),
      m_heroStartY(0),
      m_clipCount(0),
      m_answerPriority(0),
      m_logText{},
      m_messageLine{} {
    // Must come first: the collision layer below is loaded from the layer0 name in this record.
    gGlobalUser.GetCurriculumLevelInfo(&m_level);
    m_font = ObjFont::Load(0, FileManager::MakeRef<DsFont>(kFontFile));
    // A play field without a type set stops here, naming the file.
    m_collision.Load(FileManager::MakeRef<LAYER>(m_level.layer0));
}

GadgetRound::~GadgetRound() {
    // TearDown leaves the font alone, so its reference is given back here.
    if (m_font)
        m_font->Release();
}

// Call once before each TearDown: the new banners and HUD overwrite the pointers without deleting
// what they held.
void GadgetRound::Finish(u32 from, u32 to, s16 bannerY, u32 bannerSoft, u32 bannerHard, u32 answerPriority) {
    m_answerPriority = answerPriority;
    m_leftBanner = new CommonSimpleObject(kBannerObjID, kBannerAnim, 1, bannerY);
    m_rightBanner = new CommonSimpleObject(kBannerObjID, kBannerAnim, 252, bannerY);
    // Both banners use the same animation; frame 0 is the left one and frame 1 the right one.
    m_leftBanner->SetFrameNumber(0, true);
    m_rightBanner->SetFrameNumber(1, true);
    for (CommonSimpleObject* b : {m_leftBanner, m_rightBanner}) {
        b->SetVisible(true);
        b->SetSoftPriority(bannerSoft);
        b->SetHardwarePriority(bannerHard);
    }
    m_hud = new PlatformerHUD(1);

    const u16 black = 0;
    HwPalette::SetBgColors(0, 0, &black, 1);
    SetFontColor(0, 0, 0, 0);
    SetFontColor(1, 255, 255, 255);
    SetFontColor(2, 255, 0, 255);
    // Palette 0 is black at both ends and serves DrawOutlined's outline; palette 1 takes the
    // world's own colours for the fill.
    HwPalette::CreateObjPalette16(0, 0, 0x000000, 0x000000, 1);
    HwPalette::CreateObjPalette16(0, 1, from, to, 1);

    PlayMusic();

    // The constructor leaves this false, so a round counts as free of mistakes only from here on.
    // The rating flags are cleared with it because SummaryStep only sets one and never clears the
    // others.
    m_noMistake = true;
    gGlobalUser.m_gadgetNoFirstTryRight = 0;
    gGlobalUser.m_gadgetRatingBest = 0;
    gGlobalUser.m_gadgetRatingSecond = 0;
    gGlobalUser.m_gadgetRatingThird = 0;
    gGlobalUser.m_gadgetRatingLowest = 0;
    gGlobalUser.m_hintRequested = 0;
    gGlobalUser.m_tutorialPlayed = 0;
    gGlobalUser.m_pylBadgeFlag = 0;
}

// The destructor does not delete these objects, so the owner has to call this. Pointers are
// cleared after deletion, which makes a second call harmless for them.
void GadgetRound::TearDown() {
    delete m_hero;
    m_hero = nullptr;
    delete m_leftBanner;
    delete m_rightBanner;
    delete m_hud;
    m_leftBanner = m_rightBanner = nullptr;
    m_hud = nullptr;
    AmbrelSound::StopMusic();
    m_questionPicture.Reset();
    for (Gadget::Picture& p : m_answerPictures)
        p.Reset();
}

void GadgetRound::PlayMusic() {
    AmbrelSound::PlayMusic(m_level.music, Gadget::MusicVolume(gGlobalUser.GetMusicVolume()), 240, 0, 2);
}

void GadgetRound::InitWem(GadgetLayer* layer) {
    // The pointer may already be null here, as after a tutorial started by HintCheck; deleting
    // null does nothing.
    delete m_hero;
    m_hero = new WembitObj(&m_collision, &m_gravity, true);
    layer->GetHeroStart(&m_heroStartX, &m_heroStartY);
    // Takes both coordinates by address, so the hero, and later the box in KeepWemOnScreen, use
    // whatever values it leaves in the members.
    gGlobalUser.OverwriteHeroLoc(&m_heroStartX, &m_heroStartY);
    m_hero->GetHeroObject()->SetXY(m_heroStartX, m_heroStartY);
}

void GadgetRound::KeepWemOnScreen() {
    if (!m_hero)
        return;
    CommonBgCollideObject* o = m_hero->GetHeroObject();
    // With a hero start of (200, 120) the box runs from 40 to 330 across and from 65 to 180 down.
    const s16 left = static_cast<s16>(m_heroStartX + kBoxLeft), right = static_cast<s16>(m_heroStartX + kBoxRight);
    const s16 top = static_cast<s16>(m_heroStartY + kBoxTop), bottom = static_cast<s16>(m_heroStartY + kBoxBottom);
    // Each axis is handled on its own: a hero stopped at a side edge loses his horizontal velocity
    // but keeps the vertical one.
    if (o->GetX() < left || o->GetX() > right) {
        o->SetX(o->GetX() < left ? left : right);
        o->SetVelocityX(0, false);
    }
    if (o->GetY() < top || o->GetY() > bottom) {
        o->SetY(o->GetY() < top ? top : bottom);
        o->SetVelocityY(0, false);
    }
}

void GadgetRound::LayAnswer(u8 slot, const CurManager::ANSWER_DATA& answer) {
    // Only the kinds with text write the slot's text; for the others the empty text AskStep put
    // there stays.
    if (answer.kind != Gadget::kKindPicture && answer.kind != Gadget::kKindNone)
        m_answerTexts[slot].InitN(answer.text, ObjText::kNoLimit, m_font, kAnswerBox, kAlignLeft, 0, m_answerPriority);
    // A picture resource of 0 means the answer has no picture, even when its kind calls for one.
    if ((answer.kind == Gadget::kKindPicture || answer.kind == Gadget::kKindTextAndPicture) && answer.pictureResource) {
        m_answerPictureShown[slot] = true;
        m_answerPictures[slot].Load(answer.pictureResource, answer.pictureFrame);
    }
    m_slotKind[slot] = answer.kind;
}

void GadgetRound::AskStep() {
    // A kept question, after a hint or a wrong pick, skips the whole layout, so its slots, right
    // answer and eliminated marks stay as the player left them. A new question relies on
    // ResultStep having cleared the eliminated marks.
    if (!m_keepQuestion) {
        m_wrongPicks = 0;
        gGlobalUser.m_hintRequested = 0;
        gGlobalUser.m_tutorialPlayed = 0;
        m_rightSlot = static_cast<u8>(Math::Rand(4));
        m_questionPictureShown = false;
        // Every slot is emptied first because a slot that gets no answer below would otherwise
        // show the previous question's.
        for (u8 s = 0; s < Gadget::kSlots; ++s) {
            m_answerPictureShown[s] = false;
            m_answerTexts[s].InitN("", ObjText::kNoLimit, m_font, kAnswerBox, kAlignLeft, 0, m_answerPriority);
        }
        // A question without text (a picture only, or none to be had) shows
        // none, not the text of the question before.
        m_questionText.Clear();
        if (gCurManager.GetQuestion(&m_question)) {
            if (m_question.kind != Gadget::kQuestionPictureOnly)
                m_questionText.InitN(m_question.text, ObjText::kNoLimit, m_font, kQuestionBox, kAlignLeft | kAlignTop,
                                     0, 0);
            if ((m_question.kind == Gadget::kQuestionPictureOnly || m_question.kind == Gadget::kQuestionPicture) &&
                m_question.pictureResource) {
                m_questionPictureShown = true;
                m_questionPicture.Load(m_question.pictureResource, m_question.pictureFrame);
            }
        }
        if (gCurManager.GetRightAnswer(&m_rightAnswer)) {
            // The right answer's text goes in unless it is a picture only.
            LayAnswer(m_rightSlot, m_rightAnswer);
        }
        u8 k = static_cast<u8>(Math::Rand(4));
        for (u8 w = 0; w < 3; ++w) {
            // Wrong answers fill the slots in a circle from a random start, stepping over the
            // right one. With the right slot 2 and k starting at 1, they go to slots 1, 3 and 0.
            // An answer that cannot be fetched does not use up a slot.
            if (k == m_rightSlot)
                k = static_cast<u8>((k + 1) % Gadget::kSlots);
            if (gCurManager.GetWrongAnswer(w, &m_wrongAnswers[w])) {
                LayAnswer(k, m_wrongAnswers[w]);
                // Maps the slot back to its wrong answer, so Verdict can log the text of the one
                // picked.
                m_wrongAnswerIndex[k] = w;
                // An empty answer counts as eliminated from the start. With two of them, a single
                // wrong pick brings the count to 3 and ends the question.
                if (m_wrongAnswers[w].kind == Gadget::kKindNone)
                    m_eliminated[k] = true;
                k = static_cast<u8>((k + 1) % Gadget::kSlots);
            }
        }
    }
    m_eliminatedCount = CountEliminated();
    // Caps what Narrate reads from the clips at 7 entries; a count of 9 becomes 7.
    m_clipCount = static_cast<u8>(m_question.clipCount > 7 ? 7 : m_question.clipCount);
}

// Uses the clip count AskStep worked out, so it has to run after it. EndFrame keeps the sequence
// going.
void GadgetRound::Narrate() {
    AmbrelSound::StopSequence();
    for (u8 i = 0; i < m_clipCount; ++i)
        AmbrelSound::AddSoundToSequence(m_question.clips[i]);
    if (m_clipCount)
        AmbrelSound::PlaySequence();
}

GadgetRound::HintResult GadgetRound::HintCheck() {
    if (!gGlobalUser.GetHintInput())
        return kHintNone;
    // The request flag is what tells the two presses apart. AskStep clears it only for a new
    // question, so it survives the repeat and the next press goes on to the tutorial.
    if (!gGlobalUser.m_hintRequested) {
        PlayEffect(kHintSound);
        m_keepQuestion = true;
        gGlobalUser.m_hintRequested = 1;
        return kHintRepeat;
    }
    Ambrel_LogHintRequest(m_question.skillId, LogText());
    PlayEffect(kHintSound);
    // After kHintTutorial there is no hero until InitWem makes one, so the caller must not use
    // m_hero in the rest of the frame.
    delete m_hero;
    m_hero = nullptr;
    gGlobalUser.PlayTutorial();
    gGlobalUser.m_hintRequested = 0;
    gGlobalUser.m_tutorialPlayed = 0;
    return kHintTutorial;
}

void GadgetRound::Verdict(u8 c, bool sounds) {
    // Stored for PickWasRight, which ResultStep asks later.
    m_chosenSlot = c;
    if (c == m_rightSlot) {
        if (sounds)
            PlayEffect(kRightSound);
        Ambrel_LogCorrectAnswer(m_question.skillId, LogText(), m_rightAnswer.text);
        ++gGlobalUser.m_answerStreak;
        gCurManager.AnsweredRight();
        if (gGlobalUser.m_playMode != GlobalUser::kPlayModePractice)
            gGlobalUser.ChangeScore(10);
        m_keepQuestion = false;
        // Bookkeeping adds these two counters to see whether the round is over, while the rating
        // uses m_firstTry alone.
        if (m_wrongPicks == 0)
            ++m_firstTry;
        else
            ++m_afterMistake;
        return;
    }
    if (sounds)
        PlayEffect(kWrongSound);
    // Keeps the index within the three wrong answers.
    const u8 w = m_wrongAnswerIndex[c] < 3 ? m_wrongAnswerIndex[c] : 0;
    Ambrel_LogWrongAnswer(m_question.skillId, LogText(), m_wrongAnswers[w].text);
    gGlobalUser.m_answerStreak = 0;
    gCurManager.AnsweredWrong();
    ++m_wrongPicks;
    m_eliminated[c] = true;
    // Makes the next AskStep offer the same question again, without the slot just marked.
    m_keepQuestion = true;
}

void GadgetRound::ResultStep() {
    // Counted before the marks are cleared below, because the tests further down still need the
    // old number.
    m_eliminatedCount = CountEliminated();
    const bool right = PickWasRight();
    // Three eliminated slots leave only one to choose, so the question ends even without a right
    // pick.
    if (right || m_eliminatedCount >= 3) {
        gCurManager.NextQuestion(false);
        for (bool& e : m_eliminated)
            e = false;
        if (m_eliminatedCount >= 3) {
            ++m_afterMistake;
            m_keepQuestion = false;
        }
    }
    if (right) {
        SetMessage("Correct!");
    } else {
        SetMessage("");
        if (m_eliminatedCount < 3)
            m_noMistake = false;
    }
}

bool GadgetRound::Bookkeeping() {
    // Still holds the wrong picks of the question just judged, since AskStep resets it only when
    // it lays out a new one.
    if (m_wrongPicks != 0)
        gGlobalUser.m_perfectGadgetStreak = 0;
    if (m_firstTry + m_afterMistake != Gadget::kRoundQuestions)
        return false;
    if (m_noMistake)
        ++gGlobalUser.m_perfectGadgetStreak;
    const u16 t = gGlobalUser.ProcessBadges();
    gGlobalUser.m_pylCompletions = 0;
    SummaryStep();
    // The summary stays for at least 120: a badge time of 90 gives 120, and 200 stays 200.
    m_timer = t > 120 ? t : 120;
    return true;
}

// Needs final counters, as the rating is taken from them. First-try counts of 0, 1 to 2, 3 to 4,
// and 5 or more select the flag, and m_noMistake splits the top group in two.
void GadgetRound::SummaryStep() {
    const u8 n = m_firstTry;
    if (n == 0)
        gGlobalUser.m_gadgetNoFirstTryRight = 1;
    else if (n <= 2)
        gGlobalUser.m_gadgetRatingLowest = 1;
    else if (n <= 4)
        gGlobalUser.m_gadgetRatingThird = 1;
    else if (m_noMistake)
        gGlobalUser.m_gadgetRatingBest = 1;
    else
        gGlobalUser.m_gadgetRatingSecond = 1;
    char line[32];
    // Six first-try answers without a mistake read "Perfect! 6/6", and two read "2/6".
    snprintf(line, sizeof line, "%s%u/6", Gadget::RatingWord(n, m_noMistake), unsigned(n));
    SetMessage(line);
}

// Only reads m_timer; the countdown itself has to be run by the caller.
void GadgetRound::LeaveAfterSummary(bool bonusAfter) {
    // Kept: the way out is taken once, when the countdown reads exactly 0. A
    // story Gadget started from the debug menu before any level step has no
    // area to go back to, so nothing follows and it stays on its summary;
    // the debug menu's Gadget entries rely on that.
    if (m_timer == 0)
        Exit(bonusAfter);
}

void GadgetRound::Exit(bool bonusAfter) {
    // Practice returns before the bonus, just as Verdict gives no points there. In the story, six
    // first-try answers at 10 each and the bonus of 50 make 110.
    if (gGlobalUser.m_playMode == GlobalUser::kPlayModePractice) {
        Game::SetState(kStateMenu);
        menu::GenericMenu::SetNextMenu(kMenuTrainingRoom);
        AmbrelSound::PlayUniversalSystemSound(kTrainingRoomSound, gGlobalUser.GetSFXVolume(), 128, 0, 0);
        return;
    }
    const bool bonus = m_firstTry == Gadget::kRoundQuestions;
    if (bonus && !bonusAfter)
        gGlobalUser.ChangeScore(50);
    gGlobalUser.StartNextLevel();
    if (bonus && bonusAfter)
        gGlobalUser.ChangeScore(50);
}

// Valid only between Finish and TearDown, as the banners and HUD are used without a null check.
void GadgetRound::EndFrame() {
    m_leftBanner->Update(true);
    m_rightBanner->Update(true);
    m_hud->Update(false, false);
    AmbrelSound::UpdateSequence();
}

const char* GadgetRound::LogText() {
    // The precisions match the buffer: 256 + 255 characters and the NUL fill its 512 bytes. The
    // returned pointer is to a member, so the next call overwrites the text.
    snprintf(m_logText, sizeof m_logText, "%.256s%.255s", m_question.text, m_question.pictureLabel);
    return m_logText;
}

void GadgetRound::SetMessage(const char* text) {
    // This copy is cut to 63 characters, while the text laid out below is the full one.
    snprintf(m_messageLine, sizeof m_messageLine, "%s", text);
    m_message.InitN(text, ObjText::kNoLimit, m_font, kMessageBox, kAlignLeft | kAlignTop, 0, 0);
}

// Needed because DrawOutlined leaves a text on palette 1.
void GadgetRound::ResetTextPalettes() {
    m_message.SetPalette(0);
    m_questionText.SetPalette(0);
    for (ObjText& t : m_answerTexts)
        t.SetPalette(0);
}

void GadgetRound::TitleStep(const char* title) {
    SetMessage(title);
    for (ObjText& t : m_answerTexts)
        t.Clear();
}

void GadgetRound::DrawMessage() {
    // Screen positions are fixed point and are shifted down to pixels. Placing the text relative
    // to the banner makes it move along with it.
    m_message.Draw((m_leftBanner->GetScreenX() >> FX32_SHIFT) + 16, (m_leftBanner->GetScreenY() >> FX32_SHIFT) + 12, 0);
}

void GadgetRound::DrawQuestionText() {
    m_questionText.Draw((m_leftBanner->GetScreenX() >> FX32_SHIFT) + 12,
                        (m_leftBanner->GetScreenY() >> FX32_SHIFT) + 12, 0);
}

void GadgetRound::DrawQuestionPicture(s32 y) {
    // The flag is tested as well as the frame because AskStep clears only the flag, and the
    // picture of an earlier question can still be loaded.
    if (m_questionPictureShown && m_questionPicture.Get())
        m_questionPicture.Get()->Draw(Vec2D{258 * FX32_ONE, y * FX32_ONE}, 0, 0, 0, 0);
}

void GadgetRound::DrawOutlined(ObjText& text, s32 x, s32 y) {
    // The outline is four copies shifted diagonally by one pixel in palette 0, with the fill drawn
    // over the centre in palette 1.
    text.SetPalette(0);
    text.Draw(x + 1, y + 1, 1);
    text.Draw(x - 1, y - 1, 1);
    text.Draw(x + 1, y - 1, 1);
    text.Draw(x - 1, y + 1, 1);
    text.SetPalette(1);
    text.Draw(x, y, 0);
}

u8 GadgetRound::CountEliminated() const {
    u8 n = 0;
    for (bool e : m_eliminated)
        n = static_cast<u8>(n + (e ? 1 : 0));
    return n;
}

void Gadget::CarrierTail(CommonBgCollideObject& carrier, Vec2D* scroll, s32 xOffset, Vec2D& drawPos, s32& height,
                         s32& heightPixels, s32 speed, ShadowObj* shadow) {
    // Height is zero on the ground and negative above it. The shift rounds down, so -1.5 is drawn
    // at -2.
    heightPixels = height >> 16;
    drawPos.x = scroll->x + xOffset;
    drawPos.y = scroll->y + heightPixels;
    carrier.SetScreenCoords(&drawPos);
    // Comes after the screen position is set, as the priority is taken from it, and before the
    // shadow update, which passes that priority on.
    carrier.SetSoftPriorityFromScreenRow();
    carrier.Draw();
    if (carrier.GetVisible())
        shadow->Update(scroll, 1, static_cast<u16>(carrier.GetX()), static_cast<u16>(carrier.GetObjectBottomY()),
                       carrier.GetSoftPriority(), true);
    // The height moves only after drawing, so heightPixels matches what is on screen. From -3 with
    // a speed of 2 it goes to -1 and then stops at 0 instead of passing to 1. A speed of 0 holds
    // the carrier where it is.
    if (speed != 0) {
        height += speed;
        if (height > 0)
            height = 0;
    }
}

// Call it once on entering a state, not every frame: a repeated AskStep would shuffle a new
// question's slots again, and a repeated ResultStep after a right pick would move on another
// question.
void GadgetRound::StateTexts(u8 state, u8 title, u8 ask, u8 result, u8 summary, const char* titleText) {
    if (state == title)
        TitleStep(titleText);
    else if (state == ask)
        AskStep();
    else if (state == result)
        ResultStep();
    else if (state == summary)
        SummaryStep();
}
