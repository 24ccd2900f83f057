// The order in which the engine starts, runs each frame and stops. The order
// is a requirement: the register shadows, sprite tables, transfer queues,
// tilesets and palettes are filled during the frame and committed in the
// vertical-blank handler, and the render glue draws what was committed.
#include "Game.h"

#include "AmbrelFX.h"
#include "AmbrelGX.h"
#include "AmbrelMI.h"
#include "AmbrelMisc.h"
#include "AmbrelOS.h"
#include "AmbrelOSc.h"
#include "AmbrelOSi.h"
#include "AmbrelSound.h"
#include "CardPullout.h"
#include "ColorBarProfiler.h"
#include "DynamicDL.h"
#include "EntityManager.h"
#include "File.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "Input.h"
#include "Math.h"
#include "Memory.h"
#include "Oam.h"
#include "Panic.h"
#include "ShellTrace.h"
#include "Sleep.h"
#include "Sound.h"
#include "SpBgLayer.h"
#include "SpBgTileset.h"
#include "SpObjAnim.h"
#include "Transition.h"
#include "VBlankDma.h"

namespace {

const char kGamePath[] = "kresh/src/Game.cpp";
const char kLoopFunction[] = "void Game::Loop()";

// Profiler mark colours of the frame's parts.
const u32 kWholeFrameColour = 0x505050;
const u32 kFrameBeginColour = 0xA04040;
const u32 kUpdateColour = 0x408040;

// True while the blanking of the latest request is still in the work buffer:
// the request came between frames (a power-off notice is delivered before the
// tick's frame), so the frame now on show was not blanked for it. Such a
// switch waits one frame, until its own blanking is on show.
bool s_inFrame = false;
bool s_blankNotShownYet = false;
bool s_frameShown = false;  // a frame of the loop has reached the display

Game::State* s_state = nullptr;
GameStateId s_gameState = kNoGameState;
GameStateId s_newGameState = kNoGameState;

// ---- Emulated hardware set-up ----------------------------------------------

// Power-control bits of the display hardware the engine switches on: the
// main 2D engine, the 3D renderer and geometry engine, the sub 2D engine.
constexpr u16 kPowerMain2D = 0x0002;
constexpr u16 kPower3DRender = 0x0004;
constexpr u16 kPower3DGeometry = 0x0008;
constexpr u16 kPowerSub2D = 0x0200;
constexpr u16 kPowerEngines = kPowerMain2D | kPower3DRender | kPower3DGeometry | kPowerSub2D;
// The interrupt of the other processor's receive queue.
constexpr OSIrqMask kIrqProcessorReceive = 0x40000;

void InitNitro() {
    OS_Init();
    OS_InitTick();
    OS_InitAlarm();
    OS_InitThread();
    PXI_Init();
    FX_Init();

    HW_RegWrite16(REG_POWCNT_OFFSET,
                  static_cast<u16>((HW_RegRead16(REG_POWCNT_OFFSET) & ~kPowerEngines) | kPowerEngines));

    GX_Init();  // also creates the two layer renderers
    GX_DispOff();
    HW_RegWrite32(REG_DB_DISPCNT_OFFSET, HW_RegRead32(REG_DB_DISPCNT_OFFSET) & ~kDispCntGraphicsMode);

    OS_SetIrqFunction(OS_IE_V_BLANK, NullVBlankIntr);
    OS_EnableIrqMask(OS_IE_V_BLANK);
    OS_SetIrqFunction(OS_IE_H_BLANK, NullHBlankIntr);
    OS_EnableIrqMask(OS_IE_H_BLANK);
    OS_EnableIrqMask(kIrqProcessorReceive);
    OS_EnableIrq();
    GX_VBlankIntr(TRUE);
    GX_HBlankIntr(TRUE);

    // Every VRAM bank to the LCD controller and back, so none is assigned.
    GX_SetBankForLCDC(0x1FF);
    GX_DisableBankForLCDC();

    // Hidden sprites in both attribute tables; both engines' palettes cleared.
    MIi_CpuClear32(0xC0, HW_OAM, 1024);
    MIi_CpuClear32(0xC0, HW_DB_OAM, 1024);
    MIi_CpuClear32(0, HW_BG_PLTT, 1024);
    MIi_CpuClear32(0, HW_DB_BG_PLTT, 1024);
}

// ---- The game-state switch ---------------------------------------------------

void ApplyPendingState() {
    // The switch must find both engines blanked, as Game::SetState leaves them.
    PanicUnless(GfxRegs::IsBlanked(kEngineA) && GfxRegs::IsBlanked(kEngineB), kGamePath, 91,
                "GfxRegs::IsBlanked(kEngineA) && GfxRegs::IsBlanked(kEngineB)");

    Game::State* old = s_state;
    s_state = nullptr;
    s_gameState = kNoGameState;
    if (old) {
        delete old;
        EntityManager::Shutdown();
        FileManager::PurgePreloads();  // frees every cached file nothing references
    }

    Memory::SetUseHeapEndTop(true);
    GfxRegs::Init();    // register shadows reset: the new screen starts blanked
    HwPalette::Init();  // palette shadows reset
    g_frameInterval = 1;
    EntityManager::Init();

    // A request made while the new state is being built is dropped: the
    // pending id is cleared after construction.
    const GameStateId id = s_newGameState;
    s_state = GameState::Create(id);
    s_gameState = id;
    s_newGameState = kNoGameState;
}

}  // namespace

