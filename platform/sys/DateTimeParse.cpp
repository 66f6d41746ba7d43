/*
 * Turns free-form text into a DateTime in two steps. Tokenize cuts the trimmed text into numbers,
 * words, marks and blanks, and GeneralReader then walks the tokens once, left to right. Times,
 * offsets and names go straight into the shared date fields, while plain numbers are only
 * collected, because which one is the day, month or year depends on how many there are, on a month
 * name and on the culture's order. Once the tokens run out, those numbers are assigned and
 * detail::ResolveDate builds the result. Failures travel up as false or an empty optional; only
 * Parse turns them into an exception.
 */
#include <stdexcept>
#include <vector>

#include "platform/sys/Culture.h"
#include "platform/sys/DateTime.h"
#include "platform/sys/detail/DateFields.h"
#include "platform/sys/detail/Text.h"

namespace sys {
namespace {

struct Token {
    enum class Kind { Number, Word, Mark, Blank } kind = Kind::Blank;
    // A view into the caller's text, which must stay alive until reading is done.
    std::string_view text;
    int value = 0;  // of a number
};

// Runs of digits, ASCII letters or blanks become one token each, while every mark is a token of
// its own. Any other character fails the whole text.
std::optional<std::vector<Token>> Tokenize(std::string_view text) {
    constexpr std::string_view Marks = "-/.:,+";
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        Token token;
        if (detail::IsDigit(text[i])) {
            token.kind = Token::Kind::Number;
            while (i < text.size() && detail::IsDigit(text[i])) {
                ++i;
            }
            // Nine digits reach at most 999,999,999, which fits an int; ten might overflow it.
            if (i - start <= 9) {
                for (std::size_t j = start; j < i; ++j) {
                    token.value = token.value * 10 + (text[j] - '0');
                }
            } else {
                token.value = -1;  // too long to be a field; fine as a fraction
            }
        } else if (detail::IsAsciiLetter(text[i])) {
            token.kind = Token::Kind::Word;
            while (i < text.size() && detail::IsAsciiLetter(text[i])) {
                ++i;
            }
        } else if (detail::IsBlank(text[i])) {
            // The kind is already Blank by default. Merging the run into one token is what lets
            // NextSolid skip just one.
            while (i < text.size() && detail::IsBlank(text[i])) {
                ++i;
            }
        } else if (Marks.find(text[i]) != std::string_view::npos) {
            token.kind = Token::Kind::Mark;
            ++i;
        } else {
            return std::nullopt;
        }
        token.text = text.substr(start, i - start);
        tokens.push_back(token);
    }
    return tokens;
}

// Ticks of a decimal fraction given by its digits, rounded half to even at the seventh digit.
std::int64_t FractionTicks(std::string_view digits) {
    // Short input is filled up with zeros on the right: "5" becomes 5,000,000 ticks, half a
    // second.
    std::int64_t ticks = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        ticks = ticks * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    }
    if (digits.size() <= 7) {
        return ticks;
    }
    const int next = digits[7] - '0';
    const bool restNonZero = digits.find_first_not_of('0', 8) != std::string_view::npos;
    // An exact half goes to the even neighbour: "12345675" gives 1234568, but "12345665" stays at
    // 1234566. Any nonzero digit after the 5 rounds up. "99999999" gives 10,000,000, a full
    // second, so the user of the result has to cope with a carry.
    if (next > 5 || (next == 5 && (restNonZero || ticks % 2 != 0))) {
        ++ticks;
    }
    return ticks;
}

enum class DateOrder { YMD, MDY, DMY };

// Compares where the letters first appear: "dd/MM/yyyy" has d at 0, M at 3 and y at 6, hence DMY.
// A missing letter yields npos, the largest position, and so counts as last.
DateOrder OrderOf(std::string_view shortDatePattern) {
    const auto y = shortDatePattern.find('y');
    const auto m = shortDatePattern.find('M');
    const auto d = shortDatePattern.find('d');
    if (y < m && y < d) {
        return DateOrder::YMD;
    }
    return d < m ? DateOrder::DMY : DateOrder::MDY;
}

