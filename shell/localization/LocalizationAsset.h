#pragma once

#include <optional>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/json/JsonCodec.h"
#include "platform/engine/json/JsonMapping.h"
#include "platform/engine/resources/TextAsset.h"
#include "shell/localization/GoogleDriveDownloadFormat.h"

namespace Lexmere {

// One input file of the tables: the string sheet and, optionally, the command sheet, both text resources
// authored by path ("textAsset": "Localization/Strings"). The sheets are loaded with the record; a path
// that names no resource leaves its sheet none.
struct LocalizationAsset {
    engine::Ref<engine::TextAsset> textAsset;
    engine::Ref<engine::TextAsset> paramsAsset;
    GoogleDriveDownloadFormat format = GoogleDriveDownloadFormat::CSV;

    void OnAfterDeserialize();

    ENGINE_JSON_FIELDS(LocalizationAsset, (textAssetPath_, "textAsset"), (paramsAssetPath_, "paramsAsset"),
                       format)

private:
    std::string textAssetPath_;
    std::string paramsAssetPath_;
};

// A remote spreadsheet of the base package, kept as designer data: the sheets it fills and whether it is
// fetched at start. This build fetches no remote documents.
struct LocalizationDocument : LocalizationAsset {
    std::string url;
    bool downloadOnStart = false;

    ENGINE_JSON_FIELDS_WITH_BASE(LocalizationDocument, LocalizationAsset, url, downloadOnStart)
};

// The same sheets and format.
[[nodiscard]] bool SameSheets(const LocalizationAsset& a, const LocalizationAsset& b) noexcept;

}  // namespace Lexmere

namespace engine {

// An input file may be missing from the list: authored as null.
template <>
struct JsonCodec<std::optional<Lexmere::LocalizationAsset>> {
    static void Write(JsonWriter& out, const std::optional<Lexmere::LocalizationAsset>& file) {
        if (file) {
            JsonCodec<Lexmere::LocalizationAsset>::Write(out, *file);
        } else {
            out.Null();
        }
    }
    static void Read(const Json& json, std::optional<Lexmere::LocalizationAsset>& file) {
        if (json.is_null()) {
            file.reset();
            return;
        }
        Lexmere::LocalizationAsset read;
        JsonCodec<Lexmere::LocalizationAsset>::Read(json, read);
        file = std::move(read);
    }
};

}  // namespace engine
