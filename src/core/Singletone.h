#pragma once
#include <cassert>

// Every manager is a singleton created on first use. Each enters one global
// list at construction, newest at the front; at process exit the list deletes
// them from the front, so the newest goes first unless a declared dependency
// moved it.

class NoCopy {
protected:
    NoCopy() = default;
    ~NoCopy() = default;

public:
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

class SingletoneBase : public NoCopy {
public:
    SingletoneBase();
    // Does not leave the list: only DestroyAll deletes singletons.
    virtual ~SingletoneBase();

    // Declares that b is deleted before a: b moves to just in front of a.
    // Nothing happens when a equals b or either is not in the list.
    static void AddDependency(SingletoneBase* a, SingletoneBase* b);

    // Deletes every singleton from the front of the list. Runs at process exit;
    // tests call it to start each case without singletons.
    static void DestroyAll();
};

template <class T>
class Singletone : public SingletoneBase {
public:
    // The instance, created on first use.
    static T* Instance() {
        if (s_instance == nullptr) CreateInstance();
        return s_instance;
    }

    static T* CreateInstance() {
        s_instance = new T;
        s_exists   = true;
        return s_instance;
    }

    // Whether the instance exists; code that can run during shut-down asks first.
    [[nodiscard]] static bool Exists() { return s_exists; }

protected:
    Singletone() = default;
    // The pointer is cleared too, so a late Instance() makes a new singleton
    // instead of handing out a deleted one.
    ~Singletone() override {
        // Compared through the upcast: the T part is already destroyed here.
        if (static_cast<Singletone*>(s_instance) == this) {
            s_instance = nullptr;
            s_exists   = false;
        }
    }

private:
    static inline T*   s_instance = nullptr;
    static inline bool s_exists   = false;
};
