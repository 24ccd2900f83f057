// What a module asks of the platform's run loop itself, beside the
// application manager's calls into it: the work between two ticks, for a
// module that never returns from Update, and the way into the fatal error
// screen's endless loop.
#pragma once

// The exit status of a run that ended on a module's fatal error screen.
const int kPlatformFatalExitStatus = 3;

// The work between two Updates: the clock, events, the input script, captures
// and the end of the run. The application manager calls it between ticks; a
// module that never returns from Update (a screen that loops for ever) calls
// it itself. Returns false once the run is over.
extern "C" bool PlatformPumpTick();

// A module that stops on its fatal error screen calls this before its loop of
// PlatformPumpTick(). When the platform is running a title it returns true,
// and from then on the pump delivers no events to the module (no power-off
// notice, no buttons), and when the run is to end (--frames, window close,
// power-off) it ends the process at once with kPlatformFatalExitStatus,
// without calling the module's Exit. Without a running platform (module code
// inside a test program) it returns false and changes nothing.
extern "C" bool PlatformEnterFatalLoop();
