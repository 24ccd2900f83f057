/*
 * Walks a cursor through a blob in memory, copying records out or handing back pointers into it.
 * Each advance first passes Need, which stops the game when fewer bytes are left than the step
 * takes, so the cursor never goes past the end. The blob and its name are borrowed and must
 * outlive the stream, and the pointers handed out last only as long as the blob.
 */
#include "Stream.h"

#include <cstring>

#include "EntityDescription.h"
#include "EntityManager.h"
#include "Panic.h"

namespace {
const char kPath[] = "kresh/src/Stream";
}

Stream::Stream(void* blob, u32 size, const char* name)
    : m_cursor(static_cast<u8*>(blob)),
      m_start(static_cast<u8*>(blob)),
      m_end(static_cast<u8*>(blob) + size),
      m_name(name ? name : "<unnamed>") {}

void Stream::Need(u32 size, const char* what) const {
    // Comparing with the bytes left, rather than adding size to the cursor, keeps a huge size from
    // wrapping round.
    const u32 left = u32(m_end - m_cursor);
    if (size > left)
        Panicf("Data \"%s\" is damaged: %s of %u bytes at offset %u runs past its end (%u bytes)", m_name, what, size,
               Offset(), u32(m_end - m_start));
}

void Stream::Serialize(void* object, u32 size, Serializable::Target target) {
    PanicUnless(target != Serializable::TARGET_OUT, kPath, 27, "target != Serializable::TARGET_OUT");
    Need(size, "a record");
    // A record read in place is copied onto itself: memmove, never an
    // overlapping memcpy.
    if (target == Serializable::TARGET_IN && object != m_cursor)
        memmove(object, m_cursor, size);
    m_cursor += size;
}

void Stream::SerializePtr(void** pointer, u32 size, Serializable::Target target) {
    PanicUnless(target != Serializable::TARGET_OUT, kPath, 41, "target != Serializable::TARGET_OUT");
    Need(size, "an array");
    *pointer = m_cursor;
    m_cursor += size;
}

void Stream::SerializeEntityDescription(EntityDescriptionBase** description, Serializable::Target target) {
    // A target below TARGET_IN skips this block, so *description must then already point at a
    // description. Need does not move the cursor here: the description's own Serialize walks over
    // the header too.
    if (target >= Serializable::TARGET_IN) {
        // The record is used in place, so its fields must be aligned where
        // they stand, and its header must be there before it is looked at.
        if (reinterpret_cast<uintptr_t>(m_cursor) % 4 != 0)
            Panicf("Data \"%s\" is damaged: the description at offset %u is not aligned to 4 bytes", m_name, Offset());
        Need(EntityDescriptionBase::kSize, "a description");
        *description = EntityManager::InitializeDescription(reinterpret_cast<EntityDescriptionBase*>(m_cursor));
    }
    (*description)->Serialize(*this, target);
}

void Stream::Skip(u32 size, Serializable::Target) {
    Need(size, "a skip");
    m_cursor += size;
}

bool Stream::Validate(u32 value, Serializable::Target) {
    Need(4, "a check word");
    u32 word;
    memcpy(&word, m_cursor, 4);
    // The word is consumed even when it does not match.
    m_cursor += 4;
    return word == value;
}

bool Stream::Align(u32 alignment, Serializable::Target target) {
    PanicUnless(target != Serializable::TARGET_OUT, kPath, 76, "target != Serializable::TARGET_OUT");
    if (alignment > 1) {
        // At offset 13 with alignment 4 the pad is (4 - 1) % 4 = 3, leading to 16; at 16 the outer
        // remainder turns 4 into 0.
        const u32 pad = (alignment - Offset() % alignment) % alignment;
        Need(pad, "an alignment");
        m_cursor += pad;
    }
    // Padding counts from the blob's start, so a blob that itself starts at an unaligned address
    // can still give false.
    return alignment == 0 || reinterpret_cast<uintptr_t>(m_cursor) % alignment == 0;
}
