// Collision layers: the collision type of each 16 x 16-pixel cell of a level,
// read from the play-field's LAYER file, with the collision type set
// ("types.typ") that the layer names.
#pragma once
#include "AmbrelTypes.h"
#include "File.h"
#include "SpLayerFile.h"

// The type-set file as the cache holds it: a u32 count, then 72-byte records.
struct COLLISION_TYPESET;

namespace Sp {

enum CollisionTypeSetLayout : u32 {
    kTypeSetCountAt = 0,
    kTypeSetRecordsAt = 4,
    kTypeRecordBytes = 72,
    kTypeHillBitsAt = 4,
    kTypeHeightsAt = 8,
    kTypeSecondHeightsAt = 40,
};

// Collision type ids the background response knows by number.
enum CollisionTypeId : u8 {
    kCollisionSolid = 10,
    kCollisionOneWay = 3,
};

class CollisionLayer {
public:
    CollisionLayer();
    explicit CollisionLayer(const FileRef<LAYER>& file);
    explicit CollisionLayer(const char* fileName);
    ~CollisionLayer();
    CollisionLayer(const CollisionLayer&) = delete;
    CollisionLayer& operator=(const CollisionLayer&) = delete;

    void Load(const FileRef<LAYER>& file);

    // The type of the cell holding pixel (x, y); 0 outside the map (negative
    // positions included) and without a layer.
    u8 GetTypeID(s32 x, s32 y) const;

    // The 72-byte record of a type, or null for a type the set has no record of.
    const u8* GetTypeRecord(u32 type) const;
    u32 GetTypeCount() const;
    const FileRef<COLLISION_TYPESET>& GetTypeSet() const { return typeSet; }
    const FileRef<LAYER>& GetLayer() const { return layer; }

    FileRef<LAYER> layer;
    FileRef<COLLISION_TYPESET> typeSet;
    const u8* cellWords;  // u16 cell words, null with separate type bytes
    const u8* typeBytes;  // null without
    u8 separateTypes;
    u8 typeShift;
    u16 typeMask;

private:
    const u8* submapBlocks;
    u16 m_width, m_height;
};

}  // namespace Sp
