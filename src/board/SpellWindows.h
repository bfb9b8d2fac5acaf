#pragma once
#include "core/Vector3.h"
#include <string>
#include <vector>

class BoardForm;
class GUIWindow;

// The children of a spell's form that share one "object", with the world
// positions their models had when the spell was built, so that they can be
// moved as a group: placed at a point, or flown from those places to a
// point as the first one's animation plays.
class SpellWindows {
public:
    SpellWindows() = default;
    SpellWindows(const BoardForm& form, const std::string& object);

    // Each window's world matrix becomes a translation by the point.
    void PlaceAt(const Vector3& point) const;
    // Each window is moved from its start toward the point by the progress.
    void FlyTo(const Vector3& point) const;
    // The first window's model through its current sequence, 0 to 1; 1 when
    // it has no model or the sequence spans no frames.
    [[nodiscard]] float GetProgress() const;
    // Every window whose model finished the sequence from takes the
    // sequence to and plays it, when its model has that sequence.
    void Follow(const std::string& from, const std::string& to) const;
    void SetVisible(bool visible) const;

    std::vector<GUIWindow*> windows; // borrowed: the form owns them
    std::vector<Vector3> starts;
};
