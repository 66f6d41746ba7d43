#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/json/JsonFields.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "state/keys/VarCheckerDataMember.h"

namespace Quillmoss::VoveVuzuruzad {

// The authoring template of the key tables (the generated `KeysFile` constants of each namespace). It holds
// two things: the framework's template, `Collections` with one table of names and defaults per collection in
// `Vars`, and a project's own tables, `Namespace` with one member of names and values per namespace in
// `Class`. The project's tables are what the header is generated from; the template is what new names are
// merged in from. Indices are those of `Namespace` and `Class` unless said otherwise.
class VarCheckerData : public engine::ScriptableObject {
public:
    using Table = std::vector<std::vector<std::string>>;  // row 0 the names, row 1 their defaults

    static constexpr std::string_view PathInResources = "VarCheckerData";

    std::string comment =
        "//Warning: This script is generated automatically.\n//Any manual modifications will be "
        "overwritten.\n\n";
    std::vector<std::string> Collections;  // "" stands for the global namespace
    std::vector<Table> Vars;               // parallel to Collections
    std::vector<VarCheckerDataMember> Class;
    std::vector<std::string> Namespace;  // parallel to Class

    // The asset at PathInResources, loaded again whenever the loaded one is gone; none when there is none.
    [[nodiscard]] static engine::Ref<VarCheckerData> Instance();

    // What creating a template does: the project's tables become copies of the framework's template.
    void FillFromTemplate();

    // True when the namespace is one of the template's collections; `colIndex` is its position in
    // Collections, else -1. A namespace text must also be one of Namespace.
    bool IsSystemCollection(int collection, int& colIndex) const;
    bool IsSystemCollection(std::string_view collection, int& colIndex) const;

    // True when the member's variable is also a name of its namespace's template table.
    [[nodiscard]] bool IsSystemVar(int collection, int variable) const;
    [[nodiscard]] bool IsSystemVar(int collection, std::string_view variable) const;
    [[nodiscard]] bool IsSystemVar(std::string_view collection, int variable) const;
    [[nodiscard]] bool IsSystemVar(std::string_view collection, std::string_view variable) const;

    // The template's default of the member's variable at `index`; none when it is not a template name.
    [[nodiscard]] std::optional<std::string> DefaultValue(int collection, int index) const;
    // The member's value of the named variable; none when the namespace or the name is not there.
    [[nodiscard]] std::optional<std::string> GetStativVar(std::string_view collection,
                                                          std::string_view name) const;

    // Merges this template into `toCompare`, adding the collections and names it lacks at the template's
    // positions, and returns it as indented JSON text. Nothing is removed and no value is changed.
    std::string UpdateJSON(VarCheckerData& toCompare) const;

    // The generated header as lines; empty when the project's tables cannot be written as C++ (each fault is
    // logged).
    [[nodiscard]] std::vector<std::string> GenerateVarsFile() const;

    ENGINE_JSON_FIELDS(VarCheckerData, comment, Collections, Vars, Class, Namespace)

private:
    [[nodiscard]] const VarCheckerDataMember* MemberAt(int collection) const;
    [[nodiscard]] int MemberIndexOf(std::string_view collection) const;
    [[nodiscard]] const Table* TemplateTableOf(int collection) const;
};

}  // namespace Quillmoss::VoveVuzuruzad
