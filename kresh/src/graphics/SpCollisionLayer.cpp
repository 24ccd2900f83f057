/*
 * Answers which collision type lies under a pixel, reading straight from the bytes of a layer
 * file. Load validates the layer and its type set once, then keeps raw pointers into the layer's
 * bytes. The lookups trust those checks and test only positions and type numbers. The pointers
 * stay usable because the object holds its own reference to the layer.
 */
#include "SpCollisionLayer.h"

#include "Panic.h"

namespace Sp {

namespace {

// Cell numbers are 16-bit: a layer may have at most this many blocks.
const u32 kMaxCollisionBlocks = 256;

void CheckTypeSet(const FileRef<COLLISION_TYPESET>& set) {
    const u32 size = set.Size();
    if (size < kTypeSetRecordsAt)
        Panicf("Collision type set \"%s\" is damaged: %u bytes, too short for its count", set.Name(), size);
    const u32 count = ReadLE32(set.Bytes() + kTypeSetCountAt);
    // The product is taken in 64 bits so that a huge count cannot wrap round and pass. Two records
    // need 4 + 72 * 2 = 148 bytes; a longer file is accepted.
    const u64 need = kTypeSetRecordsAt + static_cast<u64>(kTypeRecordBytes) * count;
    if (need > size)
        Panicf("Collision type set \"%s\" is damaged: %u records need %llu bytes, file has %u", set.Name(), count,
               static_cast<unsigned long long>(need), size);
}

}  // namespace

CollisionLayer::CollisionLayer()
    : cellWords(nullptr),
      typeBytes(nullptr),
      separateTypes(0),
      typeShift(0),
      typeMask(0),
      submapBlocks(nullptr),
      m_width(0),
      m_height(0) {}

CollisionLayer::CollisionLayer(const FileRef<LAYER>& file) : CollisionLayer() { Load(file); }

CollisionLayer::CollisionLayer(const char* fileName) : CollisionLayer() { Load(FileManager::MakeRef<LAYER>(fileName)); }

CollisionLayer::~CollisionLayer() {
    typeSet.Reset();
    layer.Reset();
}

void CollisionLayer::Load(const FileRef<LAYER>& file) {
    layer = file;
    const LayerInfo info = LayerInfo::Read(layer);
    if (info.typeSet == 0)
        Panicf("attempting to build Sp::CollisionLayer from \"%s\" without a defined typeset", layer.Name());
    if (info.blocks > kMaxCollisionBlocks)
        Panicf("Layer \"%s\" has %u blocks; collision cells reach only %u", layer.Name(), info.blocks,
               kMaxCollisionBlocks);
    typeSet = FileManager::MakeRef<COLLISION_TYPESET>(LayerNamedFile(layer, info.typeSet, "type set"));
    CheckTypeSet(typeSet);

    submapBlocks = layer.Bytes() + info.submapBlocksAt;
    m_width = info.width;
    m_height = info.height;
    if (info.flags & kLayerSeparateTypes) {
        cellWords = nullptr;
        typeBytes = layer.Bytes() + info.typeBytesAt;
        separateTypes = 1;
        typeShift = 0;
        typeMask = 0;
    } else {
        cellWords = layer.Bytes() + info.cellsAt;
        typeBytes = nullptr;
        separateTypes = 0;
        const bool fiveBits = (info.flags & kLayerTypes5Bits) != 0;
        // Types fill the top of the cell word: 0x2C05 gives type 5 with five bits and type 11 with
        // six.
        typeShift = fiveBits ? 11 : 10;
        typeMask = fiveBits ? 0xF800 : 0xFC00;
    }
}

u8 CollisionLayer::GetTypeID(s32 x, s32 y) const {
    // The null test covers an object that was never loaded. A submap is 256 pixels on a side, so a
    // width of 2 admits x from 0 to 511.
    if (!submapBlocks || x < 0 || y < 0 || x >= 256 * static_cast<s32>(m_width) ||
        y >= 256 * static_cast<s32>(m_height))
        return 0;
    const u32 ux = static_cast<u32>(x), uy = static_cast<u32>(y);
    const u32 submap = (uy >> 8) * m_width + (ux >> 8);
    const u32 block = ReadLE16(submapBlocks + 2 * submap);  // below 256, checked at Load
    // Each block is 16 x 16 cells, stored row by row. Pixel (300, 20) in block 3 is column 2 of
    // row 1, so cell (3 * 16 + 1) * 16 + 2 = 786.
    const u32 cell = (block * 16 + ((uy >> 4) & 15)) * 16 + ((ux >> 4) & 15);
    if (separateTypes)
        return typeBytes[cell];
    return static_cast<u8>(((ReadLE16(cellWords + 2 * cell) & typeMask) >> typeShift) & 0xFF);
}

u32 CollisionLayer::GetTypeCount() const { return typeSet.IsNull() ? 0 : ReadLE32(typeSet.Bytes() + kTypeSetCountAt); }

const u8* CollisionLayer::GetTypeRecord(u32 type) const {
    // Without a type set the count is 0, so this also returns before the null file is touched.
    if (type >= GetTypeCount())
        return nullptr;
    return typeSet.Bytes() + kTypeSetRecordsAt + kTypeRecordBytes * type;
}

}  // namespace Sp
