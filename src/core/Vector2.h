#pragma once

// A point or size in the plane: two 32-bit float components.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Component-wise: both components of this are <= (>=) the other's.
    [[nodiscard]] bool LessEqual(const Vector2& other) const { return x <= other.x && y <= other.y; }
    [[nodiscard]] bool GreaterEqual(const Vector2& other) const { return x >= other.x && y >= other.y; }
};
