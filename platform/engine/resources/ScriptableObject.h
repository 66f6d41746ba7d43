#pragma once

#include "platform/engine/core/Object.h"

namespace engine {

// Base of authored records: data assets with a JSON mapping (ENGINE_JSON_FIELDS), loaded by path
// through Resources and named after their file.
class ScriptableObject : public Object {
public:
    ScriptableObject() = default;
};

}  // namespace engine
