// Serialisable descriptions of entities: little-endian records of fixed
// layout, read in place from data blobs. Each starts with 4 dispatch bytes;
// once the record is initialised in place they hold the index of its class,
// which gives its size (a record in memory cannot hold a 64-bit address
// there). Every description serialises as one raw block of its size.
#pragma once
#include "AmbrelTypes.h"
#include "Math.h"
#include "Serializable.h"
#include "Vec3D.h"

class Stream;

// The 2D engine an entity draws with. Descriptions keep a 32-bit handle of
// it, resolved on access.
class Engine2D;

namespace Engine2DHandles {
// 0 for null; the same engine always gets the same handle. Fatal when the
// table of kMax engines is full.
enum : u32 { kMax = 16 };
u32 Register(Engine2D* engine);
// Null for 0 and for a handle that names no engine.
Engine2D* Resolve(u32 handle);
void Reset();
}  // namespace Engine2DHandles

class EntityDescriptionBase {
public:
    enum : u32 { kSize = 12 };
    enum Class : u32 {
        kClassBase = 0,
        kClass2D = 1,
        kClass3D = 2,
        kClass3DStatic = 3,
        kClass3DDynamic = 4,
        kClassCount = 5
    };

    static const Class kClass = kClassBase;

    EntityDescriptionBase(s32 descriptionType, s32 type);

    // One raw block of SizeOf bytes.
    void Serialize(Stream& stream, Serializable::Target target);
    u32 SizeOf() const;
    u32 GetClass() const { return m_dispatch; }
    // Gives a record in memory the dispatch of a class, touching none of its
    // data.
    static void SetClass(EntityDescriptionBase* record, Class c) { record->m_dispatch = c; }

protected:
    u32 m_dispatch;

public:
    s32 descriptionType;  // index into the description factory
    s32 type;             // index into the entity factories
};

class Entity2DDescriptionBase : public EntityDescriptionBase {
public:
    enum : u32 { kSize = 20 };
    static const Class kClass = kClass2D;
    Entity2DDescriptionBase(s32 descriptionType, s32 type, Engine2D* engine, u8 value);
    Engine2D* GetEngine() const { return Engine2DHandles::Resolve(engineHandle); }

    u32 engineHandle;
    u8 value;
    u8 pad17[3];  // explicit, so that no derived field moves into the padding
};

class Entity3DDescriptionBase : public EntityDescriptionBase {
public:
    enum : u32 { kSize = 68 };
    static const Class kClass = kClass3D;
    Entity3DDescriptionBase(s32 descriptionType, s32 type, s16 value, const char* name, const Vec3D& vector,
                            const VecU16& rotation);

    s16 value;
    u16 pad14;
    char name[32];
    Vec3D vector;
    VecU16 rotation;
    u16 pad66;  // explicit, so that derived fields start at 68
};

class Entity3DStaticDescriptionBase : public Entity3DDescriptionBase {
public:
    enum : u32 { kSize = 136 };
    static const Class kClass = kClass3DStatic;
    Entity3DStaticDescriptionBase(s32 descriptionType, s32 type, s16 value, const char* name, const Vec3D& vector,
                                  const VecU16& rotation, const char* text1, const char* text2, s16 value1, s16 value2);

    char text1[32];
    char text2[32];
    s16 value1;
    s16 value2;
};

class Entity3DDynamicDescriptionBase : public Entity3DStaticDescriptionBase {
public:
    enum : u32 { kSize = 192 };
    static const Class kClass = kClass3DDynamic;
    // The four s32 go to long176, long180, long160 and long184 in that order.
    Entity3DDynamicDescriptionBase(s32 descriptionType, s32 type, s16 value, const char* name, const Vec3D& vector,
                                   const VecU16& rotation, const char* text1, const char* text2, s16 value1, s16 value2,
                                   const Vec2D& position, s16 short144, s16 short146, s32 long148, u8 byte152,
                                   u8 byte153, s16 short158, const Vec3D& vector164, s32 first, s32 second, s32 third,
                                   s32 fourth, u16 word188, u16 word190);

    Vec2D position;
    s16 short144;
    s16 short146;
    s32 long148;
    u8 byte152;
    u8 byte153;
    u8 pad154;
    u8 byte155;
    u16 pad156;
    s16 short158;
    s32 long160;
    Vec3D vector164;
    s32 long176;
    s32 long180;
    s32 long184;
    u16 word188;
    u16 word190;
};

static_assert(sizeof(EntityDescriptionBase) == EntityDescriptionBase::kSize, "description layout");
static_assert(sizeof(Entity2DDescriptionBase) == Entity2DDescriptionBase::kSize, "2D description layout");
static_assert(sizeof(Entity3DDescriptionBase) == Entity3DDescriptionBase::kSize, "3D description layout");
static_assert(sizeof(Entity3DStaticDescriptionBase) == Entity3DStaticDescriptionBase::kSize,
              "static 3D description layout");
static_assert(sizeof(Entity3DDynamicDescriptionBase) == Entity3DDynamicDescriptionBase::kSize,
              "dynamic 3D description layout");
