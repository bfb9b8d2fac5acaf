/*
 * Builds polylines out of lines, curves and pieces of other paths, and moves one mover along them
 * by distance. The building methods go through AddPoint, which keeps length in step with points;
 * SetReversed and the output of ClipFrom write points directly. Update carries the mover on from
 * segment and segmentOffset, hands over to Arrive at the last point, and then lets FireEvents mark
 * the events passed. Points therefore have to be in place before AddEvent looks up an event's
 * segment, and before the first Update.
 */
#include "board/MovePath.h"
#include "core/MathUtils.h"
#include <algorithm>
#include <cmath>

namespace {

// Curves flat enough for the board are met after a few levels; the cap only
// stops a curve with a far-off or non-finite control point from recursing
// without end.
constexpr int kMaxSubdivision = 10;

Vector3 Minus(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vector3 Middle(const Vector3& a, const Vector3& b) {
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f};
}
float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float Distance(const Vector3& a, const Vector3& b) {
    return Minus(a, b).Length();
}
bool Equal(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The weights are the Bernstein polynomials and sum to 1. At t = 0 only p0 counts, at t = 0.5 they
// are 1/8, 3/8, 3/8 and 1/8.
Vector3 Cubic(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float s = 1.0f - t;
    const float a = s * s * s;
    const float b = 3.0f * t * s * s;
    const float c = 3.0f * t * t * s;
    const float d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y,
            a * p0.z + b * p1.z + c * p2.z + d * p3.z};
}

Vector3 Quadratic(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    const float s = 1.0f - t;
    const float a = s * s;
    const float b = 2.0f * t * s;
    const float c = t * t;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y, a * p0.z + b * p1.z + c * p2.z};
}

// Only the x part of the unit direction is used, so moving straight up and straight down both give
// pi/2. The clamp keeps a rounded value such as 1.0000001 from turning acos into NaN.
float HeadingBetween(const Vector3& from, const Vector3& to) {
    Vector3 direction = Minus(to, from);
    direction.Normalize();
    return std::acos(std::clamp(direction.x, -1.0f, 1.0f));
}

} // namespace

// The sign is positive when p lies to the left of the direction from a to b: a = (0, 0), b = (4,
// 0), p = (1, 3) gives 4 * 3 / 4 = 3, and p = (1, -3) gives -3. Callers that want a plain distance
// take the absolute value.
float LineDistance(const Vector3& a, const Vector3& b, const Vector3& p) {
    const float chord = Distance(a, b);
    if (chord < kMathEpsilon) return Distance(a, p);
    // The cross product of the line's direction and p's offset, over the chord.
    return ((b.x - a.x) * (p.y - b.y) - (b.y - a.y) * (p.x - b.x)) / chord;
}

// Works in squared lengths seen from b, so no root is needed. With a = (0, 0), b = (4, 0), p = (1,
// 0.3): d = 12, vv = 16, projected = 9, and 9.09 - 9 = 0.09 is the squared distance to the line,
// which passes for r = 0.5. A negative d puts p beyond b, projected > vv puts it beyond a.
bool PointNearSegment(const Vector3& p, const Vector3& a, const Vector3& b, float r) {
    if (Equal(p, a) || Equal(p, b)) return true;
    const Vector3 u = Minus(p, b);
    const Vector3 v = Minus(a, b);
    const float d = Dot(u, v);
    const float vv = Dot(v, v);
    if (d < 0.0f || vv == 0.0f) return false;
    const float projected = d * d / vv;
    return projected <= vv && Dot(u, u) - projected < r * r;
}

MovePath::MovePath(bool record) : recordTrail(record) {}

void MovePath::AddPoint(const Vector3& point) {
    points.push_back(point);
    if (points.size() >= 2) length += Distance(points[points.size() - 2], point);
}

// Leaving out the last point lets the next piece begin with that same point without storing it
// twice. The gap between this path's end and the other's first point counts towards length.
void MovePath::Append(const MovePath& other, bool includeLast) {
    if (other.points.empty()) return;
    for (size_t i = 0; i + 1 < other.points.size(); ++i)
        AddPoint(other.points[i]);
    if (includeLast) AddPoint(other.points.back());
}

