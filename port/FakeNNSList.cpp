// The intrusive doubly linked list.
#include "FakeNNSList.h"

namespace {

// Finds the link by adding the list's byte offset to the object's address, so an object can be on
// several lists at once if it has a separate link for each.
NNSFndLink* LinkOf(const NNSFndList* list, const void* object) {
    return reinterpret_cast<NNSFndLink*>(const_cast<u8*>(static_cast<const u8*>(object)) + list->offset);
}

}  // namespace

// Forgets any objects without touching their links. The offset must be set here before any other
// call, since LinkOf depends on it.
void NNS_FndInitList(NNSFndList* list, u16 linkOffset) {
    list->headObject = nullptr;
    list->tailObject = nullptr;
    list->numObjects = 0;
    list->offset = linkOffset;
}

// The object must not already be on a list through this link, because its old neighbours are not
// updated.
void NNS_FndAppendListObject(NNSFndList* list, void* object) {
    NNSFndLink* link = LinkOf(list, object);
    if (list->headObject == nullptr) {
        link->prevObject = nullptr;
        link->nextObject = nullptr;
        list->headObject = object;
        list->tailObject = object;
    } else {
        link->prevObject = list->tailObject;
        link->nextObject = nullptr;
        // The old tail has to be linked before tailObject moves on, or its address would be lost.
        LinkOf(list, list->tailObject)->nextObject = object;
        list->tailObject = object;
    }
    ++list->numObjects;
}

void NNS_FndPrependListObject(NNSFndList* list, void* object) {
    NNSFndLink* link = LinkOf(list, object);
    if (list->headObject == nullptr) {
        link->prevObject = nullptr;
        link->nextObject = nullptr;
        list->headObject = object;
        list->tailObject = object;
    } else {
        link->prevObject = nullptr;
        link->nextObject = list->headObject;
        LinkOf(list, list->headObject)->prevObject = object;
        list->headObject = object;
    }
    ++list->numObjects;
}

// The null and head cases go to the other two functions, which also update the tail or head and
// the count. Past them the target has a predecessor, so neither end of the list changes. The
// target must be on this list.
void NNS_FndInsertListObject(NNSFndList* list, void* target, void* object) {
    if (target == nullptr) {
        NNS_FndAppendListObject(list, object);
        return;
    }
    if (target == list->headObject) {
        NNS_FndPrependListObject(list, object);
        return;
    }
    NNSFndLink* link = LinkOf(list, object);
    NNSFndLink* targetLink = LinkOf(list, target);
    link->prevObject = targetLink->prevObject;
    link->nextObject = target;
    LinkOf(list, targetLink->prevObject)->nextObject = object;
    targetLink->prevObject = object;
    ++list->numObjects;
}

// A null neighbour marks an end of the list, so that end moves instead of a neighbour's link;
// removing the only object empties both ends. The object must be on this list.
void NNS_FndRemoveListObject(NNSFndList* list, void* object) {
    NNSFndLink* link = LinkOf(list, object);
    if (link->prevObject == nullptr)
        list->headObject = link->nextObject;
    else
        LinkOf(list, link->prevObject)->nextObject = link->nextObject;
    if (link->nextObject == nullptr)
        list->tailObject = link->prevObject;
    else
        LinkOf(list, link->nextObject)->prevObject = link->prevObject;
    // With its links cleared, a removed object leads nowhere: a loop that removes as it goes must
    // fetch the next object first.
    link->prevObject = nullptr;
    link->nextObject = nullptr;
    --list->numObjects;
}

void* NNS_FndGetNextListObject(NNSFndList* list, const void* object) {
    return object == nullptr ? list->headObject : LinkOf(list, object)->nextObject;
}

void* NNS_FndGetPrevListObject(NNSFndList* list, const void* object) {
    return object == nullptr ? list->tailObject : LinkOf(list, object)->prevObject;
}

// Walks from the head, so the cost grows with the index.
void* NNS_FndGetNthListObject(NNSFndList* list, u16 index) {
    void* object = list->headObject;
    for (u16 i = 0; object != nullptr && i < index; ++i)
        object = LinkOf(list, object)->nextObject;
    return object;
}
