#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// Builds a prefab's tree under the root it is given (named after the prefab): components, their
// designer fields, children. It runs inside a construction scope, so no Awake sees a half-built tree.
using PrefabBuilder = std::function<void(GameObject& root)>;

// A registered prefab, by value: what Instantiate copies. Empty when the path is not registered.
class Prefab {
public:
    struct Definition {
        std::string path;
        std::string name;
        PrefabBuilder builder;
    };

    Prefab() noexcept = default;
    explicit Prefab(std::shared_ptr<const Definition> definition) noexcept
        : definition_(std::move(definition)) {}

    [[nodiscard]] explicit operator bool() const noexcept { return definition_ != nullptr; }
    // "Popups/ShopPopup"
    [[nodiscard]] const std::string& Path() const noexcept;
    // "ShopPopup": the last part of the path, the name of the root before "(Clone)" is added.
    [[nodiscard]] const std::string& Name() const noexcept;
    [[nodiscard]] const PrefabBuilder* Builder() const noexcept;

    friend bool operator==(const Prefab&, const Prefab&) = default;

private:
    std::shared_ptr<const Definition> definition_;
};

}  // namespace engine
