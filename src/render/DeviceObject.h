#pragma once

// An object that the render manager keeps a list of. Nothing walks the list:
// owners call Update themselves.
class DeviceObject {
public:
    // Enters the render manager's list (making the render manager if there is none).
    DeviceObject();
    // A copy is an object of its own, listed as such.
    DeviceObject(const DeviceObject&);
    DeviceObject& operator=(const DeviceObject&) { return *this; }
    // Leaves the list, unless the render manager is already gone.
    virtual ~DeviceObject();

    virtual void Update() = 0;
};
