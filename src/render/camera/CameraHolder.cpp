/*
 * Forwards to the held camera and records the holder in one function-local pointer, set before the
 * camera applies and cleared by that holder's destructor.
 */
#include "render/camera/CameraHolder.h"

namespace {

CameraHolder*& CurrentCamera() {
    static CameraHolder* current = nullptr;
    return current;
}

} // namespace

CameraHolder::~CameraHolder() {
    if (CurrentCamera() == this) CurrentCamera() = nullptr;
}

void CameraHolder::Update() {
    m_camera->Update();
}

void CameraHolder::Apply(bool zBiased) {
    CurrentCamera() = this;
    m_camera->Apply(zBiased);
}

CameraHolder* CameraHolder::Current() {
    return CurrentCamera();
}
