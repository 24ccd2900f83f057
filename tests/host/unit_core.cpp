// The platform's event delivery, key manager, state handler, clock and options.
#include <gtest/gtest.h>
#include <new>
#include <string>
#include <vector>
#include "GameStateHandler.h"
#include "HostRuntime.h"
#include "KernelMPI.h"
#include "KeyboardManager.h"
#include "PowerMPI.h"
#include "TouchEventQueue.h"

using namespace Corvane::Tessel;

namespace {

// Gives a test a headless platform run of its own, ended again in TearDown. Because SetUp uses
// ASSERT_TRUE, GoogleTest skips the test body when the platform doesn't start.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Options o;
        o.headless = true;
        ASSERT_TRUE(Host::Init(o));
    }
    void TearDown() override { Host::Shutdown(); }
};

// Keeps the power state of each message it is sent, in order of arrival. kTypes is static because
// its address goes to the base constructor, which runs before the members of this struct exist;
// the 1 beside it is the array's length and must change with it.
struct PowerRecorder : IEventListener {
    static const tEventType kTypes[];
    PowerRecorder() : IEventListener(kTypes, 1) {}
    tEventStatus Notify(const IEventMessage& msg) override {
        // The cast is unchecked. It holds because kTypes asks for power events alone; a listener
        // that asks for more kinds must look at the message's type first.
        states.push_back(static_cast<const CPowerMessage&>(msg).GetPowerState());
        return kEventStatusOK;
    }
    std::vector<int> states;
};
const tEventType PowerRecorder::kTypes[] = {kAllPowerEvents};

TEST_F(PlatformTest, RegistrationIsCountedSoOneUnregisterKeepsTheOther) {
    KeyboardManager keys;
    CEventMPI events;
    events.RegisterEventListener(&keys, 0);
    events.RegisterEventListener(&keys, 0);  // a second module
    // Two registrations less one leaves one, so the button press below still arrives. Without the
    // count, the first module to leave would cut off the other.
    events.UnregisterEventListener(&keys);
    Host::SetButtons(kButtonA);
    Host::DeliverEvents();
    EXPECT_EQ(keys.getButtonState(), kButtonA);
    events.UnregisterEventListener(&keys);
    // The buttons change back to 0 with nobody listening. The manager still holding kButtonA
    // afterwards is the sign that this change never reached it.
    Host::SetButtons(0);
    Host::DeliverEvents();
    EXPECT_EQ(keys.getButtonState(), kButtonA) << "no events after the last unregister";
}

TEST_F(PlatformTest, EventsWaitForDeliveryAndReachOnlyTheirGroup) {
    KeyboardManager keys;
    PowerRecorder power;
    CEventMPI events;
    events.RegisterEventListener(&keys, 0);
    // The registration is made through a temporary CPowerMPI and taken back through another one
    // below, so it has to outlive the object it was made with.
    CPowerMPI().RegisterEventListener(&power);
    Host::SetButtons(kButtonB);
    Host::RequestPowerOff();
    EXPECT_EQ(keys.getButtonState(), 0u) << "nothing is delivered before the tick";
    EXPECT_TRUE(power.states.empty());
    Host::DeliverEvents();
    EXPECT_EQ(keys.getButtonState(), kButtonB);
    // Comparing the whole vector also shows that the button event, delivered in the same call, was
    // not sent to the power listener: it would have added a second entry.
    EXPECT_EQ(power.states, std::vector<int>{kPowerShutdown});
    events.UnregisterEventListener(&keys);
    CPowerMPI().UnregisterEventListener(&power);
}

// Counts into an int that belongs to the test, so the count can still be read after the listener
// itself has been destroyed.
struct CountingListener : IEventListener {
    static const tEventType kTypes[];
    explicit CountingListener(int& count) : IEventListener(kTypes, 1), count_(count) {}
    tEventStatus Notify(const IEventMessage&) override {
        ++count_;
        return kEventStatusOK;
    }
    int& count_;
};
const tEventType CountingListener::kTypes[] = {kAllTouchEvents};

