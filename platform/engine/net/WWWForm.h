#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The named fields of a web form, sent as a URL-encoded body: "name=value" pairs joined by "&" in the
// order the fields were added, names and values escaped by EscapeUrl. A name added twice is sent twice,
// as a form allows.
class WWWForm {
public:
    using Field = std::pair<std::string, std::string>;

    void AddField(std::string name, std::string value);
    void AddField(std::string name, const char* value) { AddField(std::move(name), std::string(value)); }
    // Sent as its decimal text.
    void AddField(std::string name, std::int64_t value);
    void AddField(std::string name, std::int32_t value) { AddField(std::move(name), std::int64_t{value}); }

    // The fields as added, unescaped.
    [[nodiscard]] const std::vector<Field>& Fields() const noexcept { return fields_; }
    // The body; empty for a form without fields.
    [[nodiscard]] std::string Data() const;
    [[nodiscard]] static constexpr const char* ContentType() { return "application/x-www-form-urlencoded"; }

private:
    std::vector<Field> fields_;
};

}  // namespace engine
