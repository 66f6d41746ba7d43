#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"

namespace Quillmoss::CentrilizedManager {

// A manager that the locator starts: it does its set-up in Init rather than in Awake or Start, so the
// locator decides the order in which the managers come up. Init may be called more than once (by a
// manager host, then by the locator); a manager's second Init changes nothing already set up.
class ZeniToolManager : public engine::Behaviour {
public:
    virtual void Init() = 0;
    // The dotted, namespace-qualified type name that the manager host's log shows.
    [[nodiscard]] virtual std::string_view FullTypeName() const noexcept = 0;
};

}  // namespace Quillmoss::CentrilizedManager
