/*
 * Stands in for the analytics kit in tests: a shared Recorder is installed behind the Analytics
 * facade, takes the calls made through it, and the outer class reads back what it kept. Each call
 * goes into one ordered list of strings, while events and user properties also go into lists of
 * their own. The dependency check follows a script that decides its status and when its callback
 * runs. No callback is run by a thread that holds the recorder's mutex, so a callback may call the
 * kit again.
 */
#include "platform/kits/analytics/RecordingAnalyticsKit.h"

#include <functional>
#include <mutex>
#include <thread>

#include "platform/engine/app/Engine.h"
#include "platform/engine/threading/SynchronizedList.h"

namespace kits {
namespace {

using Check = std::function<void(DependencyStatus)>;

// Hands the answer to the main thread's queue again and again, so it comes that many frames later.
void AnswerAfterFrames(int frames, Check check, DependencyStatus status) {
    // A negative count is taken as zero. Starting from 2, the closure runs twice, first with 2 and
    // then with 1, and the second run gets here with 0 and answers.
    if (frames <= 0) {
        check(status);
        return;
    }
    engine::Engine::Current().GetMainThreadQueue().Enqueue(
        [frames, check = std::move(check), status]() mutable {
            AnswerAfterFrames(frames - 1, check, status);
        });
}

}  // namespace

class RecordingAnalyticsKit::Recorder final : public AnalyticsKit {
public:
    void CheckDependencies(Check answer) override {
        calls.Append("CheckDependencies");
        std::unique_lock lock(mutex_);
        // Copied under the lock, so a later Script call does not change what this check reports;
        // only held checks take the status current at their release.
        const DependencyStatus status = status_;
        switch (answer_) {
            case Answer::AtOnce:
                // Released before the callback, which may call SetUserId or the check again:
                // std::mutex is not recursive, so that would deadlock.
                lock.unlock();
                answer(status);
                return;
            case Answer::AfterFrames:
                lock.unlock();
                AnswerAfterFrames(frames_, std::move(answer), status);
                return;
            case Answer::FromAnotherThread:
                // Kept for JoinThreads to wait on; destroying a std::thread that is still joinable
                // terminates the program.
                threads_.emplace_back([answer = std::move(answer), status] { answer(status); });
                return;
            case Answer::Held:
                held_.push_back(std::move(answer));
                return;
        }
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        calls.Append(std::string("SetAnalyticsCollectionEnabled(") + (enabled ? "true" : "false") + ")");
    }
    void SetSessionTimeoutDuration(sys::TimeSpan timeout) override {
        calls.Append("SetSessionTimeoutDuration(" + timeout.ToString() + ")");
    }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        calls.Append("LogEvent(" + std::string(name) + ")");
        // The span only borrows the parameters, so the event keeps copies.
        events.Append({std::string(name), {parameters.begin(), parameters.end()}});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        calls.Append("SetUserProperty(" + std::string(name) + ", " + std::string(value) + ")");
        userProperties.Append({std::string(name), std::string(value)});
    }
    void SetUserId(std::string_view userId) override {
        calls.Append("SetUserId(" + std::string(userId) + ")");
        const std::lock_guard lock(mutex_);
        userId_ = userId;
    }

    void Script(DependencyStatus status, Answer answer, int frames) {
        const std::lock_guard lock(mutex_);
        status_ = status;
        answer_ = answer;
        frames_ = frames;
    }
    int AnswerHeld() {
        std::vector<Check> held;
        DependencyStatus status{};
        {
            const std::lock_guard lock(mutex_);
            // Swapped out first, so a callback that asks for another held check adds it to the
            // fresh list, for the next AnswerHeld, and does not grow the vector being walked.
            held.swap(held_);
            status = status_;
        }
        for (const Check& check : held) {
            check(status);
        }
        return static_cast<int>(held.size());
    }
    void JoinThreads() {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(mutex_);
            // Joined without the mutex, since an answer still running may need it to finish.
            threads.swap(threads_);
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    std::string UserId() const {
        const std::lock_guard lock(mutex_);
        return userId_;
    }
    // Forgets what was recorded but keeps the script, the held checks and the threads, so pending
    // answers survive a clear.
    void Clear() {
        events.Clear();
        userProperties.Clear();
        calls.Clear();
        const std::lock_guard lock(mutex_);
        userId_.clear();
    }

    engine::SynchronizedList<LoggedAnalyticsEvent> events;
    engine::SynchronizedList<std::pair<std::string, std::string>> userProperties;
    engine::SynchronizedList<std::string> calls;

private:
    mutable std::mutex mutex_;
    std::string userId_;
    DependencyStatus status_ = DependencyStatus::Available;
    Answer answer_ = Answer::AtOnce;
    int frames_ = 0;
    std::vector<Check> held_;
    std::vector<std::thread> threads_;
};

RecordingAnalyticsKit::RecordingAnalyticsKit()
    : recorder_(std::make_shared<Recorder>()), installation_(recorder_) {}

RecordingAnalyticsKit::~RecordingAnalyticsKit() {
    // Runs before the members are destroyed, so the answer threads have finished when
    // installation_ puts the previous kit back.
    recorder_->JoinThreads();
}

void RecordingAnalyticsKit::ScriptDependencyCheck(DependencyStatus status, Answer answer, int frames) {
    recorder_->Script(status, answer, frames);
}

int RecordingAnalyticsKit::AnswerHeldChecks() {
    return recorder_->AnswerHeld();
}

void RecordingAnalyticsKit::JoinAnswerThreads() {
    recorder_->JoinThreads();
}

std::vector<LoggedAnalyticsEvent> RecordingAnalyticsKit::Events() const {
    return recorder_->events.Snapshot();
}

std::size_t RecordingAnalyticsKit::Count() const {
    return recorder_->events.Size();
}

void RecordingAnalyticsKit::Clear() {
    recorder_->Clear();
}

std::vector<std::pair<std::string, std::string>> RecordingAnalyticsKit::UserProperties() const {
    return recorder_->userProperties.Snapshot();
}

std::string RecordingAnalyticsKit::UserId() const {
    return recorder_->UserId();
}

std::vector<std::string> RecordingAnalyticsKit::Calls() const {
    return recorder_->calls.Snapshot();
}

}  // namespace kits
