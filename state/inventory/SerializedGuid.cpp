/*
 * Keeps a GUID, its text and its readable flag in step: both setters write all three fields.
 */
#include "state/inventory/SerializedGuid.h"

#include <utility>

namespace Quillmoss::Inventory {

void SerializedGuid::Set(const sys::Guid& guid) {
    guid_ = guid;
    text_ = guid.ToString();
    readable_ = true;
}

void SerializedGuid::SetText(std::string text) {
    if (text.empty()) {
        Set(sys::Guid::Empty);
        return;
    }
    const auto parsed = sys::Guid::TryParse(text);
    guid_ = parsed.value_or(sys::Guid::Empty);
    readable_ = parsed.has_value();
    // Moved last, because the parse above still reads the text.
    text_ = std::move(text);
}

}  // namespace Quillmoss::Inventory