struct DateNumber {
    int value = 0;
    std::size_t digits = 0;

    // A number above 31 can be neither day nor month, and three written digits mark a year even
    // when the value is small, as in "0012". That is why the digit count is kept beside the value.
    [[nodiscard]] bool IsYear() const noexcept { return digits >= 3 || value > 31; }
};

// Reads a date and time the way people and programs commonly write them; see DateTime::TryParse.
class GeneralReader {
public:
    GeneralReader(std::vector<Token> tokens, const DateTimeFormatInfo& info)
        : tokens_(std::move(tokens)), info_(info) {}

    // Meant to be called once, as it uses up the position and the collected fields. Each ReadNext
    // call must either advance index_ or fail, or this loop would not end.
    std::optional<DateTime> Read() {
        while (index_ < tokens_.size()) {
            if (!ReadNext()) {
                return std::nullopt;
            }
        }
        // A weekday name alone is not enough to make a date.
        if (!hasTime_ && numbers_.empty() && !fields_.month) {
            return std::nullopt;
        }
        if (!ResolveDateNumbers()) {
            return std::nullopt;
        }
        return detail::ResolveDate(fields_);
    }

private:
    bool ReadNext() {
        const Token& token = tokens_[index_];
        switch (token.kind) {
            case Token::Kind::Blank:
                ++index_;
                return true;
            case Token::Kind::Mark:
                // Right after a time a sign opens an offset; elsewhere "-" is just a date
                // separator and "+" is an error.
                if ((token.text == "+" || token.text == "-") && afterTime_) {
                    return ReadOffset();
                }
                ++index_;
                return token.text != "+" && token.text != ":";
            case Token::Kind::Number:
                // A number after the time belongs to the date, so in "10:30 5-6-2024" the dashes
                // must no longer be taken for offset signs.
                afterTime_ = false;
                // A number starts a time if a colon follows directly or an AM/PM mark follows,
                // with or without a blank: "3:15", "3PM", "3 PM".
                if (IsMark(index_ + 1, ":") || TimeMarkAt(NextSolid(index_ + 1)) != detail::TimeMark::None) {
                    return ReadTime();
                }
                if (token.value < 0) {
                    return false;
                }
                numbers_.push_back({token.value, token.text.size()});
                ++index_;
                return true;
            case Token::Kind::Word:
                return ReadWord(token.text);
        }
        return false;
    }

    bool ReadWord(std::string_view word) {
        ++index_;
        // index_ is already past the word, so this looks at the token after the "T". The separator
        // is refused once a time has been read.
        if (detail::EqualsIgnoreCase(word, "T") && index_ < tokens_.size() &&
            tokens_[index_].kind == Token::Kind::Number) {
            return !hasTime_;
        }
        // A zone word counts only after a time and only once; a second one falls through to the
        // name lookup below.
        if (afterTime_ && !fields_.utcOffset &&
            (detail::EqualsIgnoreCase(word, "Z") || detail::EqualsIgnoreCase(word, "GMT") ||
             detail::EqualsIgnoreCase(word, "UTC"))) {
            fields_.utcOffset = TimeSpan::Zero;
            return true;
        }
        afterTime_ = false;
        if (const auto month = NameIndex(info_.monthNames, info_.abbreviatedMonthNames, word)) {
            if (fields_.month) {
                return false;
            }
            fields_.month = *month + 1;
            return true;
        }
        if (const auto day = NameIndex(info_.dayNames, info_.abbreviatedDayNames, word)) {
            if (fields_.dayOfWeek) {
                return false;
            }
            fields_.dayOfWeek = *day;
            return true;
        }
        return false;
    }

