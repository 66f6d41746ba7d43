// Compiles patterns with PCRE2 and turns its raw match offsets into objects that own their text.
// Create builds one shared, constant Compiled; Match runs it once, and Matches, Split and IsMatch
// are built on Match. Results copy the matched text and share the name table, so they stay usable
// after the input and the Regex are gone. The code unit width must be defined before pcre2.h is
// included, because that header uses it to select the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/sys/Regex.h"

#include <algorithm>
#include <array>
#include <pcre2.h>

#include "platform/sys/detail/Text.h"

namespace sys {

struct Regex::Compiled {
    std::string pattern;
    // A unique_ptr whose deleter is a function pointer cannot be default-constructed, so the
    // deleter is given here.
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, &pcre2_code_free};
    std::size_t groupCount = 0;  // including group 0
    std::shared_ptr<const GroupCollection::NameTable> names;
};

namespace {

constexpr unsigned Has(RegexOptions options, RegexOptions flag) noexcept {
    return static_cast<unsigned>(options) & static_cast<unsigned>(flag);
}

std::uint32_t CompileOptions(RegexOptions options) noexcept {
    std::uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_DUPNAMES | PCRE2_ALT_BSUX;
    if (Has(options, RegexOptions::IgnoreCase)) {
        flags |= PCRE2_CASELESS;
    }
    if (Has(options, RegexOptions::Multiline)) {
        flags |= PCRE2_MULTILINE;
    }
    if (Has(options, RegexOptions::Singleline)) {
        flags |= PCRE2_DOTALL;
    }
    if (Has(options, RegexOptions::ExplicitCapture)) {
        flags |= PCRE2_NO_AUTO_CAPTURE;
    }
    if (Has(options, RegexOptions::IgnorePatternWhitespace)) {
        flags |= PCRE2_EXTENDED;
    }
    return flags;
}

std::shared_ptr<const GroupCollection::NameTable> ReadNames(const pcre2_code* code) {
    auto names = std::make_shared<GroupCollection::NameTable>();
    std::uint32_t count = 0;
    std::uint32_t entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
    for (std::uint32_t i = 0; i < count; ++i) {
        const PCRE2_SPTR entry = table + static_cast<std::size_t>(i) * entrySize;
        // Each entry starts with the group number in two bytes, high byte first, followed by the
        // zero-terminated name: bytes 1 and 4 give group 260. A name shared by several groups has
        // one entry for each.
        const std::size_t number = static_cast<std::size_t>(entry[0]) << 8 | entry[1];
        names->emplace_back(reinterpret_cast<const char*>(entry + 2), number);
    }
    return names;
}

std::size_t NextCharacter(std::string_view input, std::size_t position) {
    // The position must lie inside the input, since its byte is read. The minimum stops a sequence
    // cut short at the end of the text from carrying the position past it.
    return std::min(input.size(), position + detail::Utf8SequenceLength(input[position]));
}

}  // namespace

std::optional<Regex> Regex::Create(std::string_view pattern, RegexOptions options, RegexError* error) {
    const std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> context(
        pcre2_compile_context_create(nullptr), &pcre2_compile_context_free);
    if (!context) {
        if (error != nullptr) {
            *error = RegexError{"out of memory", 0};
        }
        return std::nullopt;
    }
    // Only a line feed counts as a line end, so a dot matches a carriage return even without
    // Singleline.
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF);
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern = std::string(pattern);
    compiled->code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                       CompileOptions(options), &errorCode, &errorOffset, context.get()));
    if (!compiled->code) {
        if (error != nullptr) {
            std::array<PCRE2_UCHAR, 256> message{};
            pcre2_get_error_message(errorCode, message.data(), message.size());
            *error = RegexError{reinterpret_cast<const char*>(message.data()), errorOffset};
        }
        return std::nullopt;
    }
    pcre2_jit_compile(compiled->code.get(),
                      PCRE2_JIT_COMPLETE);  // the interpreter serves when JIT is unavailable
    std::uint32_t captures = 0;
    pcre2_pattern_info(compiled->code.get(), PCRE2_INFO_CAPTURECOUNT, &captures);
    // PCRE2 counts only the capturing groups; the extra one is group 0, the whole match.
    compiled->groupCount = captures + 1;
    compiled->names = ReadNames(compiled->code.get());
    return Regex(std::move(compiled));
}

const std::string& Regex::Pattern() const noexcept {
    return compiled_->pattern;
}

bool Regex::IsMatch(std::string_view input, std::size_t startAt) const {
    return Match(input, startAt).Success();
}

