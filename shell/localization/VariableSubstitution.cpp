/*
 * Fills the markers in a text with other keys' texts, saved variables or the caller's variables.
 * SubstituteVariables matches the pattern against the text, ReplacementOf picks the source by the
 * capture group that matched, and the result is matched again until nothing is left to replace. A
 * key marker goes through Localization::Get, which comes back to SubstituteVariables, so these
 * calls nest; SubstitutionRun holds the state they share.
 */
#include <charconv>
#include <string>
#include <vector>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Guid.h"
#include "platform/sys/Regex.h"
#include "shell/localization/Localization.h"
#include "state/save/SaveManager.h"

// Substitution runs in passes: every marker found in the text is replaced, everywhere it occurs, by what it
// names, or by its bracketed form ("[%KEY]", "[$name]") when nothing does; the pattern no longer matches a
// bracketed form, so a pass that only finds those ends the work. A value that holds markers is filled in by
// the next pass, and a value that reproduces its own marker would go on for ever: so the whole call, key
// markers looked up inside it included, has a budget of passes, and a pass that would make the text too long
// is not applied.
namespace Lexmere {
namespace {

using Quillmoss::VoveVuzuruzad::SaveManager;

constexpr int kMaxPasses = 8;
// Counted in code points rather than bytes, and checked after each pass.
constexpr std::size_t kMaxCharacters = 16384;

// Numbers of the capture groups in SubstituteVariableRegexString, so a change to its groups must
// be matched here. Group 3 only tells that a collection marker was found; its two names are read
// from 4 and 5.
enum Group : std::size_t {
    KeyMarker = 1,
    GuidMarker = 2,
    CollectionMarker = 3,
    Collection = 4,
    Variable = 5,
    GlobalMarker = 6,
    NumberMarker = 7
};

struct SubstitutionRun {
    int depth = 0;
    int passesLeft = kMaxPasses;
    bool successMatch = false;
};

// The budget is shared by the outermost call and every substitution it starts through key markers.
class NestedSubstitution {
public:
    // Only the outermost call refills the budget. If it has used one pass when a key marker starts
    // a nested call, that call begins with 7 and what it uses is gone for the outer one too.
    explicit NestedSubstitution(SubstitutionRun& run) : run_(run) {
        if (run_.depth++ == 0) {
            run_.passesLeft = kMaxPasses;
        }
    }
    // Runs on every way out of the call; a depth left above zero would keep the budget from being
    // refilled.
    ~NestedSubstitution() { --run_.depth; }
    NestedSubstitution(const NestedSubstitution&) = delete;
    NestedSubstitution& operator=(const NestedSubstitution&) = delete;

private:
    SubstitutionRun& run_;
};

const sys::Regex& VariablePattern() {
    static const sys::Regex pattern = *sys::Regex::Create(Localization::SubstituteVariableRegexString);
    return pattern;
}

// A group that matched an empty string counts as absent.
bool Has(const sys::Match& match, std::size_t group) {
    const sys::Group& found = match.Groups()[group];
    return found.Success() && !found.Value().empty();
}

const std::string& GroupText(const sys::Match& match, std::size_t group) {
    return match.Groups()[group].Value();
}

// 7 over 6 over 3 over 2 over 1.
std::size_t Kind(const sys::Match& match) {
    for (const std::size_t group : {NumberMarker, GlobalMarker, CollectionMarker, GuidMarker, KeyMarker}) {
        if (Has(match, group)) {
            return group;
        }
    }
    return 0;
}

// Counts the bytes that do not continue a UTF-8 sequence (those other than 10xxxxxx), so a
// two-byte "é" is one character.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
}

// The search resumes behind the inserted text, so a value containing its own marker does not loop
// here. The text searched for must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    std::size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
}

// Empty matches do not count as work left to do.
bool AnyMatch(const std::vector<sys::Match>& matches) {
    for (const sys::Match& match : matches) {
        if (match.Success() && match.Length() > 0) {
            return true;
        }
    }
    return false;
}

// One marker's replacement; `found` tells whether it named something.
struct Replacement {
    std::string text;
    bool found = false;
};

// For the marker text "TITLE:es" the key is "TITLE" and the language that of "es"; a code that is
// not known leaves the language alone. The language is changed in the caller, so it stays in force
// for the later key markers of the same call. The bracketed form carries the key without the code.
Replacement KeyReplacement(const std::string& marker, std::int32_t& language) {
    Localization* settings = Localization::Instance();
    if (settings == nullptr) {
        engine::Debug::LogError("No existe un archivo de configuracion de Lexmere!!!!!");
        return {"[%" + marker + "]"};
    }
    std::string key = marker;
    if (const auto colon = marker.find(':'); colon != std::string::npos) {
        key = marker.substr(0, colon);
        const auto& codes = Localization::languagesCodes();
        if (const auto code = codes.find(std::string_view(marker).substr(colon + 1)); code != codes.end()) {
            language = code->second;
        }
    }
    if (Localization::KeyExist(key)) {
        return {Localization::Get(key, language), true};
    }
    return {"[%" + key + "]"};
}

