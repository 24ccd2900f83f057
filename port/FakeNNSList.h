// The intrusive doubly linked list of the handheld's foundation library
// (NNS_Fnd...). Every object on a list carries an NNSFndLink at the offset the
// list was set up with; the list owns nothing.
#pragma once
#include "AmbrelTypes.h"

struct NNSFndLink {
    void* prevObject;
    void* nextObject;
};

struct NNSFndList {
    void* headObject;
    void* tailObject;
    u16 numObjects;
    u16 offset;  // of the NNSFndLink inside each object
};

void NNS_FndInitList(NNSFndList* list, u16 linkOffset);
void NNS_FndAppendListObject(NNSFndList* list, void* object);
void NNS_FndPrependListObject(NNSFndList* list, void* object);
// Puts object before target; a null target appends.
void NNS_FndInsertListObject(NNSFndList* list, void* target, void* object);
void NNS_FndRemoveListObject(NNSFndList* list, void* object);
// The object after (before) object, or the head (tail) when object is null.
void* NNS_FndGetNextListObject(NNSFndList* list, const void* object);
void* NNS_FndGetPrevListObject(NNSFndList* list, const void* object);
// The n-th object from the head (0 is the head), or null past the end.
void* NNS_FndGetNthListObject(NNSFndList* list, u16 index);
