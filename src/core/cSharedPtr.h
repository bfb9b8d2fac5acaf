#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// A counted pointer whose count lives in its own allocation. The count is a
// plain integer: copies that share one must stay on one thread.
template <class T>
class cSharedPtr {
public:
    cSharedPtr() = default;
    explicit cSharedPtr(T* object) { Hold(object); }
    cSharedPtr(const cSharedPtr& other) { Share(other.m_object, other.m_count); }
    template <class U>
    cSharedPtr(const cSharedPtr<U>& other) { // NOLINT: converts like a raw pointer
        Share(other.m_object, other.m_count);
    }
    cSharedPtr& operator=(const cSharedPtr& other) {
        if (other.m_count != m_count || other.m_object != m_object) {
            T*       object = other.m_object;
            int32_t* count  = other.m_count;
            Release();
            Share(object, count);
        }
        return *this;
    }
    ~cSharedPtr() { Release(); }

    void Reset(T* object = nullptr) {
        Release();
        Hold(object);
    }

    // Drops this reference; the last one deletes the object and the count.
    void Release() {
        if (m_count != nullptr && --*m_count < 1) {
            delete m_object;
            delete m_count;
        }
        m_object = nullptr;
        m_count  = nullptr;
    }

    [[nodiscard]] T* Get() const { return m_object; }
    [[nodiscard]] T* operator->() const { return m_object; }
    [[nodiscard]] T& operator*() const { return *m_object; }
    [[nodiscard]] explicit operator bool() const { return m_object != nullptr; }
    [[nodiscard]] int32_t UseCount() const { return m_count != nullptr ? *m_count : 0; }

private:
    template <class U>
    friend class cSharedPtr;

    void Hold(T* object) {
        if (object == nullptr) return;
        m_object = object;
        m_count  = new int32_t(1);
    }
    void Share(T* object, int32_t* count) {
        m_object = object;
        m_count  = count;
        if (m_count != nullptr) ++*m_count;
    }

    T*       m_object = nullptr;
    int32_t* m_count  = nullptr;
};

// A counted holder used through a base pointer of its own.
template <class T>
class cSharedHolder : public cSharedPtr<T> {
public:
    using cSharedPtr<T>::cSharedPtr;
    cSharedHolder() = default;
    cSharedHolder(const cSharedHolder&) = default;
    cSharedHolder& operator=(const cSharedHolder&) = default;
    virtual ~cSharedHolder() = default;
};

// Deletes every element through its virtual destructor, in order, and empties
// the vector; its storage is kept.
template <class T>
void DeleteAll(std::vector<T*>& objects) {
    for (T* object : objects) delete object;
    objects.clear();
}

// The same for a vector that owns its elements.
template <class T>
void DeleteAllOwned(std::vector<std::unique_ptr<T>>& objects) {
    for (std::unique_ptr<T>& object : objects) object.reset();
    objects.clear();
}
