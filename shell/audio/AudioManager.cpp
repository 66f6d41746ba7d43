/*
 * Plays one-shot sounds, cross-faded music and adaptive layers on sources that are built once and
 * reused. A play call finds its track, picks a source by the rule of its kind, gives it a fresh id
 * and, where needed, starts a routine for a timed stop or a fade. One-shots and layers are freed
 * through maps from id to source, so a routine that wakes late finds no entry and changes nothing.
 * Music has no such map: its Playing flag holds the source until the fade-out ends.
 * InitializeAudioManagement must have run with a mixer before a play call can succeed.
 */
#include "shell/audio/AudioManager.h"

#include <algorithm>
#include <limits>

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/routines/Waits.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/Time.h"

namespace Quillmoss::AudioManagement {

using engine::Routine;
using engine::Vector3;

namespace {

// Below this the adaptive fade-out counts as silent.
constexpr float kSmallestPositive = std::numeric_limits<float>::denorm_min();
// From full volume this takes about 100 steps of 0.002 seconds, so at least some 0.2 seconds.
constexpr float kAdaptiveFadeStep = 0.01f;
constexpr float kAdaptiveFadeInterval = 0.002f;
// From full volume this takes about ten steps of 0.1 seconds, so roughly one second.
constexpr float kStopMusicFadeStep = 0.1f;
constexpr float kStopMusicFadeInterval = 0.1f;

// Returns null when every item is playing; callers treat that as a refusal or, for the pool, as a
// reason to look for a sound to replace.
template <class Item>
Item* FirstFree(std::vector<Item>& items) {
    const auto free = std::ranges::find_if(items, [](const Item& item) { return !item.Playing; });
    return free != items.end() ? &*free : nullptr;
}

}  // namespace

void AudioManager::OnEnable() {
    // The listener can change with the scene, so it is looked up again after each load. The
    // subscription is kept because OnDisable needs it to unsubscribe.
    sceneLoaded_ = engine::SceneManager::SceneLoaded().Subscribe(this, &AudioManager::OnSceneLoaded);
}

void AudioManager::OnDisable() {
    engine::SceneManager::SceneLoaded().Unsubscribe(sceneLoaded_);
    sceneLoaded_ = {};
}

void AudioManager::OnSceneLoaded(engine::Scene /*scene*/, engine::LoadSceneMode /*mode*/) {
    FindListener();
}

void AudioManager::FindListener() {
    auto* listener = engine::FindObjectOfType<engine::AudioListener>();
    _listenerPos = listener != nullptr ? &listener->GetTransform() : nullptr;
}

// Makes a child object of the manager with its own audio source. It starts inactive and is
// activated by the first play that uses it.
void AudioManager::BuildItem(AMusicItem& item, std::string_view name) {
    auto& object = engine::GameObject::Create(std::string(name), &GetTransform());
    item.Object = &object;
    item.AudioSource = &object.AddComponent<engine::AudioSource>();
    object.SetActive(false);
}

void AudioManager::InitializeAudioManagement() {
    // A host and the locator may both start the manager; the second start must not reset the ids in
    // use or make a second set of sources.
    if (!_mixer || initialised_) {
        return;
    }
    // Set only past the mixer check, so a call made without a mixer can be repeated once one is
    // set.
    initialised_ = true;
    _idGiver = 1;
    for (engine::AudioMixerGroup* group : _mixer->FindMatchingGroups("")) {
        // Groups are keyed by name, so of two groups with the same name the later one is kept.
        _tracks.insert_or_assign(group->Name(), TrackInfo{group->Name(), group, {}});
    }
    // The limits are read only here, so setting them later has no effect. A negative limit becomes
    // 0, because converting it to an unsigned size would ask for an enormous vector.
    _pool.resize(static_cast<std::size_t>(std::max(0, _maxSounds)));
    for (AudioPoolItem& item : _pool) {
        BuildItem(item, "ZeniAudioPoolItem");
        item.Transform = &item.Object->GetTransform();
    }
    // Two are enough for a cross-fade: one source fades out while the other fades in.
    _musicSources.resize(2);
    for (AudioPoolItem& item : _musicSources) {
        BuildItem(item, "ZeniMusicItem");
        item.Transform = &item.Object->GetTransform();
    }
    _adaptiveMusicSources.resize(static_cast<std::size_t>(std::max(0, _maxAdaptiveSounds)));
    for (AMusicItem& item : _adaptiveMusicSources) {
        BuildItem(item, "AdaptiveMusicItem");
    }
}

const TrackInfo* AudioManager::FindTrack(std::string_view track) const {
    if (!_mixer) {
        return nullptr;
    }
    const auto found = _tracks.find(track);
    return found != _tracks.end() ? &found->second : nullptr;
}

// Expects a free item. The caller must also enter the returned id in its active map, or the later
// stop by id would not find the item and the source would stay busy.
std::uint64_t AudioManager::Claim(AMusicItem& item, const TrackInfo& track, const ClipRef& clip, float volume,
                                  float spatialBlend) {
    // Incremented before use: the counter starts at 1, so the first id is 2, and 0 stays free to
    // mean a refusal.
    item.ID = ++_idGiver;
    engine::AudioSource& source = *item.AudioSource;
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetSpatialBlend(spatialBlend);
    source.SetOutputAudioMixerGroup(track.Group);
    item.Playing = true;
    return item.ID;
}

// Prefers a free item; otherwise the playing sound with the highest score gives way, but only to a
// strictly lower one. With scores 2, 9 and 5 playing, a new sound of 4 replaces the 9, while a new
// 9 is refused. An empty pool refuses everything.
AudioPoolItem* AudioManager::TakePoolItem(float unimportance) {
    if (AudioPoolItem* free = FirstFree(_pool)) {
        return free;
    }
    AudioPoolItem* leastImportant = nullptr;
    for (AudioPoolItem& item : _pool) {
        if (leastImportant == nullptr || item.Unimportance > leastImportant->Unimportance) {
            leastImportant = &item;
        }
    }
    if (leastImportant == nullptr || !(leastImportant->Unimportance > unimportance)) {
        return nullptr;
    }
    // Taken over: the sound it played ends now and its id names nothing any more.
    StopRoutine(leastImportant->Routine);
    // Must come before the item is claimed again, while it still carries the old id under which
    // the map knows it.
    FreePoolItem(leastImportant->ID);
    return leastImportant;
}

std::uint64_t AudioManager::PlayOneShotSound(std::string_view track, const ClipRef& clip,
                                             const Vector3& position, float volume, float spatialBlend,
                                             std::int32_t priority, bool loop) {
    const TrackInfo* info = FindTrack(track);
    if (info == nullptr || !clip || volume == 0.0f) {
        return 0;
    }
    if (!_listenerPos) {
        FindListener();
    }
    // Without a listener the distance is measured from the zero vector.
    const Vector3 listener = _listenerPos ? _listenerPos->Position() : Vector3::zero;
    // A sound 5 units away scores 25 at priority 1 and 5 at priority 5, so a higher priority makes
    // it harder to replace. Priorities below 1 count as 1, which also avoids a division by zero.
    const float unimportance =
        (listener - position).SqrMagnitude() / static_cast<float>(std::max<std::int32_t>(1, priority));
    AudioPoolItem* item = TakePoolItem(unimportance);
    if (item == nullptr) {
        return 0;
    }
    const std::uint64_t id = Claim(*item, *info, clip, volume, spatialBlend);
    engine::AudioSource& source = *item->AudioSource;
    item->Transform->SetPosition(position);
    item->Unimportance = unimportance;
    item->Object->SetActive(true);
    source.Play();
    source.SetLoop(loop);
    // A looping sound gets no timed stop; it plays until StopSound ends it or a more important
    // sound takes its source.
    if (!loop) {
        item->Routine = StartRoutine(StopPoolItemAfter(id, clip->Length()));
    }
    _activePool[id] = item;
    return id;
}

// Text, clip and position are taken by value because the routine goes on after the caller's own
// variables may be gone. The id of the sound is dropped, so the caller cannot stop it by id.
Routine AudioManager::PlayOneShotSoundDelayed(std::string track, ClipRef clip, Vector3 position, float volume,
                                              float spatialBlend, std::int32_t priority, float delay) {
    co_await engine::WaitForSeconds{delay};
    PlayOneShotSound(track, clip, position, volume, spatialBlend, priority, false);
}

Routine AudioManager::StopPoolItemAfter(std::uint64_t id, float delay) {
    co_await engine::WaitForSeconds{delay};
    FreePoolItem(id);
}

// Does nothing for an id that is no longer active. If sound 7 is stopped early and its source then
// plays sound 8, the timed stop of 7 finds no entry and leaves 8 playing.
void AudioManager::FreePoolItem(std::uint64_t id) {
    const auto found = _activePool.find(id);
    if (found == _activePool.end()) {
        return;
    }
    // The item lives in the pool and the map holds only a pointer to it, so the reference stays
    // valid after the erase.
    AudioPoolItem& item = *found->second;
    _activePool.erase(found);
    item.AudioSource->Stop();
    item.AudioSource->SetClip(nullptr);
    item.Object->SetActive(false);
    item.Playing = false;
}

// Reaches one-shot sounds only; the id of a music or an adaptive layer is not in the pool's map
// and is ignored.
void AudioManager::StopSound(std::uint64_t id, float delay) {
    StartRoutine(StopPoolItemAfter(id, delay));
}

// Position, volume and spatial blend are ignored: music fades up to full volume. A start time
// beyond the clip's length is refused.
std::uint64_t AudioManager::PlayMusicWithLoop(std::string_view track, const ClipRef& clip,
                                              const Vector3& /*position*/, float /*volume*/,
                                              float /*spatialBlend*/, float fadeStep, float fadeInterval,
                                              float startTime) {
    const TrackInfo* info = FindTrack(track);
    if (info == nullptr || !clip || clip->Length() < startTime) {
        return 0;
    }
    // Everything that refuses is decided before a fade starts, so a refusal leaves the music alone.
    for (const AudioPoolItem& item : _musicSources) {
        // A source that is fading out still counts as playing, so its clip cannot be asked for
        // again until the fade ends.
        if (item.Playing && item.AudioSource->Clip() == clip) {
            engine::Debug::LogWarning("Not playing a new track since it's the same as the one running");
            return 0;
        }
    }
    AudioPoolItem* next = FirstFree(_musicSources);
    if (next == nullptr) {
        return 0;
    }
    for (AudioPoolItem& item : _musicSources) {
        if (item.Playing) {
            // A fade-in may still be running on this source; left alone, it would raise the volume
            // while the new fade lowers it. The fade-out continues from the volume reached so far.
            StopRoutine(item.Routine);
            item.Routine = StartRoutine(FadeOutMusic(&item, fadeStep, fadeInterval));
        }
    }
    const std::uint64_t id = ++_idGiver;
    StopRoutine(next->Routine);
    engine::AudioSource& source = *next->AudioSource;
    source.SetOutputAudioMixerGroup(info->Group);
    source.SetClip(clip);
    next->ID = id;
    source.SetLoop(true);
    next->Object->SetActive(true);
    // The fade-in starts from the source's current volume, so it has to be silent first.
    source.SetVolume(0.0f);
    source.SetTime(startTime);
    next->Routine = StartRoutine(FadeInMusic(next, fadeStep, fadeInterval));
    return id;
}

// Raises the volume once before the first wait. A step of 0.25 gives 0.25, 0.5, 0.75 and 1. The
// step must be positive, or the loop does not end.
Routine AudioManager::FadeInMusic(AudioPoolItem* item, float step, float interval) {
    engine::AudioSource& source = *item->AudioSource;
    source.Play();
    item->Playing = true;
    while (source.Volume() < 1.0f) {
        source.SetVolume(source.Volume() + step);
        co_await engine::WaitForSeconds{interval};
    }
}

Routine AudioManager::FadeOutMusic(AudioPoolItem* item, float step, float interval) {
    engine::AudioSource& source = *item->AudioSource;
    while (source.Volume() > 0.0f) {
        source.SetVolume(source.Volume() - step);
        co_await engine::WaitForSeconds{interval};
    }
    source.Stop();
    source.SetLoop(false);
    // Cleared last, since this is what offers the source to the next music; until then both
    // sources can be busy and a new request is refused.
    item->Playing = false;
}

void AudioManager::StopMusic() {
    for (AudioPoolItem& item : _musicSources) {
        if (item.Playing) {
            StopRoutine(item.Routine);
            item.Routine = StartRoutine(FadeOutMusic(&item, kStopMusicFadeStep, kStopMusicFadeInterval));
        }
    }
}

// Unlike the pool, no playing layer is pushed out when all sources are busy: the request is
// refused. The priority and the volume-change flag are ignored.
std::uint64_t AudioManager::PlayAdaptiveSound(std::string_view track, const ClipRef& clip, float volume,
                                              float spatialBlend, std::int32_t /*priority*/,
                                              bool fadeOnReplace, float startTime, bool loop,
                                              std::uint64_t idToReplace, bool /*changeVolume*/) {
    const TrackInfo* info = FindTrack(track);
    if (info == nullptr || !clip || volume == 0.0f) {
        return 0;
    }
    // Found before the old layer is touched. The old layer keeps its source while it fades, so a
    // replacement needs a spare one, and a refusal leaves the old layer playing.
    AMusicItem* item = FirstFree(_adaptiveMusicSources);
    if (item == nullptr) {
        return 0;
    }
    // Passing 0 replaces nothing, since no sound has that id.
    if (const auto replaced = _activeAdativeSources.find(idToReplace);
        replaced != _activeAdativeSources.end()) {
        AMusicItem& layer = *replaced->second;
        // A prepared fade is a routine not yet run.
        if (layer.Playing && !layer.FadeCorutine.await_ready()) {
            StartRoutine(std::move(layer.FadeCorutine));
        }
    }
    const std::uint64_t id = Claim(*item, *info, clip, volume, spatialBlend);
    engine::AudioSource& source = *item->AudioSource;
    source.SetLoop(loop);
    if (!loop) {
        item->Corutine = StartRoutine(StopAdaptiveItemAfter(id, clip->Length()));
    }
    // The flag decides how this layer ends when a later one replaces it, not how it treats the
    // layer it replaces now.
    item->FadeCorutine = fadeOnReplace ? FadeOutAdaptive(item, id) : Routine{};
    item->Object->SetActive(true);
    source.Play();
    source.SetTime(startTime);
    _activeAdativeSources[id] = item;
    return id;
}

Routine AudioManager::FadeOutAdaptive(AMusicItem* item, std::uint64_t id) {
    engine::AudioSource& source = *item->AudioSource;
    // A layer stopped by id meanwhile may already play something else.
    while (item->ID == id && source.Volume() > kSmallestPositive) {
        source.SetVolume(source.Volume() - kAdaptiveFadeStep);
        co_await engine::WaitForSeconds{kAdaptiveFadeInterval};
    }
    // When the layer was already freed by id, this call finds no entry and does nothing.
    FreeAdaptiveItem(id, ScheduledStop::Cancel);
}

Routine AudioManager::StopAdaptiveItemAfter(std::uint64_t id, float delay) {
    co_await engine::WaitForSeconds{delay};
    FreeAdaptiveItem(id, ScheduledStop::Keep);
}

void AudioManager::FreeAdaptiveItem(std::uint64_t id, ScheduledStop scheduledStop) {
    const auto found = _activeAdativeSources.find(id);
    if (found == _activeAdativeSources.end()) {
        return;
    }
    AMusicItem& item = *found->second;
    _activeAdativeSources.erase(found);
    // The fade gets here before the timed stop is due, so that stop is cancelled. A timed stop
    // passes Keep, because it may be the very routine stored in the item.
    if (scheduledStop == ScheduledStop::Cancel) {
        StopRoutine(item.Corutine);
    }
    item.Corutine = {};
    // Drops a prepared fade that was not started, so it cannot be run for the next sound on this
    // source.
    item.FadeCorutine = Routine{};
    item.AudioSource->Stop();
    item.Playing = false;
}

// The layer's own end-of-clip stop is not cancelled; when it wakes later, the id is gone and it
// does nothing.
void AudioManager::StopAdaptiveSound(std::uint64_t id, float delay) {
    StartRoutine(StopAdaptiveItemAfter(id, delay));
}

void AudioManager::SetTrackVolume(std::string_view track, float decibels, float fadeTime) {
    const auto found = _mixer ? _tracks.find(track) : _tracks.end();
    if (found == _tracks.end()) {
        return;
    }
    TrackInfo& info = found->second;
    // The earlier fade must end first, or both would write the same mixer parameter. The new fade
    // starts from the level the old one had reached.
    StopRoutine(info.TrackFader);
    info.TrackFader = {};
    if (fadeTime == 0.0f) {
        // The track's name is also the mixer parameter's name, so the group and the parameter must
        // be named alike.
        _mixer->SetFloat(track, decibels);
        return;
    }
    // The name is copied because the routine outlives the view passed in.
    info.TrackFader = StartRoutine(FadeTrack(std::string(track), decibels, fadeTime));
}

// On unscaled time, so a paused game (time scale 0) still fades its music.
Routine AudioManager::FadeTrack(std::string track, float target, float fadeTime) {
    const float start = GetTrackVolume(track);
    float timer = 0.0f;
    while (timer < fadeTime) {
        co_await engine::NextFrame{};
        timer += engine::Time::UnscaledDeltaTime();
        // Moves evenly in decibels: from -80 to 0 over 2 seconds, the level is -60 after half a
        // second.
        _mixer->SetFloat(track, engine::Mathf::Lerp(start, target, timer / fadeTime));
    }
    // Ends exactly on the target whatever the last frame's length; a negative fade time skips the
    // loop and lands here at once.
    _mixer->SetFloat(track, target);
}

float AudioManager::GetTrackVolume(std::string_view track) const {
    float decibels = std::numeric_limits<float>::lowest();
    // Asks the mixer directly and not the track table, so it depends on the parameter's name
    // alone.
    if (_mixer && _mixer->GetFloat(track, decibels)) {
        return decibels;
    }
    return std::numeric_limits<float>::lowest();
}

engine::Ref<engine::AudioMixerGroup> AudioManager::GetAudioGroupFromTrackName(std::string_view name) const {
    const TrackInfo* info = FindTrack(name);
    return info != nullptr ? info->Group : nullptr;
}

// Knows adaptive layers only. A result of 0 can also mean a layer at its very start.
float AudioManager::GetCurrentTimeOfItem(std::uint64_t id) const {
    const auto found = _activeAdativeSources.find(id);
    return found != _activeAdativeSources.end() ? found->second->AudioSource->GetTime() : 0.0f;
}

float AudioManager::GetCurrentTimeOfMusic(std::uint64_t id) const {
    for (const AudioPoolItem& item : _musicSources) {
        // During a cross-fade the outgoing music still answers to its own id until its fade-out
        // ends.
        if (item.Playing && item.ID == id) {
            return item.AudioSource->GetTime();
        }
    }
    return 0.0f;
}

}  // namespace Quillmoss::AudioManagement
