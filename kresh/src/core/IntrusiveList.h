// A doubly linked list threaded through its objects' own link members, new
// entries kept at the tail. Next and Prev name those members; an object can
// sit in several lists at once through different pairs. The list owns nothing.
// A zero-initialised list is empty, so lists can be plain globals.
#pragma once

template <class T, T* T::*Next, T* T::*Prev>
struct IntrusiveList {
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

    // Whether item is linked into this list (it is in at most one list
    // through these members).
    bool Contains(const T* item) const { return item->*Prev || head == item; }
};
