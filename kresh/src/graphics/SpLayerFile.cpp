/*
 * Turns a layer file's header into table offsets that other code can use without checking the file
 * size again. Read walks the tables in file order with one running offset, stopping at the first
 * that overruns the file, and then checks the block numbers in the submap table. LayerNamedFile
 * resolves the indices by which a layer refers to other files.
 */
#include "SpLayerFile.h"

#include "Panic.h"

namespace Sp {

namespace {

[[noreturn]] void Damaged(const FileRef<LAYER>& file, const char* what, u64 need) {
    Panicf("Layer \"%s\" is damaged: %s (needs %llu bytes, file has %u)", file.Name(), what,
           static_cast<unsigned long long>(need), file.Size());
}

}  // namespace

LayerInfo LayerInfo::Read(const FileRef<LAYER>& file) {
    const u8* d = file.Bytes();
    const u32 size = file.Size();
    if (!d)
        Panic("Layer without a file");
    if (size < kLayerHeaderBytes)
        Damaged(file, "header cut short", kLayerHeaderBytes);
    LayerInfo info;
    info.flags = ReadLE16(d + kLayerFlagsAt);
    info.width = ReadLE16(d + kLayerWidthAt);
    info.height = ReadLE16(d + kLayerHeightAt);
    info.blocks = ReadLE16(d + kLayerBlocksAt);
    info.autostarts = ReadLE16(d + kLayerAutostartsAt);
    info.rooms = ReadLE16(d + kLayerRoomsAt);
    info.rects = ReadLE16(d + kLayerRectsAt);
    info.typeSet = ReadLE16(d + kLayerTypeSetAt);
    info.tileset = ReadLE16(d + kLayerTilesetAt);
    // A map of no submaps has no cell to show and would divide by zero when
    // positions wrap around it.
    if (info.width == 0 || info.height == 0)
        Panicf("Layer \"%s\" has an empty map (%u x %u submaps)", file.Name(), info.width, info.height);

    // The running offset is 64-bit so that large counts cannot wrap past the size checks. Each
    // start is narrowed to 32 bits only after the offset has been found to be within the file.
    const u64 submaps = static_cast<u64>(info.width) * info.height;
    u64 at = kLayerHeaderBytes;
    info.submapBlocksAt = static_cast<u32>(at);
    // Six bytes per submap: a 16-bit block number for each, all stored together, then four unread
    // bytes for each. A 2 x 1 map moves the offset from 20 to 32.
    at += 6 * submaps;
    if (at > size)
        Damaged(file, "submap table cut short", at);
    info.autostartsAt = static_cast<u32>(at);
    at += static_cast<u64>(kAutostartBytes) * info.autostarts;
    if (at > size)
        Damaged(file, "autostart count past the end", at);
    info.roomsAt = static_cast<u32>(at);
    at += static_cast<u64>(kRoomBytes) * info.rooms;
    if (at > size)
        Damaged(file, "room count past the end", at);
    info.rectsAt = static_cast<u32>(at);
    at += static_cast<u64>(kRectBytes) * info.rects;
    if (at > size)
        Damaged(file, "rect count past the end", at);
    info.cellsAt = static_cast<u32>(at);
    // Cell words take 512 bytes per block, two for each of its 256 cells.
    at += 2ull * kBlockCells * info.blocks;
    if (at > size)
        Damaged(file, "block count past the end", at);
    info.typeBytesAt = 0;
    if (info.flags & kLayerSeparateTypes) {
        info.typeBytesAt = static_cast<u32>(at);
        at += static_cast<u64>(kBlockCells) * info.blocks;
        if (at > size)
            Damaged(file, "collision type bytes cut short", at);
    }
    info.end = static_cast<u32>(at);

    // Lookups index the cells by these numbers unchecked, so each must name an existing block. A
    // layer with no blocks fails at its first submap.
    for (u64 i = 0; i < submaps; ++i) {
        const u16 block = ReadLE16(d + info.submapBlocksAt + 2 * i);
        if (block >= info.blocks)
            Panicf("Layer \"%s\": submap %llu names block %u of %u", file.Name(), static_cast<unsigned long long>(i),
                   block, info.blocks);
    }
    return info;
}

u16 LayerInfo::MatrixIdMask() const {
    // With types held in their own bytes, the whole cell word is the id. Otherwise 0x2C05 gives 5
    // under the 10-bit mask and 0x405 under the 11-bit one.
    if (flags & kLayerSeparateTypes)
        return 0xFFFF;
    return (flags & kLayerIds10Bits) ? 0x3FF : 0x7FF;
}

const char* LayerNamedFile(const FileRef<LAYER>& file, u32 index, const char* what) {
    const u32 count = GetVostixFilenameCount();
    // A name count of zero skips the range check, and the index is passed on as it is.
    if (count != 0 && index >= count)
        Panicf("Layer \"%s\" names %s %u, past the %u resource names", file.Name(), what, index, count);
    return GetVostixFilename(index);
}

}  // namespace Sp
