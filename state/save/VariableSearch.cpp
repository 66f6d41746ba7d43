// The catalogue listed and searched by key, for the QA console.

#include <optional>

#include "platform/sys/Regex.h"
#include "state/save/SaveManager.h"
#include "util/text/CodePoints.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

// Lowers by code point, not by byte, so a letter that takes several bytes is folded as one
// character.
std::string Lowered(std::string_view text) {
    std::u32string codePoints = Tessel_Framework::CodePoints::Decode(text);
    for (char32_t& codePoint : codePoints) {
        codePoint = Tessel_Framework::CodePoints::ToLower(codePoint);
    }
    return Tessel_Framework::CodePoints::Encode(codePoints);
}

// A null type lets every variable through. A variable without a data type fails any actual filter,
// and the null check has to come before the dereference.
bool PassesType(const VariableBase& variable, const std::type_info* type) {
    return type == nullptr || (variable.DataType() != nullptr && *variable.DataType() == *type);
}

std::string KeyOf(const Collection& collection, const VariableBase& variable) {
    return collection.NameCollection() + ":" + variable.NameVariable();
}

// Calls `visit(collection, variable)` for every variable in catalogue order.
template <class Visit>
void ForEachVariable(Visit&& visit) {
    for (const Collection& collection : SaveManager::SaveScritableFile().Collections().Collections) {
        for (VariableBase* variable : collection.GetListVariables()) {
            visit(collection, *variable);
        }
    }
}

// "collection:fragment", with the collection part not empty.
std::optional<std::pair<std::string, std::string>> CollectionAndFragment(std::string_view key) {
    // Created once, on the first call. Neither part may contain a colon: "a:b:c" and ":gold" do
    // not match and are searched as plain text, while "player:" matches with an empty fragment.
    static const auto pattern = sys::Regex::Create("^([^:]+):([^:]*)$");
    const std::string lowered = Lowered(key);
    const sys::Match match = pattern->Match(lowered);
    if (!match.Success()) {
        return std::nullopt;
    }
    // The groups are copied into strings because lowered ends with this call.
    return std::pair{std::string(match.Groups()[1].Value()), std::string(match.Groups()[2].Value())};
}

}  // namespace

// Pairs each key with the GUID text as the catalogue writes it, in catalogue order.
std::vector<std::pair<std::string, std::string>> SaveManager::GetAllVariablesKeys(
    const std::type_info* type) {
    std::vector<std::pair<std::string, std::string>> keys;
    ForEachVariable([&](const Collection& collection, const VariableBase& variable) {
        if (PassesType(variable, type)) {
            keys.emplace_back(KeyOf(collection, variable), variable.StringIdVariable());
        }
    });
    return keys;
}

// Works in two modes. "Player:go" takes only collections named exactly "player", ignoring case,
// and tests their variables' names for "go". "go" alone has no scope, so it is tried on the
// collection name first and then on the variable names. An empty key is unscoped and fits
// everything, leaving only the type filter.
std::vector<std::string> SaveManager::GetPersistentVariableMatchWith(std::string_view key,
                                                                     bool CoincideOnlyAtStart,
                                                                     const std::type_info* type) {
    // Both arguments must already be lowered, as the comparison here is exact.
    const auto fits = [CoincideOnlyAtStart](const std::string& name, std::string_view fragment) {
        return CoincideOnlyAtStart ? name.starts_with(fragment) : name.find(fragment) != std::string::npos;
    };
    const auto scoped = CollectionAndFragment(key);
    const std::string lowered = Lowered(key);
    std::vector<std::string> hits;
    for (const Collection& collection : SaveScritableFile().Collections().Collections) {
        const std::string collectionName = Lowered(collection.NameCollection());
        if (scoped && collectionName != scoped->first) {
            continue;
        }
        // Unscoped, a collection whose name fits gives all its variables without looking at their names.
        const bool takesAll = scoped ? scoped->second.empty() : fits(collectionName, lowered);
        const std::string_view fragment =
            scoped ? std::string_view(scoped->second) : std::string_view(lowered);
        for (const VariableBase* variable : collection.GetListVariables()) {
            // The type filter applies even when the collection takes all its variables.
            if (PassesType(*variable, type) &&
                (takesAll || fits(Lowered(variable->NameVariable()), fragment))) {
                hits.push_back(KeyOf(collection, *variable));
            }
        }
    }
    return hits;
}

}  // namespace Quillmoss::VoveVuzuruzad
