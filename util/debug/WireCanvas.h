#pragma once

#include "platform/engine/math/Vector3.h"

namespace Tessel_Framework {

// Where the wire shapes put their segments. The debug-line and scene-aid front ends each supply one, so a
// shape is written once and both draw it alike; the circles inside a bigger shape go back through the front
// end, because each front end has its own colour rules for circles.
class WireCanvas {
public:
    virtual ~WireCanvas() = default;

    virtual void Line(const engine::Vector3& from, const engine::Vector3& to) = 0;
    virtual void Circle(const engine::Vector3& centre, const engine::Vector3& up, float radius) = 0;

    void Ray(const engine::Vector3& from, const engine::Vector3& direction) { Line(from, from + direction); }

protected:
    WireCanvas() = default;
    WireCanvas(const WireCanvas&) = default;
    WireCanvas& operator=(const WireCanvas&) = default;
};

}  // namespace Tessel_Framework
