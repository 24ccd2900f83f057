// The test-only unit of the screen-check tests' copy of the module: every
// state the table builds is wrapped, and after each frame's vertical-blank
// commits one line goes to standard output with the state id, the main
// engine's display control (which backgrounds and whether sprites are on)
// the number of sprites the renderer draws, the monotonic clock in
// milliseconds, the platform's (virtual) clock in milliseconds and the bytes
// of texture the background and sprite renderers have sent to GL so far.
// The frame benchmark's check compares these with the scenes its cases draw
// and reads the texture bytes of a still screen, and bench/real_screens
// times each screen's ticks by them; the virtual clock tells how many ticks
// lie between two lines when another application ran in between.
#include <cstdio>
#include <ctime>

#include "AmbrelABGLayer.h"
#include "AmbrelAOBJ.h"
#include "AmbrelGX.h"
#include "AmbrelGlue.h"
#include "AmbrelOS.h"
#include "GameState.h"

namespace {

bool s_building = false;

// The entries the sprite renderer draws: it skips the start-up fill, the
// sprite tables' hidden entries and the unused shape 3.
u32 ShownSprites() {
    u32 shown = 0;
    for (u32 i = 0; i < 128; ++i) {
        const u8* e = HW_OAM + 8 * i;
        const u32 a0 = e[0] | e[1] << 8, a1 = e[2] | e[3] << 8, a2 = e[4] | e[5] << 8;
        const u32 y = a0 & 0xFF, x = a1 & 0x1FF, name = a2 & 0x3FF;
        if ((y == 0xC0 && x == 0 && name == 0xC0) || (x == 0 && y == 0 && name == 0x200) || (a0 >> 14) == 3)
            continue;
        ++shown;
    }
    return shown;
}

// Texture bytes sent by both background layers and the sprite renderer.
unsigned long long TextureBytes() {
    unsigned long long bytes = 0;
    for (int layer = 0; layer < 2; ++layer)
        if (g_ABGManager && g_ABGManager->layer(layer))
            bytes += g_ABGManager->layer(layer)->uploadedBytes();
    if (g_AOBJManager)
        bytes += g_AOBJManager->uploadedBytes();
    return bytes;
}

class Watched : public Game::State {
public:
    Watched(GameStateId id, Game::State* real) : m_id(id), m_real(real) {}
    ~Watched() override { delete m_real; }
    void Update() override { m_real->Update(); }
    void VBlank() override {
        m_real->VBlank();
        timespec now, cpu;
        clock_gettime(CLOCK_MONOTONIC, &now);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("ScreenProbe: state %u dispcnt %08x sprites %u ms %.3f vms %llu texbytes %llu cpu %.3f\n",
                    unsigned(m_id), unsigned(HW_RegRead32(REG_DISPCNT_OFFSET)), unsigned(ShownSprites()),
                    double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6, static_cast<unsigned long long>(OS_GetTick()),
                    TextureBytes(), double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6);
    }
    void HBlank() override { m_real->HBlank(); }
    void Sleep() override { m_real->Sleep(); }
    void Awaken() override { m_real->Awaken(); }

private:
    GameStateId m_id;
    Game::State* m_real;
};

Game::State* MakeState(GameStateId id) {
    if (s_building)
        return nullptr;  // the table's own state, built by the call below
    s_building = true;
    Game::State* real = GameState::Create(id);
    s_building = false;
    return real ? new Watched(id, real) : nullptr;
}

struct Registration {
    Registration() { GameState::SetStateMaker(MakeState); }
} s_registration;

}  // namespace
