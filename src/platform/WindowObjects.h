#pragma once

// What a window, icon or cursor handle points to. Each backend derives its own
// record and is the only one to cast a handle back to it.
namespace platform {

struct WindowObject {
    virtual ~WindowObject() = default;
};

struct IconObject {
    virtual ~IconObject() = default;
};

struct CursorObject {
    virtual ~CursorObject() = default;
};

} // namespace platform
