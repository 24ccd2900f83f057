#include "Oam.h"

#include <cstring>

#include "AmbrelOSi.h"
#include "GfxRegs.h"
#include "Panic.h"

namespace {

const char* const kPath = "kresh/src/Oam.cpp";

// Sprite sizes in pixels by [shape][size]. Shape 3 does not exist on the
// hardware and draws nothing; its row keeps the lookup inside the table.
[[maybe_unused]] const u32 g_oamWidths[4][4] = {{8, 16, 32, 64}, {16, 32, 32, 64}, {8, 8, 16, 32}, {0, 0, 0, 0}};
const u32 g_oamHeights[4][4] = {{8, 16, 32, 64}, {8, 8, 16, 32}, {16, 32, 32, 64}, {0, 0, 0, 0}};

struct SoftEntry {
    u32 attr01;  // attr0 in the low half, attr1 in the high half
    u16 attr2;
    u16 next;  // 1-based index of the next entry of the same list, 0 ends it
};

struct SoftMatrix {
    s16 p[4];  // PA, PB, PC, PD with 8 fraction bits
};

struct EngineLists {
    SoftEntry entries[Oam::kMaxEntries];
    u16 matrixIndex[Oam::kMaxEntries];
    u32 entryCount;
    u16 heads[Oam::kNumSoftPriorities];
    SoftMatrix matrices[Oam::kMaxMatrices];
    u32 matrixCount;
    // Matrix slotting while the table is built.
    SoftMatrix currentMatrix;
    bool currentHasSlot;
    u32 currentSlot;
};

EngineLists s_lists[2];
GXOamAttr g_screenTables[2][2][Oam::kMaxEntries];  // [buffer][engine]
u32 s_tableCounts[2][2];
u32 s_tableSlots[2][2];
u32 g_workBufferIndex = 1;
u32 g_renderBufferIndex = 0;

bool SameMatrix(const SoftMatrix& a, const SoftMatrix& b) { return std::memcmp(a.p, b.p, sizeof a.p) == 0; }

void HideAll(GXOamAttr* table) {
    for (u32 i = 0; i < Oam::kMaxEntries; ++i) {
        table[i].attr0 = 0x200;
        table[i].attr1 = 0;
        table[i].attr2 = 0x200;
        table[i].attr3 = 0;
    }
}

void ClearLists(EngineLists& l) {
    l.entryCount = 0;
    l.matrixCount = 0;
    std::memset(l.heads, 0, sizeof l.heads);
    std::memset(&l.currentMatrix, 0, sizeof l.currentMatrix);
    l.currentHasSlot = false;
    l.currentSlot = 0;
}

void PushEntry(EngineLists& l, u32 attr01, u16 attr2, u32 softPriority, u16 matrix) {
    SoftEntry& e = l.entries[l.entryCount];
    e.attr01 = attr01;
    e.attr2 = attr2;
    e.next = l.heads[softPriority];
    l.matrixIndex[l.entryCount] = matrix;
    l.heads[softPriority] = u16(++l.entryCount);
}

void BuildTable(u32 engine) {
    EngineLists& l = s_lists[engine];
    GXOamAttr* table = g_screenTables[g_workBufferIndex][engine];
    u32 pos = 0;
    u32 slots = 0;
    std::memset(&l.currentMatrix, 0, sizeof l.currentMatrix);
    l.currentHasSlot = false;

    for (u32 p = 0; p < Oam::kNumSoftPriorities; ++p) {
        for (u32 idx = l.heads[p]; idx != 0; idx = l.entries[idx - 1].next) {
            const SoftEntry& e = l.entries[idx - 1];
            u32 attr0 = e.attr01 & 0xFFFF;
            u32 attr1 = e.attr01 >> 16;
            bool affine = (attr0 & 0x100) != 0;
            u32 y = attr0 & 0xFF;
            u32 h = g_oamHeights[(attr0 >> 14) & 3][(attr1 >> 14) & 3];
            if (affine && (attr0 & 0x200))
                h *= 2;
            u32 bottom = (y + h) & 0xFF;
            // Wholly outside the 240 lines (a bottom that wraps past 255 is a
            // sprite reaching down from above the screen).
            if (y > 239 && bottom > 239)
                continue;

            if (!affine) {
                if (pos < Oam::kMaxEntries) {
                    table[pos].attr0 = u16(attr0);
                    table[pos].attr1 = u16(attr1);
                    table[pos].attr2 = e.attr2;
                }
                ++pos;
                continue;
            }

            const SoftMatrix& m = l.matrices[l.matrixIndex[idx - 1]];
            if (!SameMatrix(m, l.currentMatrix)) {
                l.currentMatrix = m;
                l.currentHasSlot = false;
            }
            if (!l.currentHasSlot) {
                if (slots == Oam::kMaxMatrixSlots) {
                    // No parameter slot left: the position is used up unwritten.
                    ++pos;
                    continue;
                }
                l.currentSlot = slots++;
                l.currentHasSlot = true;
                for (u32 k = 0; k < 4; ++k)
                    table[4 * l.currentSlot + k].attr3 = u16(m.p[k]);
            }
            if (pos < Oam::kMaxEntries) {
                table[pos].attr0 = u16(attr0 | 0x100);
                // attr1 has five bits for the slot; slots from 32 on wrap
                // inside them rather than spill into the size bits. The
                // renderer draws no sprite as affine.
                table[pos].attr1 = u16(attr1 | ((l.currentSlot & 31) << 9));
                table[pos].attr2 = e.attr2;
            }
            ++pos;
        }
    }

    u32 count = pos < Oam::kMaxEntries ? pos : u32(Oam::kMaxEntries);
    // Hidden entries up to the matrix slots keep their parameters in attr3.
    for (u32 i = count; i < 4 * slots; ++i) {
        table[i].attr0 = 0x200;
        table[i].attr1 = 0;
    }
    for (u32 i = count > 4 * slots ? count : 4 * slots; i < Oam::kMaxEntries; ++i) {
        table[i].attr0 = 0x200;
        table[i].attr1 = 0;
        table[i].attr2 = 0x200;
        table[i].attr3 = 0;
    }
    s_tableCounts[g_workBufferIndex][engine] = count;
    s_tableSlots[g_workBufferIndex][engine] = slots;
}

}  // namespace

