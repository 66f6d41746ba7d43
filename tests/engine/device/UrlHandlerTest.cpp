/*
 * Checks which URLs may be opened, how one reaches the opener program, and where
 * Application::OpenURL sends it. The launching tests put a FakeOpener script in place of the real
 * program; it writes its argument count and first argument to a file, which is read back after
 * WaitForLaunches. The last test records the URLs instead, so no program is started.
 */
#include <filesystem>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/app/Application.h"
#include "platform/engine/device/RecordingUrlHandler.h"
#include "platform/engine/device/SystemUrlHandler.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Files.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::Application;
using engine::LogCapture;
using engine::LogType;
using engine::SystemUrlHandler;
using ::testing::ElementsAre;

TEST(SystemUrlHandlerTest, OpensOnlyWebAndMailLinks) {
    // The scheme must be http, https or mailto, in any letter case, and stand at the very start.
    // Control characters are refused wherever they appear, such as the line break and the \x7F
    // here.
    const struct {
        std::string_view url;
        bool allowed;
    } cases[] = {
        {"https://example.com/page?a=1", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:help@example.com?subject=Hi%20there&body=x", true},
        {"MailTo:help@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.example", false},
        {"ftp://example.com", false},
        {"https//example.com", false},
        {"://example.com", false},
        {"-https://example.com", false},
        {"ht tps://example.com", false},
        {"https://example.com/\nsecond line", false},
        {"https://example.com/\x7F", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(SystemUrlHandler::IsAllowed(url), allowed) << url;
    }
}

// A stand-in for the desktop's handler program that notes how many arguments it got and the first.
class FakeOpener {
public:
    FakeOpener() {
        // Called with one argument "u", the script writes "1|u" with no line break after it, so
        // the content can be compared exactly.
        folder.Write("opener",
                     "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + (folder / "seen").string() + "\"\n");
        // Without the execute permission the file could not be started as a program.
        std::filesystem::permissions(folder / "opener", std::filesystem::perms::owner_all);
    }

    [[nodiscard]] std::string Program() const { return (folder / "opener").string(); }
    // Empty when the script has not run, as its output file does not exist then.
    [[nodiscard]] std::optional<std::string> Seen() const { return sys::Files::ReadAllText(folder / "seen"); }

    engine::testing::ScratchFolder folder;
};

TEST(SystemUrlHandlerTest, HandsTheUrlToTheProgramAsOneArgumentThatNoShellReads) {
    const FakeOpener opener;
    SystemUrlHandler handler(opener.Program());
    // Holds a space, a semicolon, quotes, $(id) and backquotes. A shell reading this would split
    // it and create the file "pwned", so that file's absence and the count of 1 show the text
    // arrived as it was.
    const std::string url =
        "https://example.com/a b;touch \"" + (opener.folder / "pwned").string() + "\";$(id)&x='y'`id`";
    const LogCapture log;
    handler.OpenURL(url);
    // The program runs beside the test; without this wait its output might not be written yet.
    handler.WaitForLaunches();

    EXPECT_EQ(opener.Seen(), "1|" + url);
    EXPECT_FALSE(sys::Files::Exists(opener.folder / "pwned"));
    EXPECT_TRUE(log.Contains(LogType::Log, "OpenURL: " + url));
}

TEST(SystemUrlHandlerTest, ARefusedOrUnstartableOpenIsLoggedAndStartsNothing) {
    const FakeOpener opener;
    SystemUrlHandler handler(opener.Program());
    const LogCapture log;
    handler.OpenURL("file:///etc/passwd");
    // Gives a program started by mistake the time to leave its file, so that finding none means
    // something.
    handler.WaitForLaunches();
    EXPECT_FALSE(opener.Seen());
    EXPECT_TRUE(log.Contains(LogType::Error, "OpenURL refused 'file:///etc/passwd'"));

    // The URL sent to this handler is an allowed one, so the error can only come from the failed
    // start.
    SystemUrlHandler missing((opener.folder / "no-such-program").string());
    missing.OpenURL("https://example.com");
    EXPECT_TRUE(log.Contains(LogType::Error, "could not start"));
}

TEST(ApplicationTest, OpenUrlGoesToTheRunsHandler) {
    Application::OpenURL("https://example.com/no-engine");  // nothing runs: nothing is opened

    EngineHarness harness;
    // Takes the place of the harness's handler, so it has to be created after the harness. It
    // notes even the "market" link that SystemUrlHandler refuses: the check on schemes belongs to
    // that handler, not to Application.
    const engine::RecordingUrlHandler opened;
    Application::OpenURL("mailto:help@example.com");
    Application::OpenURL("market://details?id=x");
    EXPECT_THAT(opened.Urls(), ElementsAre("mailto:help@example.com", "market://details?id=x"));
}

}  // namespace
