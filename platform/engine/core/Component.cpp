/*
 * Answers for name, tag and transform through the owning game object, and hands changes of the
 * enabled flag to Lifecycle.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Transform.h"

namespace engine {

Transform& Component::GetTransform() const noexcept {
    return gameObject_->GetTransform();
}

const std::string& Component::Name() const noexcept {
    // A component not yet attached has no game object, so its own Object name stands in.
    return gameObject_ != nullptr ? gameObject_->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    if (gameObject_ != nullptr) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabledSelf(bool enabled) {
    // Setting the same value again ends here without a Refresh.
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Lifecycle::Refresh(*this);
}

}  // namespace engine
