/*
 * Defines the signed 32-bit result that the GPU interface methods return and the two tests for
 * reading it. Success or failure rests on the sign alone, so an error code must have its top bit
 * set; Make sees to that for the DirectDraw codes, while the COM ones are spelled out whole.
 * HResult is a plain int32_t, so the type itself does not make the compiler warn about a result
 * that a caller drops.
 */
#pragma once
#include <cstdint>

// Result codes of the GPU interface, with the numbers DirectDraw 7 and
// Direct3D 7 give them: negative is a failure, 0 and above success.
namespace platform::gpu {

using HResult = int32_t;

// GpuSurface tests the backend's answer with this and returns the same code to its caller, so the
// first cause is kept.
[[nodiscard]] constexpr bool Failed(HResult result) {
    return result < 0;
}
// A positive result also counts as success, so comparing with Ok is a narrower test than this one.
[[nodiscard]] constexpr bool Succeeded(HResult result) {
    return result >= 0;
}

constexpr HResult Ok = 0;

namespace dderr {

// Facility 0x876, the DirectDraw facility.
[[nodiscard]] constexpr HResult Make(uint32_t code) {
    // The code fills the low 16 bits and must stay below 0x10000 to leave the facility intact.
    // Make(450) gives 0x887601C2, which is negative as an int32_t because bit 31 is set.
    return static_cast<HResult>(0x88760000u | code);
}

// The general codes DirectDraw shares with COM.
constexpr HResult Generic = static_cast<HResult>(0x80004005u);        // E_FAIL
// These carry prefixes of their own and so cannot come from Make, which would put 0x8876 in the
// upper half.
constexpr HResult InvalidParams = static_cast<HResult>(0x80070057u);  // E_INVALIDARG
constexpr HResult OutOfMemory = static_cast<HResult>(0x8007000Eu);    // E_OUTOFMEMORY
constexpr HResult Unsupported = static_cast<HResult>(0x80004001u);    // E_NOTIMPL
constexpr HResult NotInitialized = static_cast<HResult>(0x800401F0u); // CO_E_NOTINITIALIZED

// From here on the codes climb by number, which makes it easy to see whether a number is taken;
// gaps between them are normal.
constexpr HResult AlreadyInitialized = Make(5);
constexpr HResult CannotAttachSurface = Make(10);
constexpr HResult CannotDetachSurface = Make(20);
constexpr HResult CurrentlyNotAvail = Make(40);
constexpr HResult Exception = Make(55);
constexpr HResult HeightAlign = Make(90);
constexpr HResult IncompatiblePrimary = Make(95);
constexpr HResult InvalidCaps = Make(100);
constexpr HResult InvalidClipList = Make(110);
constexpr HResult InvalidMode = Make(120);
constexpr HResult InvalidObject = Make(130);
constexpr HResult InvalidPixelFormat = Make(145);
// GpuSurface returns this for a rectangle that is empty, inverted or reaches outside the surface:
// such rectangles are refused, not clipped.
constexpr HResult InvalidRect = Make(150);
constexpr HResult LockedSurfaces = Make(160);
constexpr HResult No3D = Make(170);
constexpr HResult NoAlphaHw = Make(180);
constexpr HResult NoStereoHardware = Make(181);
constexpr HResult NoSurfaceLeft = Make(182);
constexpr HResult NoClipList = Make(205);
constexpr HResult NoColorConvHw = Make(210);
constexpr HResult NoCooperativeLevelSet = Make(212);
constexpr HResult NoColorKey = Make(215);
constexpr HResult NoColorKeyHw = Make(220);
constexpr HResult NoDirectDrawSupport = Make(222);
constexpr HResult NoExclusiveMode = Make(225);
constexpr HResult NoFlipHw = Make(230);
constexpr HResult NoGdi = Make(240);
constexpr HResult NoMirrorHw = Make(250);
// GetAttachedSurface returns this when no attached surface has all the requested caps.
constexpr HResult NotFound = Make(255);
constexpr HResult NoOverlayHw = Make(260);
constexpr HResult OverlappingRects = Make(270);
constexpr HResult NoRasterOpHw = Make(280);
constexpr HResult NoRotationHw = Make(290);
constexpr HResult NoStretchHw = Make(310);
constexpr HResult Not4BitColor = Make(316);
constexpr HResult Not4BitColorIndex = Make(317);
constexpr HResult Not8BitColor = Make(320);
constexpr HResult NoTextureHw = Make(330);
constexpr HResult NoVsyncHw = Make(335);
constexpr HResult NoZBufferHw = Make(340);
constexpr HResult NoZOverlayHw = Make(350);
constexpr HResult OutOfCaps = Make(360);
constexpr HResult OutOfVideoMemory = Make(380);
constexpr HResult OverlayCantClip = Make(382);
constexpr HResult OverlayColorKeyOnlyOneActive = Make(384);
constexpr HResult PaletteBusy = Make(387);
constexpr HResult ColorKeyNotSet = Make(400);
constexpr HResult SurfaceAlreadyAttached = Make(410);
constexpr HResult SurfaceAlreadyDependent = Make(420);
// Lock returns this while an earlier Lock is still open. CantLockSurface, in contrast, is its
// answer for a primary surface or a depth buffer, where waiting does not help.
constexpr HResult SurfaceBusy = Make(430);
constexpr HResult CantLockSurface = Make(435);
constexpr HResult SurfaceIsObscured = Make(440);
// Lock, Blt and Flip keep returning this until Restore succeeds, so repeating the call alone does
// not help.
constexpr HResult SurfaceLost = Make(450);
constexpr HResult SurfaceNotAttached = Make(460);
constexpr HResult TooBigHeight = Make(470);
constexpr HResult TooBigSize = Make(480);
constexpr HResult TooBigWidth = Make(490);
// Blt returns this when the two pixel formats differ, since it copies bytes without converting
// them.
constexpr HResult UnsupportedFormat = Make(510);
constexpr HResult UnsupportedMask = Make(520);
constexpr HResult InvalidStream = Make(521);
constexpr HResult VerticalBlankInProgress = Make(537);
constexpr HResult WasStillDrawing = Make(540);
constexpr HResult DdsCapsComplexRequired = Make(542);
constexpr HResult XAlign = Make(560);
constexpr HResult InvalidDirectDrawGuid = Make(561);
constexpr HResult DirectDrawAlreadyCreated = Make(562);
constexpr HResult NoDirectDrawHw = Make(563);
constexpr HResult PrimarySurfaceAlreadyExists = Make(564);
constexpr HResult NoEmulation = Make(565);
constexpr HResult RegionTooSmall = Make(566);
constexpr HResult ClipperIsUsingHwnd = Make(567);
constexpr HResult NoClipperAttached = Make(568);
constexpr HResult NoHwnd = Make(569);
constexpr HResult HwndSubclassed = Make(570);
constexpr HResult HwndAlreadySet = Make(571);
constexpr HResult NoPaletteAttached = Make(572);
constexpr HResult NoPaletteHw = Make(573);
constexpr HResult BltFastCantClip = Make(574);
constexpr HResult NoBltHw = Make(575);
constexpr HResult NoDdRopsHw = Make(576);
constexpr HResult OverlayNotVisible = Make(577);
constexpr HResult NoOverlayDest = Make(578);
constexpr HResult InvalidPosition = Make(579);
constexpr HResult NotAOverlaySurface = Make(580);
constexpr HResult ExclusiveModeAlreadySet = Make(581);
constexpr HResult NotFlippable = Make(582);
constexpr HResult CantDuplicate = Make(583);
constexpr HResult NotLocked = Make(584);
constexpr HResult CantCreateDc = Make(585);
constexpr HResult NoDc = Make(586);
constexpr HResult WrongMode = Make(587);
constexpr HResult ImplicitlyCreated = Make(588);
constexpr HResult NotPalettized = Make(589);
constexpr HResult UnsupportedMode = Make(590);
constexpr HResult NoMipmapHw = Make(591);
constexpr HResult InvalidSurfaceType = Make(592);
constexpr HResult NoOptimizeHw = Make(600);
constexpr HResult NotLoaded = Make(601);
constexpr HResult NoFocusWindow = Make(602);
constexpr HResult DcAlreadyCreated = Make(620);
constexpr HResult NoNonLocalVidMem = Make(630);
constexpr HResult CantPageLock = Make(640);
constexpr HResult CantPageUnlock = Make(660);
constexpr HResult NotPageLocked = Make(680);
// Codes that read like a status, such as this one or TestFinished, are negative too, so Failed is
// true for them.
constexpr HResult MoreData = Make(690);
constexpr HResult Expired = Make(691);
constexpr HResult TestFinished = Make(692);
constexpr HResult NewMode = Make(693);
constexpr HResult VideoNotActive = Make(695);
constexpr HResult NoMonitorInformation = Make(696);
constexpr HResult NoDriverSupport = Make(697);
constexpr HResult DeviceDoesntOwnSurface = Make(699);

} // namespace dderr
} // namespace platform::gpu
