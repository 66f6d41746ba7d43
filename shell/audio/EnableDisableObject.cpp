/*
 * Switches an object on or off and plays menu sounds by name, as two separate sets of calls:
 * EnableGO and DisableGO make no sound, so an event that wants both has to call EnterSound or
 * ExitSound as well.
 */
#include "shell/audio/EnableDisableObject.h"

#include "shell/audio/AudioManagerLookup.h"

namespace Quillmoss::AudioManagement {

namespace {

void PlayMenuSound(const std::string& name) {
    if (name.empty()) {
        return;
    }
    if (auto* audio = FindToolAudioManager()) {
        audio->PlaySoundFromCollection(ACollectionType::SFX, name);
    }
}

}  // namespace

void EnableDisableObject::EnableGO() {
    if (objectToChange) {
        objectToChange->SetActive(true);
    }
}

void EnableDisableObject::DisableGO() {
    if (objectToChange) {
        objectToChange->SetActive(false);
    }
}

void EnableDisableObject::EnterSound() {
    PlayMenuSound(openSFX);
}

void EnableDisableObject::ExitSound() {
    PlayMenuSound(closeSFX);
}

}  // namespace Quillmoss::AudioManagement
