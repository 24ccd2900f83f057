// Our stand-in platform's own controls: the run options, the tick pump, the
// clock and the hooks that the platform's services plug into. Private to the
// platform, the application manager, the tests and the benchmarks; modules
// reach the run loop only through PlatformPump.h.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "PlatformPump.h"
#include "TesselTypes.h"

namespace Host {

struct Options {
    bool headless = false;
    bool virtualClock = false;  // a window run on the headless run's clock, silent
    int scale = 2;
    long frames = -1;         // end the run after this many ticks (-1: never)
    long powerOffAt = -1;     // deliver the power-off notice at this tick
    std::string inputScript;  // "-": standard input, read as the run goes
    std::string inputAck;     // with input from standard input: where each tick waited for is written
    std::vector<std::pair<long, std::string>> captures;  // tick, PNG path
    std::string titleDir;                                // ends in "/"
    std::string module;                                  // file name inside titleDir
    // Platform services (players, learning log, audio).
    std::string profileDir;
    int player = 1;
    int grade = -1;      // -1: keep the profile's grade
    std::string locale;  // empty: keep the profile's locale
    bool cheats = false;
    std::string logPath;
    std::string audioLogPath;
    std::string platformDir;  // the platform's own folder; empty: "platform/" beside the library's folder
};

// Parses the console's command line. On bad input writes a message to
// standard error and returns false.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* UsageText();

// Sets up the platform for a run (window or headless); the application
// manager's main calls it, and so do in-process tests.
bool Init(const Options& options);
// Why the last Init failed, as the console's exit status: kNoReaderExitStatus
// when an output it was given (--audio-log, --input-ack) is a FIFO that no
// program opened for reading within a second, else 1.
const int kNoReaderExitStatus = 2;
int InitFailureStatus();
void Shutdown();
bool IsInitialised();
const Options& GetOptions();
bool IsHeadless();
// The virtual clock and silent audio: headless runs, and window runs asked
// for them (--virtual-clock), which then play exactly as headless ones.
bool UsesVirtualClock();

// Runs the application manager: loads the title's module and drives it until
// the run ends. Returns the process exit status.
int RunTitle();

// The tick being run: 0 is the first Update; -1 before it.
long CurrentTick();

// Clock: milliseconds since the platform started. Headless runs use a virtual
// clock advanced only by ticks and sleeps.
U32 NowMs();
U64 NowUs();
void SleepMs(U32 ms);

// Work done at the start of every tick, after the clock has advanced and
// before queued events are delivered (audio completion and the like).
void AddTickHook(const std::function<void()>& hook);
// Work done once when the run ends (stop sounds, flush logs).
void AddShutdownHook(const std::function<void()>& hook);

// Whether a module has entered its fatal error screen (PlatformEnterFatalLoop).
const int kFatalExitStatus = kPlatformFatalExitStatus;
bool InFatalLoop();

// Called at every buffer swap, before the swap itself.
void NotifyFrameSwap();
// For in-process tests: observer is called at every buffer swap with the frame
// about to be shown (320 x 240 RGBA, rows top-down); an empty one stops it.
void SetFrameObserver(const std::function<void(const std::vector<unsigned char>&)>& observer);

// The 2D display buffers (BlitBuffer.cpp). A shown buffer is compared with
// the one shown before it: an unchanged one is presented as the surface holds
// it, a changed one sends and draws only the rows and columns that changed.
struct TwoDCounts {
    unsigned long shown = 0;           // swapBuffers calls that presented a frame
    unsigned long drawn = 0;           // frames that drew anything
    unsigned long partial = 0;         // of those, frames that drew only what changed
    unsigned long long bytesSent = 0;  // texture bytes sent to GL
};
TwoDCounts Get2DCounts();
// For tests: with whole on, every frame is sent and drawn in full, the
// reference partial frames are held against.
void Set2DWholeFrames(bool whole);

// Input, as the window and the input script feed it.
void SetButtons(U32 held);
U32 GetHeldButtons();
void TouchDown(int x, int y);
void TouchUp();
void RequestPowerOff();

// Delivers queued events (buttons, touch, power, audio) to their listeners.
void DeliverEvents();

}  // namespace Host
