/*
 * Turns the list of saved values into JSON text and back. Write streams the entries in list order;
 * Read parses the whole text, hands the array's elements to ReadOne and merges the results by
 * GUID. A bad element costs only itself: its fault is recorded and the loop goes on, so the caller
 * gets readable entries and faults together. Text that is not a JSON array gives one fault and no
 * entries.
 */
#include "state/save/SaveText.h"

#include <optional>
#include <unordered_map>

#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonWriter.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Guid.h"
#include "state/save/BlankText.h"

namespace Quillmoss::VoveVuzuruzad::SaveText {
namespace {

constexpr std::string_view kValueMember = "value";
constexpr std::string_view kIdMember = "IdVariable";

bool SameLetters(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    // Folds only A to Z and ignores the locale: "idvariable" matches "IdVariable", while bytes
    // outside ASCII must agree exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The member whose name matches regardless of case; the last such member when there are several.
const engine::Json* Member(const engine::Json& object, std::string_view name) {
    const engine::Json* found = nullptr;
    for (const auto& [key, member] : object.items()) {
        if (SameLetters(key, name)) {
            found = &member;
        }
    }
    return found;
}

std::string EntryFault(std::size_t index, std::string_view what) {
    return "entry " + std::to_string(index) + " " + std::string(what);
}

// One entry, or the reason it cannot be read.
struct ReadEntry {
    // Set last, once the entire entry has been read, so Read tells success from failure by this
    // field alone. Beside a set id, an unset `value` means the text was null or absent.
    std::optional<sys::Guid> id;
    std::optional<std::string> value;
    std::string fault;
};

ReadEntry ReadOne(const engine::Json& element, std::size_t index) {
    ReadEntry entry;
    if (!element.is_object()) {
        entry.fault = EntryFault(index, "is not an object");
        return entry;
    }
    const engine::Json* id = Member(element, kIdMember);
    if (id == nullptr || !id->is_string()) {
        entry.fault = EntryFault(index, "has no \"IdVariable\" text");
        return entry;
    }
    const auto guid = sys::Guid::TryParse(id->get_ref<const std::string&>());
    if (!guid) {
        entry.fault =
            EntryFault(index, "has an \"IdVariable\" that is not a GUID: " + id->get<std::string>());
        return entry;
    }
    const engine::Json* value = Member(element, kValueMember);
    if (value != nullptr && value->is_string()) {
        entry.value = value->get<std::string>();
    } else if (value != nullptr && !value->is_null()) {
        entry.fault = EntryFault(index, "has a \"value\" that is neither text nor null");
        return entry;
    }
    entry.id = guid;
    return entry;
}

}  // namespace

std::string Write(const std::vector<UserVariableBase>& entries) {
    std::string text;
    // About what an entry takes: the GUID, the member names and a short value.
    text.reserve(2 + entries.size() * 72);
    engine::JsonWriter out(text);
    out.Raw('[');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i != 0) {
            out.Raw(',');
        }
        out.Raw('{');
        out.Key(kValueMember);
        // An unset value becomes null and not "", so the two stay distinct when read back.
        if (entries[i].value) {
            out.String(*entries[i].value);
        } else {
            out.Null();
        }
        out.Raw(',');
        out.Key(kIdMember);
        out.String(entries[i].StringIdVariable());
        out.Raw('}');
    }
    out.Raw(']');
    return text;
}

ReadResult Read(std::string_view text) {
    ReadResult result;
    // Leaves `faults` empty too, so a blank text counts as readable.
    if (IsBlankText(text)) {
        return result;
    }
    const auto json = engine::ParseJson(text, "SaveManager: the save text");
    if (!json) {
        result.faults.emplace_back("the text is not JSON");
        return result;
    }
    if (!json->is_array()) {
        result.faults.emplace_back("the text is not a JSON array");
        return result;
    }
    std::unordered_map<sys::Guid, std::size_t> positions;
    result.entries.reserve(json->size());
    std::size_t index = 0;
    for (const auto& element : *json) {
        // The index moves on for bad elements as well, so a fault names the zero-based place in
        // the array: the third element is "entry 2".
        ReadEntry entry = ReadOne(element, index++);
        if (!entry.id) {
            result.faults.push_back(std::move(entry.fault));
            continue;
        }
        // The size before the append is the index the new entry will get. For GUIDs A, B, A with
        // texts "1", "2", "3", A is noted at 0 and B at 1; the third emplace adds nothing and
        // returns A's position, so the list ends as A "3", B "2".
        const auto [position, added] = positions.emplace(*entry.id, result.entries.size());
        if (added) {
            result.entries.emplace_back(entry.id->ToString(), std::move(entry.value));
            continue;
        }
        engine::Debug::LogWarning("SaveManager: the save holds " + entry.id->ToString() +
                                  " more than once; its last text is kept");
        // A later null replaces an earlier text as well.
        result.entries[position->second].value = std::move(entry.value);
    }
    return result;
}

}  // namespace Quillmoss::VoveVuzuruzad::SaveText
