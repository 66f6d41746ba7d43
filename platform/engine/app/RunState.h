#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// The run-wide state of one engine: one entry per type, made on first use and destroyed in reverse order
// of creation when the engine ends, so an entry that reached another while it was made (and so needs it)
// is destroyed before it. A type's entry sits at a fixed index handed out once per type, so finding it is
// an array read. The table knows nothing of the types it holds: each layer's facade keeps its own state
// here without the engine including it.
//
// Main thread only. State that other threads reach (the main-thread queue) is a member of the engine,
// made before any thread can see it.
class RunState {
public:
    RunState() = default;
    ~RunState() { Clear(); }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    RunState(RunState&&) = delete;
    RunState& operator=(RunState&&) = delete;

    // The entry of T, default-constructed on first use. T's constructor may reach other entries; reaching
    // T itself from there throws std::logic_error.
    template <class T>
    [[nodiscard]] T& Get() {
        if (T* existing = Find<T>()) {
            return *existing;
        }
        return Make<T>();
    }

    // The entry of T, or null while it has not been made.
    template <class T>
    [[nodiscard]] T* Find() const noexcept {
        const std::size_t index = IndexOf<T>();
        if (index >= slots_.size() || !slots_[index]) {
            return nullptr;
        }
        return &static_cast<Held<T>&>(*slots_[index]).value;
    }

    // Destroys every entry, the newest first. An entry made while another is destroyed goes too.
    void Clear() noexcept {
        while (!creationOrder_.empty()) {
            const std::size_t index = creationOrder_.back();
            creationOrder_.pop_back();
            // Taken out of its slot first: a destructor that reaches its own type finds none.
            std::unique_ptr<Holder> entry = std::move(slots_[index]);
            entry.reset();
        }
    }

private:
    // Numbers types the same way for the thread-shared table.
    friend class SharedRunState;

    struct Holder {
        virtual ~Holder() = default;
    };
    template <class T>
    struct Held final : Holder {
        T value;
    };

    // Stateless: the counter only numbers types, the same way in every run.
    static std::size_t NextIndex() noexcept;

    template <class T>
    static std::size_t IndexOf() noexcept {
        static const std::size_t index = NextIndex();
        return index;
    }

    template <class T>
    T& Make() {
        const std::size_t index = IndexOf<T>();
        if (index >= making_.size()) {
            making_.resize(index + 1, false);
        }
        if (making_[index]) {
            throw std::logic_error("A run-state entry reached itself while it was being made");
        }
        making_[index] = true;
        std::unique_ptr<Held<T>> made;
        try {
            made = std::make_unique<Held<T>>();
        } catch (...) {
            making_[index] = false;
            throw;
        }
        making_[index] = false;
        T& value = made->value;
        if (index >= slots_.size()) {
            slots_.resize(index + 1);
        }
        slots_[index] = std::move(made);
        creationOrder_.push_back(index);
        return value;
    }

    std::vector<std::unique_ptr<Holder>> slots_;
    std::vector<std::size_t> creationOrder_;
    std::vector<bool> making_;
};

}  // namespace engine
