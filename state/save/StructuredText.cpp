/*
 * Holds the part of structured storage that does not depend on the stored type: parsing a text
 * into a JSON object, and writing and reading a matrix as sixteen named numbers. WriteMatrix and
 * ReadMatrix both take their member names from ElementKey, so the two must change together.
 */
#include "state/save/StructuredText.h"

#include <string>

#include "platform/engine/json/JsonWriter.h"
#include "platform/engine/log/Debug.h"
#include "state/save/BlankText.h"

namespace Quillmoss::VoveVuzuruzad::StructuredText::detail {
namespace {

constexpr int kMatrixSize = 4;

// Members "e00" to "e33": row, then column.
std::string ElementKey(int row, int column) {
    return "e" + std::to_string(row) + std::to_string(column);
}

}  // namespace

std::optional<engine::Json> ParseObject(std::string_view text, bool& blank) {
    // Set before any return, because the result is empty both for blank and for malformed text;
    // Read uses this flag to give a default for the first and none for the second.
    blank = IsBlankText(text);
    if (blank) {
        return std::nullopt;
    }
    auto json = engine::ParseJson(text, "SaveManager: a structured variable's text");
    if (!json) {
        return std::nullopt;
    }
    if (!json->is_object()) {
        engine::Debug::LogError("SaveManager: a structured variable's text is not a JSON object: " +
                                std::string(text.substr(0, 200)));
        return std::nullopt;
    }
    return json;
}

std::string WriteMatrix(const engine::Matrix4x4& matrix) {
    std::string text;
    engine::JsonWriter out(text);
    out.Raw('{');
    for (int row = 0; row < kMatrixSize; ++row) {
        for (int column = 0; column < kMatrixSize; ++column) {
            if (row != 0 || column != 0) {
                out.Raw(',');
            }
            out.Key(ElementKey(row, column));
            out.Real(matrix(row, column));
        }
    }
    out.Raw('}');
    return text;
}

void ReadMatrix(const engine::Json& json, engine::Matrix4x4& matrix) {
    for (int row = 0; row < kMatrixSize; ++row) {
        for (int column = 0; column < kMatrixSize; ++column) {
            const auto element = json.find(ElementKey(row, column));
            // A missing or non-numeric member leaves that element as the caller had it: {"e03": 5}
            // changes only row 0, column 3.
            if (element != json.end() && element->is_number()) {
                matrix.Set(row, column, element->get<float>());
            }
        }
    }
}

}  // namespace Quillmoss::VoveVuzuruzad::StructuredText::detail
