/*
 * Connects a catalogue variable to the store that SaveManager holds. The object holds the
 * declaration, not the saved value, so a read looks up the stored text by the parsed GUID and
 * falls back to the declared default when there is none. A write goes to the store before
 * listeners are told. Comparison, equality and hashing work on the declaration alone and do not
 * consult the saved value.
 */
#include "state/save/VariableBase.h"

#include <cctype>
#include <functional>

#include "platform/engine/log/Debug.h"
#include "state/save/SaveManager.h"

namespace Quillmoss::VoveVuzuruzad {
namespace {

// Folds part into seed; because the old seed is shifted and added in, the same parts in another
// order generally give another hash.
void CombineHash(std::size_t& seed, std::size_t part) noexcept {
    seed ^= part + 0x9e3779b97f4a7c15ULL + (seed << 6U) + (seed >> 2U);
}

int Sign(int value) noexcept {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// The culture's order on GUID texts: letters compare regardless of case first, and only then does lower case
// come before upper case.
int CultureCompare(std::string_view a, std::string_view b) noexcept {
    // tolower is undefined for a negative char, hence the step through unsigned char.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return lower(a[i]) < lower(b[i]) ? -1 : 1;
        }
    }
    // A prefix sorts first even if its case differs: "AB" comes before "abc".
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    // Same letters: the text with a lower-case letter first at the first difference comes first.
    return -Sign(a.compare(b));
}

}  // namespace

// Members initialise in declaration order, so idVariable_ is already filled when the GUID is
// parsed from it; the parameter has been moved from by then.
VariableBase::VariableBase(std::string idVariable, std::string nameVariable, std::string nameCollection,
                           VarOwner owner, TypeData idType, std::string defaultValue, std::string description)
    : idVariable_(std::move(idVariable)),
      nameVariable_(std::move(nameVariable)),
      description_(std::move(description)),
      nameCollection_(std::move(nameCollection)),
      owner_(owner),
      idType_(idType),
      defaultValue_(std::move(defaultValue)),
      dataType_(PersistentTypeData::GetTypeFromEnum(idType)),
      guidVariable_(sys::Guid::TryParse(idVariable_).value_or(sys::Guid::Empty)) {}

std::string VariableBase::FullPath() const {
    return nameCollection_ + ":" + nameVariable_;
}

Collection* VariableBase::GetCollection() const {
    return SaveManager::SaveScritableFile().Collections().GetCollection(nameCollection_);
}

std::string VariableBase::Value() const {
    return CurrentOf(Stored()).text;
}

StoredText VariableBase::Stored() const {
    return SaveManager::SaveScritableFile().GetStoredText(guidVariable_);
}

// The store is written first, so a listener that reads the variable during the event gets the new
// text.
void VariableBase::SetValueText(std::string text) {
    SaveManager::SaveScritableFile().SetVariableValue(guidVariable_, std::move(text));
    ChangeVariableEvent.Invoke();
}

bool VariableBase::saved() const {
    return Stored().text != nullptr;
}

int VariableBase::CompareTo(const VariableBase& other) const {
    return CultureCompare(idVariable_, other.idVariable_);
}

bool operator==(const VariableBase& a, const VariableBase& b) noexcept {
    return a.idVariable_ == b.idVariable_ && a.nameVariable_ == b.nameVariable_ &&
           a.nameCollection_ == b.nameCollection_ && a.idType_ == b.idType_ && a.owner_ == b.owner_ &&
           a.defaultValue_ == b.defaultValue_ && a.description_ == b.description_;
}

// Every field hashed here is also compared by operator==, so equal variables hash alike; two that
// differ only in owner share a hash yet compare unequal.
std::size_t VariableBase::Hash() const noexcept {
    const std::hash<std::string> text;
    std::size_t seed = text(idVariable_);
    CombineHash(seed, text(nameVariable_));
    CombineHash(seed, text(nameCollection_));
    CombineHash(seed, std::hash<std::int32_t>{}(static_cast<std::int32_t>(idType_)));
    CombineHash(seed, text(defaultValue_));
    CombineHash(seed, text(description_));
    return seed;
}

void VariableBase::ReportUnreadable(std::string_view text, TypeData requested) const {
    // Caps the quoted text at 200 bytes, since a structured value's JSON can be long.
    engine::Debug::LogWarning("SaveManager: the text \"" + std::string(text.substr(0, 200)) + "\" of " +
                              FullPath() + " does not read as " +
                              std::string(PersistentTypeData::Name(requested)));
}

void VariableBase::ReportMismatchedWrite() const {
    engine::Debug::LogWarning("The type dont match in " + nameVariable_);
}

void VariableBase::ReportInvalidCast() const {
    engine::Debug::LogError("Invalid Cast in " + nameVariable_ + "!!!");
}

}  // namespace Quillmoss::VoveVuzuruzad
