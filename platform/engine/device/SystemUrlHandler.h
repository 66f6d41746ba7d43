#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "platform/engine/device/UrlHandler.h"

namespace engine {

// Opens web and mail links with the desktop's handler program ("xdg-open"), started directly with the
// URL as its one argument: no shell reads the URL, so nothing in it can run. Every request is logged;
// a URL whose scheme is not http, https or mailto (of either case), or that holds control characters, is
// refused with a logged error. The program runs on its own; finished ones are reaped as more are started
// and when the handler goes.
class SystemUrlHandler final : public UrlHandler {
public:
    explicit SystemUrlHandler(std::string program = "xdg-open");
    ~SystemUrlHandler() override;
    SystemUrlHandler(const SystemUrlHandler&) = delete;
    SystemUrlHandler& operator=(const SystemUrlHandler&) = delete;

    void OpenURL(std::string_view url) override;

    // Whether the URL is one this handler hands to the program.
    [[nodiscard]] static bool IsAllowed(std::string_view url);

    // Blocks until every program started so far has ended (for tools and tests; the game never waits).
    void WaitForLaunches();

private:
    void ReapFinished();

    std::string program_;
    std::vector<pid_t> running_;
};

}  // namespace engine
