/*
 * Zeroes the emulated memories in place, each by its array's full size, then sets the graphics
 * library's start-up state.
 */
#include "EmulatedHardware.h"

#include <cstring>

#include "AmbrelGX.h"

namespace testsupport {

void ResetEmulatedHardware() {
    std::memset(HW_IOREG, 0, sizeof HW_IOREG);
    std::memset(HW_BG_VRAM, 0, sizeof HW_BG_VRAM);
    std::memset(HW_OBJ_VRAM, 0, sizeof HW_OBJ_VRAM);
    std::memset(HW_OAM, 0, sizeof HW_OAM);
    std::memset(HW_PLTT, 0, sizeof HW_PLTT);
    std::memset(HW_DB_OAM, 0, sizeof HW_DB_OAM);
    std::memset(HW_DB_BG_VRAM, 0, sizeof HW_DB_BG_VRAM);
    std::memset(HW_DB_OBJ_VRAM, 0, sizeof HW_DB_OBJ_VRAM);
    std::memset(SDK_AUTOLOAD_DTCM_START, 0, sizeof SDK_AUTOLOAD_DTCM_START);
    // Comes after the clearing, so that whatever it writes to registers or memory is not wiped
    // again.
    GX_InitGXState();
    GXi_DmaId = 3;
}

}  // namespace testsupport
