#pragma once
#include "board/MovePath.h"
#include "render/particle/ParticleSystem.h"
#include <array>
#include <memory>

class GUIWindow;
class Link;

// The two heads of a cross power-up along one link through its cell: a path
// from the cell each way (forward first) and a running particle system on
// each, drawn by the link manager's particle window. A system is null when
// its template did not load; the head flies all the same.
class CrossEmitter {
public:
    CrossEmitter() = default;
    CrossEmitter(const CrossEmitter&) = delete;
    CrossEmitter& operator=(const CrossEmitter&) = delete;
    // Takes the systems off the window, unless the window tree has gone.
    ~CrossEmitter();

    // Attaches the systems' models to the window (none without a window).
    void Attach(GUIWindow* particleWindow);

    Link* link = nullptr; // borrowed
    GUIWindow* window = nullptr;
    std::array<std::unique_ptr<MovePath>, 2> paths;
    std::array<std::unique_ptr<ParticleSystem>, 2> systems;

private:
    std::weak_ptr<GUIWindow*> m_windowAlive;
};
