// The one reset of the emulated handheld for every test group: each test
// starts from the machine as power-on leaves it, whatever the last one wrote.
#pragma once

namespace testsupport {

// Zeroes the registers, every video, sprite, palette and tightly coupled
// memory (both buffers of the double-buffered ones), and resets the bank and
// copy-channel bookkeeping to its start-up state.
void ResetEmulatedHardware();

}  // namespace testsupport
