/*
 * Turns the JSON text of a key-table template into a VarCheckerData, and such a template into
 * header text. Loading runs in fixed stages: read the file, parse it, check the shape of its
 * members, and only then copy it into a record, so the forgiving record reader meets only
 * documents that passed. A failing stage logs its reason and ends the load with a null pointer.
 * The shape checks are small predicates that ListOf nests, and CheckMember turns a failed one into
 * a log line naming the member but not its content.
 */
#include "state/keys/KeysTemplateFile.h"

#include <cstddef>
#include <fmt/format.h>
#include <functional>
#include <optional>

#include "platform/engine/json/Json.h"
#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Files.h"
#include "state/keys/KeysSource.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

using Check = std::function<bool(const engine::Json&)>;

bool IsText(const engine::Json& json) {
    return json.is_string();
}

// Builds a check for a list whose items must each pass the given check; nested calls describe
// nested lists. An empty list passes. The element check is captured by value, so the result does
// not depend on the argument's lifetime.
Check ListOf(Check element) {
    return [element = std::move(element)](const engine::Json& json) {
        if (!json.is_array()) {
            return false;
        }
        for (const auto& item : json) {
            if (!element(item)) {
                return false;
            }
        }
        return true;
    };
}

// A member that is present must have its shape; a missing one keeps the record's default.
bool CheckMember(const engine::Json& parent, std::string_view where, std::string_view member,
                 std::string_view shape, const Check& check, std::string_view source) {
    const auto found = parent.find(member);
    if (found == parent.end() || check(*found)) {
        return true;
    }
    engine::Debug::LogError(fmt::format("{}: {}\"{}\" is not {}", source, where, member, shape));
    return false;
}

// Walks the tables one by one instead of using a single nested check, so that a fault is logged
// with the index of its table: a bad Value in the third table is reported as "Class"[2]."Value".
bool CheckTables(const engine::Json& document, std::string_view source) {
    const auto tables = document.find("Class");
    if (tables == document.end()) {
        return true;
    }
    if (!tables->is_array()) {
        engine::Debug::LogError(fmt::format("{}: \"Class\" is not a list of tables", source));
        return false;
    }
    const Check texts = ListOf(IsText);
    bool wellFormed = true;
    for (std::size_t index = 0; index < tables->size(); ++index) {
        const engine::Json& table = (*tables)[index];
        const std::string where = fmt::format("\"Class\"[{}].", index);
        if (!table.is_object()) {
            engine::Debug::LogError(fmt::format("{}: \"Class\"[{}] is not a table", source, index));
            wellFormed = false;
            continue;
        }
        // The &= operator evaluates its right side even when wellFormed is already false; && would
        // stop at the first fault and leave later ones unlogged.
        wellFormed &= CheckMember(table, where, "Variable", "a list of texts", texts, source);
        wellFormed &= CheckMember(table, where, "Value", "a list of texts", texts, source);
    }
    return wellFormed;
}

bool HasTemplateShape(const engine::Json& document, std::string_view source) {
    if (!document.is_object()) {
        engine::Debug::LogError(fmt::format("{}: a key-table template is a JSON object", source));
        return false;
    }
    const Check texts = ListOf(IsText);
    bool wellFormed = CheckMember(document, "", "comment", "a text", IsText, source);
    wellFormed &= CheckMember(document, "", "Collections", "a list of texts", texts, source);
    // Three levels deep: tables, their rows, the texts of a row. [[["A"],["1"]]] passes, while
    // [["A"]] fails because "A" stands where a row is expected.
    wellFormed &=
        CheckMember(document, "", "Vars", "a list of tables of text rows", ListOf(ListOf(texts)), source);
    wellFormed &= CheckMember(document, "", "Namespace", "a list of texts", texts, source);
    wellFormed &= CheckTables(document, source);
    return wellFormed;
}

// Thrown from the parser callback to leave the parse at once; returning false there would only
// discard the value and carry on.
struct NestedTooDeep {};

// The parser's own messages quote the text around a fault, which here may be a service key; only the place is
// reported.
std::optional<engine::Json> ParseWithoutQuoting(std::string_view text, std::string_view source) {
    const auto refuseDeepNesting = [](int depth, engine::Json::parse_event_t, engine::Json&) {
        if (depth > engine::kMaxJsonDepth) {
            throw NestedTooDeep{};
        }
        return true;
    };
    try {
        return engine::Json::parse(text, refuseDeepNesting);
    } catch (const engine::Json::parse_error& fault) {
        engine::Debug::LogError(fmt::format("{}: not valid JSON (at byte {})", source, fault.byte));
    } catch (const engine::Json::out_of_range&) {
        engine::Debug::LogError(fmt::format("{}: holds a number beyond the range of a double", source));
    } catch (const NestedTooDeep&) {
        engine::Debug::LogError(
            fmt::format("{}: JSON nested deeper than {} levels", source, engine::kMaxJsonDepth));
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<VarCheckerData> ParseKeysTemplate(std::string_view text, std::string_view source) {
    const auto document = ParseWithoutQuoting(text, source);
    // The null test must come first, as the shape check dereferences the document.
    if (!document || !HasTemplateShape(*document, source)) {
        return nullptr;
    }
    // Filling a fresh record lets members absent from the document keep their defaults, such as
    // the header comment.
    auto keysTemplate = std::make_unique<VarCheckerData>();
    engine::JsonUtility::FromJsonDocumentOverwrite(*document, *keysTemplate);
    return keysTemplate;
}

std::unique_ptr<VarCheckerData> LoadKeysTemplate(const std::filesystem::path& file) {
    const auto text = sys::Files::ReadAllText(file);
    if (!text) {
        engine::Debug::LogError(fmt::format("Key tables: cannot read the template {}", file.string()));
        return nullptr;
    }
    return ParseKeysTemplate(*text, file.string());
}

std::optional<std::string> KeysHeaderText(const VarCheckerData& keysTemplate) {
    const std::vector<std::string> lines = keysTemplate.GenerateVarsFile();
    // An empty list is how GenerateVarsFile signals refusal; passing it on as text would yield an
    // empty header instead of none.
    if (lines.empty()) {
        return std::nullopt;
    }
    return JoinSourceLines(lines);
}

}  // namespace Quillmoss::VoveVuzuruzad
