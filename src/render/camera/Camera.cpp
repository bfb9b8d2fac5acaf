/*
 * Derives the view direction and the frustum from matrices a subclass fills.
 */
#include "render/camera/Camera.h"

Camera::~Camera() = default;

void Camera::Update() {
    m_direction = {m_view.m[8], m_view.m[9], m_view.m[10]};
    m_direction.Normalize();
    m_frustum.FromMatrix(m_projection, m_view);
}
