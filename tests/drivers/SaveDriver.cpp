// A whole run of the game, as app/game runs it (its command line, main loop, quit paths and preference
// file), with one script on top that writes or reads a variable through the variable store. Whole-run tests
// start it as a child process, stop it by its quit paths, signals or SIGKILL, and read what it reports on
// standard output, one "driver: ..." line per event. The script's frames count from the first one with the
// main scene (behind the splash), whose clock runs the save's queued work.
//
//     railwick_save_driver run [game options]                 runs the game with no script
//     railwick_save_driver write KEY VALUE [game options]     writes VALUE after its first frame
//     railwick_save_driver quit-after-write KEY VALUE [...]   the same, then asks the app to quit
//     railwick_save_driver read KEY [game options]            reports the value and asks the app to quit
//     railwick_save_driver count KEY DEBOUNCE_MS [...]        counts up from the stored value for ever,
//                                                             reporting each value once its save is on disk

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "app/game/CommandLine.h"
#include "app/game/GameLoop.h"
#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/sys/NumberParse.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "state/save/SaveTimer.h"
#include "tests/drivers/ConsentAnswers.h"

namespace {

using Quillmoss::VoveVuzuruzad::SaveController;
using Quillmoss::VoveVuzuruzad::SaveManager;

// Unbuffered, so a line is out before the process can be killed.
void Report(const std::string& line) {
    const std::string text = "driver: " + line + "\n";
    (void)!write(STDOUT_FILENO, text.data(), text.size());
}

int ReadValue(const std::string& key) {
    return SaveManager::GetPersistentVariable<int>(key, -1);
}

struct Script {
    std::string command;
    std::string key;
    std::int64_t number = 0;    // the value written, or the debounce in milliseconds
    std::size_t arguments = 0;  // how many of the command line it took
};

std::optional<Script> ParseScript(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    Script script{arguments[0], {}, 0, 1};
    if (script.command == "run") {
        return script;
    }
    if (arguments.size() < 2) {
        return std::nullopt;
    }
    script.key = arguments[1];
    script.arguments = 2;
    if (script.command == "read") {
        return script;
    }
    const bool takesNumber =
        script.command == "write" || script.command == "quit-after-write" || script.command == "count";
    const auto number =
        takesNumber && arguments.size() >= 3 ? sys::TryParseInt64(arguments[2]) : std::nullopt;
    if (!number) {
        return std::nullopt;
    }
    script.number = *number;
    script.arguments = 3;
    return script;
}

// Counts up: each value is written, then reported once the debounced save has committed it.
class Counter {
public:
    explicit Counter(const Script& script) : script_(script) {}

    void AfterFrame(long frames) {
        if (frames == 1) {
            SaveController::UseTimerFactory(
                Quillmoss::VoveVuzuruzad::SystemSaveTimers(std::chrono::milliseconds(script_.number)));
            written_ = ReadValue(script_.key);
            Report("start " + std::to_string(written_));
            WriteNext();
            return;
        }
        // The debounced save clears dirty and commits in the same main-thread step.
        if (!SaveController::dirty()) {
            Report("committed " + std::to_string(written_));
            WriteNext();
        }
    }

private:
    void WriteNext() {
        ++written_;
        SaveManager::SetPersistentVariable<int>(script_.key, written_);
    }

    const Script& script_;
    int written_ = 0;
};

int Usage() {
    std::cerr << "usage: railwick_save_driver run [game options]\n"
                 "       railwick_save_driver write|quit-after-write KEY VALUE [game options]\n"
                 "       railwick_save_driver read KEY [game options]\n"
                 "       railwick_save_driver count KEY DEBOUNCE_MS [game options]\n";
    return 2;
}

// What the script does after each frame of the run.
void AfterFrame(const Script& script, Counter& counter, long frames) {
    if (script.command == "count") {
        counter.AfterFrame(frames);
        return;
    }
    if (frames != 1 || script.command == "run") {
        return;
    }
    if (script.command == "read") {
        Report("value " + std::to_string(ReadValue(script.key)));
        engine::Application::Quit();
        return;
    }
    const int value = static_cast<int>(script.number);
    SaveManager::SetPersistentVariable<int>(script.key, value);
    Report("written " + std::to_string(value));
    if (script.command == "quit-after-write") {
        engine::Application::Quit();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::optional<Script> script = ParseScript(arguments);
    if (!script) {
        return Usage();
    }
    const app::CommandLineResult parsed = app::ParseCommandLine(std::vector<std::string>(
        arguments.begin() + static_cast<std::ptrdiff_t>(script->arguments), arguments.end()));
    if (!parsed.options) {
        std::cerr << "railwick_save_driver: " << parsed.error << "\n";
        return 2;
    }
    Counter counter(*script);
    long scriptFrames = 0;
    drivers::StoreConsentAnswers(parsed.options->dataDir);
    return app::RunGame(*parsed.options, [&script, &counter, &scriptFrames](long /*frames*/) {
        if (engine::SceneManager::GetSceneByName(content::kMainScene).IsValid()) {
            AfterFrame(*script, counter, ++scriptFrames);
        }
    });
}
