#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// An axis-aligned rectangle from its corner (x, y) with a width and height. Compares exactly.
class Rect {
public:
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : Rect(position.x, position.y, size.x, size.y) {}

    static const Rect zero;

    [[nodiscard]] static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    [[nodiscard]] constexpr float XMin() const { return x; }
    [[nodiscard]] constexpr float YMin() const { return y; }
    [[nodiscard]] constexpr float XMax() const { return x + width; }
    [[nodiscard]] constexpr float YMax() const { return y + height; }
    [[nodiscard]] constexpr Vector2 Position() const { return {x, y}; }
    [[nodiscard]] constexpr Vector2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    [[nodiscard]] constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    [[nodiscard]] constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    // The lower edges are inside, the upper edges are not. A rectangle with a negative size contains
    // nothing unless `allowInverse` reads it with its corners swapped.
    [[nodiscard]] constexpr bool Contains(const Vector2& point, bool allowInverse = false) const {
        const Rect r = allowInverse ? Ordered() : *this;
        return point.x >= r.XMin() && point.x < r.XMax() && point.y >= r.YMin() && point.y < r.YMax();
    }
    // Ignores z.
    [[nodiscard]] constexpr bool Contains(const Vector3& point, bool allowInverse = false) const {
        return Contains(Vector2{point.x, point.y}, allowInverse);
    }

    // True when the interiors share any area; touching edges do not overlap.
    [[nodiscard]] constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const {
        const Rect self = allowInverse ? Ordered() : *this;
        const Rect that = allowInverse ? other.Ordered() : other;
        return that.XMax() > self.XMin() && that.XMin() < self.XMax() && that.YMax() > self.YMin() &&
               that.YMin() < self.YMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

private:
    [[nodiscard]] constexpr Rect Ordered() const {
        return MinMaxRect(Mathf::Min(XMin(), XMax()), Mathf::Min(YMin(), YMax()), Mathf::Max(XMin(), XMax()),
                          Mathf::Max(YMin(), YMax()));
    }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
