#pragma once
#include "core/Matrix4.h"
#include "core/Plane.h"
#include "core/Vector3.h"
#include <cstdint>

// The part of a camera's picture that is shown, in camera units: x0 left, x1
// right, y0 lower and y1 upper edge (camera y grows upwards).
struct CameraRect {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

    friend bool operator==(const CameraRect&, const CameraRect&) = default;
};

// A projection and a view built from the camera's planes, picture size,
// angles and position. The picture is laid out for 4:3.
class Camera {
public:
    static constexpr uint32_t kPerspective = 0; // every other kind is orthographic
    static constexpr uint32_t kOrthographic = 1;

    explicit Camera(uint32_t kind) : m_kind(kind) {}
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;
    virtual ~Camera();

    // The direction (the view's third row, normalised) and the frustum, from
    // the projection and the view held.
    virtual void Update();
    // Sets the device's viewport, view and projection; z-biased pushes the
    // far plane out by one unit.
    virtual void Apply(bool zBiased) = 0;

    [[nodiscard]] uint32_t GetKind() const { return m_kind; }
    [[nodiscard]] bool IsPerspective() const { return m_kind == kPerspective; }
    [[nodiscard]] float GetNear() const { return m_near; }
    void SetNear(float nearPlane) { m_near = nearPlane; }
    [[nodiscard]] float GetFar() const { return m_far; }
    void SetFar(float farPlane) { m_far = farPlane; }
    // Degrees; perspective only.
    [[nodiscard]] float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    // The picture's size in camera units.
    [[nodiscard]] float GetWidth() const { return m_width; }
    [[nodiscard]] float GetHeight() const { return m_height; }
    void SetSize(float width, float height) {
        m_width = width;
        m_height = height;
    }
    // Apply resets the rectangle to the whole picture unless it is fixed.
    [[nodiscard]] const CameraRect& GetRectangle() const { return m_rect; }
    void SetRectangle(const CameraRect& rect) { m_rect = rect; }
    [[nodiscard]] bool IsRectangleFixed() const { return m_fixedRect; }
    void SetRectangleFixed(bool fixed) { m_fixedRect = fixed; }
    // Radians: about the first axis, then about the second.
    void SetAngles(float first, float second) {
        m_angles[0] = first;
        m_angles[1] = second;
    }
    [[nodiscard]] float GetAngle(int axis) const { return m_angles[axis]; }
    [[nodiscard]] const Vector3& GetPosition() const { return m_position; }
    void SetPosition(const Vector3& position) { m_position = position; }

    // For an orthographic camera the form with depth in -1..1, which feeds
    // the frustum; the device gets the implementation's own projections.
    [[nodiscard]] const Matrix4& GetProjection() const { return m_projection; }
    [[nodiscard]] const Matrix4& GetView() const { return m_view; }
    [[nodiscard]] const Vector3& GetDirection() const { return m_direction; }
    [[nodiscard]] const Frustum& GetFrustum() const { return m_frustum; }

protected:
    uint32_t m_kind;
    float m_near = 1.0f;
    float m_far = 1000.0f;
    float m_fieldOfView = 90.0f;
    float m_width = 1.0f;
    float m_height = 1.0f;
    CameraRect m_rect;
    bool m_fixedRect = false;
    float m_angles[2] = {0.0f, 0.0f};
    Vector3 m_position;
    Matrix4 m_projection;
    Matrix4 m_zBiasProjection; // the projection with the far plane one unit further
    Matrix4 m_view;
    Vector3 m_direction;
    Frustum m_frustum;
};
