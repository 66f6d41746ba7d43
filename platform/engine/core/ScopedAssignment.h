#pragma once

#include <utility>

namespace engine {

// Gives a variable a value for the life of the scope and puts back the one it had before, also when the
// scope is left by an exception. Scopes nest: each restores what the enclosing one had set.
//
//     const ScopedAssignment frame(inFrame_, true);
template <class T>
class [[nodiscard]] ScopedAssignment {
public:
    ScopedAssignment(T& variable, T value)
        : variable_(variable), outer_(std::exchange(variable, std::move(value))) {}
    ~ScopedAssignment() { variable_ = std::move(outer_); }
    ScopedAssignment(const ScopedAssignment&) = delete;
    ScopedAssignment& operator=(const ScopedAssignment&) = delete;

private:
    T& variable_;
    T outer_;
};

}  // namespace engine
