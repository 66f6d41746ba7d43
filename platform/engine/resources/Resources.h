#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/resources/AssetLoader.h"
#include "platform/engine/resources/RecordType.h"
#include "platform/engine/resources/TextAsset.h"

namespace engine {

class Material;
class Sprite;
class Texture2D;

// Authored data by resource path ("Stores/Trading", "TimeConfig/TimeConfig"), read from a root
// folder: records from "<path>.json", text assets from "<path>.txt" (else .json, .csv, .tsv).
//
// A loaded object is named after its file and kept: the same path and type give the same object
// until it is unloaded. A missing path gives none quietly; a file that cannot be read gives none
// with a logged error naming the file and the fault.
//
// A record file may name its type in a "$type" member. Without one it is read as the type asked
// for. With one, it is read as that type when it is the one asked for or a registered type derived
// from it (RegisterType), and otherwise it is a record of another type: none from Load (with a
// warning), skipped by LoadAll. Folders that mix record types therefore mark their files.
//
// What is loaded belongs to the running engine: a fresh engine reads its content afresh, from the root its
// options name, else the default content folder (ContentRoot.h). Main thread only, like the objects it
// hands out; every call but the unloads (which then have nothing to do) throws std::logic_error when no
// engine runs.
//
// Sound clips load through their AssetLoader (AssetLoader.h) from the same root.
class Resources {
public:
    Resources() = delete;

    // An empty path goes back to the engine's own root. A new root unloads everything loaded so far.
    static void SetRoot(std::filesystem::path root);
    [[nodiscard]] static std::filesystem::path Root();

    template <class T>
    [[nodiscard]] static Ref<T> Load(std::string_view path) {
        if constexpr (std::same_as<T, TextAsset>) {
            return Ref<T>(LoadText(path));
        } else if constexpr (LoadableAsset<T>) {
            return Ref<T>(AssetLoader<T>::Load(path));
        } else {
            static_assert(ResourceRecord<T>,
                          "Resources load TextAsset, assets with an AssetLoader, or records derived "
                          "from ScriptableObject with a JSON mapping");
            return Ref<T>(dynamic_cast<T*>(LoadRecord(path, RecordTypeOf<T>(), OtherType::Warn)));
        }
    }

    // Every resource of the type in the folder and its subfolders, in order of their paths.
    template <class T>
    [[nodiscard]] static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> loaded;
        if constexpr (std::same_as<T, TextAsset>) {
            for (TextAsset* asset : LoadAllTexts(folder)) {
                loaded.emplace_back(asset);
            }
        } else {
            static_assert(ResourceRecord<T>,
                          "Resources load TextAsset, or records derived from "
                          "ScriptableObject with a JSON mapping");
            for (Object* record : LoadAllRecords(folder, RecordTypeOf<T>())) {
                loaded.emplace_back(dynamic_cast<T*>(record));
            }
        }
        return loaded;
    }

    // Lets files whose "$type" names T load where a base of T is asked for, for the rest of the run.
    template <ResourceRecord T>
    static void RegisterType() {
        static_assert(JsonRecord<T> && !std::is_abstract_v<T>, "only concrete mapped records can be built");
        Register(RecordTypeOf<T>());
    }

    // Pictures: "<path>.png", and for a sprite its settings beside it in "<path>.sprite.json" (pivot,
    // pixelsPerUnit, border). Kept for the run while anything holds them; a missing or undecodable
    // picture logs an error naming its file and gives the magenta placeholder (see ImageAssets).
    [[nodiscard]] static std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
    [[nodiscard]] static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // A material: "<path>.mat.json" with its shader and property values (see MaterialAssets), kept for the
    // run like the pictures. None, quietly, when there is no file; none with a logged error naming the file
    // when it does not read.
    [[nodiscard]] static std::shared_ptr<Material> LoadMaterial(std::string_view path);
    // Frees the loaded materials and pictures that nothing else holds; returns how many went.
    static std::size_t UnloadUnusedAssets();

    // Destroys one loaded object; its handles read none and the next Load reads the file again.
    static void UnloadAsset(const Object& asset);
    static void UnloadAll();

private:
    enum class OtherType { Warn, Skip };

    static Object* LoadRecord(std::string_view path, const RecordType& type, OtherType otherType);
    static TextAsset* LoadText(std::string_view path);
    static std::vector<Object*> LoadAllRecords(std::string_view folder, const RecordType& type);
    static std::vector<TextAsset*> LoadAllTexts(std::string_view folder);
    static void Register(const RecordType& type);
};

}  // namespace engine
