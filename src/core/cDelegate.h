#pragma once
#include "core/cSharedPtr.h"
#include <array>
#include <cstddef>
#include <cstring>

// The identity of a bound function, for delegate equality. A member-function
// pointer is wider than a data pointer on this ABI, so it is kept whole.
using DelegateMethod = std::array<std::byte, 2 * sizeof(void*)>;

// A one-argument callback. Always held through a cSharedPtr.
template <class T>
class cDelegate {
public:
    [[nodiscard]] virtual const void* GetTarget() const = 0;
    [[nodiscard]] virtual DelegateMethod GetMethod() const = 0;
    virtual ~cDelegate() = default;
    virtual void Invoke(T argument) = 0;
};

template <class C, class T>
class cMemberDelegate final : public cDelegate<T> {
public:
    using Method = void (C::*)(T);
    cMemberDelegate(C* object, Method method) : m_method(method), m_object(object) {}

    [[nodiscard]] const void* GetTarget() const override { return m_object; }
    [[nodiscard]] DelegateMethod GetMethod() const override {
        static_assert(sizeof(Method) <= sizeof(DelegateMethod));
        DelegateMethod key{};
        std::memcpy(key.data(), &m_method, sizeof(Method));
        return key;
    }
    void Invoke(T argument) override { (m_object->*m_method)(argument); }

private:
    Method m_method;
    C*     m_object; // borrowed: must outlive every holder of the delegate
};

template <class T>
class cStaticDelegate final : public cDelegate<T> {
public:
    using Function = void (*)(T);
    explicit cStaticDelegate(Function function) : m_function(function) {}

    [[nodiscard]] const void* GetTarget() const override {
        return reinterpret_cast<const void*>(m_function);
    }
    [[nodiscard]] DelegateMethod GetMethod() const override { return {}; }
    void Invoke(T argument) override { m_function(argument); }

private:
    Function m_function;
};

template <class T>
using DelegatePtr = cSharedPtr<cDelegate<T>>;

template <class C, class T>
[[nodiscard]] DelegatePtr<T> MakeDelegate(C* object, void (C::*method)(T)) {
    return DelegatePtr<T>(new cMemberDelegate<C, T>(object, method));
}

template <class T>
[[nodiscard]] DelegatePtr<T> MakeDelegate(void (*function)(T)) {
    return DelegatePtr<T>(new cStaticDelegate<T>(function));
}

// Equal when both are empty, or both bind the same target and method.
template <class T>
[[nodiscard]] bool operator==(const DelegatePtr<T>& a, const DelegatePtr<T>& b) {
    if (a.Get() == nullptr || b.Get() == nullptr) return a.Get() == b.Get();
    return a->GetTarget() == b->GetTarget() && a->GetMethod() == b->GetMethod();
}
