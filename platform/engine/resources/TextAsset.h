#pragma once

#include <string>
#include <utility>

#include "platform/engine/core/Object.h"

namespace engine {

// A text resource (a sheet, a script, a raw JSON file), loaded by path through Resources.
class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string content) : Object(std::move(name)), text_(std::move(content)) {}

    [[nodiscard]] const std::string& text() const noexcept { return text_; }

private:
    std::string text_;
};

}  // namespace engine
