#include "HwTestSupport.h"

#include "EmulatedHardware.h"

namespace hwtest {

std::vector<TransferCall> g_objTransfers;
int g_initRenderersCalls;
std::vector<std::string> g_events;

void ResetMachine() {
    testsupport::ResetEmulatedHardware();
    g_objTransfers.clear();
    g_initRenderersCalls = 0;
    g_events.clear();
}

static bool Zero(const u8* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (p[i])
            return false;
    return true;
}

bool AllMemoryZero() {
    return Zero(HW_BG_VRAM, sizeof HW_BG_VRAM) && Zero(HW_OBJ_VRAM, sizeof HW_OBJ_VRAM) &&
           Zero(HW_OAM, sizeof HW_OAM) && Zero(HW_DB_OAM, sizeof HW_DB_OAM) && Zero(HW_PLTT, sizeof HW_PLTT) &&
           Zero(HW_DB_BG_VRAM, sizeof HW_DB_BG_VRAM) && Zero(HW_DB_OBJ_VRAM, sizeof HW_DB_OBJ_VRAM);
}

}  // namespace hwtest

// Linked in place of the real entry points (see CMakeLists.txt).
extern "C" void __wrap__Z14initARenderersv() { ++hwtest::g_initRenderersCalls; }
extern "C" void __wrap__Z15transferOBJVRAMPKvjj(const void* src, u32 offset, u32 size) {
    hwtest::g_objTransfers.push_back({src, offset, size});
}
extern "C" void __wrap__Z15QDT_HackVBLWaitv() { hwtest::g_events.push_back("present"); }

// The data root belongs to the application shell, which these tests stand in
// for.
char g_pathprefix[512];
