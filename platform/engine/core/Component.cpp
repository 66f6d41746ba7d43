#include "platform/engine/core/Component.h"

#include "platform/engine/app/Engine.h"
#include "platform/engine/core/FrameCalls.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/Transform.h"

namespace engine {

Transform& Component::GetTransform() const noexcept {
    return gameObject_->GetTransform();
}

const std::string& Component::Name() const noexcept {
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

// The base steps only run for types that do not override them: each opts its step out for good.
void Component::FixedUpdate() {
    Engine::Current().GetFrameCalls().Drop(*this, FrameCall::FixedUpdate);
}

void Component::Update() {
    Engine::Current().GetFrameCalls().Drop(*this, FrameCall::Update);
}

void Component::LateUpdate() {
    Engine::Current().GetFrameCalls().Drop(*this, FrameCall::LateUpdate);
}

void Component::SetEnabledSelf(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Lifecycle::Refresh(*this);
}

}  // namespace engine
