/*
 * Gives each quest test its own content folder, engine and quest manager, and records the
 * manager's events as text. The set-up writes a small variable catalogue and four quests before it
 * starts an engine on that folder, then subscribes two handlers that append to one list. The two
 * helpers for the stored record go straight to the variable and bypass the manager.
 */
#include "tests/state/quests/QuestFixture.h"

#include <utility>

#include "platform/engine/core/GameObject.h"
#include "platform/sys/NumberFormat.h"
#include "state/save/DeclaredVariables.h"
#include "state/save/SaveManager.h"
#include "state/save/VariableBase.h"
#include "tests/state/support/JsonResourceFile.h"

using Quillmoss::VoveVuzuruzad::SaveManager;
using VoveVuzuruzad::Quests::Quest;
using VoveVuzuruzad::Quests::QuestManager;
namespace DeclaredVariables = Quillmoss::VoveVuzuruzad::DeclaredVariables;

namespace {

// The id of TrackedQuests has to match the declared one, because the helpers below find the
// variable by that id and use the result directly.
constexpr std::string_view kCatalogue = R"({"collections": [{"name": "Quests", "variables": [
    {"id": "a3ab1c68-1a0a-4dc3-bf80-6b4d3bc77013", "name": "TotalQuestsFinished", "type": "Int", "default": "0"},
    {"id": "55b5d14c-a040-4688-b69f-983cd55e35a8", "name": "TrackedQuests", "type": "Null", "default": ""}
]}]})";

struct QuestFile {
    std::string_view path;
    std::string_view json;
};

// Type 0 is repeatable, 1 milestone and 2 tutorial. The tests rely on these goals, on there being
// four quests and on exactly two being repeatable.
constexpr QuestFile kQuests[] = {
    {"Data/Quests/Collect",
     R"({"questId": {"id": 1, "name": "Collect"}, "type": {"id": 0}, "title": "Collect coins", "goal": 5})"},
    {"Data/Quests/Travel", R"({"questId": {"id": 2}, "type": {"id": 0}, "goal": 3, "reward": 1})"},
    {"Data/Quests/Milestone", R"({"questId": {"id": 3}, "type": {"id": 1}, "goal": 10})"},
    {"Data/Quests/Welcome", R"({"questId": {"id": 4}, "type": {"id": 2}, "goal": 1})"},
};

std::string Describe(std::string_view what, const Quest& quest) {
    return std::string(what) + ":" + sys::ToString(quest.ID());
}

}  // namespace

void QuestFixture::SetUp() {
    content_ = std::make_unique<TemporaryFolder>("railwick-quests");
    WriteJsonResource(content_->Path(), SaveManager::CatalogueResourcePath, kCatalogue);
    for (const QuestFile& quest : kQuests) {
        WriteJsonResource(content_->Path(), quest.path, quest.json);
    }
    EngineHarness::Options options;
    options.engine.contentRoot = content_->Path();
    harness_ = std::make_unique<EngineHarness>(std::move(options));
    // The engine's scene owns the component, so this pointer is good only until the harness is
    // reset.
    manager_ = &engine::GameObject::Create("Quests").AddComponent<QuestManager>();

    // Both handlers write to the same list, so a test can check the order between the two events,
    // as in "complete:1" before "progressed:1".
    onComplete_ = [this](const Quest& quest) { events.push_back(Describe("complete", quest)); };
    onProgressed_ = [this](const Quest& quest) { events.push_back(Describe("progressed", quest)); };
    QuestManager::OnQuestComplete().Subscribe(onComplete_);
    QuestManager::OnQuestProgressed().Subscribe(onProgressed_);
}

void QuestFixture::TearDown() {
    // The engine goes before the folder that serves as its content root.
    harness_.reset();
    content_.reset();
}

std::string QuestFixture::StoredTrackedQuests() {
    return SaveManager::GetPersistentVariableBase(DeclaredVariables::TrackedQuests.id)->Value();
}

// Stores the text as given, which lets a test plant a hand-written or damaged record.
void QuestFixture::StoreTrackedQuests(std::string text) {
    SaveManager::GetPersistentVariableBase(DeclaredVariables::TrackedQuests.id)
        ->SetValueText(std::move(text));
}
