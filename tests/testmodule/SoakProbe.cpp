// The test-only unit of the soak tests' copy of the module: each time the
// game switches to the menu state (the old state is gone and the unused
// files are purged by then) it writes to standard output what the engine
// holds: cached files, fonts, sprite animations and frames, background
// memory slots and texture memory in use, then the process's heap bytes in
// use. A long run shows by these whether anything grows from one return to
// the menu to the next. It builds no state of its own.
#include <malloc.h>

#include <cstdio>

#include "File.h"
#include "GameState.h"
#include "ObjFont.h"
#include "SpObjAnim.h"
#include "VRamBank.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

template <class Table>
unsigned Count(const Table& table) {
    unsigned n = 0;
    for (const auto& bucket : table)
        for (auto* p = bucket.head; p; p = p->next)
            ++n;
    return n;
}

Game::State* MakeState(GameStateId id) {
    if (id == kStateMenu) {
        printf("SoakProbe: menu objects %u %u %u %u %u %u %u heap %zu\n", unsigned(FileManager::GetCachedFileCount()),
               unsigned(ObjFont::GetCachedFontCount()), Count(Sp::ObjAnim::s_hashTable),
               Count(Sp::ObjFrame::s_hashTable), unsigned(BgVram::GetUsedCharSlots(0) + BgVram::GetUsedCharSlots(1)),
               unsigned(BgVram::GetUsedScreenSlots(0) + BgVram::GetUsedScreenSlots(1)), unsigned(TexVram::TotalSize()),
               HeapInUse());
        fflush(stdout);
    }
    return nullptr;
}

struct Registration {
    Registration() { GameState::SetStateMaker(MakeState); }
} s_registration;

}  // namespace
