/*
 * Tests a point against the world x and y extents of a visual's main model, ignoring depth, so
 * overlapping controls can both match.
 */
#include "gui/PointInRect.h"
#include "gui/GUIVisual.h"
#include "render/model/ModelInstance.h"

bool IsPointInRect(const GUIVisual& visual, const Vector2& point) {
    const ModelInstance* model = visual.GetModel();
    if (model == nullptr) return false;
    const Vector3& low = model->bounds.GetWorldMin();
    const Vector3& high = model->bounds.GetWorldMax();
    return low.x < point.x && point.x < high.x && low.y < point.y && point.y < high.y;
}
