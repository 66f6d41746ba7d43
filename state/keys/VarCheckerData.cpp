/*
 * Looks up names in the key-table template, merges the framework's tables into a project's, and
 * hands the project's tables to the header generator. A lookup goes from a namespace text to its
 * index in Namespace and Class; where the framework's side is needed, the namespace text leads on
 * to a position in Collections and the table in Vars. The two sides are matched by text because
 * their orders may differ. PositionOf reports absence as -1, which ElementAt turns into a null
 * pointer, so an unknown name can pass through several lookups before a caller tests the result.
 */
#include "state/keys/VarCheckerData.h"

#include <algorithm>
#include <cstddef>
#include <fmt/format.h>
#include <iterator>

#include "platform/engine/json/JsonUtility.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "state/keys/KeysSource.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

constexpr std::size_t kNamesRow = 0;
constexpr std::size_t kDefaultsRow = 1;

// Null when the table has no such row. The pointer refers into the table, so it must not outlive
// it or be kept across a change to it.
const std::vector<std::string>* RowOf(const VarCheckerData::Table& table, std::size_t row) {
    return row < table.size() ? &table[row] : nullptr;
}

// Tests for a negative index before the cast to an unsigned type, so the -1 of PositionOf gives
// null.
template <class List>
const typename List::value_type* ElementAt(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

// The first match counts when the list holds duplicates.
template <class List, class Wanted>
int PositionOf(const List& list, const Wanted& wanted) {
    const auto found = std::ranges::find(list, wanted);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Where a template position lands in a list that may be shorter than the template's.
template <class List>
auto InsertionPoint(List& list, std::size_t position) {
    return list.begin() + static_cast<std::ptrdiff_t>(std::min(position, list.size()));
}

// A collection beyond the end of Vars gets an empty member, which keeps the caller's lists equally
// long.
VarCheckerDataMember MemberFromTemplate(const std::vector<VarCheckerData::Table>& vars, std::size_t index) {
    return index < vars.size() ? VarCheckerDataMember(vars[index]) : VarCheckerDataMember();
}

// Inserts the template names the member lacks, each at its template position or at the end of a
// shorter list. Merging P, Q into a member holding only Z gives P, Z and then P, Q, Z. A name
// already present keeps its place and value, even if the template's default differs.
void MergeNames(const VarCheckerData::Table& table, VarCheckerDataMember& member) {
    const auto* names = RowOf(table, kNamesRow);
    if (names == nullptr) {
        return;
    }
    const auto* defaults = RowOf(table, kDefaultsRow);
    for (std::size_t position = 0; position < names->size(); ++position) {
        const std::string& name = (*names)[position];
        if (name.empty() || member.Contains(name)) {
            continue;
        }
        const std::string value =
            defaults != nullptr && position < defaults->size() ? (*defaults)[position] : std::string();
        member.Variable.insert(InsertionPoint(member.Variable, position), name);
        member.Value.insert(InsertionPoint(member.Value, position), value);
    }
}

}  // namespace

engine::Ref<VarCheckerData> VarCheckerData::Instance() {
    return engine::Resources::Load<VarCheckerData>(PathInResources);
}

// Discards the project's current tables. One member is added per collection, so Namespace and
// Class end up equally long, as GenerateVarsFile requires.
void VarCheckerData::FillFromTemplate() {
    Namespace = Collections;
    Class.clear();
    for (std::size_t index = 0; index < Collections.size(); ++index) {
        Class.push_back(MemberFromTemplate(Vars, index));
    }
}

bool VarCheckerData::IsSystemCollection(int collection, int& colIndex) const {
    const std::string* name = ElementAt(Namespace, collection);
    colIndex = name != nullptr ? PositionOf(Collections, *name) : -1;
    return colIndex >= 0;
}

bool VarCheckerData::IsSystemCollection(std::string_view collection, int& colIndex) const {
    return IsSystemCollection(PositionOf(Namespace, collection), colIndex);
}

// Resolves the index to a name first, because a variable's position in the member may differ from
// its position in the template.
bool VarCheckerData::IsSystemVar(int collection, int variable) const {
    const VarCheckerDataMember* member = MemberAt(collection);
    const std::string* name = member != nullptr ? ElementAt(member->Variable, variable) : nullptr;
    return name != nullptr && IsSystemVar(collection, *name);
}

// Both sides must hold the name: one removed from the member no longer counts, though the template
// still lists it.
bool VarCheckerData::IsSystemVar(int collection, std::string_view variable) const {
    const VarCheckerDataMember* member = MemberAt(collection);
    if (member == nullptr || !member->Contains(variable)) {
        return false;
    }
    const Table* table = TemplateTableOf(collection);
    const auto* names = table != nullptr ? RowOf(*table, kNamesRow) : nullptr;
    return names != nullptr && PositionOf(*names, variable) >= 0;
}

bool VarCheckerData::IsSystemVar(std::string_view collection, int variable) const {
    return IsSystemVar(MemberIndexOf(collection), variable);
}

bool VarCheckerData::IsSystemVar(std::string_view collection, std::string_view variable) const {
    return IsSystemVar(MemberIndexOf(collection), variable);
}

std::optional<std::string> VarCheckerData::DefaultValue(int collection, int index) const {
    // This test also guarantees that the member, its template table, the names row and the name's
    // position exist, so the lines below dereference them unchecked.
    if (!IsSystemVar(collection, index)) {
        return std::nullopt;
    }
    const std::string& name = MemberAt(collection)->Variable[static_cast<std::size_t>(index)];
    const Table& table = *TemplateTableOf(collection);
    const auto position = static_cast<std::size_t>(PositionOf(*RowOf(table, kNamesRow), name));
    const auto* defaults = RowOf(table, kDefaultsRow);
    // With template names A, B and the single default 1, a member listing B, A gives the empty
    // text for index 0, since B is at position 1 past the defaults, and 1 for index 1.
    return defaults != nullptr && position < defaults->size() ? (*defaults)[position] : std::string();
}

std::optional<std::string> VarCheckerData::GetStativVar(std::string_view collection,
                                                        std::string_view name) const {
    const VarCheckerDataMember* member = MemberAt(MemberIndexOf(collection));
    const int position = member != nullptr ? PositionOf(member->Variable, name) : -1;
    if (position < 0) {
        return std::nullopt;
    }
    const std::string* value = ElementAt(member->Value, position);
    return value != nullptr ? *value : std::string();
}

std::string VarCheckerData::UpdateJSON(VarCheckerData& toCompare) const {
    // Namespace and Class must pair up before the loop, which uses a position found in Namespace
    // to index Class.
    if (toCompare.Class.size() < toCompare.Namespace.size()) {
        engine::Debug::LogWarning(fmt::format(
            "Key tables: the merged template names {} namespaces but has {} tables; empty ones are added",
            toCompare.Namespace.size(), toCompare.Class.size()));
        toCompare.Class.resize(toCompare.Namespace.size());
    }
    for (std::size_t index = 0; index < Collections.size(); ++index) {
        const std::string& collection = Collections[index];
        // Searched anew in each round, because earlier insertions shift positions. With
        // Collections A, B, C and Namespace A, X, the list becomes A, B, X and then A, B, C, X.
        const int existing = PositionOf(toCompare.Namespace, collection);
        if (existing < 0) {
            toCompare.Namespace.insert(InsertionPoint(toCompare.Namespace, index), collection);
            toCompare.Class.insert(InsertionPoint(toCompare.Class, index), MemberFromTemplate(Vars, index));
        } else if (index < Vars.size()) {
            MergeNames(Vars[index], toCompare.Class[static_cast<std::size_t>(existing)]);
        }
    }
    return engine::JsonUtility::ToJson(toCompare, true);
}

std::vector<std::string> VarCheckerData::GenerateVarsFile() const {
    if (Namespace.size() != Class.size()) {
        engine::Debug::LogError(fmt::format(
            "Key tables: the template names {} namespaces but has {} tables; nothing was generated",
            Namespace.size(), Class.size()));
        return {};
    }
    std::vector<KeysTable> tables;
    tables.reserve(Class.size());
    for (std::size_t index = 0; index < Class.size(); ++index) {
        // The entries only view this object's texts and lists, which stay unchanged until the
        // lines are built.
        tables.push_back(KeysTable{Namespace[index], Class[index].Variable, Class[index].Value});
    }
    return KeysSourceLines(comment, tables).value_or(std::vector<std::string>{});
}

// The index must lie within both lists, so a table without a namespace is treated as absent.
const VarCheckerDataMember* VarCheckerData::MemberAt(int collection) const {
    return ElementAt(Namespace, collection) != nullptr ? ElementAt(Class, collection) : nullptr;
}

int VarCheckerData::MemberIndexOf(std::string_view collection) const {
    return PositionOf(Namespace, collection);
}

// Translates an index of Namespace into one of Collections. With Namespace X, A and Collections A,
// index 1 leads to Vars[0]. Null when the namespace is not in the template or Vars is too short.
const VarCheckerData::Table* VarCheckerData::TemplateTableOf(int collection) const {
    int colIndex = -1;
    return IsSystemCollection(collection, colIndex) ? ElementAt(Vars, colIndex) : nullptr;
}

}  // namespace Quillmoss::VoveVuzuruzad
