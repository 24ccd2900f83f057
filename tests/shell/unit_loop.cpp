// The engine's frame loop and game-state switch, against a fake state table
// that records what happens to its states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmbrelOSi.h"
#include "EntityManager.h"
#include "Game.h"
#include "ShellTestSupport.h"

namespace {

// The shared record of what the loop does, filled by the fake states and the fake change log.
// Tests compare it whole, so the order of events counts as well as their presence.
std::vector<std::string> g_events;
int g_frames = 0;  // renderARenderers calls

// What a fake state does: request a switch while being built, or in its
// n-th Update.
GameStateId g_requestWhileBuilding[16];
// Asks for a switch to request in the given Update of a state, counted from 1. The entry {2, 1, 7}
// makes state 2 ask for state 7 in its first Update.
struct UpdateRequest {
    GameStateId state;
    int update;
    GameStateId request;
};
std::vector<UpdateRequest> g_updateRequests;

// The cast to int makes kNoGameState show as -1, as in the event log -1 2.
std::string Id(GameStateId id) { return std::to_string(static_cast<int>(id)); }

// Stands in for a real game state and writes down its construction, updates, vertical blanks and
// destruction. The update count belongs to the object, so a state built again under the same id
// counts from 1 again.
class FakeState : public Game::State {
public:
    explicit FakeState(GameStateId id) : m_id(id) {
        g_events.push_back("create " + Id(id));
        // The range check keeps larger ids from reading past the 16 entries. The create event is
        // written before the request, so it comes first in the log.
        if (id < 16 && g_requestWhileBuilding[id] != kNoGameState)
            Game::SetState(g_requestWhileBuilding[id]);
    }
    ~FakeState() override { g_events.push_back("destroy " + Id(m_id)); }
    void Update() override {
        ++m_updates;
        g_events.push_back("update " + Id(m_id));
        for (const auto& r : g_updateRequests) {
            if (r.state == m_id && r.update == m_updates)
                Game::SetState(r.request);
        }
    }
    void VBlank() override { g_events.push_back("vblank " + Id(m_id)); }
    void HBlank() override {}
    void Sleep() override {}
    void Awaken() override {}

private:
    GameStateId m_id;
    int m_updates = 0;
};

// Starts each test with no current state, blanked screens, no planned requests and a reset
// interrupt table. The engine modules themselves are started once per process and shared between
// tests.
class LoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartFrameModulesOnce();
        // Comes before the log is cleared, so that a destroy event from a state left over does not
        // end up in the test's events.
        Game::KillState();
        GfxRegs::Init();  // as at start-up: both engines blanked
        g_events.clear();
        g_updateRequests.clear();
        for (auto& r : g_requestWhileBuilding)
            r = kNoGameState;
        g_frames = 0;
        // No vertical blank handler is in place after this. A test that wants one calls
        // Main::UseEngineVBlank or Game::Init.
        OS_InitIrqTable();
    }
    void TearDown() override {
        Game::KillState();
        OS_InitIrqTable();
    }
    // Events of one frame.
    std::vector<std::string> Frame() {
        // Events written since the last frame are dropped here, so a test must check what SetState
        // logged before it calls Frame.
        g_events.clear();
        Game::Loop();
        return g_events;
    }
};

typedef std::vector<std::string> Events;

}  // namespace

// The fake state table and state-change log.
Game::State* GameState::Create(GameStateId id) { return new FakeState(id); }
void Ambrel_LogStateChange(GameStateId from, GameStateId to) { g_events.push_back("log " + Id(from) + " " + Id(to)); }

// With the linker's wrap option, calls to renderARenderers, named here by its mangled symbol, land
// in this function. Frames are counted without drawing anything.
extern "C" void __wrap__Z16renderARenderersv() { ++g_frames; }

TEST_F(LoopTest, RequestIsLoggedAtOnceAndCarriedOutInTheNextFrame) {
    Game::SetState(2);
    EXPECT_EQ(g_events, (Events{"log -1 2"}));
    // The id still reads as no state, because the request only becomes current when the next frame
    // builds it.
    EXPECT_EQ(Game::GetState(), kNoGameState);
    EXPECT_EQ(Frame(), (Events{"create 2", "update 2"}));
    EXPECT_EQ(Game::GetState(), 2u);
}

TEST_F(LoopTest, TwoRequestsInOneFrameAreBothLoggedAndOnlyTheSecondIsBuilt) {
    Game::SetState(2);
    Frame();
    g_events.clear();
    Game::SetState(3);
    Game::SetState(4);
    EXPECT_EQ(g_events, (Events{"log 2 3", "log 2 4"}));
    // State 3 was logged but is never built; the later request replaced it.
    EXPECT_EQ(Frame(), (Events{"destroy 2", "create 4", "update 4"}));
    EXPECT_EQ(Game::GetState(), 4u);
}

TEST_F(LoopTest, RequestingTheCurrentIdBuildsAFreshState) {
    Game::SetState(5);
    Frame();
    g_events.clear();
    Game::SetState(5);
    EXPECT_EQ(g_events, (Events{"log 5 5"}));
    // The same id is not treated as nothing to do: the old object is destroyed before the new one
    // is created.
    EXPECT_EQ(Frame(), (Events{"destroy 5", "create 5", "update 5"}));
}

