#pragma once
#include "resources/cResourceManager.h"
#include <string>
#include <string_view>
#include <utility>

// A counted reference to a named resource of type T; empty when null.
// Copying adds a reference, destruction releases one.
template <class T> class ResourceHandle {
public:
    ResourceHandle() = default;
    explicit ResourceHandle(const char* name) { SetByName(name); }
    explicit ResourceHandle(const std::string& name) { SetByName(name); }
    ResourceHandle(const ResourceHandle& other) : m_resource(other.m_resource) {
        if (m_resource != nullptr) m_resource->AddRef();
    }
    ResourceHandle(ResourceHandle&& other) noexcept : m_resource(std::exchange(other.m_resource, nullptr)) {}
    ResourceHandle& operator=(const ResourceHandle& other) {
        // Referenced before the old one is released, so self-assignment keeps it loaded.
        if (other.m_resource != nullptr) other.m_resource->AddRef();
        Hold(other.m_resource);
        return *this;
    }
    ResourceHandle& operator=(ResourceHandle&& other) noexcept {
        if (this != &other) Hold(std::exchange(other.m_resource, nullptr));
        return *this;
    }
    ~ResourceHandle() { Release(); }

    // Finds the name (a reference added, so loaded), then releases what was
    // held: setting the name already held never unloads it. An unknown name
    // leaves the handle empty.
    void SetByName(const char* name) { SetByName(std::string_view(name != nullptr ? name : "")); }
    void SetByName(const std::string& name) { SetByName(std::string_view(name)); }
    void SetByName(std::string_view name) { Hold(cResourceManager::Instance()->template Find<T>(name)); }
    // Drops the reference; the handle becomes empty.
    void Release() { Hold(nullptr); }

    [[nodiscard]] T* Get() const { return m_resource; }
    [[nodiscard]] T* operator->() const { return m_resource; }
    [[nodiscard]] T& operator*() const { return *m_resource; }
    [[nodiscard]] explicit operator bool() const { return m_resource != nullptr; }

private:
    // Takes over one reference to resource and releases the old one.
    void Hold(T* resource) {
        T* old = m_resource;
        m_resource = resource;
        if (old != nullptr) cResource::ReleaseViaManager(old);
    }

    T* m_resource = nullptr;
};