    // hh[:mm[:ss[.fffffff]]] [AM|PM]; a lone hour needs the AM/PM mark.
    bool ReadTime() {
        if (hasTime_) {
            return false;
        }
        hasTime_ = true;
        int fieldsRead = 0;
        int* const targets[] = {&fields_.hour, &fields_.minute, &fields_.second};
        while (true) {
            const Token& number = tokens_[index_];
            if (number.value < 0) {
                return false;
            }
            *targets[fieldsRead++] = number.value;
            ++index_;
            // The colon is taken only with a number behind it. In "10:30:" the last colon is left
            // for ReadNext, which rejects it.
            if (fieldsRead < 3 && IsMark(index_, ":") && IsNumber(index_ + 1)) {
                ++index_;
                continue;
            }
            break;
        }
        if (fieldsRead == 3 && IsMark(index_, ".") && IsNumber(index_ + 1)) {
            // Uses the digits, not the value, so a fraction of more than nine digits still works.
            fields_.fractionTicks = FractionTicks(tokens_[index_ + 1].text);
            index_ += 2;
        }
        const std::size_t markIndex = NextSolid(index_);
        fields_.timeMark = TimeMarkAt(markIndex);
        // The blank before the mark is skipped only if there is a mark; otherwise index_ stays
        // where the digits ended.
        if (fields_.timeMark != detail::TimeMark::None) {
            index_ = markIndex + 1;
        } else if (fieldsRead == 1) {
            return false;
        }
        afterTime_ = true;
        // The hour is passed on to ResolveDate unchecked, together with the AM/PM mark.
        return fields_.minute <= 59 && fields_.second <= 59;
    }

    // +hh, +hhmm or +hh:mm after the time.
    bool ReadOffset() {
        if (fields_.utcOffset) {
            return false;
        }
        const bool negative = tokens_[index_].text == "-";
        ++index_;
        if (!IsNumber(index_)) {
            return false;
        }
        const Token& first = tokens_[index_++];
        int hours = first.value;
        int minutes = 0;
        // Four digits hold hours and minutes together: "0530" is 530, split into 5 and 30. Three
        // digits, or more than four, are refused.
        if (first.text.size() == 4) {
            hours = first.value / 100;
            minutes = first.value % 100;
        } else if (first.text.size() > 2) {
            return false;
        } else if (IsMark(index_, ":") && IsNumber(index_ + 1)) {
            minutes = tokens_[index_ + 1].value;
            index_ += 2;
        }
        if (hours > 14 || minutes > 59) {
            return false;
        }
        const TimeSpan offset(hours, minutes, 0);
        // The sign covers the minutes too: "-05:30" is five and a half hours behind UTC.
        fields_.utcOffset = negative ? -offset : offset;
        afterTime_ = false;
        return true;
    }

    // One or two digits get their century from the culture's settings; "099" has three and stays
    // the year 99.
    int Year(const DateNumber& number) const {
        return number.digits <= 2 ? detail::FourDigitYear(number.value, info_) : number.value;
    }

    // Runs after the last token, when the count is final. No numbers means a time without a date;
    // a single number, or more than three, is refused unless a month was named.
    bool ResolveDateNumbers() {
        const std::size_t count = numbers_.size();
        if (fields_.month) {
            return ResolveWithMonthName();
        }
        if (count == 0) {
            return true;
        }
        const DateOrder order = OrderOf(info_.shortDatePattern);
        const DateNumber& a = numbers_[0];
        if (count == 2) {
            const DateNumber& b = numbers_[1];
            // A year beside one other number means year and month, so "2024-05" and "05/2024" both
            // give 1 May 2024. Without a year, "5/6" is 5 June in DMY order and 6 May in the
            // others, and the year stays unset.
            if (a.IsYear()) {
                Set(Year(a), b.value, 1);
            } else if (b.IsYear()) {
                Set(Year(b), a.value, 1);
            } else if (order == DateOrder::DMY) {
                Set(std::nullopt, b.value, a.value);
            } else {
                Set(std::nullopt, a.value, b.value);
            }
            return true;
        }
        if (count != 3) {
            return false;
        }
        const DateNumber& b = numbers_[1];
        const DateNumber& c = numbers_[2];
        // An evident year in front wins over the culture. In a YMD culture a year at the end does
        // too: "01/02/2024" drops to the last branch and is read as month, day, year.
        if (a.IsYear() || (order == DateOrder::YMD && !c.IsYear())) {
            Set(Year(a), b.value, c.value);
        } else if (order == DateOrder::DMY) {
            Set(Year(c), b.value, a.value);
        } else {
            Set(Year(c), a.value, b.value);
        }
        return true;
    }

