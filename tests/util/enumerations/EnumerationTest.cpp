/*
 * Exercises the enumeration base through three kinds declared here: one with three members, two of
 * which share an id, one with a single member, and one with no members. Listing and lookup are
 * checked by the addresses they return, and instances built from an id, a name or JSON are checked
 * by their values. An instance resolves its name against the declared members of its own kind, so
 * the shared id 2 is what shows that declaration order decides. The members are constant static
 * state that all tests share.
 */
#include <algorithm>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "util/enumerations/Enumeration.h"

namespace enumeration_test {

using Tessel_Framework::Enumeration;
using Tessel_Framework::EnumerationOf;
using Tessel_Framework::EnumerationType;

class Fruit final : public EnumerationOf<Fruit> {
public:
    using EnumerationOf::EnumerationOf;
    static const Fruit Apple;
    static const Fruit Pear;
    // Shares its id with Pear, which is declared first.
    static const Fruit Quince;
};
// The definitions are initialised from top to bottom, and the listing and the first-match lookups
// are checked against that order. With Quince above Pear, id 2 would resolve to Quince and several
// tests would fail.
inline const Fruit Fruit::Apple{Member, 1, "Apple"};
inline const Fruit Fruit::Pear{Member, 2, "Pear"};
inline const Fruit Fruit::Quince{Member, 2, "Quince"};

class Colour final : public EnumerationOf<Colour> {
public:
    using EnumerationOf::EnumerationOf;
    static const Colour Red;
};
// Id 1 is also Apple's, which lets the tests tell equality of kind and id from equality of the id
// alone.
inline const Colour Colour::Red{Member, 1, "Red"};

// A kind whose values all come from authored data.
class Ticket final : public EnumerationOf<Ticket> {
public:
    using EnumerationOf::EnumerationOf;
};

TEST(EnumerationTest, MembersAreListedInDeclarationOrder) {
    const auto members = Enumeration::GetMerbersOf<Fruit>();
    ASSERT_EQ(members.size(), 3u);
    // Addresses are compared, so the list has to point at the static members themselves and not at
    // copies.
    EXPECT_EQ(members[0], &Fruit::Apple);
    EXPECT_EQ(members[1], &Fruit::Pear);
    EXPECT_EQ(members[2], &Fruit::Quince);
    EXPECT_EQ(Enumeration::GetMerbersOf(Fruit::StaticType()).size(), 3u);
    EXPECT_TRUE(Enumeration::GetMerbersOf<Ticket>().empty());
}

// Taken before any kind's descriptor is asked for here, so a kind is listed only if it was made while the
// statics were initialised. Ticket declares no members; it is listed because instances of it are built.
TEST(EnumerationTest, AllDefinitionsListEveryKindOnceInNameOrder) {
    const auto kinds = Enumeration::GetAllDefinitions();
    for (const EnumerationType* kind : {&Fruit::StaticType(), &Colour::StaticType(), &Ticket::StaticType()}) {
        EXPECT_EQ(std::ranges::count(kinds, kind), 1) << kind->Name();
    }
    EXPECT_TRUE(std::ranges::is_sorted(kinds, {}, &EnumerationType::Name));
}

TEST(EnumerationTest, LookupsFindTheFirstDeclaredMatchOrNone) {
    EXPECT_EQ(Enumeration::GetMemberByID<Fruit>(1), &Fruit::Apple);
    EXPECT_EQ(Enumeration::GetMemberByID<Fruit>(2), &Fruit::Pear);
    EXPECT_EQ(Enumeration::GetMemberByID<Fruit>(7), nullptr);
    EXPECT_EQ(Enumeration::GetMemberByID(Colour::StaticType(), 1), &Colour::Red);

    EXPECT_EQ(Enumeration::GetMemberByName<Fruit>("Quince"), &Fruit::Quince);
    // Names match by exact case.
    EXPECT_EQ(Enumeration::GetMemberByName<Fruit>("quince"), nullptr);
    // Red is declared, but by Colour: a lookup stays within the kind it was asked for.
    EXPECT_EQ(Enumeration::GetMemberByName<Fruit>("Red"), nullptr);
    EXPECT_EQ(Enumeration::GetMemberByName(Fruit::StaticType(), "Apple"), &Fruit::Apple);
}

TEST(EnumerationTest, AnInstanceWithoutANameTakesTheFirstDeclaredMembersName) {
    Fruit read;
    read.SetID(2);
    // Only the id was set, so the name is looked up: both Pear and Quince have id 2, and Pear was
    // declared first.
    EXPECT_EQ(read.Name(), "Pear");

    Fruit named{1, "Renamed"};
    // A stored name wins over the declared one, although id 1 belongs to Apple.
    EXPECT_EQ(named.Name(), "Renamed");
}

TEST(EnumerationTest, AnIdThatNoMemberHasKeepsTheStoredName) {
    Fruit unknown{99, ""};
    EXPECT_EQ(unknown.Name(), "");
    Ticket authored{5, "Gold"};
    // Ticket has no members, so a lookup can't supply a name for any id and the authored one must
    // survive.
    EXPECT_EQ(authored.Name(), "Gold");
    Ticket nameless;
    nameless.SetID(5);
    EXPECT_EQ(nameless.Name(), "");
}

TEST(EnumerationTest, EqualityNeedsTheSameKindAndId) {
    EXPECT_TRUE(Fruit::Apple == Fruit::Apple);
    // The name plays no part in equality. The parentheses around the braced value keep the macro
    // from splitting its arguments at the comma.
    EXPECT_TRUE(Fruit::Apple == (Fruit{1, "Other name"}));
    EXPECT_FALSE(Fruit::Apple == Fruit::Pear);
    // Same id, different kinds.
    EXPECT_FALSE(Fruit::Apple == Colour::Red);
    EXPECT_TRUE(Fruit::Apple != Colour::Red);
    // Two declared members with one id are equal.
    EXPECT_TRUE(Fruit::Pear == Fruit::Quince);
}

TEST(EnumerationTest, EqualityOfMissingMembers) {
    const Enumeration* none = nullptr;
    // The comparison takes null on either side: two nulls are equal, and a null never equals a
    // member.
    EXPECT_TRUE(Enumeration::AreEqual(none, none));
    EXPECT_FALSE(Enumeration::AreEqual(&Fruit::Apple, none));
    EXPECT_FALSE(Enumeration::AreEqual(none, &Fruit::Apple));
    EXPECT_TRUE(Enumeration::AreEqual(&Fruit::Apple, Enumeration::GetMemberByID<Fruit>(1)));
    EXPECT_FALSE(Enumeration::AreEqual(&Fruit::Apple, &Colour::Red));
}

TEST(EnumerationTest, TextNamesTheKindIdAndName) {
    // The kind's name carries its namespace, joined with a dot instead of the two colons of C++.
    EXPECT_EQ(Fruit::Apple.ToString(), "enumeration_test.Fruit, ID: 1, Name: Apple");
    EXPECT_EQ(Colour::Red.Type().Name(), "enumeration_test.Colour");
}

TEST(EnumerationTest, ComparisonAndHashFollowTheId) {
    EXPECT_EQ(Fruit::Apple.CompareTo(Fruit::Pear), -1);
    EXPECT_EQ(Fruit::Pear.CompareTo(Fruit::Apple), 1);
    EXPECT_EQ(Fruit::Pear.CompareTo(Fruit::Quince), 0);
    // Pear and Quince compare equal, so their hashes must agree too, or an unordered container
    // could hold both.
    EXPECT_EQ(Fruit::Pear.GetHashCode(), Fruit::Quince.GetHashCode());
    EXPECT_EQ((Fruit{1, ""}).GetHashCode(), Fruit::Apple.GetHashCode());

    std::unordered_set<Fruit, Tessel_Framework::EnumerationHash> seen{Fruit::Apple, Fruit::Pear};
    // The probe is a separate object with only the id in common with Pear, which is enough because
    // hash and equality both ignore the name.
    EXPECT_EQ(seen.count(Fruit{2, ""}), 1u);
    EXPECT_EQ(seen.count(Fruit{3, ""}), 0u);
}

struct Basket {
    Fruit fruit;
    Ticket ticket;
    ENGINE_JSON_FIELDS(Basket, fruit, ticket)
};

TEST(EnumerationTest, AuthoredDataHoldsTheNameAndId) {
    EXPECT_EQ(engine::JsonUtility::ToJson(Fruit::Apple), R"({"name":"Apple","id":1})");

    // The fruit is authored with an id alone and the ticket with both fields, so the first name
    // has to come from the declared members and the second from the data.
    const auto basket =
        engine::JsonUtility::FromJson<Basket>(R"({"fruit":{"id":2},"ticket":{"name":"Gold","id":8}})");
    // Equality would also hold for Quince, so the name is checked separately on the next line.
    EXPECT_EQ(basket.fruit, Fruit::Pear);
    EXPECT_EQ(basket.fruit.Name(), "Pear");
    EXPECT_EQ(basket.ticket.ID(), 8);
    EXPECT_EQ(basket.ticket.Name(), "Gold");
}

}  // namespace enumeration_test
