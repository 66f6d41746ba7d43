#include "platform/engine/core/Ref.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/resources/Resources.h"
#include "state/operations/OldSave.h"
#include "state/operations/OldSaveParser.h"
#include "state/save/SaveManager.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

// Inside SaveManager the name OldSave is the migration itself.
using OldSaveLayout = OldSave;

std::string TextOf(const engine::Ref<OldSaveLayout>& reference) {
    return reference ? reference->ToString() : "";
}

}  // namespace

bool SaveManager::CheckCollection() {
    return engine::PlayerPrefs::HasKey(OldSavePlayerPrefKey);
}

void SaveManager::OldSave() {
    if (!CheckCollection()) {
        return;
    }
    engine::Debug::Log("Exist");
    const auto reference = engine::Resources::Load<OldSaveLayout>(OldSaveLayout::referenceTablePath);
    engine::Debug::Log("Scriptble: " + TextOf(reference));
    if (!reference) {
        // Without the table no old name can be placed; the old save waits for a build that has one.
        return;
    }
    const std::string oldText = OldSavePlayerPref();
    // An unreadable old save is still moved aside below: kept under "OldCollection" nothing is lost, and the
    // same error does not come back at every start.
    if (!OldSaveParser::OnParse(oldText, *reference)) {
        engine::Debug::LogError(
            "The old save under \"Collection\" could not be read; nothing of it was migrated and its text is "
            "kept "
            "under \"OldCollection\"");
    }
    engine::Debug::Log("Reading");
    SetOldSaveBackup(oldText);
    engine::Debug::Log("Set : " + oldText);
    // The migrated values go into the save before the old layout goes, and one commit takes both: a kill at
    // any moment leaves either the old save pending or the new save written, never neither.
    Serialize();
    engine::PlayerPrefs::DeleteKey(OldSavePlayerPrefKey);
    engine::Debug::Log("Delete");
    engine::PlayerPrefs::Save();
}

void SaveManager::RestoreOldSave() {
    if (!engine::PlayerPrefs::HasKey(OldSaveBackupKey)) {
        engine::Debug::LogWarning("There is no migrated old save to restore");
        return;
    }
    SetOldSavePlayerPref(OldSaveBackup());
    engine::PlayerPrefs::DeleteKey(OldSaveBackupKey);
    engine::PlayerPrefs::Save();
}

}  // namespace Quillmoss::VoveVuzuruzad
