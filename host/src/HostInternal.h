// Shared between the platform's own units; not seen by modules.
#pragma once
#include <memory>
#include <string>
#include "EventMPI.h"
#include "HostRuntime.h"

namespace Host {

// Event registry.
void QueueEvent(const Corvane::Tessel::IEventMessage& msg);
void ForgetListener(const Corvane::Tessel::IEventListener* listener);
void ClearEventQueue();

// Display.
bool DisplayOpenWindow(int scale);
void DisplayCloseWindow();
bool DisplayHasWindow();
void DisplayCaptureInto(const std::string& path);  // the frames of the tick now starting
void DisplayFinishCapture();                       // writes what was captured
void DisplayCancelCapture();                       // a run that ends inside a tick writes nothing
void DisplayReleaseAll();
// Whether the screen's surface still holds a frame after presenting it: a
// pbuffer always does, a window when its swap behaviour is (or could be set
// to) EGL_BUFFER_PRESERVED.
bool DisplaySurfaceKeepsFrames();

// PNG output, rows top-down, 8-bit RGBA.
bool WritePng(const std::string& path, int width, int height, const unsigned char* rgba, std::string& error);

// Module files (ModuleFile.cpp): true when every part the file's headers
// name lies inside it; otherwise error names the file and what is missing.
bool CheckModuleFile(const std::string& path, std::string& error);

// Application stack (AppManager.cpp).
bool StackLoadRoot(const std::string& path, std::string& error);
bool StackEmpty();
void StackUpdateTop();
void StackApplyPending();
void StackExitAll();
bool StackRunning();  // true while inside some application's callback

// Input script (InputScript.cpp).
// "-" reads the script from standard input as the run goes.
bool LoadInputScript(const std::string& path, std::string& error);
void ApplyInputScript(long tick);  // with input from a pipe, first waits for tick's lines
void CloseInputScript();

// The outputs a program may read as the run goes (RunOutput.cpp): the audio
// log and the input acknowledgements the options name. OpenRunOutputs opens
// them (a FIFO waits up to a second for its reader) and returns 0, or the
// console's exit status with error: kNoReaderExitStatus for a FIFO nobody
// reads, 1 when the acknowledgements cannot be written. A write that fails
// is said once on standard error and ends that output. A regular file keeps
// what it holds until EmptyRunOutputs, called once the run holds its profile
// folder (or until its first line, in a run that claims none): a console
// refused at the folder changes no file.
int OpenRunOutputs(std::string& error);
void EmptyRunOutputs();
void CloseRunOutputs();
bool AudioLogOpen();
void WriteAudioLog(const std::string& line);  // one line, without its end
void WriteInputAck(long tick);

// Faults said once (ToldOnce.cpp). TellFault is true the first time a fault
// of one kind (why) on one file is met and false while it lasts;
// FaultCleared(file), once the file worked again, lets its next fault be
// told again. Init forgets every fault.
bool TellFault(const std::string& file, const std::string& why);
void FaultCleared(const std::string& file);
void ForgetFaults();

// Clock (Kernel.cpp).
void ClockReset();
void ClockStartTick(long tick);
void ClockWaitForTick(long tick);  // window mode: real sleep until the tick is due

}  // namespace Host
