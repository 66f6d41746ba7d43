#pragma once

#include <cstdint>
#include <string_view>

namespace Quillmoss::AudioManagement {

// The mixer track a collection plays on. A track is named by its member's text, which is also the name
// of its mixer group, of the mixer's exposed volume parameter and of the stored player level.
enum class ACollectionGroup : std::int32_t { SFX = 0, MUSIC = 1 };

// The key of a sound collection.
enum class ACollectionType : std::int32_t { Miaus = 0, SFX = 1 };

[[nodiscard]] constexpr std::string_view TrackName(ACollectionGroup group) noexcept {
    return group == ACollectionGroup::SFX ? "SFX" : "MUSIC";
}

}  // namespace Quillmoss::AudioManagement
