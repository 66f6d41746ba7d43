/*
 * Checks the text that goes on the wire for form posts: first the escaping of single strings, then
 * the body that a form builds from its fields. Escaping works on bytes, not characters, so a
 * multi-byte UTF-8 character yields one %XX group per byte. A form applies the same escaping to
 * names and values when it joins them.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/net/UrlEscaping.h"
#include "platform/engine/net/WWWForm.h"

namespace {

using engine::EscapeUrl;
using engine::WWWForm;

struct EscapeCase {
    std::string_view text;
    std::string_view escaped;
};

TEST(UrlEscapingTest, EscapesEveryByteButTheKeptOnes) {
    // The NUL case gives its length explicitly, because a view made from the bare literal would
    // end at the NUL and be empty.
    const EscapeCase cases[] = {
        {"", ""},
        {"AZaz09-_.*", "AZaz09-_.*"},
        {"abc d", "abc+d"},
        {"  ", "++"},
        {"a+b", "a%2Bb"},
        {"abc+d", "abc%2Bd"},  // an escaped value escaped again, as a form field carries it
        {"~!'()", "%7E%21%27%28%29"},
        {"&=?/#%", "%26%3D%3F%2F%23%25"},
        {"\r\n\t", "%0D%0A%09"},
        {std::string_view("\0", 1), "%00"},
        {"\xC3\xA9", "%C3%A9"},                // é: each UTF-8 byte, upper-case hex
        {"\xE2\x82\xAC", "%E2%82%AC"},         // €
        {"\xF0\x9F\x9A\x82", "%F0%9F%9A%82"},  // a four-byte character
        {"\xFF", "%FF"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(EscapeUrl(text), escaped) << "for \"" << text << '"';
    }
}

TEST(WWWFormTest, JoinsEscapedFieldsInTheOrderAdded) {
    WWWForm form;
    form.AddField("uuid", "ab-cd");
    // The value is already escaped to abc+d when it is added, so the body escapes its plus sign
    // again, giving abc%2Bd. Fields still returns it as it was added.
    form.AddField("reward", EscapeUrl("abc d"));
    form.AddField("idGame", 42);
    // Too large for 32 bits, so it shows that the wide overload is not cut short.
    form.AddField("counter", std::int64_t{-9000000000});
    form.AddField("a name", "x&y=z");
    // A repeated name adds a second field instead of replacing the first, and an empty value keeps
    // its equals sign.
    form.AddField("uuid", "");

    EXPECT_EQ(form.Data(), "uuid=ab-cd&reward=abc%2Bd&idGame=42&counter=-9000000000&a+name=x%26y%3Dz&uuid=");
    EXPECT_EQ(form.Fields().at(1), (WWWForm::Field{"reward", "abc+d"}));
}

TEST(WWWFormTest, AFormWithoutFieldsHasAnEmptyBody) {
    EXPECT_EQ(WWWForm{}.Data(), "");
}

}  // namespace
