// One bucket of the engine's resource caches: a doubly linked list of the
// cached objects, new entries kept at the tail. Next and Prev name the
// object's own link members.
#pragma once

template <class T, T* T::*Next, T* T::*Prev>
struct CacheBucket {
    T* head;
    T* tail;

    void Append(T* item) {
        item->*Next = nullptr;
        item->*Prev = tail;
        if (tail)
            tail->*Next = item;
        else
            head = item;
        tail = item;
    }

    void Remove(T* item) {
        if (item->*Prev)
            (item->*Prev)->*Next = item->*Next;
        else
            head = item->*Next;
        if (item->*Next)
            (item->*Next)->*Prev = item->*Prev;
        else
            tail = item->*Prev;
        item->*Next = item->*Prev = nullptr;
    }
};
