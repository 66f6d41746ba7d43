#pragma once

#include <concepts>
#include <string_view>

namespace engine {

// Assets that are not authored records (sound clips, pictures, fonts) load by resource path through a
// specialisation of this template, declared beside the asset's type:
//
//     template <>
//     struct AssetLoader<AudioClip> {
//         static AudioClip* Load(std::string_view path);
//     };
//
// Resources::Load<T> then forwards to it. Each loader keeps what it loaded in the running engine.
template <class T>
struct AssetLoader;

template <class T>
concept LoadableAsset = requires(std::string_view path) {
    { AssetLoader<T>::Load(path) } -> std::convertible_to<T*>;
};

}  // namespace engine