TEST_F(PlatformTest, ADestroyedListenerIsNeverNotified) {
    CEventMPI events;
    int notified = 0;
    // The same memory holds a registered listener, then, once that one is
    // destroyed, a new one that was never registered: a registration that
    // outlived its listener would reach the new one.
    alignas(CountingListener) unsigned char storage[sizeof(CountingListener)];
    // Built in place so that the test decides when the listener dies and what takes its address
    // next. Objects made this way are ended by calling the destructor, never with delete.
    CountingListener* first = new (storage) CountingListener(notified);
    events.RegisterEventListener(first, 0);
    events.RegisterEventListener(first, 0);  // counted twice: still forgotten at once
    Host::TouchDown(1, 2);
    Host::DeliverEvents();
    EXPECT_EQ(notified, 1);
    // No unregister call comes first: the destructor alone has to drop the registration, however
    // many times it was counted.
    first->~CountingListener();
    CountingListener* second = new (storage) CountingListener(notified);
    Host::TouchUp();
    Host::DeliverEvents();
    EXPECT_EQ(notified, 1) << "an event reached a destroyed listener";
    // The second listener has the first one's address, so a leftover registration would be found
    // here and taken back. The -1 says that there was none.
    EXPECT_EQ(events.UnregisterEventListener(second), -1) << "a registration outlived its listener";
    second->~CountingListener();
}

TEST_F(PlatformTest, TouchQueueHandsOutEachRecordOnce) {
    CTouchEventQueue queue;
    CEventMPI().RegisterEventListener(&queue, 0);
    Host::TouchDown(10, 20);
    Host::TouchDown(11, 21);
    Host::TouchUp();
    Host::DeliverEvents();
    // The records are read through q before GetQueue is called again, since that next call hands
    // out an empty queue.
    std::vector<tTouchData>* q = queue.GetQueue();
    ASSERT_EQ(q->size(), 3u);
    // A touchState of 1 is a touch and 0 a release. The second TouchDown comes without a release
    // between and still gets a record of its own, which makes three.
    EXPECT_EQ((*q)[0].touchState, 1);
    EXPECT_EQ((*q)[1].x, 11);
    EXPECT_EQ((*q)[1].y, 21);
    EXPECT_EQ((*q)[2].touchState, 0);
    EXPECT_TRUE(queue.GetQueue()->empty());
    CEventMPI().UnregisterEventListener(&queue);
}

