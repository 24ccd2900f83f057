// Shared by the port hardware tests: a clean emulated machine and a record of
// the calls the port makes into the render glue and the shell.
#pragma once
#include <string>
#include <vector>

#include "AmbrelGX.h"

namespace hwtest {

struct TransferCall {
    const void* src;
    u32 offset;
    u32 size;
};

// Filled by the stand-ins for the glue and shell entry points.
extern std::vector<TransferCall> g_objTransfers;
extern int g_initRenderersCalls;
// Each event appends its name ("vblank", "present").
extern std::vector<std::string> g_events;

// Zeroes every emulated memory and the bank state; clears the call records.
void ResetMachine();

// True when every byte of every emulated memory is zero.
bool AllMemoryZero();

}  // namespace hwtest
