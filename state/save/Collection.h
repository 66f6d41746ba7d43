#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sys/Guid.h"
#include "state/save/TransparentStringHash.h"

namespace Quillmoss::VoveVuzuruzad {

class VariableBase;

// A named group of variables of the catalogue, indexed by name. The definitions themselves live in the
// store; a collection holds their GUIDs in catalogue order.
class Collection {
public:
    Collection() = default;
    explicit Collection(std::string nameCollection) : nameCollection_(std::move(nameCollection)) {}
    // Adds every variable of the list; a repeated name is reported.
    Collection(std::string nameCollection, const std::vector<const VariableBase*>& variables);

    [[nodiscard]] const std::string& NameCollection() const noexcept { return nameCollection_; }

    // Adds the variable's name and GUID; false (nothing added) when the name is already taken. A GUID already
    // in the list is not appended twice.
    bool AddVarID(const VariableBase& variable);
    // Adds every variable; false when a name was taken (that one is reported and left out).
    bool AddVarsID(const std::vector<const VariableBase*>& variables);

    // The empty GUID when the name is empty or not in this collection.
    [[nodiscard]] sys::Guid GetVariableID(std::string_view name) const;
    // The definition through the store; none when the name or the GUID is not in this collection.
    [[nodiscard]] VariableBase* GetVariable(std::string_view name) const;
    [[nodiscard]] VariableBase* GetVariable(const sys::Guid& id) const;
    // The definitions in catalogue order.
    [[nodiscard]] std::vector<VariableBase*> GetListVariables() const;
    [[nodiscard]] std::vector<VariableBase*> GetVariables() const { return GetListVariables(); }
    [[nodiscard]] const std::vector<sys::Guid>& Vars() const noexcept { return vars_; }

    [[nodiscard]] bool ContainVariable(const sys::Guid& id) const;
    [[nodiscard]] bool ContainVariable(std::string_view name) const;
    [[nodiscard]] bool ContainVariable(const VariableBase& variable) const;

    // True when every variable of the collection was declared in the catalogue editor.
    [[nodiscard]] bool IsEditable() const;

    // Ordinal order, equality and hash by name.
    [[nodiscard]] int CompareTo(const Collection& other) const noexcept;
    friend bool operator==(const Collection& a, const Collection& b) noexcept {
        return a.nameCollection_ == b.nameCollection_;
    }
    [[nodiscard]] std::size_t Hash() const noexcept { return std::hash<std::string>{}(nameCollection_); }

private:
    std::string nameCollection_;
    std::unordered_map<std::string, sys::Guid, TransparentStringHash, std::equal_to<>> varsId_;
    std::vector<sys::Guid> vars_;
};

}  // namespace Quillmoss::VoveVuzuruzad