// ---- Start-up -----------------------------------------------------------------

void NitroMain() {
    SHELL_STEP(InitNitro());
    SHELL_STEP(Memory::Init());
    SHELL_STEP(InitFileSystem());
    SHELL_STEP(FileManager::Init());
    SHELL_STEP(CardPullout::Init());
    SHELL_STEP(Input::Init());
    SHELL_STEP(Transition::Init());
    SHELL_STEP(Sleep::Init());
    SHELL_STEP(Math::Init());  // seeds the random generator
    SHELL_STEP(InitDynamicDLs(0x10000));
    SHELL_STEP(Oam::Init());
    SHELL_STEP(GfxRegs::Init());
    SHELL_STEP(HwPalette::Init());
    SHELL_STEP(VBlankDma::Init());
    SHELL_STEP(Sound::Init());  // the engine's own sound layer, inert here
    SHELL_STEP(AmbrelSound::Init());
    SHELL_STEP(Game::Init());
}

void Game::Init() {
    SHELL_STEP(EntityManager::Create2DFactory(1));
    SHELL_STEP(Game::SetState(2));
    SHELL_STEP(Main::UseEngineVBlank());
}

// ---- One engine frame ------------------------------------------------------------

void Game::Loop() {
    ShellTrace::Step("Game::Loop()");
    s_inFrame = true;
    const u32 startCount = g_vblankCounter;

    ColorBarProfiler::Begin();
    ColorBarProfiler::Push(kWholeFrameColour, kGamePath, 187, kLoopFunction);
    ColorBarProfiler::Push(kFrameBeginColour, kGamePath, 188, kLoopFunction);

    Game::BeginFrameHooks();

    Sleep::Update();
    CardPullout::Check();

    for (u32 i = 0; i < g_frameInterval; ++i)
        Transition::Update();

    Input::Update();
    ColorBarProfiler::Pop(kGamePath, 211, kLoopFunction);

    if (s_newGameState != kNoGameState) {
        const bool blanked = GfxRegs::IsBlanked(kEngineA) && GfxRegs::IsBlanked(kEngineB);
        if (!blanked && s_blankNotShownYet)
            ShellTrace::Step("switch waits for its blank frame");
        else
            SHELL_STEP(ApplyPendingState());
    }

    ColorBarProfiler::Push(kUpdateColour, kGamePath, 217, kLoopFunction);
    Game::Update();
    ColorBarProfiler::Pop(kGamePath, 219, kLoopFunction);

    Game::EndFrameHooks();  // this frame's blanking is on show from now on
    s_blankNotShownYet = false;
    s_inFrame = false;
    s_frameShown = true;

    // With the interval 1 this never waits. A longer interval is never asked
    // for; the counter only moves inside OS_WaitVBlankIntr, so the wait lets
    // vertical blanks pass, and gives up when no handler advances it.
    while (g_vblankCounter - startCount + 1 < g_frameInterval) {
        const u32 before = g_vblankCounter;
        OS_WaitVBlankIntr();
        if (g_vblankCounter == before)
            break;
    }

    g_bFrameEndVBlank = 1;
    GfxRegs::HackSwap();
    OS_WaitVBlankIntr();  // EngineVBlankIntr, then QDT_HackVBLWait (Frame.cpp)

    ColorBarProfiler::Pop(kGamePath, 243, kLoopFunction);

    ++Time::g_systemTicks;
    ++Time::g_instanceATicks;
    ++Time::g_instanceBTicks;

    ColorBarProfiler::End();
}