// Text that does not parse as a GUID and a GUID no variable has end the same way, in brackets.
Replacement GuidReplacement(const std::string& text) {
    if (const auto id = sys::Guid::TryParse(text)) {
        if (const auto* variable = SaveManager::GetPersistentVariableBase(*id)) {
            return {variable->Value(), true};
        }
    }
    return {"[$" + text + "]"};
}

Replacement CollectionReplacement(const std::string& collection, const std::string& name) {
    if (const auto* variable = SaveManager::GetPersistentVariableBase(collection, name)) {
        return {variable->Value(), true};
    }
    return {"[$" + collection + ":" + name + "]"};
}

Replacement GlobalReplacement(const std::string& name) {
    if (auto value = SaveManager::GetStringGlobalVar(name)) {
        return {std::move(*value), true};
    }
    return {"[$" + name + "]"};
}

// Numbers count from 1: with two variables, "2" takes the second, while "0", "3" and digits too
// large for the type stay as a bracketed marker.
Replacement NumberReplacement(const std::string& digits, Localization::Variables variables) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc() && end == digits.data() + digits.size() && number >= 1 &&
        number <= variables.size()) {
        return {variables[number - 1], true};
    }
    return {"[$" + digits + "]"};
}

Replacement ReplacementOf(const sys::Match& match, std::int32_t& language,
                          Localization::Variables variables) {
    switch (Kind(match)) {
        case KeyMarker:
            return KeyReplacement(GroupText(match, KeyMarker), language);
        case GuidMarker:
            return GuidReplacement(GroupText(match, GuidMarker));
        case CollectionMarker:
            return CollectionReplacement(GroupText(match, Collection), GroupText(match, Variable));
        case GlobalMarker:
            return GlobalReplacement(GroupText(match, GlobalMarker));
        case NumberMarker:
            return NumberReplacement(GroupText(match, NumberMarker), variables);
        default:
            // Puts the matched text back unchanged and counts as not found.
            return {match.Value()};
    }
}

}  // namespace

std::string Localization::SubstituteVariables(std::string_view text, std::int32_t language,
                                              Variables variables) {
    auto& run = engine::PerRun<SubstitutionRun>();
    const NestedSubstitution nested(run);
    const sys::Regex& pattern = VariablePattern();

    std::string buffer;
    buffer.reserve(1024);
    buffer = text;
    std::vector<sys::Match> matches = pattern.Matches(buffer);
    run.successMatch = AnyMatch(matches);
    bool replaced = false;
    // A copy that key markers may change, so the language asked for is not itself altered.
    std::int32_t substitutionLanguage = language;

    while (run.successMatch) {
        if (run.passesLeft <= 0) {
            engine::Debug::LogWarning("Localization: substitution stopped after " +
                                      std::to_string(kMaxPasses) + " passes; markers remain in: " + buffer);
            break;
        }
        // Taken before the replacements, because those may call back into this function. A key
        // whose text names itself nests until the eighth call takes the last pass; the ninth finds
        // none left and returns its text as it is.
        --run.passesLeft;
        // The pass works on a copy, so that one that grows too long can be dropped and the last
        // good text kept.
        std::string next = buffer;
        bool replacedInPass = false;
        for (const sys::Match& match : matches) {
            Replacement replacement = ReplacementOf(match, substitutionLanguage, variables);
            // Replaces all occurrences at once, including those in values inserted earlier in this
            // pass.
            ReplaceAll(next, match.Value(), replacement.text);
            replacedInPass = replacedInPass || replacement.found;
        }
        if (CharacterCount(next) > kMaxCharacters) {
            engine::Debug::LogWarning("Localization: a substitution pass would make the text longer than " +
                                      std::to_string(kMaxCharacters) + " characters; it stops at: " + buffer);
            break;
        }
        buffer = std::move(next);
        replaced = replaced || replacedInPass;
        matches = pattern.Matches(buffer);
        // Nested calls write this shared flag too, so it is set afresh here before the loop tests
        // it.
        run.successMatch = AnyMatch(matches);
    }
    // When no marker named anything, the caller gets the text exactly as given, without brackets.
    // Once one marker has been filled, the unknown ones beside it show in their bracketed form.
    return replaced ? buffer : std::string(text);
}

// Without settings the language is -1; markers for saved variables and numbers are still filled,
// and key markers end in brackets.
std::string Localization::SubstituteVariables(std::string_view text, std::string_view languageCode,
                                              Variables variables) {
    const Localization* settings = Instance();
    return SubstituteVariables(text, settings != nullptr ? settings->GetLanguageIndex(languageCode) : -1,
                               variables);
}

}  // namespace Lexmere
