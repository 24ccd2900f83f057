// The test-only unit of the soak tests' copy of the module: each time the
// game switches to the menu state (the old state is gone and the unused
// files are purged by then) it writes to standard output what the engine
// holds: cached files, fonts, sprite animations and frames, background
// memory slots and texture memory in use, the texture and buffer names alive
// in the GL context, then the process's heap bytes in use. A long run shows by these whether anything grows from one
// return to the menu to the next. It builds no state of its own.
//
// The heap is the process heap, shared with the GL driver, whose pools and
// caches rise and fall with what it last drew. In sanitizer builds the unit
// therefore also keeps a table of every live block and, at each switch to
// the menu, sorts the blocks by who asked for them, from the stack the
// sanitizer recorded: the innermost frame in one of our own binaries makes a
// block ours, "engine" for the title's modules (engine and game), "platform"
// for the console and the platform library; one in the GL stack makes it
// "gl"; the C and C++ runtimes and the other libraries between are looked
// through; "rest" has neither (such as the driver's threads' blocks). The
// normal build prints the heap as a whole only.
//
// More ways in for the soak tests, by environment variable (this copy
// only): SOAK_PROBE_RSS_TICKS lists ticks at whose start the process's
// resident size is printed, SOAK_PROBE_GROW_BYTES makes each switch to the
// menu keep a block of that many bytes, a growth of ours that the soak's
// check must catch, and SOAK_PROBE_DUMP lists the blocks of ours (below).
#include <GLES/gl.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "File.h"
#include "GameState.h"
#include "HostRuntime.h"
#include "ObjFont.h"
#include "SpObjAnim.h"
#include "VRamBank.h"

#if defined(__SANITIZE_ADDRESS__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>

extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
extern "C" size_t __asan_get_alloc_stack(void* addr, void** trace, size_t size, int* threadId);
#endif

