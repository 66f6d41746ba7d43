#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "shell/locator/ZeniToolManager.h"

namespace Quillmoss::CentrilizedManager {

// A manager host: at its creation it gathers every active tool manager of the loaded scenes, logs each,
// initialises them in the order found, and then survives scene loads with its list.
class ZeniManager : public engine::Behaviour {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.ZeniManager";

    // The run's host, found by a scene search while none is known; null when there is none.
    [[nodiscard]] static ZeniManager* instance();

    // The first gathered manager that is a T (subclasses count); null without one, or without a host.
    template <class T>
    [[nodiscard]] static T* GetManager() {
        ZeniManager* host = instance();
        if (host == nullptr) {
            return nullptr;
        }
        for (const auto& manager : host->_managers) {
            if (auto* found = dynamic_cast<T*>(manager.Get())) {
                return found;
            }
        }
        return nullptr;
    }

    [[nodiscard]] const std::vector<engine::Ref<ZeniToolManager>>& Managers() const noexcept {
        return _managers;
    }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<ZeniToolManager>> _managers;
};

}  // namespace Quillmoss::CentrilizedManager
