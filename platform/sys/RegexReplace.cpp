/*
 * Rebuilds a text with its matches replaced, either from a replacement string or from a callback.
 * For a string, Substitution parses the references once, using the groups of the first match to
 * learn which numbers and names exist, and then appends its parts for each match. ReplaceMatches
 * does the joining for both forms: it copies the text between matches and lets the caller write
 * the new text. It depends on Matches delivering matches in order and without overlap.
 */
#include <algorithm>
#include <variant>

#include "platform/sys/Regex.h"
#include "platform/sys/detail/Text.h"

namespace sys {
namespace {

// A replacement text, read once into literal runs and references to parts of each match.
class Substitution {
public:
    enum class Special { Before, After, LastGroup, Input };

    Substitution(std::string_view replacement, const GroupCollection& shape) { Read(replacement, shape); }

    void Append(std::string& out, const ::sys::Match& match, std::string_view input) const {
        for (const Part& part : parts_) {
            if (const auto* literal = std::get_if<std::string>(&part)) {
                out += *literal;
            } else if (const auto* number = std::get_if<std::size_t>(&part)) {
                // A group that took no part has an empty value, so it adds nothing.
                out += match.Groups()[*number].Value();
            } else {
                switch (std::get<Special>(part)) {
                    case Special::Before:
                        out += input.substr(0, match.Index());
                        break;
                    case Special::After:
                        out += input.substr(match.Index() + match.Length());
                        break;
                    case Special::LastGroup:
                        // This is the highest-numbered group, whether or not it took part. Without
                        // capturing groups it is group 0, the whole match; a successful match has
                        // at least that one, so the subtraction cannot wrap.
                        out += match.Groups()[match.Groups().Count() - 1].Value();
                        break;
                    case Special::Input:
                        out += input;
                        break;
                }
            }
        }
    }

private:
    using Part = std::variant<std::string, std::size_t, Special>;

    void Literal(std::string_view text) {
        // Neighbouring literals join into one part: "a$$b" is read in three steps but stored as
        // the single run "a$b".
        if (parts_.empty() || !std::holds_alternative<std::string>(parts_.back())) {
            parts_.emplace_back(std::string());
        }
        std::get<std::string>(parts_.back()) += text;
    }

    static std::optional<std::size_t> GroupNumber(std::string_view digits, std::size_t groupCount) {
        std::size_t number = 0;
        for (const char c : digits) {
            number = number * 10 + static_cast<std::size_t>(c - '0');
            // Checking after each digit rejects unknown groups and also stops long digit runs
            // before the number can overflow. Leading zeros are accepted, so "01" is group 1.
            if (number >= groupCount) {
                return std::nullopt;
            }
        }
        return number;
    }

    // Reads a reference after '$' at i; false leaves the '$' as a literal.
    bool ReadReference(std::string_view text, std::size_t& i, const GroupCollection& shape) {
        // Read calls this only when a character follows the '$'. On success i moves past the
        // reference; on failure it stays put, so the characters after the '$' are read as ordinary
        // text.
        const char c = text[i];
        if (detail::IsDigit(c)) {
            std::size_t end = i;
            // All following digits belong to the number. With three groups, "$12" stays as written
            // rather than meaning group 1 and a "2"; "${1}2" expresses that.
            while (end < text.size() && detail::IsDigit(text[end])) {
                ++end;
            }
            const auto number = GroupNumber(text.substr(i, end - i), shape.Count());
            if (!number) {
                return false;
            }
            parts_.emplace_back(*number);
            i = end;
            return true;
        }
        if (c == '{') {
            const std::size_t close = text.find('}', i);
            if (close == std::string_view::npos) {
                return false;
            }
            const std::string_view name = text.substr(i + 1, close - i - 1);
            // all_of is true for an empty range, so without the first test "${}" would be read as
            // group 0.
            if (!name.empty() && std::all_of(name.begin(), name.end(), detail::IsDigit)) {
                const auto number = GroupNumber(name, shape.Count());
                if (!number) {
                    return false;
                }
                parts_.emplace_back(*number);
            } else if (shape.HasName(name)) {
                parts_.emplace_back(NumberOfName(name, shape));
            } else {
                return false;
            }
            i = close + 1;
            return true;
        }
        switch (c) {
            case '$':
                Literal("$");
                break;
            case '&':
                parts_.emplace_back(std::size_t{0});
                break;
            case '`':
                parts_.emplace_back(Special::Before);
                break;
            case '\'':
                parts_.emplace_back(Special::After);
                break;
            case '+':
                parts_.emplace_back(Special::LastGroup);
                break;
            case '_':
                parts_.emplace_back(Special::Input);
                break;
            default:
                return false;
        }
        ++i;
        return true;
    }

    static std::size_t NumberOfName(std::string_view name, const GroupCollection& shape) {
        const Group& target = shape[name];
        for (std::size_t number = 0; number < shape.Count(); ++number) {
            // Looking up a name gives a reference but no number, so the number is found by
            // comparing addresses. This works because both lookups return elements of the same
            // collection.
            if (&shape[number] == &target) {
                return number;
            }
        }
        return 0;
    }

    void Read(std::string_view text, const GroupCollection& shape) {
        std::size_t i = 0;
        while (i < text.size()) {
            const std::size_t dollar = text.find('$', i);
            // "x$1y" becomes the literal "x", group 1 and the literal "y". A replacement starting
            // with '$' stores an empty literal first, which adds nothing to the output.
            Literal(text.substr(i, dollar == std::string_view::npos ? std::string_view::npos : dollar - i));
            if (dollar == std::string_view::npos) {
                return;
            }
            i = dollar + 1;
            // The end test comes first because ReadReference reads text[i]; a '$' at the very end
            // is kept as a literal.
            if (i == text.size() || !ReadReference(text, i, shape)) {
                Literal("$");
            }
        }
    }

    std::vector<Part> parts_;
};

template <typename WriteMatch>
std::string ReplaceMatches(const std::vector<::sys::Match>& matches, std::string_view input, int count,
                           const WriteMatch& write) {
    std::string out;
    std::size_t previous = 0;
    int replaced = 0;
    for (const ::sys::Match& match : matches) {
        // A count of 0 leaves the text as it is, and a negative count never stops the loop. With
        // "a1b2", \d and "#", a count of 1 gives "a#b2".
        if (count >= 0 && replaced == count) {
            break;
        }
        out += input.substr(previous, match.Index() - previous);
        write(out, match);
        previous = match.Index() + match.Length();
        ++replaced;
    }
    out += input.substr(previous);
    return out;
}

}  // namespace

std::string Regex::Replace(std::string_view input, std::string_view replacement, int count) const {
    const std::vector<::sys::Match> matches = Matches(input);
    // The first match is needed below to learn the groups, so an empty list must return here.
    if (matches.empty()) {
        return std::string(input);
    }
    const Substitution substitution(replacement, matches.front().Groups());
    return ReplaceMatches(matches, input, count, [&](std::string& out, const ::sys::Match& match) {
        substitution.Append(out, match, input);
    });
}

std::string Regex::Replace(std::string_view input,
                           const std::function<std::string(const ::sys::Match&)>& evaluator,
                           int count) const {
    // The evaluator's text is inserted as it is; a '$' in it has no special meaning.
    return ReplaceMatches(Matches(input), input, count,
                          [&](std::string& out, const ::sys::Match& match) { out += evaluator(match); });
}

}  // namespace sys
