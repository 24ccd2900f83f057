// The 3D path's start-up hook and buffering flag. Nothing draws in 3D; only
// Init runs, from the register shadows' reset.
#pragma once

class Graphics3D {
public:
    static void Init();
    static bool GetUseBuffering();
    static void SetUseBuffering(bool on);
};
