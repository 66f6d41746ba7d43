#pragma once

#include <utility>

namespace Quillmoss::CentrilizedManager {

// Calls a pending one-shot callback and leaves its slot empty. The slot is emptied before the call, so a
// request made from inside the callback keeps its own.
template <class Slot, class... Args>
void AnswerOnce(Slot& slot, Args&&... args) {
    if (slot) {
        const Slot callback = std::exchange(slot, nullptr);
        callback(std::forward<Args>(args)...);
    }
}

}  // namespace Quillmoss::CentrilizedManager