// ---- Vertical and horizontal blank ------------------------------------------------

void EngineVBlankIntr() {
    Game::VBlankHooks();
    Game::VBlank();
    g_bFrameEndVBlank = 0;
    ++g_vblankCounter;
    OS_SetIrqCheckFlag(OS_IE_V_BLANK);
}

void EngineHBlankIntr() {
    Game::HBlank();
    OS_SetIrqCheckFlag(OS_IE_H_BLANK);
}

void NullVBlankIntr() { OS_SetIrqCheckFlag(OS_IE_V_BLANK); }
void NullHBlankIntr() { OS_SetIrqCheckFlag(OS_IE_H_BLANK); }

void Main::UseEngineVBlank() { OS_SetIrqFunction(OS_IE_V_BLANK, EngineVBlankIntr); }
void Main::UseNullVBlank() { OS_SetIrqFunction(OS_IE_V_BLANK, NullVBlankIntr); }
void Main::UseEngineHBlank() { OS_SetIrqFunction(OS_IE_H_BLANK, EngineHBlankIntr); }
void Main::UseNullHBlank() { OS_SetIrqFunction(OS_IE_H_BLANK, NullHBlankIntr); }

void Main::ReInit() {
    OS_SetIrqFunction(OS_IE_V_BLANK, NullVBlankIntr);
    OS_SetIrqFunction(OS_IE_H_BLANK, NullHBlankIntr);
    OS_EnableIrqMask(OS_IE_V_BLANK);
    OS_EnableIrqMask(OS_IE_H_BLANK);
    OS_EnableIrq();
    GX_VBlankIntr(TRUE);
    OS_WaitVBlankIntr();
    GX_DispOn();
    HW_RegWrite32(REG_DB_DISPCNT_OFFSET, HW_RegRead32(REG_DB_DISPCNT_OFFSET) | kDispCntGraphicsMode);
}

// ---- Game states ----------------------------------------------------------------

void Game::SetState(GameStateId id) {
    Ambrel_LogStateChange(s_gameState, id);
    s_newGameState = id;  // a later request in the same frame replaces this one
    s_blankNotShownYet = !s_inFrame && s_frameShown;
    // Both engines black until the switch.
    GfxRegs::Blank(0, 0);
    GfxRegs::Blank(1, 0);
}

GameStateId Game::GetState() { return s_gameState; }

void Game::KillState() {
    if (!s_state)
        return;
    delete s_state;
    // The state is gone: forget it, so nothing can reach it again (a second
    // start-up in the same process would otherwise delete it twice).
    s_state = nullptr;
    s_gameState = kNoGameState;
    s_newGameState = kNoGameState;
    s_blankNotShownYet = false;
    EntityManager::Shutdown();
    FileManager::PurgePreloads();
}

void Game::Update() {
    if (s_state)
        s_state->Update();
}

void Game::VBlank() {
    if (s_state)
        s_state->VBlank();
}

void Game::HBlank() {
    if (s_state)
        s_state->HBlank();
}

// ---- Shut-down --------------------------------------------------------------------

void Game::Shutdown() {
    SHELL_STEP(Game::KillState());
    // The last frames' sprites are still held for the screen; the file cache
    // goes at shut-down, and a frame released after it would read freed files.
    Sp::ObjFrame::DropAllHolds();
    SHELL_STEP(EntityManager::Destroy2DFactory());
}

void NitroShutdown() {
    SHELL_STEP(Game::Shutdown());
    SHELL_STEP(AmbrelSound::Shutdown());
    SHELL_STEP(ShutdownDynamicDLs());
    SHELL_STEP(Math::Shutdown());
    SHELL_STEP(Transition::Shutdown());
    SHELL_STEP(Input::Shutdown());
    SHELL_STEP(CardPullout::Shutdown());
    SHELL_STEP(FileManager::Shutdown());
    SHELL_STEP(ShutdownFileSystem());
    // The parts started after the file cache (sprite tables, register shadows,
    // palettes, transfer queues, the old sound layer) have no shut-down step.
}
