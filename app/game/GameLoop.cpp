/*
 * Carries one run from the data folder to the exit code: it builds the engine and the front end on
 * it, wires in the local services, loads the start scene and steps frames until something ends the
 * loop. The set-up order matters, since later steps use what earlier ones made or registered.
 * Locals are destroyed in reverse, so the front end goes first, then the engine, and the signal
 * mask is restored last.
 */
#include "app/game/GameLoop.h"

#include <chrono>
#include <memory>
#include <system_error>
#include <thread>

#include "app/game/LayerWiring.h"
#include "app/game/LocalAdKit.h"
#include "app/game/LocalStoreInstallation.h"
#include "app/game/TerminationSignals.h"
#include "content/prefabs/popups/PopupPrefabs.h"
#include "content/prefabs/scenes/Scenes.h"
#include "platform/desktop/FrontEnd.h"
#include "platform/desktop/audio/DesktopAudio.h"
#include "platform/engine/app/AppLoadHooks.h"
#include "platform/engine/app/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/SqlitePreferenceStore.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/kits/notifications/LocalNotifications.h"

namespace app {
namespace {

// The game advances by this fixed step whatever the real time a frame took, so a limit of 2
// seconds is about 120 frames.
constexpr double kFrameSeconds = 1.0 / 60.0;
// While the app waits in the background, notifications that come due are delivered this often.
constexpr auto kBackgroundDeliveryInterval = std::chrono::seconds(1);

bool RunLimitReached(const LaunchOptions& options, long frames, double seconds) {
    // Whichever limit is met first ends the run, and an unset limit never does. A limit of 0
    // frames holds before the first frame, so the loop body is not entered.
    return (options.frames && frames >= *options.frames) || (options.seconds && seconds >= *options.seconds);
}

}  // namespace

int RunGame(const LaunchOptions& options, const AfterFrame& afterFrame) {
    std::error_code error;
    // A folder that already exists is no error. This comes before the preference store and the
    // front end, which are given paths in it.
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        engine::Debug::LogError("Cannot create the data folder " + options.dataDir.string() + ": " +
                                error.message());
        return 1;
    }

    // Before the engine, so that no thread it starts takes a termination signal the loop would never see.
    TerminationSignals termination;
    engine::EngineOptions engineOptions;
    engineOptions.preferences = std::make_shared<engine::SqlitePreferenceStore>(options.dataDir);
    engineOptions.persistentDataPath = options.dataDir.string();
    engine::Engine engine(std::move(engineOptions));
    desktop::FrontEndOptions frontEndOptions;
    frontEndOptions.headless = options.headless;
    frontEndOptions.width = options.width;
    frontEndOptions.height = options.height;
    frontEndOptions.screenshotFolder = options.dataDir / "Screenshots";
    frontEndOptions.inputScript = options.inputScript;
    std::string frontEndError;
    // Made after the engine, so it goes first.
    const std::unique_ptr<desktop::FrontEnd> frontEnd =
        desktop::FrontEnd::Open(engine, frontEndOptions, frontEndError);
    if (!frontEnd) {
        engine::Debug::LogError("railwick: " + frontEndError +
                                (options.headless ? "" : "; run with --headless to play off screen"));
        return 1;
    }
    // Off screen the front end chose SDL's silent driver, so the mix runs without a sound card.
    (void)desktop::InstallAudio();
    WireLayers();
    InstallLocalStore(options.dataDir);
    InstallLocalAdKit();
    content::RegisterScenes(engine.GetSceneRegistry());
    content::RegisterPopupPrefabs(engine.GetPrefabs());
    // The hooks run after WireLayers, which registers one of them, and before the first scene
    // loads.
    engine::RunAppLoadHooks();
    engine::SceneManager::LoadScene(content::kStartScene);

    long frames = 0;
    double seconds = 0.0;
    auto nextFrame = std::chrono::steady_clock::now();
    auto nextBackgroundDelivery = nextFrame;
    while (!RunLimitReached(options, frames, seconds) && !termination.Received() && !engine.QuitRequested()) {
        frontEnd->PumpEvents();
        // A false from Step is treated as the app waiting in the background. The clock test then
        // holds deliveries to the interval instead of one per frame; such frames still count
        // towards the limits.
        if (!engine.Step(kFrameSeconds) && std::chrono::steady_clock::now() >= nextBackgroundDelivery) {
            kits::LocalNotifications::DeliverDue();
            nextBackgroundDelivery = std::chrono::steady_clock::now() + kBackgroundDeliveryInterval;
        }
        ++frames;
        seconds += kFrameSeconds;
        if (afterFrame) {
            afterFrame(frames);
        }
        if (!options.headless) {
            // The deadline moves on from the previous deadline, not from now, so one slow frame
            // does not shift the rest: after 20 ms of work on a 16.7 ms frame, the next wait is
            // about 3.3 ms shorter. Headless runs skip the wait and go as fast as they can.
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(kFrameSeconds));
            std::this_thread::sleep_until(nextFrame);
        }
    }
    // The quit saves a dirty store and commits it before the engine goes.
    if (!engine.QuitRequested()) {
        // Reached when a limit or a signal ended the loop; a quit the game itself requested is not
        // asked for twice.
        engine.Quit();
    }
    engine::Debug::Log("Ran " + std::to_string(frames) + " frames.");
    // The front end is still alive here, which the picture needs. A failed write makes the exit
    // code 1 although the run itself finished.
    if (!options.screenshot.empty() && !frontEnd->SaveScreenshot(options.screenshot)) {
        return 1;
    }
    return 0;
}

}  // namespace app