TEST_F(LoopTest, RequestMadeWhileTheNewStateIsBuiltIsDropped) {
    g_requestWhileBuilding[3] = 6;
    Game::SetState(3);
    // During construction there is no current state: the request is logged
    // from -1, then forgotten.
    EXPECT_EQ(Frame(), (Events{"create 3", "log -1 6", "update 3"}));
    EXPECT_EQ(Game::GetState(), 3u);
    // A second frame shows that the request for 6 was not merely late.
    EXPECT_EQ(Frame(), (Events{"update 3"}));
}

TEST_F(LoopTest, RequestBetweenFramesWaitsUntilItsBlankFrameIsOnShow) {
    // A power-off notice arrives between frames, while the frame on show is
    // not blanked: switching at once would fail the switch's check.
    Game::SetState(2);
    // After a single frame a request is still carried out in the next one, as the tests above
    // show. Two frames bring the screen out of its blank, and the request then has to wait.
    Frame();
    Frame();
    ASSERT_FALSE(GfxRegs::IsBlanked(kEngineA));
    g_events.clear();
    Game::SetState(6);
    EXPECT_EQ(g_events, (Events{"log 2 6"})) << "logged at once";
    EXPECT_EQ(Frame(), (Events{"update 2"})) << "this frame shows the blank";
    EXPECT_EQ(Frame(), (Events{"destroy 2", "create 6", "update 6"}));
}

TEST_F(LoopTest, SwitchRequestedDuringUpdateTakesEffectBeforeTheNextUpdate) {
    Main::UseEngineVBlank();
    // State 2 asks for state 7 in its very first Update, in the same frame that builds it.
    g_updateRequests.push_back({2, 1, 7});
    Game::SetState(2);
    // The requesting frame still runs its vertical blank with the old state.
    EXPECT_EQ(Frame(), (Events{"create 2", "update 2", "log 2 7", "vblank 2"}));
    EXPECT_EQ(Frame(), (Events{"destroy 2", "create 7", "update 7", "vblank 7"}));
}

TEST_F(LoopTest, EachFrameIsOneVerticalBlankAndOnePresentedFrame) {
    Main::UseEngineVBlank();
    Game::SetState(2);
    // These two counters run on across tests, so they are compared with their values here. The
    // count of drawn frames starts from 0 in SetUp and is compared directly.
    const u32 vblanks = g_vblankCounter, ticks = Time::g_systemTicks;
    for (int i = 1; i <= 3; ++i) {
        Frame();
        EXPECT_EQ(g_vblankCounter, vblanks + i);
        EXPECT_EQ(Time::g_systemTicks, ticks + i);
        EXPECT_EQ(g_frames, i);
        EXPECT_EQ(g_bFrameEndVBlank, 0) << "the handler clears the commit flag";
    }
}

TEST_F(LoopTest, WithoutAVerticalBlankHandlerNothingIsCommittedOrDrawn) {
    Game::SetState(2);
    const u32 vblanks = g_vblankCounter;
    EXPECT_EQ(Frame(), (Events{"create 2", "update 2"}));
    // The states are still built and updated without a handler; only the blank count and the
    // drawing stand still.
    EXPECT_EQ(g_vblankCounter, vblanks);
    EXPECT_EQ(g_frames, 0);
}

TEST_F(LoopTest, SwitchResetsTheFrameIntervalAndEmptiesTheEntityRoot) {
    Game::SetState(2);
    Frame();
    // On the stack, so the switch must detach it and not delete it.
    Entity child;
    EntityManager::g_entityRoot.AddChild(&child);
    // Set to 3 so that the 1 read after the switch can only come from a reset.
    SetFrameInterval(3);
    Game::SetState(4);
    Frame();
    EXPECT_EQ(GetFrameInterval(), 1u);
    EXPECT_EQ(EntityManager::g_entityRoot.GetChildCount(), 0u);
    EXPECT_EQ(EntityManager::g_entityRoot.GetFirstChild(), nullptr);
    EXPECT_EQ(child.GetParent(), nullptr) << "former children are left without a parent, not deleted";
}

TEST_F(LoopTest, InitRequestsTheLegalPageAndShutdownKillsTheState) {
    Game::Init();
    EXPECT_EQ(g_events, (Events{"log -1 2"}));
    EXPECT_EQ(EntityManager::g_entityFactory2D.GetTypeCount(), 1u);
    // Init installs the vertical blank handler itself, which is why the frame further down has a
    // vblank event without a call to UseEngineVBlank.
    EXPECT_EQ(g_vblankfunction, &EngineVBlankIntr);
    Frame();
    EXPECT_EQ(Game::GetState(), 2u);
    g_events.clear();
    Game::Shutdown();
    EXPECT_EQ(g_events, (Events{"destroy 2"}));
    EXPECT_EQ(EntityManager::g_entityFactory2D.GetTypeCount(), 0u);
    // A second start-up in the same process works from a clean slate.
    g_events.clear();
    // Init can run again because Shutdown destroyed the state and the entity factory. The log from
    // -1 shows that no state was carried over.
    Game::Init();
    EXPECT_EQ(g_events, (Events{"log -1 2"}));
    EXPECT_EQ(Frame(), (Events{"create 2", "update 2", "vblank 2"}));
    Game::Shutdown();
}
