#pragma once
#include <cassert>
#include <cstdint>

namespace platform::gpu {

// The reference count of an interface implementation: one reference at
// construction, deleted by the Release that takes the count to 0.
template <class Interface> class RefCounted : public Interface {
public:
    uint32_t AddRef() override { return ++m_references; }
    uint32_t Release() override {
        assert(m_references > 0); // a Release without its reference is the caller's bug
        const uint32_t left = --m_references;
        if (left == 0) delete this;
        return left;
    }

protected:
    RefCounted() = default;
    ~RefCounted() override = default;

private:
    uint32_t m_references = 1;
};

} // namespace platform::gpu
