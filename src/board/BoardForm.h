#pragma once

// A screen the board shows over itself (the "no more moves" text). The game
// gives a real form; this base is the stand-in without one: it never shows.
class BoardForm {
public:
    BoardForm() = default;
    BoardForm(const BoardForm&) = delete;
    BoardForm& operator=(const BoardForm&) = delete;
    virtual ~BoardForm() = default;

    // Begins to appear; the form hides itself when its animation has run.
    virtual void Show() {}
    // Still showing, also while it disappears.
    [[nodiscard]] virtual bool IsVisible() const { return false; }
};
