#include "CutScenes.h"

#include <cstring>

#include "AmbrelGlue.h"
#include "AmbrelSound.h"
#include "BasicMenuOverlay.h"
#include "File.h"
#include "GlobalUser.h"
#include "HwPalette.h"
#include "Input.h"
#include "ObjFont.h"
#include "ResourcesFiles.h"
#include "Transition.h"
#include "Unicode.h"

namespace {

const u32 kWholeText = 0xFFFFFFFF;
// Left edge at x, centred on y.
const u32 kPageTextAlign = 0x10;
const u32 kTextColour = 0xFFFFFF;
const u32 kTextShade = 0x705030;
const u32 kFadeFrames = 30;
const u8 kMusicPriority = 240;
const u8 kNarrationPriority = 128;
const s16 kPictureX = 16, kPictureY = 10;
const s32 kTutorialFrames = 120;

// How the player builds a record: a story page or a Gadget tutorial.
struct Form {
    s16 x, y;
    const char* font;
    s16 lineHeight;
};
const Form kStoryForm = {15, 192, "Splash14.dsfont", 15};
const Form kTutorialForm = {20, 198, "ZupaPropBold18.dsfont", 17};

const u8 kFallbackCode = 5;

const CutSceneChoice* ChoiceOf(u8 code) {
    for (const CutSceneChoice& c : kCutSceneChoices)
        if (c.code == code)
            return &c;
    return nullptr;
}

}  // namespace

// ---- CutSceneManager ----------------------------------------------------------------

CutSceneManager::CutSceneManager(const CUTSCENE_DATA* record, s16 x, s16 y, const char* fontFile, s16 lineHeight)
    : m_textX(x),
      m_textY(y),
      m_pictureX(16),
      m_pictureY(16),
      m_lineHeight(lineHeight),
      m_textWidth(static_cast<u16>(318 - 2 * x)),
      m_record(record),
      m_objVram(GX_VRAM_OBJ_128_B),
      m_bgVram(GX_VRAM_BG_256_CD),
      m_frameLayer(),
      m_pictureLayer(),
      m_font(nullptr),
      m_page(0),
      m_pageCount(0) {
    SetVostixFilenames(ResourcesFiles);

    // The frame stands in front of the picture.
    m_frameLayer.LoadLayer(0, 0, kCutSceneFrameLayer);
    m_frameLayer.SetPriority(1);
    m_pictureLayer.LoadLayer(0, 1, m_record->layer);
    m_pictureLayer.SetPriority(2);

    const u16 black = 0;
    HwPalette::SetBgColors(0, 0, &black, 1);

    SetFontColor(7, 255, 255, 255);
    SetFontColor(0, 255, 255, 255);
    HwPalette::CreateObjPalette16(0, 0, 0x000000, 0xFFFFFF, 1);
    HwPalette::CreateObjPalette16(0, 1, 0x000000, 0xFFFFFF, 1);
    menu::Font::SetTextureColor(kTextColour, kTextShade);
    {
        FileRef<DsFont> font = FileManager::MakeRef<DsFont>(fontFile);
        m_font = ObjFont::Load(0, font);
    }

    m_pageCount = static_cast<s16>(CutScenePageCount(*m_record));
    m_page = 0;

    // Every record fades in.
    Transition::Start(Transition::kTopScreen, Transition::kBrightnessIn, kFadeFrames);
    Transition::Start(Transition::kBottomScreen, Transition::kBrightnessIn, kFadeFrames);
}

CutSceneManager::~CutSceneManager() {
    if (m_font)
        m_font->Release();
    m_font = nullptr;
}

void CutSceneManager::Init(s16 scrollX, s16 scrollY) {
    m_pictureX = scrollX;
    m_pictureY = scrollY;
}

bool CutSceneManager::Update() {
    const bool pressed = (::Input::g_padStateDown & PAD_BUTTON_A) != 0;
    if (pressed)
        ++m_page;

    Vec2D frameAt{0, 0};
    m_frameLayer.Update(&frameAt, true, false, false);
    Vec2D pictureAt{m_pictureX, m_pictureY};
    m_pictureLayer.Update(&pictureAt, true, false, false);

    if (m_page < m_pageCount) {
        char lines[kMaxLines][kLineBytes];
        const u32 count = LayoutPage(m_record->page[m_page], m_font->GetFont(), m_textWidth, lines);
        for (u32 i = 0; i < count; ++i)
            m_font->DrawTextN(lines[i], kWholeText, m_textX, m_textY + static_cast<s32>(i) * m_lineHeight,
                              kPageTextAlign, 0, 0);
    }
    return pressed && m_page >= m_pageCount;
}

