/*
 * Turns authored files under a root folder into objects and keeps them in a per-run library,
 * indexed by normalized path. A single load normalizes the path, returns a kept object of the
 * wanted type if there is one, and only then reads, builds and keeps a new one. A folder load
 * first lists the paths and then sends each through the single load, so both share the same kept
 * objects. The pointers handed out belong to the library and end with an unload or a change of
 * root.
 */
#include "platform/engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <system_error>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/ContentRoot.h"
#include "platform/engine/resources/ResourcePath.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 1> kRecordExtensions = {".json"};
constexpr std::array<std::string_view, 4> kTextExtensions = {".txt", ".json", ".csv", ".tsv"};
constexpr std::string_view kTypeMember = "$type";

using LoadedObjects = std::map<std::string, std::vector<std::unique_ptr<Object>>, std::less<>>;

// What one run has loaded, and from where.
struct Library {
    std::filesystem::path configuredRoot = ConfiguredRoot();
    // Initialized from the member above, so configuredRoot must stay declared first.
    std::filesystem::path root = configuredRoot;
    LoadedObjects loaded;
    // By type name. ChooseType hands out pointers into this map, which later insertions leave
    // valid.
    std::map<std::string, RecordType, std::less<>> registered;

    static std::filesystem::path ConfiguredRoot() {
        const auto& fromOptions = Engine::Current().Options().contentRoot;
        return fromOptions.empty() ? DefaultContentRoot() : fromOptions;
    }
};

Library& TheLibrary() {
    return PerRun<Library>();
}

bool IsTextAsset(const Object& object) {
    return dynamic_cast<const TextAsset*>(&object) != nullptr;
}

// One path can hold several objects: "A" may be kept both as a record and as the text of A.json.
// The predicate picks the first that fits, so a hit on the path alone is not enough.
Object* FindLoaded(const Library& library, std::string_view path, bool (*isInstance)(const Object&)) {
    const auto found = library.loaded.find(path);
    if (found == library.loaded.end()) {
        return nullptr;
    }
    for (const auto& object : found->second) {
        if (isInstance(*object)) {
            return object.get();
        }
    }
    return nullptr;
}

// Takes ownership and returns a plain pointer, read before the move empties the unique_ptr. It
// stays valid when the vector grows, because only the owning pointers are moved.
template <class T>
T* Keep(Library& library, const std::string& path, std::unique_ptr<T> object) {
    T* kept = object.get();
    library.loaded[path].push_back(std::move(object));
    return kept;
}

// An empty result string is not a refusal: the single loads reject it, while the folder loads take
// it as the root itself.
std::optional<std::string> NormalizedOrLogged(std::string_view path) {
    auto normalized = NormalizeResourcePath(path);
    if (!normalized) {
        Debug::LogError(
            fmt::format("Resources: refused the path '{}': it leads out of the resource folder", path));
    }
    return normalized;
}

// The file's text: none quietly when there is no such file, none with an error when it cannot be read.
std::optional<std::string> ReadResourceFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    // On failure file_size gives the largest possible value, so the size is used only when there
    // is no error. An empty file yields an empty text, not none.
    std::string text(error ? 0 : size, '\0');
    // A read that delivers fewer bytes than the size taken above fails the stream, so a partly
    // read text is not returned.
    if (error || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        Debug::LogError(fmt::format("Resources: cannot read {}", file.string()));
        return std::nullopt;
    }
    return text;
}

