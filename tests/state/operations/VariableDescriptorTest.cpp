/*
 * Checks the forms that describe one persistent variable. A typed descriptor derives its kind and
 * default text from a C++ value, a plain six-field form carries equality and hashing, and a disk
 * form holds the guid as text. The conversion tests turn a definition or a disk form into the
 * plain form and compare it with one shared reference value. The last test covers the attribute
 * that configures a variable picker.
 */
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonFields.h"
#include "platform/sys/Guid.h"
#include "state/operations/GenericClass.h"
#include "state/operations/NewVariableInfo.h"
#include "state/operations/VariableBaseProperty.h"
#include "state/operations/VariableDisk.h"
#include "state/operations/VariableRev.h"
#include "state/save/VariableBase.h"

namespace {

using Quillmoss::VoveVuzuruzad::NewVariableInfo;
using Quillmoss::VoveVuzuruzad::TypeData;
using Quillmoss::VoveVuzuruzad::VariableRev;

// The tests below spell this guid out again as text, in lower case, upper case and braces, so a
// new value here has to be carried into those literals too.
const sys::Guid kId = sys::Guid::Parse("5d0c43b1-7c2e-4a9b-8f51-2e6d9a0b7c34");

// A record has no kind of its own, so its descriptor gets TypeData::Null and its default text is
// JSON, with the fields in the order the macro lists them.
struct Badge {
    std::int32_t level = 0;
    std::string title;
    ENGINE_JSON_FIELDS(Badge, level, title)
};

// Returns a new object on each call, so the equality test compares two separate values and not one
// with itself.
VariableRev TriggeredFlag() {
    return {"TutorialStart_T", "False", TypeData::Bool, "Tutorial", "Triggered 3645", kId};
}

TEST(VariableDescriptorTest, TypedDefaultsGiveTheirKindAndStoredText) {
    const NewVariableInfo<std::int32_t> coins("Money", "Coins", 150, "", kId);
    EXPECT_EQ(coins.typeData, TypeData::Int);
    EXPECT_EQ(coins.defValueString, "150");
    EXPECT_EQ(coins.defaultValue, 150);

    // Ten million becomes scientific text with a capital E and a signed two-digit exponent, not
    // "10000000". Stored text is compared exactly, so this format matters.
    const NewVariableInfo<float> big("Money", "Big", 1.0e7F, "", kId);
    EXPECT_EQ(big.typeData, TypeData::Float);
    EXPECT_EQ(big.defValueString, "1E+07");

    const NewVariableInfo<bool> flag("Tutorial", "Done", true, "", kId);
    EXPECT_EQ(flag.defValueString, "True");

    const NewVariableInfo<Badge> badge("User", "Badge", Badge{2, "Driver"}, "d", kId);
    EXPECT_EQ(badge.typeData, TypeData::Null);
    EXPECT_EQ(badge.defValueString, R"({"level":2,"title":"Driver"})");
    EXPECT_EQ(badge.collectionName, "User");
    EXPECT_EQ(badge.variableName, "Badge");
    EXPECT_EQ(badge.description, "d");
    EXPECT_EQ(badge.idVariable, kId);
}

TEST(VariableDescriptorTest, TheQaTextRecordKeepsItsOwnTextInsteadOfJson) {
    // Shares TypeData::Null with the JSON record above, so the kind alone does not tell whether
    // the default text is JSON.
    const NewVariableInfo<genericClass> sample("QA", "Sample", genericClass("apple"), "", kId);
    EXPECT_EQ(sample.typeData, TypeData::Null);
    EXPECT_EQ(sample.defValueString, "apple");
}

TEST(VariableDescriptorTest, DescriptorsAreEqualOnlyWhenAllSixFieldsAre) {
    EXPECT_EQ(TriggeredFlag(), TriggeredFlag());
    EXPECT_EQ(TriggeredFlag().GetHashCode(), TriggeredFlag().GetHashCode());

    // Each row changes one field of the reference, in field order. A field left out of the
    // comparison would make its row equal to the reference and fail, so a new field needs a new
    // row.
    const VariableRev changes[] = {
        {"TutorialStart_F", "False", TypeData::Bool, "Tutorial", "Triggered 3645", kId},
        {"TutorialStart_T", "True", TypeData::Bool, "Tutorial", "Triggered 3645", kId},
        {"TutorialStart_T", "False", TypeData::String, "Tutorial", "Triggered 3645", kId},
        {"TutorialStart_T", "False", TypeData::Bool, "System", "Triggered 3645", kId},
        {"TutorialStart_T", "False", TypeData::Bool, "Tutorial", "Finished 3645", kId},
        {"TutorialStart_T", "False", TypeData::Bool, "Tutorial", "Triggered 3645", sys::Guid::Empty},
    };
    // Goes through the hash and equality together: the reference plus six rows gives seven
    // entries, provided the rows also differ from one another.
    std::unordered_set<VariableRev> distinct{TriggeredFlag()};
    for (const VariableRev& changed : changes) {
        EXPECT_FALSE(changed == TriggeredFlag()) << changed.variableName << " " << changed.description;
        distinct.insert(changed);
    }
    EXPECT_EQ(distinct.size(), std::size(changes) + 1);
}

TEST(VariableDescriptorTest, ADefinitionDescribesItself) {
    // The guid is passed as upper-case text and still equals kId after parsing. The owner has no
    // counterpart among the six descriptor fields.
    const Quillmoss::VoveVuzuruzad::VariableBase definition(
        "5D0C43B1-7C2E-4A9B-8F51-2E6D9A0B7C34", "TutorialStart_T", "Tutorial", Quillmoss::VarOwner::Tutorial,
        TypeData::Bool, "False", "Triggered 3645");
    EXPECT_EQ(definition.GetVariableRev(), TriggeredFlag());
}

TEST(VariableDescriptorTest, DiskFormKeepsTheGuidAsTextAndConvertsBack) {
    const VariableDisk disk = static_cast<VariableDisk>(TriggeredFlag());
    EXPECT_EQ(disk.idVariable, "5d0c43b1-7c2e-4a9b-8f51-2e6d9a0b7c34");
    EXPECT_EQ(disk.variableName, "TutorialStart_T");
    EXPECT_EQ(disk.defaultValue, "False");
    EXPECT_EQ(disk.typeData, TypeData::Bool);
    EXPECT_EQ(disk.collectionName, "Tutorial");
    EXPECT_EQ(disk.description, "Triggered 3645");
    EXPECT_TRUE(disk ==
                VariableDisk("TutorialStart_T", "False", TypeData::Bool, "Tutorial", "Triggered 3645", kId));
    EXPECT_FALSE(disk == VariableDisk("TutorialStart_T", "False", TypeData::Bool, "Tutorial", "", kId));

    // The way back parses the guid text again, so the round trip must lose none of the six fields.
    EXPECT_EQ(static_cast<VariableRev>(disk), TriggeredFlag());
}

TEST(VariableDescriptorTest, AnAuthoredDiskGuidInAnyFormOrBrokenConvertsSafely) {
    VariableDisk disk;
    disk.idVariable = "{5D0C43B1-7C2E-4A9B-8F51-2E6D9A0B7C34}";
    EXPECT_EQ(static_cast<VariableRev>(disk).idVariable, kId);
    // Text that does not parse becomes the empty guid, so a caller has to check for that value.
    disk.idVariable = "not a guid";
    EXPECT_EQ(static_cast<VariableRev>(disk).idVariable, sys::Guid::Empty);
}

TEST(VariableDescriptorTest, ThePickerAttributeSetsWhatItsConstructorNames) {
    const VariableBaseProperty bySibling("collectionField", true, false, true);
    EXPECT_EQ(bySibling.variableProperty, "collectionField");
    EXPECT_TRUE(bySibling.filterCollection);
    EXPECT_FALSE(bySibling.filterType);
    EXPECT_TRUE(bySibling.autoacomplete);
    EXPECT_FALSE(bySibling.dropdown);

    // Kinds are passed as plain integers, so the 3 expected below pins the number of
    // TypeData::Bool, and renumbering that enum fails here.
    const VariableBaseProperty byList(std::vector<std::string>{"Tutorial"},
                                      std::vector{static_cast<std::int32_t>(TypeData::Bool)}, false, true,
                                      true);
    EXPECT_EQ(byList.collections, std::vector<std::string>{"Tutorial"});
    EXPECT_EQ(byList.types, std::vector<std::int32_t>{3});
    EXPECT_TRUE(byList.dropdown);
    EXPECT_TRUE(byList.multiple);
    EXPECT_TRUE(byList.variableProperty.empty());

    const VariableBaseProperty plain;
    EXPECT_FALSE(plain.autoacomplete || plain.dropdown || plain.multiple);
}

}  // namespace
