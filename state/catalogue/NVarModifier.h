#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/Guid.h"
#include "state/catalogue/NewGenericVarInfo.h"
#include "state/catalogue/Operation.h"

namespace Quillmoss::Inventory {

// The variable condition of a price modifier: every comparison must hold.
struct NVarModifier {
    std::vector<NewGenericVarInfo> variables;

    // True for no comparisons; stops at the first one that fails. Inline: most modifiers have none.
    [[nodiscard]] bool Evaluate() const {
        for (const NewGenericVarInfo& comparison : variables) {
            if (!comparison.Evaluate()) {
                return false;
            }
        }
        return true;
    }

    // Authoring. The Change operations answer false, changing nothing, for a position past the last one.
    void AddVariable(const sys::Guid& Variable, operation Operation, std::string Value);
    void AddVariable(const sys::Guid& Variable, operation Operation, const sys::Guid& VariableToCompare);
    bool ChangeVariable(std::size_t index, const NewGenericVarInfo& lapse);
    bool RemoveVariable(std::size_t index);
    bool ChangeValues(std::size_t index, const sys::Guid& Variable, operation Operation, std::string Value);
    bool ChangeValues(std::size_t index, const sys::Guid& Variable, operation Operation,
                      const sys::Guid& VariableToCompare);

    ENGINE_JSON_FIELDS(NVarModifier, variables)
};

}  // namespace Quillmoss::Inventory