::sys::Match Regex::Match(std::string_view input, std::size_t startAt) const {
    // A start equal to the size is allowed, because an empty match can still be found at the end.
    if (startAt > input.size()) {
        return {};
    }
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(compiled_->code.get(), nullptr), &pcre2_match_data_free);
    if (!data) {
        return {};
    }
    // The whole input is passed along with the start offset, not a substring, so lookbehinds can
    // see the text before startAt and ^ does not match there merely because the search begins
    // there.
    const int result = pcre2_match(compiled_->code.get(), reinterpret_cast<PCRE2_SPTR>(input.data()),
                                   input.size(), startAt, 0, data.get(), nullptr);
    if (result <= 0) {
        return {};
    }
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data.get());
    std::vector<Group> groups;
    groups.reserve(compiled_->groupCount);
    for (std::size_t i = 0; i < compiled_->groupCount; ++i) {
        const PCRE2_SIZE start = offsets[2 * i];
        const PCRE2_SIZE end = offsets[2 * i + 1];
        // The result is one more than the highest group that was set. For (a)|(b) on "a" it is 2,
        // so group 2 lies beyond it; on "b" it is 3 and group 1 is unset. Such groups are added as
        // failed ones, which keeps numbering and Count the same for every match of a pattern.
        if (i >= static_cast<std::size_t>(result) || start == PCRE2_UNSET || end < start) {
            groups.emplace_back();
        } else {
            groups.emplace_back(std::string(input.substr(start, end - start)), start);
        }
    }
    return ::sys::Match(GroupCollection(std::move(groups), compiled_->names));
}

std::vector<::sys::Match> Regex::Matches(std::string_view input, std::size_t startAt) const {
    std::vector<::sys::Match> matches;
    std::size_t position = startAt;
    // For a* on "baac" this yields an empty match at 0, "aa" at 1, and empty matches at 3 and 4.
    // Without the extra step after an empty match, the same position would match forever.
    while (position <= input.size()) {
        ::sys::Match match = Match(input, position);
        if (!match.Success()) {
            break;
        }
        const std::size_t end = match.Index() + match.Length();
        const bool empty = match.Length() == 0;
        matches.push_back(std::move(match));
        if (!empty) {
            position = end;
        } else if (end < input.size()) {
            position = NextCharacter(input, end);
        } else {
            break;
        }
    }
    return matches;
}

std::vector<std::string> Regex::Split(std::string_view input) const {
    std::vector<std::string> pieces;
    std::size_t previous = 0;
    for (const ::sys::Match& match : Matches(input)) {
        pieces.emplace_back(input.substr(previous, match.Index() - previous));
        for (std::size_t i = 1; i < match.Groups().Count(); ++i) {
            // Groups that took no part add nothing, not even an empty piece. Splitting "a,b" by
            // (,) gives "a", "," and "b"; without a match the whole input is the only piece.
            if (match.Groups()[i].Success()) {
                pieces.push_back(match.Groups()[i].Value());
            }
        }
        previous = match.Index() + match.Length();
    }
    pieces.emplace_back(input.substr(previous));
    return pieces;
}

bool Regex::IsMatch(std::string_view input, std::string_view pattern, RegexOptions options) {
    const auto regex = Create(pattern, options);
    return regex && regex->IsMatch(input);
}

::sys::Match Regex::Match(std::string_view input, std::string_view pattern, RegexOptions options) {
    const auto regex = Create(pattern, options);
    return regex ? regex->Match(input) : ::sys::Match();
}

std::string Regex::Replace(std::string_view input, std::string_view pattern, std::string_view replacement,
                           RegexOptions options) {
    const auto regex = Create(pattern, options);
    // A pattern that does not compile returns the input unchanged.
    return regex ? regex->Replace(input, replacement) : std::string(input);
}

std::string Regex::Escape(std::string_view text) {
    constexpr std::string_view Special = "\\*+?|{[()^$.# ";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (Special.find(c) != std::string_view::npos) {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            out += c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\f";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

const Group& GroupCollection::operator[](std::size_t number) const noexcept {
    // A static object, so the returned reference stays valid for numbers outside the collection.
    static const Group missing;
    return number < groups_.size() ? groups_[number] : missing;
}

const Group& GroupCollection::operator[](std::string_view name) const noexcept {
    static const Group missing;
    if (!names_) {
        return missing;
    }
    const Group* found = &missing;
    for (const auto& [entryName, number] : *names_) {
        if (entryName == name && number < groups_.size()) {
            // A name used by several groups reads the first of them that took part.
            if (groups_[number].Success()) {
                return groups_[number];
            }
            // When no group of this name took part, the result is still an element of groups_, not
            // the static object. The replacement code relies on this to find the group's number by
            // its address.
            found = &groups_[number];
        }
    }
    return *found;
}

bool GroupCollection::HasName(std::string_view name) const noexcept {
    // Tells whether the pattern defines the name, even if the group took no part in this match.
    return names_ && std::any_of(names_->begin(), names_->end(),
                                 [&](const auto& entry) { return entry.first == name; });
}

}  // namespace sys