namespace {

size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

#if defined(__SANITIZE_ADDRESS__)

// Every live block, by address: open addressing with linear probing, kept in
// pages of its own so that the hooks never call the heap they watch. Blocks
// from before the module was loaded are unknown to it and stay uncounted.
class LiveBlocks {
public:
    void Add(uintptr_t p, size_t size) {
        Lock();
        if (!m_slots || 2 * (m_count + 1) > m_capacity)
            Grow();
        size_t i = Home(p);
        while (m_slots[i].p && m_slots[i].p != p)
            i = (i + 1) & (m_capacity - 1);
        if (!m_slots[i].p)
            ++m_count;
        m_slots[i] = {p, size};
        Unlock();
    }
    void Remove(uintptr_t p) {
        Lock();
        if (m_slots) {
            size_t i = Home(p);
            while (m_slots[i].p && m_slots[i].p != p)
                i = (i + 1) & (m_capacity - 1);
            if (m_slots[i].p) {
                // Backward shift: later entries of the run move into the gap.
                size_t gap = i;
                for (size_t j = (i + 1) & (m_capacity - 1); m_slots[j].p; j = (j + 1) & (m_capacity - 1)) {
                    const size_t home = Home(m_slots[j].p);
                    if (((j - home) & (m_capacity - 1)) >= ((j - gap) & (m_capacity - 1))) {
                        m_slots[gap] = m_slots[j];
                        gap = j;
                    }
                }
                m_slots[gap] = {0, 0};
                --m_count;
            }
        }
        Unlock();
    }
    // Calls f(address, size) for every live block, other threads' heap calls
    // waiting meanwhile; f must not use the heap.
    template <class F>
    void ForEach(F f) {
        Lock();
        for (size_t i = 0; i < m_capacity; ++i)
            if (m_slots[i].p)
                f(m_slots[i].p, m_slots[i].size);
        Unlock();
    }

private:
    struct Slot {
        uintptr_t p;
        size_t size;
    };
    size_t Home(uintptr_t p) const { return size_t((p >> 4) * 0x9E3779B97F4A7C15ull >> 20) & (m_capacity - 1); }
    void Lock() {
        while (m_lock.test_and_set(std::memory_order_acquire)) {}
    }
    void Unlock() { m_lock.clear(std::memory_order_release); }
    void Grow() {
        const size_t capacity = m_capacity ? 2 * m_capacity : size_t(1) << 20;
        void* pages = mmap(nullptr, capacity * sizeof(Slot), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (pages == MAP_FAILED)
            std::abort();
        Slot* old = m_slots;
        const size_t oldCapacity = m_capacity;
        m_slots = static_cast<Slot*>(pages);
        m_capacity = capacity;
        for (size_t i = 0; i < oldCapacity; ++i) {
            if (!old[i].p)
                continue;
            size_t j = Home(old[i].p);
            while (m_slots[j].p)
                j = (j + 1) & (m_capacity - 1);
            m_slots[j] = old[i];
        }
        if (old)
            munmap(old, oldCapacity * sizeof(Slot));
    }

    Slot* m_slots = nullptr;
    size_t m_capacity = 0;
    size_t m_count = 0;
    std::atomic_flag m_lock = ATOMIC_FLAG_INIT;
};

LiveBlocks s_live;

void OnMalloc(const volatile void* p, size_t size) { s_live.Add(reinterpret_cast<uintptr_t>(p), size); }
void OnFree(const volatile void* p) { s_live.Remove(reinterpret_cast<uintptr_t>(p)); }

// The executable code of every loaded object, sorted by who owns it: the
// modules of the title (engine and game), the console and the platform
// library, the GL stack, or neither (the runtimes and other libraries, looked
// through).
enum Owner { kEngine, kPlatform, kGl, kNeither };
struct CodeRange {
    uintptr_t begin, end;
    Owner owner;
    uintptr_t base;    // the object's load address
    const char* name;  // its path, empty for the console
};
CodeRange s_ranges[1024];
size_t s_rangeCount = 0;

// Where this module was loaded from: the title's folder, which holds the
// modules the console loads.
std::string s_titleDir;

Owner OwnerOfObject(const char* name) {
    if (!s_titleDir.empty() && name && std::strncmp(name, s_titleDir.c_str(), s_titleDir.size()) == 0)
        return kEngine;
    // The main program is the console; everything else we build lies in the
    // build folder.
    if (!name || !*name || std::strncmp(name, BRINEHOLD_BINARY_DIR, std::strlen(BRINEHOLD_BINARY_DIR)) == 0)
        return kPlatform;
    const char* const gl[] = {"libEGL",  "libGLES", "libGLdispatch", "libglapi", "_dri.so", "libgallium",
                              "libLLVM", "libdrm",  "libgbm",        "libxcb",   "libX11",  "libwayland"};
    for (const char* g : gl)
        if (std::strstr(name, g))
            return kGl;
    return kNeither;
}

int AddRanges(dl_phdr_info* info, size_t, void*) {
    const Owner owner = OwnerOfObject(info->dlpi_name);
    for (int i = 0; i < info->dlpi_phnum && s_rangeCount < sizeof s_ranges / sizeof s_ranges[0]; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type == PT_LOAD && (ph.p_flags & PF_X))
            s_ranges[s_rangeCount++] = {info->dlpi_addr + ph.p_vaddr, info->dlpi_addr + ph.p_vaddr + ph.p_memsz, owner,
                                        info->dlpi_addr, info->dlpi_name};
    }
    return 0;
}

const CodeRange* RangeOf(uintptr_t pc) {
    for (size_t r = 0; r < s_rangeCount; ++r)
        if (pc >= s_ranges[r].begin && pc < s_ranges[r].end)
            return &s_ranges[r];
    return nullptr;
}

// With SOAK_PROBE_DUMP=PREFIX each switch to the menu writes PREFIX.N: one
// line per block of ours, its size and its stack's frames from the deciding
// one on as object+offset (for addr2line), so that two switches can be told
// apart when the check finds a growth. Written with write(2) alone: the heap
// is locked meanwhile.
int s_dump = -1;

void DumpBlock(size_t size, void* const* trace, size_t frames) {
    char line[4096];
    size_t len = size_t(std::snprintf(line, sizeof line, "%zu", size));
    for (size_t f = 0; f < frames && f < 8 && len < sizeof line - 600; ++f)
        if (const CodeRange* r = RangeOf(reinterpret_cast<uintptr_t>(trace[f])))
            len +=
                size_t(std::snprintf(line + len, sizeof line - len, " %s+0x%lx", *r->name ? r->name : "console",
                                     static_cast<unsigned long>(reinterpret_cast<uintptr_t>(trace[f]) - r->base - 1)));
    line[len++] = '\n';
    if (write(s_dump, line, len) < 0)
        s_dump = -1;
}

// The innermost frame in our code or in the GL stack decides.
Owner OwnerOfBlock(uintptr_t p, size_t size) {
    void* trace[64];
    int thread = 0;
    const size_t frames = __asan_get_alloc_stack(reinterpret_cast<void*>(p), trace, 64, &thread);
    for (size_t f = 0; f < frames; ++f) {
        const CodeRange* r = RangeOf(reinterpret_cast<uintptr_t>(trace[f]));
        if (!r || r->owner == kNeither)
            continue;
        if (s_dump >= 0 && r->owner != kGl)
            DumpBlock(size, trace + f, frames - f);
        return r->owner;
    }
    return kNeither;
}

struct Shares {
    size_t bytes[4] = {0, 0, 0, 0};  // by Owner
    size_t blocks[4] = {0, 0, 0, 0};
};

Shares HeapShares() {
    s_rangeCount = 0;
    dl_iterate_phdr(AddRanges, nullptr);
    static int switches = 0;
    if (const char* prefix = std::getenv("SOAK_PROBE_DUMP")) {
        char path[512];
        std::snprintf(path, sizeof path, "%s.%d", prefix, switches);
        s_dump = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    ++switches;
    Shares s;
    s_live.ForEach([&](uintptr_t p, size_t size) {
        const Owner o = OwnerOfBlock(p, size);
        s.bytes[o] += size;
        ++s.blocks[o];
    });
    if (s_dump >= 0)
        close(s_dump);
    s_dump = -1;
    return s;
}

#endif  // __SANITIZE_ADDRESS__

// Texture and buffer names alive in the GL context: a name of ours never
// deleted shows here, while the driver's own caches do not.
unsigned LiveGlNames(GLboolean (*isName)(GLuint)) {
    unsigned n = 0;
    for (GLuint id = 1; id < 16384; ++id)
        n += isName(id) ? 1 : 0;
    return n;
}

template <class Table>
unsigned Count(const Table& table) {
    unsigned n = 0;
    for (const auto& bucket : table)
        for (auto* p = bucket.head; p; p = p->next)
            ++n;
    return n;
}

// The growth asked for by SOAK_PROBE_GROW_BYTES, kept reachable so that only
// the heap check, not the leak check, can see it.
std::vector<std::unique_ptr<char[]>> s_grown;
size_t s_growBytes = 0;

Game::State* MakeState(GameStateId id) {
    if (id == kStateMenu) {
        printf("SoakProbe: menu objects %u %u %u %u %u %u %u heap %zu", unsigned(FileManager::GetCachedFileCount()),
               unsigned(ObjFont::GetCachedFontCount()), Count(Sp::ObjAnim::s_hashTable),
               Count(Sp::ObjFrame::s_hashTable), unsigned(BgVram::GetUsedCharSlots(0) + BgVram::GetUsedCharSlots(1)),
               unsigned(BgVram::GetUsedScreenSlots(0) + BgVram::GetUsedScreenSlots(1)), unsigned(TexVram::TotalSize()),
               HeapInUse());
#if defined(__SANITIZE_ADDRESS__)
        const Shares s = HeapShares();
        printf(" engine %zu in %zu platform %zu in %zu gl %zu in %zu rest %zu in %zu", s.bytes[kEngine],
               s.blocks[kEngine], s.bytes[kPlatform], s.blocks[kPlatform], s.bytes[kGl], s.blocks[kGl],
               s.bytes[kNeither], s.blocks[kNeither]);
#endif
        printf(" gltextures %u glbuffers %u tick %ld\n", LiveGlNames(glIsTexture), LiveGlNames(glIsBuffer),
               Host::CurrentTick());
        fflush(stdout);
        if (s_growBytes) {
            s_grown.emplace_back(new char[s_growBytes]);
            std::memset(s_grown.back().get(), 1, s_growBytes);
        }
    }
    return nullptr;
}

// The resident size from /proc/self/status, in kB (0 when unreadable).
long ResidentKb() {
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmRSS: %ld", &kb) == 1)
                break;
        std::fclose(f);
    }
    return kb;
}

struct Registration {
    Registration() {
        GameState::SetStateMaker(MakeState);
#if defined(__SANITIZE_ADDRESS__)
        Dl_info self;
        if (dladdr(reinterpret_cast<void*>(&MakeState), &self) && self.dli_fname) {
            s_titleDir = self.dli_fname;
            s_titleDir.erase(s_titleDir.rfind('/') + 1);
        }
        __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
#endif
        if (const char* grow = std::getenv("SOAK_PROBE_GROW_BYTES"))
            s_growBytes = std::strtoul(grow, nullptr, 10);
        if (const char* ticks = std::getenv("SOAK_PROBE_RSS_TICKS")) {
            std::vector<long> at;
            for (char* end = nullptr;; ticks = end) {
                const long t = std::strtol(ticks, &end, 10);
                if (end == ticks)
                    break;
                at.push_back(t);
            }
            Host::AddTickHook([at] {
                for (long t : at)
                    if (Host::CurrentTick() == t) {
                        printf("SoakProbe: tick %ld rss %ld kB\n", t, ResidentKb());
                        fflush(stdout);
                    }
            });
        }
    }
} s_registration;

}  // namespace
