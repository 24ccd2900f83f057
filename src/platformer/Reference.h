// A counted handle of one engine resource (a font, an animation) that gives
// its reference back to the resource's cache when it goes: the cache deletes
// the object on its last release. Moves, never copies, so every reference is
// released exactly once.
#pragma once

template <class T>
class Reference {
public:
    Reference() = default;
    // Takes over one reference the cache already counted for the caller.
    explicit Reference(T* object) : m_object(object) {}
    ~Reference() { Release(); }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    Reference(Reference&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    Reference& operator=(Reference&& other) noexcept {
        if (this != &other) {
            Release();
            m_object = other.m_object;
            other.m_object = nullptr;
        }
        return *this;
    }

    void Release() {
        if (m_object)
            m_object->Release();
        m_object = nullptr;
    }
    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};
