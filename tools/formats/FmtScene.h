// SCENE files (.scn): the colours and background settings a screen starts
// with. Little-endian, 1064 bytes:
//   0     u16[256] background colours, BGR555
//   512   u16[256] sprite colours
//   1028  u8 priority of background 0, 1029 of background 1
//   1040  s32 16.16 scroll factor x of background 0, 1044 of background 1
//   1056  s32 16.16 scroll factor y of background 0, 1060 of background 1
// Every other byte is zero.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "DataGen.h"

namespace DataGen {

const size_t kSceneBytes = 1064;

struct Scene {
    std::array<uint16_t, 256> background{};
    std::array<uint16_t, 256> sprites{};
    uint8_t priority[2] = {0, 0};
    int32_t scrollX[2] = {0x10000, 0x10000};  // 1.0: the layer moves with the camera
    int32_t scrollY[2] = {0x10000, 0x10000};
};

Bytes BuildScene(const Scene& scene);
// Reports what keeps the file at path from loading as a scene; true if none.
bool CheckScene(const std::string& path, const Bytes& file, Report& report);

}  // namespace DataGen
