/*
 * Assembles the main scene in one pass: first the services that others read from, then the main
 * canvas with its screen and popups, then the locator, which is filled with pointers to what was
 * built. The later services are added by helpers that take the locator and register themselves in
 * it. Order matters in two ways: the variable store comes before everything that may read it, and
 * the children of the canvas are created from back to front. The scene argument is unused, as
 * objects are created through GameObject.
 */
#include "content/prefabs/scenes/MainScene.h"

#include "content/prefabs/popups/RestockStorePopup.h"
#include "content/prefabs/popups/SettingsPopup.h"
#include "content/prefabs/scenes/AdsService.h"
#include "content/prefabs/scenes/AnalyticsService.h"
#include "content/prefabs/scenes/CheatsService.h"
#include "content/prefabs/scenes/CrossPromotion.h"
#include "content/prefabs/scenes/NarrativeWorld.h"
#include "content/prefabs/scenes/NotificationService.h"
#include "content/prefabs/scenes/PurchaseService.h"
#include "content/prefabs/scenes/RatingAndShare.h"
#include "content/prefabs/scenes/RewardParticles.h"
#include "content/prefabs/scenes/SceneParts.h"
#include "content/prefabs/scenes/TransitionCover.h"
#include "content/prefabs/scenes/TutorialOverlay.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/events/EventSystem.h"
#include "shell/audio/AudioCollections.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/CollectionManagers.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/locator/Zeni.h"
#include "shell/popups/PopupNavigationController.h"
#include "state/save/SaveManagerInitializator.h"
#include "util/time/NTimeManager.h"
#include "util/timers/TimersManager.h"

namespace content {

namespace {

namespace audio = Quillmoss::AudioManagement;
namespace managers = Quillmoss::CentrilizedManager;

// Puts the player, the sound and music collections and the tool manager on one object. The tool
// manager comes last because it takes pointers to the other three, and it is the only one
// returned, for the locator.
managers::ToolAudioManager& BuildAudioManager() {
    auto& object = engine::GameObject::Create("AudioManager");
    auto& manager = object.AddComponent<audio::AudioManager>();
    manager.SetMixer(engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer"));
    auto& collections = object.AddComponent<audio::AudioCollectionManager>();
    collections.SetCollection(audio::ACollectionType::SFX,
                              engine::Resources::Load<audio::AudioCollection>("Audio/SFX"));
    auto& music = object.AddComponent<audio::MusicCollectionManager>();
    // The music is copied in only if the asset loads, since AddAll needs a real collection;
    // without it the music manager stays as it was created and the scene still builds.
    if (const auto musicCollection = engine::Resources::Load<audio::MusicCollection>("Audio/Music")) {
        music.AddAll(*musicCollection);
    }
    auto& tool = object.AddComponent<managers::ToolAudioManager>();
    tool.SetManagers(&manager, &collections, &music);
    return tool;
}

// Stands in for the heads-up display: the game's name over the narrative world, whose camera paints the
// background.
void BuildPlaceholderScreen(engine::GameObject& canvas) {
    auto& title = canvas.CreateChild("Title");
    title.AddComponent<engine::RectTransform>().SetSizeDelta({480.0f, 120.0f});
    auto& text = title.AddComponent<engine::Text>();
    text.SetText("Railwick");
    text.SetFontSize(64.0f);
    text.SetAlignment(engine::TextAlignment::Center);
}

}  // namespace

void BuildMainScene(engine::Scene /*scene*/) {
    // Starts the variable store during the scene's creation step, before anything reads it.
    engine::GameObject::Create("SaveManagerInitializator").AddComponent<SaveManagerInitializator>();
    auto& time =
        engine::GameObject::Create("TimeManager").AddComponent<Quillmoss::TimeManager::NTimeManager>();
    // A root object: the timers' manager moves itself to the scene that survives scene loads.
    engine::GameObject::Create("TimersManager").AddComponent<Railwick::TimersManager>();
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();

    // Creation order is draw order here: the title, the restock button, the reward particles, the
    // settings button, then the popups.
    auto& canvas = MainCanvas("MainCanvas");
    BuildPlaceholderScreen(canvas);
    BuildRestockStoreButton(canvas);
    auto& particles = BuildRewardParticles(canvas);
    BuildSettingsButton(canvas);
    // Last under the canvas, so the popups draw over the screen.
    auto& popups = canvas.CreateChild("PopUpManager").AddComponent<managers::PopupNavigationController>();
    BuildTutorialOverlay();

    // The locator is created after the popups and the time manager, whose references are kept in
    // locals until now. Its fields are filled one by one during the build, so code that runs while
    // an object is being created cannot count on all of them being set.
    auto& zeni = engine::GameObject::Create("Zeni").AddComponent<Zeni>();
    zeni.popUpManager = &popups;
    zeni.audioManager = &BuildAudioManager();
    zeni.timeManager = &time;
    // The world brings its own camera and a canvas below the main one, and only the drag component
    // is handed on.
    zeni.cameraDrag = &BuildNarrativeWorld();
    zeni.particleController = &particles;
    zeni.transitionManager = &BuildTransitionCover();
    AddNotificationManager(zeni);
    AddIAPManager(zeni);
    // Needs the canvas and the popup manager besides the locator, so it has to follow both.
    AddRatingAndShare(zeni, canvas, popups);
    AddAdsManagers(zeni);
    AddAnalytics(zeni);
    // Takes no locator: the promotion keeps its links among its own objects.
    BuildCrossPromotion();
    AddCheatsManager(zeni);
}

}  // namespace content