// States write to one shared log, so the order of calls across two states can be checked and not
// just the order within one. Suspend and Resume are logged too, so an unexpected call to either
// would break the comparison.
struct RecordingState : CGameStateBase {
    explicit RecordingState(std::vector<std::string>& log, const char* name) : log_(log), name_(name) {}
    void Suspend() override { log_.push_back(name_ + " suspend"); }
    void Resume() override { log_.push_back(name_ + " resume"); }
    void Enter(void*) override { log_.push_back(name_ + " enter"); }
    void Update(CGameStateHandler*) override { log_.push_back(name_ + " update"); }
    void Exit() override { log_.push_back(name_ + " exit"); }
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(GameStateHandler, EntersThePendingStateThenUpdatesIt) {
    std::vector<std::string> log;
    RecordingState a(log, "a"), b(log, "b");
    CGameStateHandler handler;
    // With no state requested yet, Run has nothing to enter or update and must simply return.
    handler.Run();
    EXPECT_TRUE(log.empty());
    handler.Request(&a, nullptr);
    EXPECT_TRUE(log.empty()) << "a request only makes the state pending";
    // The first Run enters a and updates it in the same call; the second finds no new request and
    // only updates it.
    handler.Run();
    handler.Run();
    handler.Request(&b, nullptr);
    // One Run does the whole change: a leaves, b enters, b gets its first update. The old state
    // has to exit before the new one enters.
    handler.Run();
    std::vector<std::string> expected = {"a enter", "a update", "a update", "a exit", "b enter", "b update"};
    EXPECT_EQ(log, expected);
}

TEST_F(PlatformTest, VirtualClockMovesOnlyWithTicksAndSleeps) {
    CKernelMPI kernel;
    // The start time is read and not taken to be 0, so the checks below work from the difference.
    U32 t0 = kernel.GetElapsedTimeAsMSecs();
    EXPECT_EQ(kernel.GetElapsedTimeAsMSecs(), t0);
    kernel.TaskSleep(250);
    EXPECT_EQ(kernel.GetElapsedTimeAsMSecs(), t0 + 250);
    U32 us = 0, s = 0;
    kernel.GetHRTAsUsec(us);
    kernel.GetElapsedAsSec(s);
    // All three clocks must agree. If t0 were 0, the sleep would give 250 ms, 250000 microseconds
    // and 0 seconds, as the whole-number division drops the part of a second.
    EXPECT_EQ(us, (t0 + 250) * 1000u);
    EXPECT_EQ(s, (t0 + 250) / 1000u);
}

TEST(ConsoleOptionsParse, Table) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* error;
    };
    // clang-format off
    const Case cases[] = {
        {{"title"}, true, ""},
        {{"--headless", "--frames", "60", "--capture", "59:a.png", "--capture", "3:b.png", "t"}, true, ""},
        {{"--frames", "x", "t"}, false, "--frames needs a whole number"},
        {{"--player", "0", "t"}, false, "--player needs a whole number from 1 to 2147483647, not '0'"},
        // Past 32 bits a number would wrap to some other one (2^32 + 1 to 1).
        {{"--player", "4294967297", "t"}, false, "--player needs a whole number from 1 to 2147483647"},
        {{"--player", "2147483648", "t"}, false, "--player needs a whole number from 1 to 2147483647"},
        {{"--player", "2147483647", "t"}, true, ""},
        {{"--grade", "4294967297", "t"}, false, "--grade needs a whole number from 0 to 255"},
        {{"--grade", "256", "t"}, false, "--grade needs a whole number from 0 to 255, not '256'"},  // one byte
        {{"--grade", "255", "t"}, true, ""},
        {{"--scale", "4294967298", "t"}, false, "--scale needs a whole number from 1 to 2147483647"},
        {{"--frames", "4294967297", "t"}, true, ""},  // a tick count, kept in 64 bits
        {{"--capture", ":a.png", "t"}, false, "--capture needs TICK:FILE.png"},
        {{"--capture", "5:", "t"}, false, "--capture needs TICK:FILE.png"},
        {{"a", "b"}, false, "more than one title folder"},
        {{}, false, "no title folder"},
        {{"--input"}, false, "--input needs a value"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The parser is given arguments as main would get them, with the program's name first. The
        // pointers lead into strings of the table, which outlive the call.
        std::vector<char*> argv{const_cast<char*>("console")};
        for (const std::string& a : c.args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // New options for each row, so that a value set by one command line can't carry over into
        // the next.
        Host::Options o;
        std::string error;
        bool ok = Host::ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error);
        EXPECT_EQ(ok, c.ok) << (c.args.empty() ? "(none)" : c.args[0]);
        // The expected text need only occur somewhere in the message, so a row may give just its
        // start. The rows with 4294967297 leave out the quoted value that the full message ends
        // with.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::vector<char*> argv{const_cast<char*>("console"), const_cast<char*>("--capture"),
                            const_cast<char*>("59:out.png"), const_cast<char*>("dir")};
    Host::Options o;
    std::string error;
    ASSERT_TRUE(Host::ParseOptions(4, argv.data(), o, error));
    // The folder was given as "dir", so the parser adds the closing slash that code joining names
    // to it needs.
    EXPECT_EQ(o.titleDir, "dir/");
    ASSERT_EQ(o.captures.size(), 1u);
    // "59:out.png" is split at the colon into tick 59 and the file name.
    EXPECT_EQ(o.captures[0].first, 59);
    EXPECT_EQ(o.captures[0].second, "out.png");
    EXPECT_EQ(o.player, 1);
}

}  // namespace

namespace {

// Modules join names to the folders they are given, and the audio service puts
// its resource folder in front of relative names: a relative title folder on
// the command line must reach them in absolute form.
TEST(ConsoleFolders, RelativeFoldersBecomeAbsolute) {
    Host::Options o;
    o.headless = true;
    o.titleDir = "some/title";
    o.profileDir = ".";
    ASSERT_TRUE(Host::Init(o));
    const std::string title = Host::GetOptions().titleDir;
    EXPECT_EQ(title.front(), '/');
    // Just the end is compared, as the front depends on the folder the test runs in.
    // "/some/title/" is 12 characters long, and the absolute path is at least that long, so the
    // subtraction can't go below 0.
    EXPECT_EQ(title.substr(title.size() - 12), "/some/title/");
    EXPECT_EQ(Host::GetOptions().profileDir.front(), '/');
    EXPECT_EQ(Host::GetOptions().profileDir.back(), '/');
    // There is no fixture here, so the test has to end the run itself before another test starts
    // one.
    Host::Shutdown();
}

}  // namespace
