#pragma once
#include "render/camera/Camera.h"
#include "render/device/DeviceListener.h"

// The camera on the Direct3D 7 device. It keeps no device objects, so a
// device reset leaves it as it is.
class Camera_D3D7 final : public Camera, public DeviceListener {
public:
    explicit Camera_D3D7(uint32_t kind) : Camera(kind) {}

    // The projections, the view, then the direction and the frustum.
    // Perspective: the field of view scaled by 4/3 and halved twice (90
    // degrees gives tan 30 degrees), a 4:3 picture at the near plane, depth
    // 0 at near and 1 at far. Orthographic: 0..width across, 0..height up,
    // depth 0 at z = near and 1 at z = far. The view is the translation by
    // the position followed by the inverse of the rotation.
    void Update() override;
    // The viewport of the rectangle in the client area, pillar-boxed to a
    // centred 4:3 when the client area is wider than 3:2; the view scaled to
    // the rectangle, with z negated; the projection, z-biased or not.
    void Apply(bool zBiased) override;

    // What Apply gives the device.
    [[nodiscard]] const Matrix4& GetDeviceProjection() const { return m_proj; }
    [[nodiscard]] const Matrix4& GetDeviceProjectionZBiased() const { return m_proj_z_biased; }

    // The source file that the log entries of the camera name.
    static constexpr const char* kSourceFile = ".\\source\\camera\\Camera_D3D7";

private:
    void UpdatePerspective();
    void UpdateOrthographic();
    void UpdateView();

    Matrix4 m_proj;
    Matrix4 m_proj_z_biased;
};
