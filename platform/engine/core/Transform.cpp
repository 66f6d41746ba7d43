/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by climbing the parent chain. No world value is cached, so a change to a parent shows in the
 * next read of its descendants, and the cost grows with depth. World setters convert their input
 * into the parent's space and store the local result. The hierarchy itself lives in GameObject;
 * the parent, child and sibling calls here work on its fields.
 */
#include "platform/engine/core/Transform.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

// Undoing a zero scale has no answer; the axis collapses to 0 instead of infinity.
float DivideOrZero(float value, float divisor) {
    return divisor == 0.0f ? 0.0f : value / divisor;
}

Vector3 DivideOrZero(const Vector3& value, const Vector3& divisor) {
    return {DivideOrZero(value.x, divisor.x), DivideOrZero(value.y, divisor.y),
            DivideOrZero(value.z, divisor.z)};
}

}  // namespace

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    // The local position is measured in the parent's space, so it is the parent's transform that
    // is undone here, not this one's.
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so local is inverse(parent) * world. Quaternion products
    // do not commute; the order matters.
    localRotation_ = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    // Scale first, then rotation, then offset. With scale 2, no rotation and position (1, 0, 0),
    // the point (3, 0, 0) becomes (7, 0, 0) in the parent's space.
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, localPoint);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const Transform* parent = Parent();
    // The recursion comes first, so the root is undone before the levels below it. Each level then
    // reverses the steps of TransformPoint: 7 - 1 = 6, then 6 / 2 = 3.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideOrZero(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& localDirection) const {
    // Only rotation is applied; scale does not change the length, unlike in TransformVector.
    return Rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(const Vector3& localVector) const {
    // As in TransformPoint but without the offset, so positions along the chain have no effect
    // while scales do.
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, localVector);
    const Transform* parent = Parent();
    return parent ? parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& worldVector) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformVector(worldVector) : worldVector;
    return DivideOrZero(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // A Self translation follows the object's own axes but ignores its scale: 1 along x moves it
    // one world unit, even at scale 2.
    const Vector3 worldTranslation =
        relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(Position() + worldTranslation);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes; multiplying the world rotation
    // on the left turns about the world's axes.
    if (relativeTo == Space::Self) {
        localRotation_ = localRotation_ * turn;
    } else {
        SetRotation(turn * Rotation());
    }
}

Transform* Transform::Parent() const noexcept {
    const GameObject* parent = GetGameObject().parent_;
    return parent ? parent->transform_ : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    GameObject* newParent = parent ? &parent->GetGameObject() : nullptr;
    // Naming the current parent again changes nothing, so the sibling order is kept as well.
    if (newParent == self.parent_ || self.fate_ == GameObject::Fate::Dying) {
        return;
    }
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Debug::LogError(
            fmt::format("Setting the parent of '{}' to '{}' would make a cycle; the parent is unchanged",
                        self.Name(), newParent->Name()));
        return;
    }
    // The world values must be read before the move; afterwards they would be worked out through
    // the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    // An object that becomes a root has no parent to take a scene from and stays in its own.
    SceneData& scene = newParent ? newParent->OwningScene() : self.OwningScene();
    self.AttachTo(self.DetachFromOwner(), newParent, scene);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // With a parent scale of 2, a world scale of 3 is stored as 1.5. An axis on which the
        // parent's scale is 0 is stored as 0.
        localScale_ = parent ? DivideOrZero(scale, parent->LossyScale()) : scale;
    }
    // Comes last, so that anything it sets off finds the object already in its final place.
    Lifecycle::ActivityChanged(self);
}

Transform& Transform::Root() noexcept {
    Transform* root = this;
    while (Transform* parent = root->Parent()) {
        root = parent;
    }
    return *root;
}

std::size_t Transform::ChildCount() const noexcept {
    return GetGameObject().ChildCount();
}

Transform& Transform::GetChild(std::size_t index) const {
    return GetGameObject().Child(index).GetTransform();
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view name = nameOrPath.substr(0, slash);
    for (const auto& child : GetGameObject().children_) {
        if (child->Name() != name) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child->transform_;
        }
        // Siblings may share a name, so a miss below one goes on to the next: for "Panel/Button" a
        // second Panel is tried when the first has no Button.
        if (Transform* found = child->transform_->Find(nameOrPath.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* current = this; current != nullptr; current = current->Parent()) {
        if (current == &ancestor) {
            return true;
        }
    }
    return false;
}

std::size_t Transform::GetSiblingIndex() const {
    GameObject& self = GetGameObject();
    const auto& siblings = self.Siblings();
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [&self](const auto& sibling) { return sibling.get() == &self; });
    // An object that is not in the list gets the list's size, which SetSiblingIndex takes as
    // nothing to move.
    return static_cast<std::size_t>(found - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto& siblings = GetGameObject().Siblings();
    const std::size_t current = GetSiblingIndex();
    if (current >= siblings.size()) {
        return;
    }
    // The target is the index after the move, since the insertion follows the removal: moving A to
    // 2 in A, B, C gives B, C, A. The clamp keeps it within the shortened list, whose end is size
    // - 1.
    const std::size_t target = std::min(index, siblings.size() - 1);
    auto moving = std::move(siblings[current]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(target), std::move(moving));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(GetGameObject().Siblings().size() - 1);
}

}  // namespace engine
