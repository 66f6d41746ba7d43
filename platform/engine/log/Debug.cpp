#include "platform/engine/log/Debug.h"

#include <algorithm>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

struct Console {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    spdlog::logger logger{"engine", sinks};

    Console() {
        sinks->add_sink(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        logger.set_level(spdlog::level::info);
    }
};

// The one console of the process, not of a run: logging comes from any thread, and before the first engine
// and after the last (a failed start, a store closed at exit), so no engine can own it. It holds no game
// state, only where lines go; a LogCapture adds and removes its own sink.
Console& TheConsole() {
    static Console console;
    return console;
}

LogType TypeOf(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::warn:
            return LogType::Warning;
        case spdlog::level::err:
        case spdlog::level::critical:
            return LogType::Error;
        default:
            return LogType::Log;
    }
}

}  // namespace

void Debug::Log(std::string_view message) {
    TheConsole().logger.info(message);
}
void Debug::LogWarning(std::string_view message) {
    TheConsole().logger.warn(message);
}
void Debug::LogError(std::string_view message) {
    TheConsole().logger.error(message);
}

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<LogEntry> Entries() {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        entries_.push_back(
            {TypeOf(message.level), std::string(message.payload.begin(), message.payload.end())});
    }
    void flush_() override {}

private:
    std::vector<LogEntry> entries_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    TheConsole().sinks->add_sink(sink_);
}
LogCapture::~LogCapture() {
    TheConsole().sinks->remove_sink(sink_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    return sink_->Entries();
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
    const auto entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& entry) {
        return entry.type == type && entry.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogType type) const {
    const auto entries = Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const LogEntry& entry) { return entry.type == type; }));
}

void LogCapture::Clear() {
    sink_->Clear();
}

}  // namespace engine
