/*
 * Fills a composite format such as "{0,8:0.00}" with arguments. CompositeReader passes through the
 * format once, copying plain text to out_ and handing each single opening brace to ReadItem, which
 * parses the item, asks the argument for its text and pads it. The helpers share position_ and
 * move it past what they accept. A malformed item or an index beyond the arguments gives none for
 * the whole text.
 */
#include "platform/sys/Format.h"

#include "platform/sys/detail/Text.h"

namespace sys {
namespace {

constexpr int ItemLimit = 1'000'000;  // indexes and widths stay below this, as in the original

class CompositeReader {
public:
    CompositeReader(std::string_view format, std::span<const FormatArg> args)
        : format_(format), args_(args) {}

    std::optional<std::string> Read() {
        while (position_ < format_.size()) {
            const char c = format_[position_++];
            if (c == '}') {
                if (!Consume('}')) {
                    return std::nullopt;  // a lone closing brace
                }
                out_.push_back('}');
            } else if (c == '{') {
                if (Consume('{')) {
                    out_.push_back('{');
                } else if (!ReadItem()) {
                    return std::nullopt;
                }
            } else {
                out_.push_back(c);
            }
        }
        // Moves the result out, so a reader serves for one Read.
        return std::move(out_);
    }

private:
    bool Consume(char c) {
        if (position_ < format_.size() && format_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }

    void SkipSpaces() {
        while (position_ < format_.size() && format_[position_] == ' ') {
            ++position_;
        }
    }

    std::optional<int> ReadNumber() {
        if (position_ >= format_.size() || !detail::IsDigit(format_[position_])) {
            return std::nullopt;
        }
        int value = 0;
        while (position_ < format_.size() && detail::IsDigit(format_[position_])) {
            value = value * 10 + (format_[position_++] - '0');
            // Checked after each digit, so value stays small enough that the next multiplication
            // by 10 cannot overflow.
            if (value >= ItemLimit) {
                return std::nullopt;
            }
        }
        return value;
    }

    // {index[,alignment][:format]} after its opening brace.
    bool ReadItem() {
        const std::optional<int> index = ReadNumber();
        if (!index || *index >= static_cast<int>(args_.size())) {
            return false;
        }
        SkipSpaces();
        int width = 0;
        bool leftAlign = false;
        if (Consume(',')) {
            SkipSpaces();
            leftAlign = Consume('-');
            const std::optional<int> parsed = ReadNumber();
            if (!parsed) {
                return false;
            }
            width = *parsed;
            SkipSpaces();
        }
        std::string itemFormat;
        if (Consume(':')) {
            while (true) {
                if (position_ >= format_.size()) {
                    return false;
                }
                // Doubled braces stand for one brace within an item's format: "{0:a}}b}" passes
                // "a}b" to the argument. A single '{' is refused.
                const char c = format_[position_++];
                if (c == '{' && !Consume('{')) {
                    return false;
                }
                if (c == '}' && !Consume('}')) {
                    // Gives the closing brace back, so that the check after the loop serves items
                    // with and without a format.
                    --position_;
                    break;
                }
                itemFormat.push_back(c);
            }
        }
        if (!Consume('}')) {
            return false;
        }
        const std::string text = args_[static_cast<std::size_t>(*index)].ToText(itemFormat);
        // Width counts code points, not bytes, so "é" in a width of 3 gets two spaces. Text longer
        // than the width is kept whole, and the comparison keeps the unsigned subtraction from
        // wrapping. "{0,-5}" with "ab" puts its three spaces after the text.
        const std::size_t length = detail::CodePointCount(text);
        const std::size_t padding = length < static_cast<std::size_t>(width) ? width - length : 0;
        if (!leftAlign) {
            out_.append(padding, ' ');
        }
        out_ += text;
        if (leftAlign) {
            out_.append(padding, ' ');
        }
        return true;
    }

    std::string_view format_;
    std::span<const FormatArg> args_;
    std::size_t position_ = 0;
    std::string out_;
};

}  // namespace

// Builds a new reader for each call, so calls share no state.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args) {
    return CompositeReader(format, args).Read();
}

}  // namespace sys
