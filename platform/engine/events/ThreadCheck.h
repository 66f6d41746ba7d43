#pragma once

namespace engine::detail {

// A debug build's guard of the thread rule (see core/Object.h): while an engine runs, a call on any
// thread but the engine's own prints what went wrong and ends the program. Without a running engine
// there is no main thread to hold the call to, and it goes ahead.
void RequireMainThreadForBoundCall() noexcept;

}  // namespace engine::detail
