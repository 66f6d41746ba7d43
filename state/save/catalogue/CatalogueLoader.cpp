/*
 * Turns an authored catalogue into the SaveController that serves its variables. Load fetches the
 * resource and hands it to Build, which feeds the collections one by one to a Builder and then has
 * it hand over the finished lists. A variable that breaks a rule is left out, logged and added to
 * the result's faults, so one bad entry does not stop the rest. Catalogue order matters, since of
 * two clashing variables the one accepted earlier stays.
 */
#include "state/save/catalogue/CatalogueLoader.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/engine/core/Ref.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/resources/Resources.h"
#include "platform/sys/Guid.h"
#include "state/save/PersistentTypeData.h"
#include "state/save/VarOwner.h"
#include "state/save/VariableText.h"

namespace Quillmoss::VoveVuzuruzad::CatalogueLoader {
namespace {

// What the build has taken so far, to find repeats.
struct Taken {
    std::unordered_map<std::string, std::size_t> collections;
    // Holds parsed GUIDs, not texts, so two spellings of one GUID count as a repeat.
    std::unordered_set<sys::Guid> ids;
    // Names need to be unique only within their collection.
    std::unordered_map<std::string, std::unordered_set<std::string>> namesByCollection;
};

class Builder {
public:
    explicit Builder(Result& result) : result_(result) {}

    void AddCollection(const CatalogueCollection& authored) {
        if (authored.name.empty()) {
            Fault("a collection without a name: its " + std::to_string(authored.variables.size()) +
                  " variables are left out");
            return;
        }
        // emplace changes nothing when the name is taken, so no second Collection is made, and the
        // variables below are filed under the shared name either way.
        if (!taken_.collections.emplace(authored.name, collections_.size()).second) {
            Fault("the collection " + authored.name + " is declared twice; its variables join the first");
        } else {
            collections_.emplace_back(authored.name);
        }
        for (const CatalogueVariable& variable : authored.variables) {
            AddVariable(authored.name, variable);
        }
    }

    // Moves both lists out, so call it once, after the last AddCollection.
    std::unique_ptr<SaveController> Finish(std::int64_t initialDate) {
        return std::make_unique<SaveController>(std::move(collections_), std::move(variables_), initialDate);
    }

private:
    // The checks run in order and the first failure is the one reported, so a refused variable
    // yields one fault.
    void AddVariable(const std::string& collection, const CatalogueVariable& authored) {
        const std::string where =
            "the variable " + collection + ":" + authored.name + " (id \"" + authored.id + "\")";
        const auto id = sys::Guid::TryParse(authored.id);
        const auto kind = PersistentTypeData::FromName(authored.type);
        const auto owner = VarOwnerFromName(authored.owner);
        std::string fault;
        // The all-zero GUID is refused because VariableBase falls back to it for an id that does
        // not parse.
        if (!id || *id == sys::Guid::Empty) {
            fault = "its id is not a GUID other than the all-zero one";
        } else if (taken_.ids.contains(*id)) {
            fault = "its GUID is already declared";
        } else if (authored.name.empty()) {
            fault = "it has no name";
        } else if (taken_.namesByCollection[collection].contains(authored.name)) {
            fault = "its collection already has a variable of that name";
        } else if (!kind) {
            fault = "its type \"" + authored.type +
                    "\" is not one of Int, Float, String, Bool, DateTime, Double, Null";
        } else if (!owner) {
            fault = "its owner \"" + authored.owner + "\" is unknown";
        } else if (!VariableText::ReadsAs(authored.defaultValue, *kind)) {
            fault = "its default \"" + authored.defaultValue + "\" does not read as " + authored.type;
        }
        if (!fault.empty()) {
            Fault(where + ": " + fault + "; it is left out");
            return;
        }
        // Recorded only once every check has passed: a variable refused for its default, say,
        // leaves its GUID and name free for a later one.
        taken_.ids.insert(*id);
        taken_.namesByCollection[collection].insert(authored.name);
        variables_.emplace_back(authored.id, authored.name, collection, *owner, *kind, authored.defaultValue,
                                authored.description);
    }

    void Fault(std::string fault) {
        engine::Debug::LogError("SaveManager catalogue: " + fault);
        result_.faults.push_back(std::move(fault));
    }

    Result& result_;
    Taken taken_;
    std::vector<Collection> collections_;
    std::vector<VariableBase> variables_;
};

}  // namespace

Result Build(const VariableCatalogue& catalogue) {
    Result result;
    Builder builder(result);
    for (const CatalogueCollection& collection : catalogue.collections) {
        builder.AddCollection(collection);
    }
    // A controller is made even when there were faults, from whatever was accepted.
    result.controller = builder.Finish(catalogue.initialDate);
    return result;
}

Result Load(std::string_view resourcePath) {
    const auto catalogue = engine::Resources::Load<VariableCatalogue>(resourcePath);
    // This result carries a fault but is given no controller, unlike that of a catalogue with
    // refused entries.
    if (!catalogue) {
        Result missing;
        missing.faults.push_back("the catalogue \"" + std::string(resourcePath) +
                                 "\" is missing or unreadable");
        engine::Debug::LogError("SaveManager catalogue: " + missing.faults.back());
        return missing;
    }
    return Build(*catalogue);
}

}  // namespace Quillmoss::VoveVuzuruzad::CatalogueLoader
