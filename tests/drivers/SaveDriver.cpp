// A whole run of the game, as app/game runs it (its command line, main loop, quit paths and preference
// file), with one script on top that writes or reads a variable through the variable store. Whole-run tests
// start it as a child process, stop it by its quit paths, signals or SIGKILL, and read what it reports on
// standard output, one "driver: ..." line per event.
//
//     railwick_save_driver run [game options]                 runs the game with no script
//     railwick_save_driver write KEY VALUE [game options]     writes VALUE after the first frame
//     railwick_save_driver quit-after-write KEY VALUE [...]   the same, then asks the app to quit
//     railwick_save_driver read KEY [game options]            reports the value and asks the app to quit
//     railwick_save_driver count KEY DEBOUNCE_MS [...]        counts up from the stored value for ever,
//                                                             reporting each value once its save is on disk

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "app/game/CommandLine.h"
#include "app/game/GameLoop.h"
#include "platform/engine/app/Application.h"
#include "platform/sys/NumberParse.h"
#include "state/save/SaveController.h"
#include "state/save/SaveManager.h"
#include "state/save/SaveTimer.h"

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
    int value = 0;
    std::chrono::milliseconds debounce{0};
};

// Counts up: each value is written, then reported once the debounced save has committed it.
class Counter {
public:
    explicit Counter(const Script& script) : script_(script) {}

    void AfterFrame(long frames) {
        if (frames == 1) {
            SaveController::UseTimerFactory(Quillmoss::VoveVuzuruzad::SystemSaveTimers(script_.debounce));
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

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    Script script;
    script.command = arguments.empty() ? "" : arguments[0];
    std::size_t scriptArguments = script.command == "run" ? 1 : 2;
    if (script.command != "run" && arguments.size() >= 2) {
        script.key = arguments[1];
    }
    const bool takesNumber =
        script.command == "write" || script.command == "quit-after-write" || script.command == "count";
    if (takesNumber) {
        const auto number = arguments.size() >= 3 ? sys::TryParseInt64(arguments[2]) : std::nullopt;
        if (!number) {
            return Usage();
        }
        script.value = static_cast<int>(*number);
        script.debounce = std::chrono::milliseconds(*number);
        scriptArguments = 3;
    } else if (script.command != "read" && script.command != "run") {
        return Usage();
    }
    if (arguments.size() < scriptArguments) {
        return Usage();
    }

    const app::CommandLineResult parsed = app::ParseCommandLine(std::vector<std::string>(
        arguments.begin() + static_cast<std::ptrdiff_t>(scriptArguments), arguments.end()));
    if (!parsed.options) {
        std::cerr << "railwick_save_driver: " << parsed.error << "\n";
        return 2;
    }

    Counter counter(script);
    return app::RunGame(*parsed.options, [&script, &counter](long frames) {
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
        SaveManager::SetPersistentVariable<int>(script.key, script.value);
        Report("written " + std::to_string(script.value));
        if (script.command == "quit-after-write") {
            engine::Application::Quit();
        }
    });
}
