#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "platform/sys/Guid.h"
#include "state/operations/GenericClass.h"
#include "state/operations/NewVariableGenericInfo.h"
#include "state/save/PersistentTypeData.h"
#include "state/save/VariableText.h"

namespace Quillmoss::VoveVuzuruzad {

// A descriptor built from a typed default: the kind follows T, and the default text is T's stored form.
template <class T>
class NewVariableInfo final : public NewVariableGenericInfo {
public:
    NewVariableInfo(std::string collectionName_, std::string variableName_, T defaultValue_,
                    std::string description_, const sys::Guid& idVariable_)
        : defaultValue(std::move(defaultValue_)) {
        AssignValues(std::move(collectionName_), std::move(variableName_), DefaultText(defaultValue),
                     PersistentTypeData::GetEnumFromType<T>(), std::move(description_), idVariable_);
    }

    T defaultValue;

private:
    // The QA console's text record is described by its own text, so the tools show it as typed.
    static std::string DefaultText(const T& value) {
        if constexpr (std::same_as<T, genericClass>) {
            return value.ToString();
        } else {
            return VariableText::ToText(value);
        }
    }
};

}  // namespace Quillmoss::VoveVuzuruzad
