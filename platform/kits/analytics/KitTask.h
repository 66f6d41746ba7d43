#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kits {

// An asynchronous operation of a kit: it runs until the kit completes, cancels or faults it. Its
// continuations run on the main thread, in a frame after it ended.
class KitTask {
public:
    enum class Status { Running, Completed, Canceled, Faulted };

    KitTask();

    [[nodiscard]] Status GetStatus() const;
    [[nodiscard]] bool IsCompleted() const { return GetStatus() == Status::Completed; }
    [[nodiscard]] bool IsCanceled() const { return GetStatus() == Status::Canceled; }
    [[nodiscard]] bool IsFaulted() const { return GetStatus() == Status::Faulted; }
    // The texts of a faulted task's inner errors.
    [[nodiscard]] std::vector<std::string> InnerErrors() const;

    void ContinueWithOnMainThread(std::function<void(const KitTask&)> continuation);

    // The kit's side; a task ends once, later calls change nothing.
    void Complete();
    void Cancel();
    void Fault(std::vector<std::string> innerErrors);

private:
    struct State;
    void End(Status status, std::vector<std::string> innerErrors);
    std::shared_ptr<State> state_;
};

}  // namespace kits
