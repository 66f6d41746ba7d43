// A whole run of the game, as app/game runs it, in which the tutorial points a hand once the main scene
// runs: hand 1 of the main scene's blocker is moved so its fingertip lands on a screen point, with the
// gesture asked for (0 up, 1 left, 2 right, 3 down, 4 drag). With the game's --screenshot option it shows
// where the hand points.
//
//     railwick_hand_driver X Y GESTURE [game options]

#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/game/CommandLine.h"
#include "app/game/GameLoop.h"
#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/sys/NumberParse.h"
#include "shell/tutorial/TutorialBlocker.h"
#include "tests/drivers/ConsentAnswers.h"

namespace {

void Report(const std::string& line) {
    const std::string text = "driver: " + line + "\n";
    (void)!write(STDOUT_FILENO, text.data(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto x = arguments.size() >= 3 ? sys::TryParseInt64(arguments[0]) : std::nullopt;
    const auto y = arguments.size() >= 3 ? sys::TryParseInt64(arguments[1]) : std::nullopt;
    const auto gesture = arguments.size() >= 3 ? sys::TryParseInt64(arguments[2]) : std::nullopt;
    if (!x || !y || !gesture) {
        std::cerr << "usage: railwick_hand_driver X Y GESTURE [game options]\n";
        return 2;
    }
    const app::CommandLineResult parsed =
        app::ParseCommandLine(std::vector<std::string>(arguments.begin() + 3, arguments.end()));
    if (!parsed.options) {
        std::cerr << "railwick_hand_driver: " << parsed.error << "\n";
        return 2;
    }
    bool pointed = false;
    drivers::StoreConsentAnswers(parsed.options->dataDir);
    return app::RunGame(*parsed.options, [&](long /*frames*/) {
        if (pointed || !engine::SceneManager::GetSceneByName(content::kMainScene).IsValid()) {
            return;
        }
        auto* blocker = engine::FindObjectOfType<TutorialBlocker>();
        if (blocker == nullptr) {
            return;
        }
        pointed = true;
        blocker->MoveHand(1, {static_cast<float>(*x), static_cast<float>(*y), 0.0f}, 2.0f,
                          static_cast<TutorialBlocker::AnimType>(*gesture));
        Report("pointed at " + std::to_string(*x) + " " + std::to_string(*y));
    });
}
