#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/RoutineHandle.h"

namespace Quillmoss::AudioManagement {

// One of the manager's sources. The routines run on the manager, which owns every source.
struct AMusicItem {
    bool Playing = false;
    engine::Ref<engine::GameObject> Object;
    engine::Ref<engine::AudioSource> AudioSource;
    // The scheduled stop of a sound without loop.
    engine::RoutineHandle Corutine;
    // A fade-out made ready at play and started only when another layer replaces this one.
    engine::Routine FadeCorutine;
    std::uint64_t ID = 0;
};

struct AudioPoolItem : AMusicItem {
    engine::Ref<engine::Transform> Transform;
    // A fade or a scheduled stop.
    engine::RoutineHandle Routine;
    // Squared distance to the listener over priority: the greatest is the first to give way.
    float Unimportance = std::numeric_limits<float>::max();
};

struct TrackInfo {
    std::string Name;
    engine::Ref<engine::AudioMixerGroup> Group;
    engine::RoutineHandle TrackFader;
};

}  // namespace Quillmoss::AudioManagement
