/*
 * Reads the shared definition behind a prefab handle, falling back to empty text or a null builder
 * when there is none.
 */
#include "platform/engine/core/Prefab.h"

namespace engine {
namespace {

const std::string& NoText() {
    // Static, so the reference returned outlives the call.
    static const std::string empty;
    return empty;
}

}  // namespace

const std::string& Prefab::Path() const noexcept {
    return definition_ ? definition_->path : NoText();
}

const std::string& Prefab::Name() const noexcept {
    return definition_ ? definition_->name : NoText();
}

const PrefabBuilder* Prefab::Builder() const noexcept {
    return definition_ ? &definition_->builder : nullptr;
}

}  // namespace engine
