#include "render/camera/Camera_D3D7.h"
#include "app/cApplication.h"
#include "platform/GpuStates.h"
#include "render/device/CheckResult.h"
#include "render/device/DeviceValues.h"
#include <algorithm>
#include <cmath>
#include <limits>

using namespace platform::gpu;

namespace {

// The constants as the camera has always used them: the float values of 4/3
// and pi, taken as doubles.
constexpr double kAspect = 1.3333333730697632;
constexpr double kPi = 3.1415927410125732;

// Element (row, column) of a row-major matrix.
float& At(Matrix4& matrix, int row, int column) {
    return matrix.m[4 * row + column];
}

Matrix ToDevice(const Matrix4& matrix) {
    Matrix out;
    std::copy(std::begin(matrix.m), std::end(matrix.m), out.m.begin());
    return out;
}

// Truncated toward zero; what cannot be a pixel count (below zero, not a
// number, beyond the range) is held to the nearest one that can.
uint32_t ToPixels(double value) {
    if (!(value > 0.0)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(value);
}

// The projection of an orthographic picture w across and h up, depth
// n / (n - f) at view z 0 growing by 1 / (n - f) per unit.
Matrix4 OrthographicDevice(float w, float h, float n, float f) {
    Matrix4 projection;
    At(projection, 0, 0) = 2.0f / w;
    At(projection, 1, 1) = 2.0f / h;
    At(projection, 2, 2) = 1.0f / (n - f);
    At(projection, 3, 0) = -1.0f;
    At(projection, 3, 1) = -1.0f;
    At(projection, 3, 2) = n / (n - f);
    At(projection, 3, 3) = 1.0f;
    return projection;
}

Matrix4 PerspectiveDevice(float n, float f, float h) {
    Matrix4 projection;
    At(projection, 0, 0) =
        static_cast<float>(static_cast<double>(2.0f * n) / (2.0 * kAspect * static_cast<double>(h)));
    At(projection, 1, 1) = 2.0f * n / (2.0f * h);
    At(projection, 2, 0) = 0.0f;
    At(projection, 2, 1) = 0.0f;
    At(projection, 2, 2) = f / (f - n);
    At(projection, 2, 3) = 1.0f;
    At(projection, 3, 2) = f * n / (n - f);
    At(projection, 3, 3) = 0.0f;
    return projection;
}

} // namespace

void Camera_D3D7::Update() {
    if (IsPerspective())
        UpdatePerspective();
    else
        UpdateOrthographic();
    UpdateView();
    Camera::Update();
}

void Camera_D3D7::UpdatePerspective() {
    const float t =
        static_cast<float>(std::tan(static_cast<double>(m_fieldOfView) * kAspect * kPi * 0.5 / 360.0));
    const float h = t * m_near;
    m_projection = PerspectiveDevice(m_near, m_far, h);
    m_proj = m_projection;
    m_zBiasProjection = PerspectiveDevice(m_near, m_far + 1.0f, h);
    m_proj_z_biased = m_zBiasProjection;
}

void Camera_D3D7::UpdateOrthographic() {
    const float w = m_width, h = m_height, n = m_near, f = m_far;
    m_proj = OrthographicDevice(w, h, n, f);
    m_zBiasProjection = OrthographicDevice(w, h, n, f + 1.0f);
    m_proj_z_biased = m_zBiasProjection;

    // Depth in -1..1, for the frustum only.
    m_projection = Matrix4::Identity;
    At(m_projection, 0, 0) = 2.0f / w;
    At(m_projection, 1, 1) = 2.0f / h;
    At(m_projection, 2, 2) = -2.0f / (f - n);
    At(m_projection, 3, 0) = -1.0f;
    At(m_projection, 3, 1) = -1.0f;
    At(m_projection, 3, 2) = -(f + n) / (f - n);
    At(m_projection, 3, 3) = 1.0f;
}

void Camera_D3D7::UpdateView() {
    Matrix4 view;
    view.RotateX(m_angles[0]);
    view.RotateAxis({0.0f, 1.0f, 0.0f}, -m_angles[1]);
    Matrix4 translation = Matrix4::Translation(m_position.x, m_position.y, m_position.z);
    translation.Transpose();
    view.MultiplyBy(translation);
    view.Transpose();
    m_view = view;
}

void Camera_D3D7::Apply(bool zBiased) {
    Matrix4 view = m_view;
    At(view, 0, 2) = -At(view, 0, 2);
    At(view, 1, 2) = -At(view, 1, 2);
    At(view, 2, 2) = -At(view, 2, 2);

    const bool application = cApplication::Exists();
    const auto clientWidth = static_cast<float>(application ? cApplication::Instance()->GetClientWidth() : 0);
    const auto clientHeight =
        static_cast<float>(application ? cApplication::Instance()->GetClientHeight() : 0);
    const float sx = clientWidth / m_width;
    const float sy = clientHeight / m_height;

    if (!m_fixedRect) m_rect = {0.0f, 0.0f, m_width, m_height};
    const CameraRect& r = m_rect;

    // The client area's arithmetic as the camera has always done it: the
    // scales in float, the pillar-box offset and the places in double.
    const auto D = [](float value) { return static_cast<double>(value); };
    Viewport viewport;
    if (clientWidth / clientHeight > 1.5f) {
        // A centred 4:3 picture; the rectangle is a part of that picture, so
        // its place and width scale with the picture's width, not the
        // client area's (for the whole rectangle both come to the same).
        const double offset = (D(clientWidth) - D(clientHeight) * 4.0 / 3.0) * 0.5;
        const double boxedScale = D(sx) - 2.0 * offset / D(m_width);
        viewport.x = ToPixels(D(r.x0) * boxedScale + offset);
        viewport.y = ToPixels(D((m_height - r.y1) * sy));
        viewport.width = ToPixels(D((r.x1 - r.x0) * sx) - 2.0 * offset * D((r.x1 - r.x0) / m_width));
        viewport.height = ToPixels(D((r.y1 - r.y0) * sy));
    } else {
        viewport.x = ToPixels(D(r.x0 * sx));
        viewport.y = ToPixels(D((m_height - r.y1) * sy));
        viewport.width = ToPixels(D((r.x1 - r.x0) * sx));
        viewport.height = ToPixels(D((r.y1 - r.y0) * sy));
    }
    viewport.minZ = 0.0f;
    viewport.maxZ = 1.0f;

    const float kx = m_width / (r.x1 - r.x0);
    const float ky = m_height / (r.y1 - r.y0);
    for (int column = 0; column < 3; ++column) {
        At(view, 0, column) *= kx;
        At(view, 1, column) *= ky;
    }
    At(view, 3, 0) = -r.x0 * kx;
    At(view, 3, 1) = -r.y0 * ky;

    IDevice* device = GetDeviceValues().device;
    if (device == nullptr) return;
    device->SetViewport(viewport);
    device->SetTransform(ts::View, ToDevice(view));
    if (zBiased)
        CheckResult(device->SetTransform(ts::Projection, ToDevice(m_proj_z_biased)),
                    "m_device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, m_proj_z_biased)", kSourceFile,
                    __LINE__);
    else
        CheckResult(device->SetTransform(ts::Projection, ToDevice(m_proj)),
                    "m_device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, m_proj)", kSourceFile, __LINE__);
}