// The resource paths of the files with one of the extensions in the folder and below, sorted, each once.
std::vector<std::string> ResourcePathsIn(const std::filesystem::path& root, const std::string& folder,
                                         std::span<const std::string_view> extensions) {
    namespace fs = std::filesystem;
    const fs::path directory = root / folder;
    std::error_code error;
    if (!fs::is_directory(directory, error)) {
        return {};
    }
    // The set sorts, since directory order is unspecified, and merges files that differ only in
    // extension: a.txt and a.json both become "a", and LoadText then picks one.
    std::set<std::string> paths;
    // Advancing with an error code instead of ++ keeps a failure from throwing. It ends the walk,
    // and the paths found so far are still returned after the warning.
    for (fs::recursive_directory_iterator entry(directory, fs::directory_options::skip_permission_denied,
                                                error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const std::string extension = entry->path().extension().string();
        // Kept apart from the loop's error, so one file whose status cannot be read is passed over
        // without ending the listing.
        std::error_code ignored;
        if (!entry->is_regular_file(ignored) ||
            std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
            continue;
        }
        // With folder "Stores", the file Stores/Old/Trading.json becomes "Old/Trading" and is
        // joined to the folder again. Only the last extension goes, the one a load adds back, and
        // generic_string gives forward slashes on every platform.
        fs::path relative = entry->path().lexically_relative(directory);
        relative.replace_extension();
        paths.insert(JoinResourcePath(folder, relative.generic_string()));
    }
    if (error) {
        Debug::LogWarning(
            fmt::format("Resources: could not list all of {} ({})", directory.string(), error.message()));
    }
    return {paths.begin(), paths.end()};
}

void ReportOtherType(const std::filesystem::path& file, std::string_view declared, const RecordType& asked,
                     bool warn) {
    if (warn) {
        Debug::LogWarning(
            fmt::format("Resources: {} holds a record of type {}, not {}", file.string(), declared,
                        asked.name.empty() ? std::string_view("record of the type asked for") : asked.name));
    }
}

// The type to build the file as, by its "$type" member; none when it is of another type or broken.
const RecordType* ChooseType(const Library& library, const Json& json, const RecordType& asked,
                             const std::filesystem::path& file, bool warnOnOtherType) {
    const auto declared = json.find(kTypeMember);
    // The string check must come first, because get_ref throws on a member of another JSON type.
    const bool namesAsked = declared != json.end() && declared->is_string() &&
                            declared->get_ref<const std::string&>() == asked.name;
    // The asked type needs no registration to be named in its own files. A null create marks a
    // type that cannot be built.
    if (declared == json.end() || namesAsked) {
        if (asked.create == nullptr) {
            Debug::LogError(
                fmt::format("Resources: {} names no concrete \"$type\" and the type asked for is abstract",
                            file.string()));
            return nullptr;
        }
        return &asked;
    }
    if (!declared->is_string()) {
        Debug::LogError(fmt::format("Resources: {}: \"$type\" must be a text, found {}", file.string(),
                                    declared->type_name()));
        return nullptr;
    }
    const auto& name = declared->get_ref<const std::string&>();
    // A registered name is accepted here without knowing whether it derives from the asked type;
    // LoadRecord tests that on the built object.
    if (const auto registered = library.registered.find(name); registered != library.registered.end()) {
        return &registered->second;
    }
    ReportOtherType(file, name, asked, warnOnOtherType);
    return nullptr;
}

}  // namespace

// Paths are compared as written, so another spelling of the same folder counts as a new root and
// unloads. Setting the current root again keeps everything, and registered types survive either
// way.
void Resources::SetRoot(std::filesystem::path root) {
    auto& library = TheLibrary();
    if (root.empty()) {
        root = library.configuredRoot;
    }
    if (root != library.root) {
        library.root = std::move(root);
        // The objects are destroyed at the end of this block, when the library already has its new
        // root and an empty map, so a destructor that calls back in does not meet half-destroyed
        // entries.
        LoadedObjects unloaded;
        unloaded.swap(library.loaded);
    }
}

std::filesystem::path Resources::Root() {
    return TheLibrary().root;
}

Object* Resources::LoadRecord(std::string_view path, const RecordType& type, OtherType otherType) {
    const auto normalized = NormalizedOrLogged(path);
    if (!normalized || normalized->empty()) {
        return nullptr;
    }
    auto& library = TheLibrary();
    // A hit skips the disk, so edits to the file show only after an unload.
    if (Object* loaded = FindLoaded(library, *normalized, type.isInstance)) {
        return loaded;
    }

    const std::filesystem::path file = library.root / (*normalized + std::string(kRecordExtensions[0]));
    const auto text = ReadResourceFile(file);
    if (!text) {
        return nullptr;
    }
    const auto json = ParseJson(*text, "Resources: " + file.string());
    if (!json) {
        return nullptr;
    }
    if (!json->is_object()) {
        Debug::LogError(fmt::format("Resources: {}: a record must be a JSON object, found {}", file.string(),
                                    json->type_name()));
        return nullptr;
    }
    const bool warn = otherType == OtherType::Warn;
    // May point at the caller's type or into the library's map, depending on what the file names.
    const RecordType* built = ChooseType(library, *json, type, file, warn);
    if (built == nullptr) {
        return nullptr;
    }
    // The relation between the two types can only be tested on an instance, so the record is
    // created first. If the file names a registered type that does not derive from the asked one,
    // the empty record is dropped here before any field is filled.
    auto record = built->create();
    if (!type.isInstance(*record)) {
        ReportOtherType(file, built->name, type, warn);
        return nullptr;
    }
    // Named first, so a record that checks itself after reading can name itself in what it reports.
    record->SetName(std::string(ResourceStem(*normalized)));
    // Kept only after filling: if this throws, the unique_ptr frees the record and the library has
    // no half-read entry.
    built->fill(*record, *json);
    return Keep(library, *normalized, std::move(record));
}

