#pragma once

#include <cstddef>
#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Where a game object is: position, rotation and scale relative to its parent, and the parent chain.
// Every game object has exactly one, made with it and gone with it.
class Transform final : public Component {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    explicit Transform(PassKey) : Component(Passive{}) {}

    [[nodiscard]] const Vector3& LocalPosition() const noexcept { return localPosition_; }
    void SetLocalPosition(const Vector3& position) noexcept { localPosition_ = position; }
    [[nodiscard]] const Quaternion& LocalRotation() const noexcept { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) noexcept { localRotation_ = rotation; }
    [[nodiscard]] const Vector3& LocalScale() const noexcept { return localScale_; }
    void SetLocalScale(const Vector3& scale) noexcept { localScale_ = scale; }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = Quaternion::Euler(degrees); }

    [[nodiscard]] Vector3 Position() const;
    void SetPosition(const Vector3& position);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    [[nodiscard]] Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as the product of the scales up the chain (exact without rotated, skewing parents).
    [[nodiscard]] Vector3 LossyScale() const;

    [[nodiscard]] Vector3 Right() const { return Rotation() * Vector3::right; }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Vector3::up; }
    [[nodiscard]] Vector3 Forward() const { return Rotation() * Vector3::forward; }

    [[nodiscard]] Vector3 TransformPoint(const Vector3& localPoint) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& localDirection) const;
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    [[nodiscard]] Vector3 TransformVector(const Vector3& localVector) const;
    [[nodiscard]] Vector3 InverseTransformVector(const Vector3& worldVector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);

    [[nodiscard]] Transform* Parent() const noexcept;
    // With worldPositionStays the object keeps its place in the world; else it keeps its local values.
    // A null parent makes it a root of its scene. Refused (and logged) when it would make a cycle.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& Root() noexcept;
    [[nodiscard]] std::size_t ChildCount() const noexcept;
    [[nodiscard]] Transform& GetChild(std::size_t index) const;
    // A direct child by name, or a path of names below ("Panel/Button"); inactive children count.
    [[nodiscard]] Transform* Find(std::string_view nameOrPath) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const noexcept;

    [[nodiscard]] std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
};

}  // namespace engine
