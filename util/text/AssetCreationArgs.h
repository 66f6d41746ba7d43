#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Tessel_Framework {

// The base of the records that describe how to create a new authored asset.
class AssetCreationInfo {
public:
    virtual ~AssetCreationInfo() = default;
};

// What a new authored asset is to be called and numbered, and how it is made.
class AssetCreationArgs {
public:
    static constexpr std::int32_t MinimumID = 1;

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] std::int32_t ID() const noexcept { return id_; }
    // Ids start at 1: anything lower becomes 1.
    void SetID(std::int32_t id) noexcept { id_ = id < MinimumID ? MinimumID : id; }
    [[nodiscard]] const std::shared_ptr<const AssetCreationInfo>& CreationInfo() const noexcept {
        return creationInfo_;
    }
    void SetCreationInfo(std::shared_ptr<const AssetCreationInfo> info) { creationInfo_ = std::move(info); }

    // Makes this asset's name one that the existing names do not take (see the static form).
    void ValidateName(std::span<const std::string> names);

    // A blank name becomes "Unnamed". Otherwise, when an existing name equals it or holds it followed by a
    // blank and a bracketed number ("Foo (3)"), the name gets the highest such number + 1 ("Foo (4)"; an
    // equal name counts as 0). The name is used as a pattern as it is, so its own pattern characters keep
    // their meaning; a name that is no valid pattern only counts equal names.
    [[nodiscard]] static std::string ValidateName(std::string_view name, std::span<const std::string> names);

private:
    std::string name_;
    std::int32_t id_ = MinimumID;
    std::shared_ptr<const AssetCreationInfo> creationInfo_;
};

}  // namespace Tessel_Framework
