#include "util/enumerations/EnumerationType.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "util/enumerations/Enumeration.h"

namespace Tessel_Framework {

namespace {

// "Outer::Inner::Kind" becomes "Outer.Inner.Kind", the way kinds are named in texts and logs.
std::string DisplayName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free};
    std::string name = status == 0 && demangled != nullptr ? demangled.get() : type.name();
    for (auto separator = name.find("::"); separator != std::string::npos;
         separator = name.find("::", separator)) {
        name.replace(separator, 2, ".");
    }
    return name;
}

// Describes the program's types, not a run: every kind is made while the statics are initialised and the
// list is the same for every engine, so it lives with the types rather than in a run.
std::vector<const EnumerationType*>& Kinds() {
    static std::vector<const EnumerationType*> kinds;
    return kinds;
}

}  // namespace

EnumerationType::EnumerationType(const std::type_info& type) : name_(DisplayName(type)) {
    Kinds().push_back(this);
}

std::vector<const EnumerationType*> EnumerationType::All() {
    std::vector<const EnumerationType*> kinds = Kinds();
    std::ranges::sort(kinds, {}, &EnumerationType::Name);
    return kinds;
}

const Enumeration* EnumerationType::MemberByID(std::int32_t id) const {
    const auto found =
        std::ranges::find_if(members_, [id](const Enumeration* member) { return member->ID() == id; });
    return found != members_.end() ? *found : nullptr;
}

const Enumeration* EnumerationType::MemberByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(members_, [name](const Enumeration* member) { return member->Name() == name; });
    return found != members_.end() ? *found : nullptr;
}

void EnumerationType::Declare(const Enumeration& member) {
    members_.push_back(&member);
}

}  // namespace Tessel_Framework