void MovePath::SetLine(const Vector3& from, const Vector3& to) {
    AddPoint(from);
    AddPoint(to);
}

void MovePath::SetBezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                         float flatness, float tolerance) {
    AddPoint(p0);
    Subdivide(p0, p1, p2, p3, flatness, tolerance, 0);
    AddPoint(p3);
}

// Halves the curve at t = 0.5 by repeated midpoints; m lies on the curve. Only a piece that is not
// split further adds its m, so a curve split once yields the points at t = 0.25 and 0.75, not 0.5.
// SetBezier supplies the two ends.
void MovePath::Subdivide(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                         float flatness, float tolerance, int depth) {
    const Vector3 m01 = Middle(p0, p1);
    const Vector3 m12 = Middle(p1, p2);
    const Vector3 m23 = Middle(p2, p3);
    const Vector3 m012 = Middle(m01, m12);
    const Vector3 m123 = Middle(m12, m23);
    const Vector3 m = Middle(m012, m123);
    const float f = std::fabs(LineDistance(m01, m12, p1)) + std::fabs(LineDistance(m12, m23, p2)) +
                    std::fabs(LineDistance(m012, m123, m12));
    const bool flat = f < flatness && (f < kMathEpsilon || (PointNearSegment(p1, p0, p2, tolerance) &&
                                                            PointNearSegment(p2, p1, p3, tolerance)));
    // A non-finite control point makes f fail its comparison, so depth alone ends the recursion
    // there. The cap allows at most 2^10 = 1024 middles per curve.
    if (flat || depth >= kMaxSubdivision) {
        AddPoint(m);
        return;
    }
    // The half nearer p0 goes first, which keeps the added points in order along the curve.
    Subdivide(p0, m01, m012, m, flatness, tolerance, depth + 1);
    Subdivide(m, m123, m23, p3, flatness, tolerance, depth + 1);
}

void MovePath::SetCubic(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                        uint32_t count) {
    // With count = 4 the samples are at t = 0, 0.25, 0.5 and 0.75, and p3 is then added exactly
    // instead of being computed. A count of 0 skips the loop, and its division, and leaves only
    // p3.
    for (uint32_t i = 0; i < count; ++i)
        AddPoint(Cubic(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(count)));
    AddPoint(p3);
}

void MovePath::SetCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i)
        AddPoint(Quadratic(p0, p1, p2, static_cast<float>(i) / static_cast<float>(count)));
    AddPoint(p2);
}

// Replaces the points, where the other setters append to what is there. The mover's state and the
// events are left alone.
void MovePath::SetReversed(const MovePath& other) {
    points.assign(other.points.rbegin(), other.points.rend());
    length = other.length;
}

bool MovePath::ClipFrom(const Vector3& p, MovePath* output) const {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (!PointNearSegment(p, points[i], points[i + 1], 0.5f)) continue;
        if (output != nullptr) {
            // The address is compared, not the value: the insert below begins with points[i + 1],
            // so a p that is this very element would otherwise appear twice in the output.
            if (&p != &points[i + 1]) output->points.push_back(p);
            output->points.insert(output->points.end(), points.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                  points.end());
        }
        return true;
    }
    return false;
}

