/*
 * Writes a Scene into a zero-filled buffer of fixed size, each field at its own offset, and checks
 * a scene file by its size alone.
 */
#include "FmtScene.h"

namespace DataGen {

Bytes BuildScene(const Scene& scene) {
    Bytes b(kSceneBytes, 0);
    for (int i = 0; i < 256; ++i) {
        Put16(b, 2 * i, scene.background[i]);
        Put16(b, 512 + 2 * i, scene.sprites[i]);
    }
    b[1028] = scene.priority[0];
    b[1029] = scene.priority[1];
    for (int l = 0; l < 2; ++l) {
        // The signed 16.16 factors are stored as their two's complement bits, so negative factors
        // keep their sign.
        Put32(b, 1040 + 4 * l, static_cast<uint32_t>(scene.scrollX[l]));
        Put32(b, 1056 + 4 * l, static_cast<uint32_t>(scene.scrollY[l]));
    }
    return b;
}

bool CheckScene(const std::string& path, const Bytes& file, Report& report) {
    if (file.size() == kSceneBytes)
        return true;
    report.Problem(path, "not 1064 bytes");
    return false;
}

}  // namespace DataGen
