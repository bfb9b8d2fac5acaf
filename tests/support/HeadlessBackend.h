#pragma once
#include "core/Singletone.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessSound.h"
#include "platform/headless/NullGpuControl.h"

// No singleton left, and the headless backend chosen and as new: its
// windows, input, GPU record and sound all reset.
inline void ResetHeadlessBackend() {
    SingletoneBase::DestroyAll();
    platform::SelectBackend(platform::Backend::Headless);
    platform::headless::Reset();
    platform::headless::ResetInput();
    platform::headless::ResetGpu();
    platform::headless::ResetSound();
}
