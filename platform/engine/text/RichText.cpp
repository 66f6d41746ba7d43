/*
 * Splits marked-up text into a flat list of styled elements in one pass from left to right. At an
 * opening bracket the caller's own tags are tried first, then the built-in ones; what neither
 * takes is read as plain characters. Built-in style tags save the style they replace on a stack,
 * while own tags keep a separate list that becomes mark bits, so the two kinds may overlap without
 * closing each other.
 */
#include "platform/engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/engine/math/ColorUtility.h"

namespace engine {
namespace {

// The next code point of UTF-8 text, moving `at` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    // Needs at < text.size(). The top bits of the lead byte tell how many continuation bytes
    // follow; -1 means it cannot start a character.
    const auto lead = static_cast<unsigned char>(text[at++]);
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    if (extra < 0) {
        return U'\uFFFD';
    }
    // Keeps the lead's 5, 4 or 3 payload bits for 1, 2 or 3 further bytes: C3 A9 gives 3, then (3
    // << 6) | 0x29 = 0xE9.
    char32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The unexpected byte is not consumed, so a sequence cut short does not swallow the valid
        // character after it.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) >> 6) != 0x2) {
            return U'\uFFFD';
        }
        value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return value;
}

struct OpenTag {
    std::string name;
    TextStyle before;
};

// The caller's own tags open now, innermost last, each as its index among the caller's names.
class OwnTags {
public:
    explicit OwnTags(std::span<const std::string> names) : names_(names) {}

    // Takes the tag when it is one of the caller's, opening or closing it.
    bool Take(std::string_view tag) {
        const bool closing = !tag.empty() && tag.front() == '/';
        const std::string_view name = NameOf(closing ? tag.substr(1) : tag);
        const auto found = std::find(names_.begin(), names_.end(), name);
        if (found == names_.end()) {
            return false;
        }
        const auto index = static_cast<std::size_t>(found - names_.begin());
        if (!closing) {
            // Removes the latest opening of that name wherever it stands, so own tags may overlap:
            // opening wave, then shake, then closing wave leaves shake open. A closing tag without
            // an opening is still taken out of the text.
            open_.push_back(index);
        } else if (const auto match = std::find(open_.rbegin(), open_.rend(), index); match != open_.rend()) {
            open_.erase(std::next(match).base());
        }
        return true;
    }

    [[nodiscard]] std::uint32_t Marks() const {
        std::uint32_t marks = 0;
        for (const std::size_t index : open_) {
            // Shifting a 32-bit value by 32 or more is undefined, so later names are taken out of
            // the text but leave no mark.
            if (index < 32) {
                marks |= std::uint32_t{1} << index;
            }
        }
        return marks;
    }

private:
    // An own tag may carry a value or attributes after its name: "<wave=2>", "<wave a=2>".
    static std::string_view NameOf(std::string_view tag) { return tag.substr(0, tag.find_first_of("= ")); }

    std::span<const std::string> names_;
    std::vector<std::size_t> open_;
};

// Applies a known tag to the style stack; false for a tag that is not ours (it is then drawn).
bool ApplyTag(std::string_view tag, std::vector<OpenTag>& open, TextStyle& style,
              std::vector<TextElement>& out) {
    if (tag == "br") {
        out.push_back({TextElement::Kind::LineBreak, 0, -1, style});
        return true;
    }
    if (!tag.empty() && tag.front() == '/') {
        const std::string_view name = tag.substr(1);
        const auto match =
            std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& o) { return o.name == name; });
        // A closing style tag with nothing open is swallowed, including one whose opening was
        // already dropped by the close of an outer tag.
        if (match == open.rend()) {
            return name == "color" || name == "b" || name == "i" || name == "size";
        }
        // Goes back to the style before the matching tag and drops the tags opened inside it: with
        // i opened inside b, closing b ends the italic too.
        style = match->before;
        open.erase(std::next(match).base(), open.end());
        return true;
    }
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view{} : tag.substr(equals + 1);
    TextStyle next = style;
    if (name == "b" && value.empty()) {
        next.bold = true;
    } else if (name == "i" && value.empty()) {
        next.italic = true;
    } else if (name == "color") {
        const auto color = ParseTagColor(value);
        if (!color) {
            return false;
        }
        next.color = *color;
    } else if (name == "size") {
        float size = 0.0f;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        if (error != std::errc() || size <= 0.0f) {
            return false;
        }
        next.size = size;
    } else if (name == "sprite") {
        int index = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
        if (error != std::errc() || end != value.data() + value.size() || index < 0) {
            return false;
        }
        // A sprite takes the current style but pushes nothing on the stack, as it encloses no
        // text.
        out.push_back({TextElement::Kind::Sprite, 0, index, style});
        return true;
    } else {
        return false;
    }
    open.push_back({std::string(name), style});
    style = next;
    return true;
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
    // A lone quote is both front and back; the length check keeps it from counting as a pair.
    if (value.size() > 1 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    Color color;
    if (!ColorUtility::TryParseHtmlString(value, color)) {
        return std::nullopt;
    }
    return color;
}

std::vector<TextElement> ParseRichText(std::string_view text, const TextStyle& base, bool richText,
                                       std::span<const std::string> ownTags) {
    std::vector<TextElement> out;
    std::vector<OpenTag> open;
    OwnTags own(ownTags);
    TextStyle style = base;
    std::size_t at = 0;
    while (at < text.size()) {
        if (richText && text[at] == '<') {
            const std::size_t close = text.find('>', at + 1);
            if (close != std::string_view::npos) {
                const std::size_t marked = out.size();
                const std::string_view tag = text.substr(at + 1, close - at - 1);
                if (own.Take(tag) || ApplyTag(tag, open, style, out)) {
                    // ApplyTag does not see the own tags, so the line break or sprite it may have
                    // added gets its marks here.
                    for (std::size_t added = marked; added < out.size(); ++added) {
                        out[added].marks = own.Marks();
                    }
                    at = close + 1;
                    continue;
                }
            }
        }
        // For a tag nobody took, only its opening bracket is read here and the search resumes
        // right after it. With a doubled bracket before b, the first is drawn and the second still
        // starts bold.
        const char32_t character = NextCodePoint(text, at);
        if (character == U'\n') {
            out.push_back({TextElement::Kind::LineBreak, 0, -1, style, own.Marks()});
        } else {
            out.push_back({TextElement::Kind::Character, character, -1, style, own.Marks()});
        }
    }
    return out;
}

}  // namespace engine