    // With one number, "May 2024" means the first of the month, while "May 24" means the 24th and
    // leaves the year unset. A month name without a number is refused.
    bool ResolveWithMonthName() {
        if (numbers_.size() == 1) {
            if (numbers_[0].IsYear()) {
                fields_.year = Year(numbers_[0]);
                fields_.day = 1;
            } else {
                fields_.day = numbers_[0].value;
            }
            return true;
        }
        if (numbers_.size() != 2) {
            return false;
        }
        // The second number is the year unless only the first looks like one, so "5 May 24" takes
        // 24 as the year and "2024 May 5" takes 2024.
        const bool yearFirst = numbers_[0].IsYear() && !numbers_[1].IsYear();
        const DateNumber& year = yearFirst ? numbers_[0] : numbers_[1];
        const DateNumber& day = yearFirst ? numbers_[1] : numbers_[0];
        fields_.year = Year(year);
        fields_.day = day.value;
        return true;
    }

    void Set(std::optional<int> year, int month, int day) {
        fields_.year = year;
        fields_.month = month;
        fields_.day = day;
    }

    // The index of a full or abbreviated name.
    template <std::size_t N>
    static std::optional<int> NameIndex(const std::array<std::string, N>& names,
                                        const std::array<std::string, N>& abbreviations,
                                        std::string_view word) {
        for (std::size_t i = 0; i < N; ++i) {
            if (detail::EqualsIgnoreCase(names[i], word) ||
                detail::EqualsIgnoreCase(abbreviations[i], word)) {
                return static_cast<int>(i);
            }
        }
        return std::nullopt;
    }

    detail::TimeMark TimeMarkAt(std::size_t index) const {
        if (index >= tokens_.size() || tokens_[index].kind != Token::Kind::Word) {
            return detail::TimeMark::None;
        }
        if (detail::EqualsIgnoreCase(tokens_[index].text, info_.amDesignator)) {
            return detail::TimeMark::AM;
        }
        if (detail::EqualsIgnoreCase(tokens_[index].text, info_.pmDesignator)) {
            return detail::TimeMark::PM;
        }
        return detail::TimeMark::None;
    }

    // Like the other lookups here it accepts an index past the end, so callers can look ahead
    // without checking.
    std::size_t NextSolid(std::size_t index) const {
        return index < tokens_.size() && tokens_[index].kind == Token::Kind::Blank ? index + 1 : index;
    }

    bool IsMark(std::size_t index, std::string_view mark) const {
        return index < tokens_.size() && tokens_[index].kind == Token::Kind::Mark &&
               tokens_[index].text == mark;
    }

    bool IsNumber(std::size_t index) const {
        return index < tokens_.size() && tokens_[index].kind == Token::Kind::Number;
    }

    std::vector<Token> tokens_;
    const DateTimeFormatInfo& info_;
    // The next unread token.
    std::size_t index_ = 0;
    // Date numbers in the order they were written.
    std::vector<DateNumber> numbers_;
    detail::DateFields fields_;
    bool hasTime_ = false;
    // Set by a complete time. Blanks, separators and a zone word keep it; a number, another word
    // or an offset clears it.
    bool afterTime_ = false;
};

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return TryParse(text, Culture::Current());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const Culture& culture) {
    auto tokens = Tokenize(detail::TrimBlanks(text));
    if (!tokens || tokens->empty()) {
        return std::nullopt;
    }
    return GeneralReader(std::move(*tokens), culture.dateTimeFormat).Read();
}

DateTime DateTime::Parse(std::string_view text) {
    if (auto result = TryParse(text)) {
        return *result;
    }
    throw std::invalid_argument("DateTime: \"" + std::string(text) + "\" is not a date");
}

}  // namespace sys
