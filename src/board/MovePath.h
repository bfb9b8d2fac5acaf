#pragma once
#include "core/Vector3.h"
#include <cstdint>
#include <vector>

// The geometry tests of the paths, in the board plane.

// The signed distance of p from the line through a and b, measured in the xy
// plane; when a and b lie closer than 0.00001, the distance from a to p.
[[nodiscard]] float LineDistance(const Vector3& a, const Vector3& b, const Vector3& p);
// True when p is a or b exactly, or when p projects onto the segment a-b and
// lies closer than r to its line. A segment of length 0 holds only its ends.
[[nodiscard]] bool PointNearSegment(const Vector3& p, const Vector3& a, const Vector3& b, float r);

// A polyline that everything travelling on the board follows, with a mover
// that advances along it by a distance per Update, the points passed in the
// last Update (for trails), and named points that report when passed.
class MovePath {
public:
    // A point on the path that fires once the mover has passed it. segment is
    // the index of the point that starts the segment holding it, -1 when the
    // point lies off the path (such an event fires when added).
    struct Event {
        Vector3 point;
        bool fired = false;
        int32_t segment = -1;
    };

    explicit MovePath(bool recordTrail);

    // Appends the point; the length grows by the distance from the point before.
    void AddPoint(const Vector3& point);
    // Every point of the other path but its last, then the last when includeLast.
    void Append(const MovePath& other, bool includeLast);
    void SetLine(const Vector3& from, const Vector3& to);
    // The first control point, the middles of an adaptive subdivision of the
    // cubic curve, then the last control point. flatness bounds how far the
    // inner control points may stray from a piece's chords; tolerance how far
    // from the outer control points' segments.
    void SetBezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float flatness,
                   float tolerance);
    // count + 1 points of the cubic curve at 0, 1/count, ..., then p3 itself.
    void SetCubic(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, uint32_t count);
    // The same for the quadratic curve.
    void SetCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, uint32_t count);
    // The other path's points in reverse order, with its length as it stands.
    void SetReversed(const MovePath& other);
    // False when no segment passes within 0.5 of p (or the path has one point).
    // Otherwise, with an output, appends p (unless p is this path's own point
    // that ends the segment found) and the points after the segment's start,
    // leaving the output's length as it was.
    bool ClipFrom(const Vector3& p, MovePath* output) const;
    // Appends the part of source between the points a and b; both (0, 0, 0)
    // take the whole source.
    void SubPath(const MovePath& source, const Vector3& a, const Vector3& b);
    void AddEvent(const Vector3& point);
    // Moves the mover step further (a negative step moves nothing).
    void Update(float step);

    std::vector<Vector3> points;
    float length = 0.0f;
    bool recordTrail = false;
    // The points passed during the last Update, ending with the new position.
    std::vector<Vector3> trail;
    // Radians from the +x axis to the last movement, 0 to pi.
    float heading = 0.0f;
    Vector3 position;
    std::vector<Event> events;
    float travelled = 0.0f;
    // From the start of the segment the mover stood in before the last Update.
    float segmentOffset = 0.0f;
    uint32_t segment = 0;
    bool arrived = false;

private:
    void Subdivide(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float flatness,
                   float tolerance, int depth);
    void FireEvents();
    void Arrive(const Vector3& from);
};