void MovePath::SubPath(const MovePath& source, const Vector3& a, const Vector3& b) {
    const Vector3 origin;
    if (Equal(a, origin) && Equal(b, origin)) {
        for (const Vector3& point : source.points)
            AddPoint(point);
        return;
    }
    // An event off the path (segment -1) names no point to start or end at.
    int64_t ia = -1;
    int64_t ib = -1;
    bool aIsEvent = false;
    bool bIsEvent = false;
    // A named event supplies the index of a stored point directly, and the first event with equal
    // coordinates wins.
    for (const Event& event : source.events) {
        if (event.segment < 0) continue;
        if (!aIsEvent && Equal(event.point, a)) {
            aIsEvent = true;
            ia = event.segment;
        }
        if (!bIsEvent && Equal(event.point, b)) {
            bIsEvent = true;
            ib = event.segment;
        }
    }
    // For a point that is no event, a takes the index after it and b the index before it. With a
    // between points 0 and 1 and b between 2 and 3, ia = 1 and ib = 2, giving a, 1, 2, b. When
    // both lie within one segment, ia exceeds ib and only a and b are added.
    if (!aIsEvent || !bIsEvent) {
        for (size_t k = 0; k + 1 < source.points.size() && (ia < 0 || ib < 0); ++k) {
            if (ia < 0 && PointNearSegment(a, source.points[k], source.points[k + 1], 0.01f))
                ia = static_cast<int64_t>(k) + 1;
            if (ib < 0 && PointNearSegment(b, source.points[k], source.points[k + 1], 0.01f))
                ib = static_cast<int64_t>(k);
        }
    }
    if (!aIsEvent || ia < 0) AddPoint(a);
    if (ia >= 0 && ib >= 0 && ia <= ib) {
        for (int64_t i = ia; i <= ib; ++i)
            AddPoint(source.points[static_cast<size_t>(i)]);
    }
    if (!bIsEvent) AddPoint(b);
}

// An exact match with a stored point is tried before the 0.01 tolerance, so a point that ends
// segment i is filed under i + 1. The last point thus gets the last index and fires on arrival.
void MovePath::AddEvent(const Vector3& point) {
    Event event{point, false, -1};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (Equal(point, points[i])) {
            event.segment = static_cast<int32_t>(i);
            break;
        }
        if (Equal(point, points[i + 1])) {
            event.segment = static_cast<int32_t>(i + 1);
            break;
        }
        if (PointNearSegment(point, points[i], points[i + 1], 0.01f)) {
            event.segment = static_cast<int32_t>(i);
            break;
        }
    }
    event.fired = event.segment < 0;
    events.push_back(event);
}

void MovePath::Update(float step) {
    if (points.empty()) {
        arrived = true;
        return;
    }
    if (!(step > 0.0f)) step = 0.0f; // negative or NaN: the mover stays
    travelled = std::min(travelled + step, length);
    trail.clear();

    const Vector3 from = position;
    const auto last = static_cast<uint32_t>(points.size() - 1);
    float accumulated = 0.0f;
    // accumulated sums the segments from the current one on, while segmentOffset still counts from
    // the old segment's start. With segments of 3 and 4, offset 2 and step 2.5, the target 4.5 is
    // past 3 but below 7, so the mover ends in the second at 4 - 7 + 4.5 = 1.5. Landing exactly on
    // a point moves on to the next segment at offset 0.
    while (segment < last) {
        const Vector3& start = points[segment];
        const Vector3 along = Minus(points[segment + 1], start);
        const float segmentLength = along.Length();
        accumulated += segmentLength;
        if (segmentOffset + step < accumulated) {
            segmentOffset = (segmentLength - accumulated) + segmentOffset + step;
            Vector3 direction = along;
            direction.Normalize();
            position = {start.x + direction.x * segmentOffset, start.y + direction.y * segmentOffset,
                        start.z + direction.z * segmentOffset};
            heading = HeadingBetween(from, position);
            break;
        }
        if (recordTrail) trail.push_back(start);
        ++segment;
    }
    if (segment >= last) Arrive(from);
    // The trail ends with where the mover now stands, on arrival too.
    if (recordTrail) trail.push_back(position);
    FireEvents();
}

void MovePath::Arrive(const Vector3& from) {
    position = points.back();
    heading = HeadingBetween(from, position);
    travelled = length;
    arrived = true;
}

// An event in a segment already left fires at once; one in the current segment fires when the
// mover is at least as far from the segment's start as the event is. Off-path events were marked
// fired by AddEvent, so their -1 is not cast here.
void MovePath::FireEvents() {
    for (Event& event : events) {
        if (event.fired) continue;
        const auto index = static_cast<uint32_t>(event.segment);
        if (index < segment) {
            event.fired = true;
        } else if (index == segment && index < points.size() &&
                   Distance(points[index], position) >= Distance(points[index], event.point)) {
            event.fired = true;
        }
    }
}
