/*
 * Ties an object's lifetime to the render manager's list: construction, copying included, adds its
 * address, and destruction removes it.
 */
#include "render/DeviceObject.h"
#include "render/RenderManager.h"

DeviceObject::DeviceObject() {
    RenderManager::Instance()->AddDeviceObject(this);
}

DeviceObject::DeviceObject(const DeviceObject&) : DeviceObject() {}

DeviceObject::~DeviceObject() {
    if (RenderManager::Exists()) RenderManager::Instance()->RemoveDeviceObject(this);
}
