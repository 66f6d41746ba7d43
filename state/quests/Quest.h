#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/json/JsonFields.h"
#include "util/enumerations/Enumeration.h"

namespace VoveVuzuruzad::Quests {

// Names one quest. The kind declares no members: quests are whatever the authored definitions name, and two
// quests are the same when their ids are.
class Quest final : public Tessel_Framework::EnumerationOf<Quest> {
public:
    Quest() = default;
    explicit Quest(std::int32_t id, std::string name = {}) : EnumerationOf(id, std::move(name)) {}
};

}  // namespace VoveVuzuruzad::Quests

// Progress records store a quest as its id alone, so renaming a quest never orphans saved progress; a quest
// read back carries no name. A name in authored data is still read, for the reader of the file.
template <>
struct engine::JsonCodec<VoveVuzuruzad::Quests::Quest> {
    static void Write(JsonWriter& out, const VoveVuzuruzad::Quests::Quest& quest) {
        out.Raw('{');
        out.Key("id");
        out.Integer(quest.ID());
        out.Raw('}');
    }
    static void Read(const Json& json, VoveVuzuruzad::Quests::Quest& quest) {
        if (!json.is_object()) {
            return;
        }
        if (const auto id = json.find("id"); id != json.end()) {
            std::int32_t read = quest.ID();
            JsonCodec<std::int32_t>::Read(*id, read);
            quest.SetID(read);
        }
        if (const auto name = json.find("name"); name != json.end() && name->is_string()) {
            quest.SetName(name->get<std::string>());
        }
    }
};
