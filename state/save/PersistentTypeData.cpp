/*
 * Maps value kinds to C++ types and to their spelled names, using one table for both name
 * directions.
 */
#include "state/save/PersistentTypeData.h"

#include "state/save/EnumNames.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

// The count must equal the number of rows: a larger one adds pairs of zero and an empty name, and
// FromName("") would then give Int.
constexpr EnumNameTable<TypeData, 7> kNames{{
    {TypeData::Int, "Int"},
    {TypeData::Float, "Float"},
    {TypeData::String, "String"},
    {TypeData::Bool, "Bool"},
    {TypeData::DateTime, "DateTime"},
    {TypeData::Double, "Double"},
    {TypeData::Null, "Null"},
}};

}  // namespace

const std::type_info* PersistentTypeData::GetTypeFromEnum(TypeData kind) noexcept {
    switch (kind) {
        case TypeData::Int:
            return &typeid(std::int32_t);
        case TypeData::Float:
            return &typeid(float);
        case TypeData::String:
        case TypeData::Null:
            return &typeid(std::string);
        case TypeData::Bool:
            return &typeid(bool);
        case TypeData::DateTime:
            return &typeid(sys::DateTime);
        case TypeData::Double:
            return &typeid(double);
    }
    // Reached when a number without an enumerator was cast to TypeData, such as 6.
    return nullptr;
}

std::string_view PersistentTypeData::Name(TypeData kind) noexcept {
    return NameIn(kNames, kind);
}

std::optional<TypeData> PersistentTypeData::FromName(std::string_view name) noexcept {
    return MemberIn(kNames, name);
}

}  // namespace Quillmoss::VoveVuzuruzad
