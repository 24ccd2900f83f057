// A reader over a data blob used in place: a cursor that walks it, copying
// records out or pointing into it. Every step is checked against the blob's
// end: a step past it stops the game with the fatal error naming the blob.
#pragma once
#include "AmbrelTypes.h"
#include "Serializable.h"

class EntityDescriptionBase;

class Stream {
public:
    // name is the blob's file name for the fatal messages; it is kept, not
    // copied.
    Stream(void* blob, u32 size, const char* name);

    u8* operator&() const { return m_cursor; }
    u8* Cursor() const { return m_cursor; }
    u32 Offset() const { return u32(m_cursor - m_start); }

    // Target TARGET_IN copies size bytes from the cursor into object (which
    // may be those very bytes); any target but TARGET_OUT advances by size.
    void Serialize(void* object, u32 size, Serializable::Target target);
    // Points *pointer at the cursor (the data is used in place) and advances.
    void SerializePtr(void** pointer, u32 size, Serializable::Target target);
    template <class T>
    void SerializePtr(T** pointer, u32 size, Serializable::Target target) {
        void* p = *pointer;
        SerializePtr(&p, size, target);
        *pointer = static_cast<T*>(p);
    }
    // For a reading target, gives the description at the cursor the dispatch
    // of its class in place and points *description at it; then the
    // description walks the stream past itself.
    void SerializeEntityDescription(EntityDescriptionBase** description, Serializable::Target target);

    void Skip(u32 size, Serializable::Target target);
    // Reads a u32 at the cursor, advances by 4 and tells whether it is value.
    bool Validate(u32 value, Serializable::Target target);
    // Advances until the distance from the start is a multiple of alignment;
    // tells whether the cursor's address then is one too.
    bool Align(u32 alignment, Serializable::Target target);

private:
    // Fatal unless size more bytes stand between the cursor and the end.
    void Need(u32 size, const char* what) const;

    u8* m_cursor;
    u8* m_start;
    u8* m_end;
    const char* m_name;
};