void Oam::Insert(u32 engine, const GXOamAttr& attr, u32 softPriority) {
    PanicUnless(softPriority < kNumSoftPriorities, kPath, 158, "softPriority < kNumSoftPriorities");
    EngineLists& l = s_lists[engine];
    if (l.entryCount >= kMaxEntries)
        return;
    u32 attr01 = (u32(attr.attr0) & ~0x300u) | u32(attr.attr1) << 16;
    PushEntry(l, attr01, attr.attr2, softPriority, 0);
}

void Oam::Insert(u32 engine, const MtxFx22& m, const GXOamAttr& attr, u32 softPriority) {
    SoftMatrix sm = {{s16(m._00 >> 4), s16(m._01 >> 4), s16(m._10 >> 4), s16(m._11 >> 4)}};
    if (!(attr.attr0 & 0x200) && sm.p[0] == 0x100 && sm.p[1] == 0 && sm.p[2] == 0 && sm.p[3] == 0x100) {
        Insert(engine, attr, softPriority);
        return;
    }
    PanicUnless(softPriority < kNumSoftPriorities, kPath, 172, "softPriority < kNumSoftPriorities");
    EngineLists& l = s_lists[engine];
    if (l.entryCount >= kMaxEntries)
        return;
    // Only the matrix appended last is compared.
    if (l.matrixCount == 0 || !SameMatrix(l.matrices[l.matrixCount - 1], sm)) {
        if (l.matrixCount >= kMaxMatrices)
            return;
        l.matrices[l.matrixCount++] = sm;
    }
    u32 attr01 = (u32(attr.attr0) | 0x100) | u32(attr.attr1) << 16;
    PushEntry(l, attr01, attr.attr2, softPriority, u16(l.matrixCount - 1));
}

void Oam::Init() {
    ClearLists(s_lists[0]);
    ClearLists(s_lists[1]);
    for (u32 b = 0; b < 2; ++b)
        for (u32 e = 0; e < 2; ++e) {
            HideAll(g_screenTables[b][e]);
            s_tableCounts[b][e] = 0;
            s_tableSlots[b][e] = 0;
        }
    GX_HBlankIntr(FALSE);
    HW_RegWrite16(REG_DISPSTAT_OFFSET, u16(HW_RegRead16(REG_DISPSTAT_OFFSET) & ~0x20u));
    OS_SetIrqFunction(OS_IE_V_COUNT, VCount_WaitHBlank);
    OS_SetIrqFunction(OS_IE_H_BLANK, HBlank);
    OS_EnableIrqMask(OS_IE_V_COUNT);
    OS_EnableIrqMask(OS_IE_H_BLANK);
}

void Oam::BeginFrame() {
    ClearLists(s_lists[0]);
    ClearLists(s_lists[1]);
    for (u32 e = 0; e < 2; ++e) {
        s_tableCounts[g_workBufferIndex][e] = 0;
        s_tableSlots[g_workBufferIndex][e] = 0;
    }
}

void Oam::EndFrame() {
    PanicUnless(g_workBufferIndex != g_renderBufferIndex, kPath, 213, "g_workBufferIndex != g_renderBufferIndex");
    BuildTable(0);
    BuildTable(1);
}

void Oam::VBlank() {
    if (g_bFrameEndVBlank) {
        g_workBufferIndex ^= 1;
        g_renderBufferIndex ^= 1;
    }
    // Engine A's 384 entries, then the first 128 of engine B's table, which
    // land in positions 384-511 that the renderer never reads.
    std::memcpy(HW_OAM, g_screenTables[g_renderBufferIndex][0], sizeof g_screenTables[0][0]);
    std::memcpy(HW_OAM + sizeof g_screenTables[0][0], g_screenTables[g_renderBufferIndex][1],
                4096 - sizeof g_screenTables[0][0]);
    HW_RegWrite16(REG_DISPSTAT_OFFSET, u16(HW_RegRead16(REG_DISPSTAT_OFFSET) & ~0x20u));
    HW_RegWrite32(REG_DISPCNT_OFFSET, HW_RegRead32(REG_DISPCNT_OFFSET) & ~(1u << 23));
    HW_RegWrite32(REG_DB_DISPCNT_OFFSET, HW_RegRead32(REG_DB_DISPCNT_OFFSET) & ~(1u << 23));
}

void Oam::VCount_WaitHBlank() {}

void Oam::HBlank() {}

const GXOamAttr* Oam::GetScreenTable(u32 buffer, u32 engine) { return g_screenTables[buffer & 1][engine & 1]; }
u32 Oam::GetWorkBufferIndex() { return g_workBufferIndex; }
u32 Oam::GetRenderBufferIndex() { return g_renderBufferIndex; }
