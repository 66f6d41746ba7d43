#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonFields.h"

namespace Quillmoss::VoveVuzuruzad {

// One namespace's constants in a key-table template: names and their values in two parallel lists, the
// order being the order of the generated constants. A name without a value has the empty text.
class VarCheckerDataMember {
public:
    std::vector<std::string> Variable;
    std::vector<std::string> Value;

    VarCheckerDataMember() = default;
    // A template table: row 0 the names, row 1 their defaults; a missing row counts as empty.
    explicit VarCheckerDataMember(const std::vector<std::vector<std::string>>& table);
    VarCheckerDataMember(std::vector<std::string> names, std::vector<std::string> values);

    // Appends the pair unless the name is empty or already present.
    void AddVariable(std::string name, std::string value);
    // Removes the pair of a present, non-empty name.
    void RemoveVariable(std::string_view name);
    // Removes the pair at an index below both lists' counts.
    void RemoveVariable(int index);

    [[nodiscard]] bool Contains(std::string_view name) const;

    // Authored files may list fewer values than names; every name gets one, so the lists stay parallel.
    void OnAfterDeserialize() { GiveEveryNameAValue(); }

    friend bool operator==(const VarCheckerDataMember&, const VarCheckerDataMember&) = default;

    ENGINE_JSON_FIELDS(VarCheckerDataMember, Variable, Value)

private:
    void GiveEveryNameAValue();
};

}  // namespace Quillmoss::VoveVuzuruzad
