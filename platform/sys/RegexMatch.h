#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sys {

// One capture of a match. Index and Length count bytes of the UTF-8 input.
class Group {
public:
    Group() = default;
    Group(std::string value, std::size_t index) : success_(true), value_(std::move(value)), index_(index) {}

    [[nodiscard]] bool Success() const noexcept { return success_; }
    [[nodiscard]] const std::string& Value() const noexcept { return value_; }
    [[nodiscard]] std::size_t Index() const noexcept { return index_; }
    [[nodiscard]] std::size_t Length() const noexcept { return value_.size(); }

private:
    bool success_ = false;
    std::string value_;
    std::size_t index_ = 0;
};

// Groups by number (0 is the whole match; numbered by their opening parenthesis) and by name.
// An unknown number or name gives a failed, empty group.
class GroupCollection {
public:
    using NameTable = std::vector<std::pair<std::string, std::size_t>>;

    GroupCollection() = default;
    GroupCollection(std::vector<Group> groups, std::shared_ptr<const NameTable> names)
        : groups_(std::move(groups)), names_(std::move(names)) {}

    [[nodiscard]] std::size_t Count() const noexcept { return groups_.size(); }
    [[nodiscard]] const Group& operator[](std::size_t number) const noexcept;
    [[nodiscard]] const Group& operator[](std::string_view name) const noexcept;
    [[nodiscard]] bool HasName(std::string_view name) const noexcept;

    [[nodiscard]] auto begin() const noexcept { return groups_.begin(); }
    [[nodiscard]] auto end() const noexcept { return groups_.end(); }

private:
    std::vector<Group> groups_;
    std::shared_ptr<const NameTable> names_;
};

class Match {
public:
    Match() = default;  // a failed match
    explicit Match(GroupCollection groups) : groups_(std::move(groups)) {}

    [[nodiscard]] bool Success() const noexcept { return groups_.Count() > 0 && groups_[0].Success(); }
    [[nodiscard]] const std::string& Value() const noexcept { return groups_[0].Value(); }
    [[nodiscard]] std::size_t Index() const noexcept { return groups_[0].Index(); }
    [[nodiscard]] std::size_t Length() const noexcept { return groups_[0].Length(); }
    [[nodiscard]] const GroupCollection& Groups() const noexcept { return groups_; }

private:
    GroupCollection groups_;
};

}  // namespace sys
