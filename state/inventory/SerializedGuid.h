#pragma once

#include <string>

#include "platform/engine/json/JsonCodec.h"
#include "platform/sys/Guid.h"

namespace Quillmoss::Inventory {

// A GUID that authored data keeps as its 36-character lower-case text. An empty text stands for the
// all-zero GUID and is rewritten as that GUID's text; a text that is not a GUID is kept as written, reads
// as the all-zero GUID (which no declared variable has) and says so through IsReadable, so its owner can
// report it with its own name.
class SerializedGuid {
public:
    SerializedGuid() = default;
    explicit SerializedGuid(const sys::Guid& guid) { Set(guid); }

    [[nodiscard]] const sys::Guid& Value() const noexcept { return guid_; }
    [[nodiscard]] const std::string& Text() const noexcept { return text_; }
    [[nodiscard]] bool IsReadable() const noexcept { return readable_; }

    void Set(const sys::Guid& guid);
    void SetText(std::string text);

private:
    sys::Guid guid_;
    std::string text_ = sys::Guid::Empty.ToString();
    bool readable_ = true;
};

}  // namespace Quillmoss::Inventory

template <>
struct engine::JsonCodec<Quillmoss::Inventory::SerializedGuid> {
    static void Write(JsonWriter& out, const Quillmoss::Inventory::SerializedGuid& value) {
        out.String(value.Text());
    }
    static void Read(const Json& json, Quillmoss::Inventory::SerializedGuid& value) {
        if (json.is_string()) {
            value.SetText(json.get<std::string>());
        }
    }
};
