#include "render/device/DeviceListener.h"
#include <algorithm>

namespace {

// Never destroyed: the singletons, deleted at process exit after every
// function-local static made in main is gone, still leave the list then.
std::vector<DeviceListener*>& List() {
    static auto* listeners = new std::vector<DeviceListener*>;
    return *listeners;
}

// Over a copy, since a handler may make or destroy listeners; one destroyed
// before its turn is passed over, one made meanwhile waits for the next round.
template <class Handler> void NotifyEach(Handler handler) {
    const std::vector<DeviceListener*> listeners = List();
    for (DeviceListener* listener : listeners) {
        const auto& live = List();
        if (std::find(live.begin(), live.end(), listener) != live.end()) handler(*listener);
    }
}

} // namespace

DeviceListener::DeviceListener() {
    List().push_back(this);
}

DeviceListener::~DeviceListener() {
    auto& list = List();
    if (const auto found = std::find(list.begin(), list.end(), this); found != list.end()) list.erase(found);
}

void DeviceListener::NotifyLost() {
    NotifyEach([](DeviceListener& listener) { listener.OnDeviceLost(); });
}

void DeviceListener::NotifyRestore() {
    NotifyEach([](DeviceListener& listener) { listener.OnDeviceRestore(); });
}

const std::vector<DeviceListener*>& DeviceListener::Listeners() {
    return List();
}