TextAsset* Resources::LoadText(std::string_view path) {
    const auto normalized = NormalizedOrLogged(path);
    if (!normalized || normalized->empty()) {
        return nullptr;
    }
    auto& library = TheLibrary();
    if (Object* loaded = FindLoaded(library, *normalized, IsTextAsset)) {
        // IsTextAsset has already proved the type by dynamic_cast.
        return static_cast<TextAsset*>(loaded);
    }
    // The first readable file in the order of the list wins: with both a.txt and a.json present,
    // "a" is the text of a.txt. A file that exists but cannot be read logs its error, and the next
    // extension is tried.
    for (const std::string_view extension : kTextExtensions) {
        if (auto text = ReadResourceFile(library.root / (*normalized + std::string(extension)))) {
            return Keep(
                library, *normalized,
                std::make_unique<TextAsset>(std::string(ResourceStem(*normalized)), std::move(*text)));
        }
    }
    return nullptr;
}

// An empty folder name lists the whole root. Files that fail to load or hold another type are left
// out, so the result may be shorter than the listing. Only successes are kept, so such files are
// read again on the next call.
std::vector<Object*> Resources::LoadAllRecords(std::string_view folder, const RecordType& type) {
    const auto normalized = NormalizedOrLogged(folder);
    if (!normalized) {
        return {};
    }
    auto& library = TheLibrary();
    std::vector<Object*> records;
    for (const auto& path : ResourcePathsIn(library.root, *normalized, kRecordExtensions)) {
        if (Object* record = LoadRecord(path, type, OtherType::Skip)) {
            records.push_back(record);
        }
    }
    return records;
}

// Each path gives one text at most, even where several extensions share it.
std::vector<TextAsset*> Resources::LoadAllTexts(std::string_view folder) {
    const auto normalized = NormalizedOrLogged(folder);
    if (!normalized) {
        return {};
    }
    auto& library = TheLibrary();
    std::vector<TextAsset*> texts;
    for (const auto& path : ResourcePathsIn(library.root, *normalized, kTextExtensions)) {
        if (TextAsset* text = LoadText(path)) {
            texts.push_back(text);
        }
    }
    return texts;
}

void Resources::Register(const RecordType& type) {
    auto& library = TheLibrary();
    // try_emplace leaves an existing entry alone. Registering the same type twice is therefore
    // quiet, and only a different identity under the same name is an error.
    const auto [registered, added] = library.registered.try_emplace(std::string(type.name), type);
    if (!added && *registered->second.identity != *type.identity) {
        Debug::LogError(fmt::format("Resources: two record types are registered as '{}'; the first one stays",
                                    type.name));
    }
}

// Searches by address through all entries, since the object does not tell its path. An object the
// library does not hold is left alone.
void Resources::UnloadAsset(const Object& asset) {
    auto* library = FindPerRun<Library>();
    if (library == nullptr) {
        return;
    }
    std::unique_ptr<Object> unloaded;  // destroyed once out of the library
    for (auto entry = library->loaded.begin(); entry != library->loaded.end(); ++entry) {
        auto& objects = entry->second;
        const auto found =
            std::find_if(objects.begin(), objects.end(),
                         [&](const std::unique_ptr<Object>& object) { return object.get() == &asset; });
        if (found != objects.end()) {
            // Moved out before the erase, so erasing drops only an empty pointer and the
            // destructor runs on return, when the map is consistent again.
            unloaded = std::move(*found);
            objects.erase(found);
            if (objects.empty()) {
                // This invalidates the loop's iterator, which is why the function returns right
                // after.
                library->loaded.erase(entry);
            }
            return;
        }
    }
}

void Resources::UnloadAll() {
    if (auto* library = FindPerRun<Library>()) {
        LoadedObjects unloaded;  // destroyed once out of the library
        unloaded.swap(library->loaded);
    }
}

}  // namespace engine
