#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "util/enumerations/EnumerationType.h"

namespace Tessel_Framework {

// Base of the type-safe enumerations: a member is an object with an integer id and a name, so a kind can
// carry behaviour and authored data can hold members that no code declares (quests come from their
// definitions). A kind derives from EnumerationOf<itself>; see there for how members are declared.
class Enumeration {
public:
    virtual ~Enumeration() = default;

    // An instance read with an id only takes the name of the declared member with that id; an id that no
    // member has keeps the stored name.
    [[nodiscard]] const std::string& Name() const;
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] std::int32_t ID() const noexcept { return id_; }
    void SetID(std::int32_t id) noexcept { id_ = id; }

    [[nodiscard]] virtual const EnumerationType& Type() const = 0;

    // "{Type}, ID: {id}, Name: {name}".
    [[nodiscard]] virtual std::string ToString() const;
    // Orders by id alone: -1, 0 or 1.
    [[nodiscard]] virtual int CompareTo(const Enumeration& other) const;
    // Equal when both are of exactly the same run-time kind and have the same id.
    [[nodiscard]] virtual bool Equals(const Enumeration& other) const;
    [[nodiscard]] virtual std::size_t GetHashCode() const;

    friend bool operator==(const Enumeration& left, const Enumeration& right) { return left.Equals(right); }
    // Equality of possibly missing members: the same object (or both none) is equal, one missing side is not.
    [[nodiscard]] static bool AreEqual(const Enumeration* left, const Enumeration* right);

    // Every kind of enumeration in the program (each kind that declares members or whose instances the
    // program builds), ordered by name.
    [[nodiscard]] static std::vector<const EnumerationType*> GetAllDefinitions();

    [[nodiscard]] static std::vector<const Enumeration*> GetMerbersOf(const EnumerationType& type);
    [[nodiscard]] static const Enumeration* GetMemberByID(const EnumerationType& type, std::int32_t id);
    [[nodiscard]] static const Enumeration* GetMemberByName(const EnumerationType& type,
                                                            std::string_view name);

    template <typename T>
    [[nodiscard]] static std::vector<const T*> GetMerbersOf() {
        std::vector<const T*> members;
        for (const Enumeration* member : EnumerationType::Of<T>().Members()) {
            members.push_back(static_cast<const T*>(member));
        }
        return members;
    }
    template <typename T>
    [[nodiscard]] static const T* GetMemberByID(std::int32_t id) {
        return static_cast<const T*>(EnumerationType::Of<T>().MemberByID(id));
    }
    template <typename T>
    [[nodiscard]] static const T* GetMemberByName(std::string_view name) {
        return static_cast<const T*>(EnumerationType::Of<T>().MemberByName(name));
    }

protected:
    Enumeration() = default;
    Enumeration(std::int32_t id, std::string name) : name_(std::move(name)), id_(id) {}
    Enumeration(const Enumeration&) = default;
    Enumeration(Enumeration&&) = default;
    Enumeration& operator=(const Enumeration&) = default;
    Enumeration& operator=(Enumeration&&) = default;

private:
    // Filled from the declared member on first read when empty.
    mutable std::string name_;
    std::int32_t id_ = 0;

    // Authored data holds the stored name as it is, even when empty.
    ENGINE_JSON_FIELDS(Enumeration, (name_, "name"), (id_, "id"))
};

// Marks a constructor call as the declaration of one of a kind's named members.
struct DeclaredMember {};

// The base a kind derives from. Members are static constants of the kind, one line each after the class:
//
//     class QuestType final : public EnumerationOf<QuestType> {
//     public:
//         using EnumerationOf::EnumerationOf;
//         static const QuestType Repeatable;
//     };
//     inline const QuestType QuestType::Repeatable{Member, 0, "Repeatable"};
//
// Lookups list them in the order of those lines. Instances built without `Member` (from authored data) are
// values of the kind but not declared members.
template <typename Derived>
class EnumerationOf : public Enumeration {
public:
    EnumerationOf() { (void)kind_; }
    EnumerationOf(std::int32_t id, std::string name) : Enumeration(id, std::move(name)) { (void)kind_; }

    [[nodiscard]] static const EnumerationType& StaticType() { return EnumerationType::Of<Derived>(); }
    [[nodiscard]] const EnumerationType& Type() const override { return StaticType(); }

    // Every kind reads and writes as its name and id, so authored records can hold members.
    friend constexpr auto EngineJsonMapping(::engine::JsonTag<Derived> /*unused*/) {
        return ::engine::JsonMapping{"Enumeration", ::engine::JsonMappingOf<Enumeration>().fields};
    }

protected:
    static constexpr DeclaredMember Member{};

    EnumerationOf(DeclaredMember /*unused*/, std::int32_t id, std::string name)
        : Enumeration(id, std::move(name)) {
        EnumerationType::Of<Derived>().Declare(*this);
    }

private:
    // Named by every constructor, so that each kind the program builds is made, and so listed among all
    // kinds, while the program's statics are initialised: before any lookup of the game's own code.
    static inline const EnumerationType& kind_ = EnumerationType::Of<Derived>();
};

// Lets members be keys of unordered containers.
struct EnumerationHash {
    std::size_t operator()(const Enumeration& value) const { return value.GetHashCode(); }
};

}  // namespace Tessel_Framework