u32 CutSceneManager::LayoutPage(const char* text, const DsFont* font, u32 width, char (*lines)[kLineBytes]) {
    // A page is at most 254 bytes and its NUL; a longer text is taken as
    // ending there, so a line never outgrows its buffer.
    const u32 kPageBytes = sizeof(CUTSCENE_DATA::page[0]) - 1;
    auto at = [&](u32 i) { return i < kPageBytes ? text[i] : '\0'; };

    u32 pos = 0;
    u32 made = 0;
    while (made < kMaxLines) {
        char* line = lines[made];
        std::memset(line, 0, kLineBytes);
        u32 count = 0;
        for (;;) {
            const char c = at(pos);
            if (static_cast<u32>(TextWidthN(line, count, font)) >= width) {
                if (c != ' ' && c != '\0') {
                    // Back to the last space, or to the line's start.
                    while (count > 0 && line[count - 1] != ' ') {
                        line[--count] = '\0';
                        --pos;
                    }
                    if (count > 0) {
                        line[--count] = '\0';
                        --pos;
                    }
                }
                const char b = at(pos);
                if (b == '^' || b == ' ')
                    ++pos;
                break;
            }
            if (c == '\0')
                break;
            ++pos;
            if (c == '^')
                break;
            if (c == ' ' && count == 0)
                continue;
            line[count++] = c;
        }
        ++made;
        if (at(pos) == '\0')
            break;
    }
    return made;
}

// ---- WemCutScenePlayer ----------------------------------------------------------------

WemCutScenePlayer::WemCutScenePlayer()
    : m_manager(nullptr),
      m_record(nullptr),
      m_scene(0),
      m_code(0),
      m_tutorial(0),
      m_nextStart(-1),
      m_frames(0),
      m_tutorialEnd(0) {
    char narration[64] = {};
    GlobalUser::LEVEL_ID level = {};
    gGlobalUser.GetCurrentLevelInfo(&level);

    if (gGlobalUser.GetGadgetTutorial() != 0) {
        m_code = gGlobalUser.GetGadgetTutorial();
        gGlobalUser.QueueGadgetTutorial(0);
    } else {
        m_code = level.id;
    }

    const CutSceneChoice* choice = ChoiceOf(m_code);
    if (!choice) {
        // Anything that names no scene plays the opening, as a new game.
        m_code = kFallbackCode;
        gGlobalUser.SetCurrentLevel(kFallbackCode);
        level = GlobalUser::LEVEL_ID{};
        gGlobalUser.GetCurrentLevelInfo(&level);
        choice = ChoiceOf(m_code);
    }
    if (choice->narration)
        std::strncpy(narration, choice->narration, sizeof narration - 1);

    // The table is sorted: the scene's first record.
    m_record = &WemCutSceneData[kCutSceneRecordCount - 1];
    for (const CutSceneRecord& r : WemCutSceneData)
        if (r.scene >= choice->scene) {
            m_record = &r;
            break;
        }
    m_scene = m_record->scene;
    m_nextStart = -1;
    m_frames = 0;

    if (m_scene > kLastStoryScene) {
        m_tutorial = 1;
        BuildManager();
        AmbrelSound::PlaySound(narration, gGlobalUser.GetSFXVolume(), kNarrationPriority, 0, 0);
        m_tutorialEnd = m_frames + kTutorialFrames;
    } else {
        m_tutorial = 0;
        BuildManager();
        level.music[sizeof level.music - 1] = '\0';
        AmbrelSound::PlayMusic(level.music, gGlobalUser.GetMusicVolume(), kMusicPriority, 0, 2);
    }
}

WemCutScenePlayer::~WemCutScenePlayer() {
    delete m_manager;
    m_manager = nullptr;
    AmbrelSound::StopMusic();
}

void WemCutScenePlayer::BuildManager() {
    const Form& form = m_tutorial ? kTutorialForm : kStoryForm;
    m_manager = new CutSceneManager(m_record, form.x, form.y, form.font, form.lineHeight);
    m_manager->Init(kPictureX, kPictureY);
}

bool WemCutScenePlayer::Update() {
    ++m_frames;
    // Kept: a record built in this frame takes its first input in the next,
    // and the frame between two records has no record at all, so an A press
    // in either is lost; the scenes' pacing (a page never skipped by a press
    // meant for the one before) relies on it.
    if (m_frames == m_nextStart) {
        if (m_record && m_record->scene == m_scene)
            BuildManager();
        else
            Finish();
        return false;
    }
    if (!m_manager)
        return false;

    const bool done = m_manager->Update();
    // Kept: a tutorial's page stays for its fixed time whatever A does (A
    // only clears the text); the narration is timed to it.
    const bool over = m_tutorial ? m_frames >= m_tutorialEnd : done;
    if (over) {
        // The next record of the table; the table ends with a record of a
        // scene nothing plays, so a played scene's last record always has one.
        const CutSceneRecord* next = m_record + 1;
        m_record = next < WemCutSceneData + kCutSceneRecordCount ? next : nullptr;
        delete m_manager;
        m_manager = nullptr;
        m_nextStart = m_frames + 2;
    }
    return false;
}

void WemCutScenePlayer::Finish() {
    const CutSceneChoice* choice = ChoiceOf(m_code);
    if (choice && choice->gadgetState != 0)
        Game::SetState(choice->gadgetState);
    else
        gGlobalUser.StartNextLevel();
}
