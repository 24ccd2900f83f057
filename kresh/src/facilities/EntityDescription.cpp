/*
 * Builds the fixed-size description records and passes them to a stream as raw blocks. Each
 * derived constructor runs its base's first and then overwrites m_dispatch, so the class of the
 * object actually built is what remains. SizeOf looks up the size by that value and Serialize uses
 * it as the block's length. Engine pointers are swapped for handles into one shared table, so the
 * record's layout doesn't depend on the pointer width.
 */
#include "EntityDescription.h"

#include <cstring>

#include "Panic.h"
#include "Stream.h"

namespace {

// Slot i stands behind handle i + 1, which leaves 0 for null; a null entry is a free slot.
Engine2D* s_engines[Engine2DHandles::kMax];

// The name fields are 32 bytes copied as they stand, not necessarily ending
// in a NUL; a shorter text is padded with zeros.
void CopyName(char (&to)[32], const char* from) {
    // A null source leaves the field all zero. strnlen stops at 32, so a 40-character text keeps
    // its first 32 and has no NUL.
    memset(to, 0, sizeof(to));
    if (from)
        memcpy(to, from, strnlen(from, sizeof(to)));
}

}  // namespace

namespace Engine2DHandles {

u32 Register(Engine2D* engine) {
    if (!engine)
        return 0;
    // The whole table is searched for the engine before a free slot is taken; otherwise one engine
    // could end up with two handles. The first slot gives handle 1, the last 16.
    for (u32 i = 0; i < kMax; ++i) {
        if (s_engines[i] == engine)
            return i + 1;
    }
    for (u32 i = 0; i < kMax; ++i) {
        if (!s_engines[i]) {
            s_engines[i] = engine;
            return i + 1;
        }
    }
    Panicf("Too many 2D engines for the descriptions (%u)", u32(kMax));
}

// The range test guards the subtraction: handle 0 would wrap to a huge index, and 17 would reach
// one past the last slot.
Engine2D* Resolve(u32 handle) { return handle >= 1 && handle <= kMax ? s_engines[handle - 1] : nullptr; }

// Handles given out earlier resolve to null from here on, until their slots are filled again,
// possibly by another engine.
void Reset() { memset(s_engines, 0, sizeof(s_engines)); }

}  // namespace Engine2DHandles

EntityDescriptionBase::EntityDescriptionBase(s32 descriptionType_, s32 type_)
    : m_dispatch(kClassBase), descriptionType(descriptionType_), type(type_) {}

u32 EntityDescriptionBase::SizeOf() const {
    // Must keep the order of the Class enum, since m_dispatch is the index: kClass3DStatic is 3
    // and picks 136.
    static const u32 kSizes[kClassCount] = {EntityDescriptionBase::kSize, Entity2DDescriptionBase::kSize,
                                            Entity3DDescriptionBase::kSize, Entity3DStaticDescriptionBase::kSize,
                                            Entity3DDynamicDescriptionBase::kSize};
    // Only the constructors and the description factory set the class.
    PanicUnless(m_dispatch < kClassCount, "kresh/src/EntityDescription", 30, "m_dispatch < kClassCount");
    return kSizes[m_dispatch];
}

// The block starts at the object itself, dispatch bytes included. Its length is taken from
// m_dispatch, not from the static type, so the class must be set beforehand.
void EntityDescriptionBase::Serialize(Stream& stream, Serializable::Target target) {
    stream.Serialize(this, SizeOf(), target);
}

Entity2DDescriptionBase::Entity2DDescriptionBase(s32 descriptionType_, s32 type_, Engine2D* engine, u8 value_)
    : EntityDescriptionBase(descriptionType_, type_), engineHandle(Engine2DHandles::Register(engine)), value(value_) {
    // The base constructor has just stored kClassBase; without this SizeOf would give 12 instead
    // of 20.
    m_dispatch = kClass2D;
}

Entity3DDescriptionBase::Entity3DDescriptionBase(s32 descriptionType_, s32 type_, s16 value_, const char* name_,
                                                 const Vec3D& vector_, const VecU16& rotation_)
    : EntityDescriptionBase(descriptionType_, type_), value(value_), vector(vector_), rotation(rotation_) {
    m_dispatch = kClass3D;
    CopyName(name, name_);
}

Entity3DStaticDescriptionBase::Entity3DStaticDescriptionBase(s32 descriptionType_, s32 type_, s16 value_,
                                                             const char* name_, const Vec3D& vector_,
                                                             const VecU16& rotation_, const char* text1_,
                                                             const char* text2_, s16 value1_, s16 value2_)
    : Entity3DDescriptionBase(descriptionType_, type_, value_, name_, vector_, rotation_),
      value1(value1_),
      value2(value2_) {
    m_dispatch = kClass3DStatic;
    CopyName(text1, text1_);
    CopyName(text2, text2_);
}

Entity3DDynamicDescriptionBase::Entity3DDynamicDescriptionBase(
    s32 descriptionType_, s32 type_, s16 value_, const char* name_, const Vec3D& vector_, const VecU16& rotation_,
    const char* text1_, const char* text2_, s16 value1_, s16 value2_, const Vec2D& position_, s16 short144_,
    s16 short146_, s32 long148_, u8 byte152_, u8 byte153_, s16 short158_, const Vec3D& vector164_, s32 first,
    s32 second, s32 third, s32 fourth, u16 word188_, u16 word190_)
    : Entity3DStaticDescriptionBase(descriptionType_, type_, value_, name_, vector_, rotation_, text1_, text2_, value1_,
                                    value2_),
      position(position_),
      short144(short144_),
      short146(short146_),
      long148(long148_),
      byte152(byte152_),
      byte153(byte153_),
      byte155(0),
      short158(short158_),
      long160(third),
      vector164(vector164_),
      long176(first),
      long180(second),
      long184(fourth),
      word188(word188_),
      word190(word190_) {
    // Replaces the kClass3DStatic left by the base constructor, which takes SizeOf from 136 to
    // 192.
    m_dispatch = kClass3DDynamic;
}
