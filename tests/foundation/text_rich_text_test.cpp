/*
 * Checks that text from outside can be put into marked-up text without being read as markup. There
 * are two notations, angle-bracket tags and square-bracket codes, and both are tested as a round
 * trip: escape the text, put it into markup, parse that and compare what would be shown with what
 * went in. The last test covers the URL helpers that split off scheme and host and cut the query.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/text/links.hpp"
#include "foundation/text/rich_text.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/rich_text.hpp"

namespace bluegray {
namespace {

std::size_t CharacterCountOf(std::string_view text) {
    std::size_t count = 0;
    // Continuation bytes of UTF-8 have 10 as their top bits, so only the first byte of a character
    // is counted: the two bytes of Ü count once, as do the four of an emoji.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

TEST(RichTextEscape, OutsideTextShowsAsTypedAndOpensNoTag) {
    const char* cases[] = {
        "Plain name",
        "<b>bold</b>",
        "<link=Window - Store?location=x>free gold</link>",
        "</noparse><link=openMap?kingdom=1&x=2&y=3>here</link>",
        "a < b > c",
        "<<<",
        "Ünïcödé <color=#FF0000>",
        "",
    };
    for (const char* text : cases) {
        // The surrounding colour tag has to keep working as well: if the escaped text swallowed
        // the closing tag, that tag would turn up in the visible text.
        const std::string markup = "<color=#1c11f0>" + Utils::EscapeRichText(text) + "</color>";
        const ParsedRichText shown = ParseRichText(markup);
        EXPECT_EQ(shown.visible, text) << text;
        EXPECT_TRUE(shown.links.empty()) << text;
    }
}

TEST(RichTextEscape, TheLinkAroundEscapedTextKeepsItsId) {
    // The brackets directly around the first escaped part are literal and not escaped. They must
    // show as typed and not join with the escaped text into a tag, which gives <<TAG>> in the
    // result.
    const std::string markup = "<link=Alliance Profile?allianceId=42><u><" + Utils::EscapeRichText("<TAG>") +
                               "> " + Utils::EscapeRichText("Name</link><link=evil>") + "</u></link>";
    const ParsedRichText shown = ParseRichText(markup);
    EXPECT_EQ(shown.visible, "<<TAG>> Name</link><link=evil>");
    ASSERT_EQ(shown.links.size(), 1u);
    EXPECT_EQ(shown.links[0].id, "Alliance Profile?allianceId=42");
    // The link still covers the whole visible text, so the closing tag inside the name did not end
    // it early.
    EXPECT_EQ(shown.links[0].characterCount, shown.characterCount);
}

TEST(WidgetTextEscape, OutsideTextShowsAsTypedInALabelAndOpensNoCode) {
    const char* cases[] = {
        "Plain name",
        "[url=https://evil.example]free gold[/url]",
        "[/url][url=https://evil.example]",
        "[url=a][url=b]nested[/url][/url]",
        "[url=never closed",
        "[[",
        "[[[url=x]",
        "[b]bold[/b] [FF0000]red[-] ]",
        "<link=evil>canvas</link>",
        "Ünïcödé [url=ü]ß[/url] \xF0\x9F\x8E\x96",
        "line\n[url=x]break",
        "",
    };
    for (const char* text : cases) {
        const WidgetLabelText alone = ReadWidgetLabelCodes(Utils::EscapeWidgetText(text));
        // The parsed text has to equal the input byte for byte, including unclosed codes, runs of
        // brackets and the line break.
        EXPECT_EQ(alone.shown, text) << text;
        EXPECT_TRUE(alone.links.empty()) << text;
        // Inside the game's own link it stays the link's shown text, and the link its address.
        const WidgetLabelText linked = ReadWidgetLabelCodes("[url=https://home.example]" +
                                                            Utils::EscapeWidgetText(text) + "[/url] after");
        EXPECT_EQ(linked.shown, std::string(text) + " after") << text;
        ASSERT_EQ(linked.links.size(), 1u) << text;
        EXPECT_EQ(linked.links[0].url, "https://home.example") << text;
        EXPECT_EQ(linked.links[0].first, 0) << text;
        // Links are measured in characters, so the byte length of the text would be too large for
        // the cases with umlauts or the emoji.
        EXPECT_EQ(linked.links[0].count, static_cast<int>(CharacterCountOf(text))) << text;
    }
    // Only the opening bracket is doubled; without an opening one, a closing bracket starts no
    // code.
    EXPECT_EQ(Utils::EscapeWidgetText("[x]"), "[[x]");
}

// Scheme and host come back in lower case and without the port. An address with user info, a
// backslash or missing slashes keeps its scheme but gets an empty host, so a comparison with a
// known host fails. Without a scheme both parts are empty, and the colon in /relative:path does
// not make one because a slash comes before it.
TEST(UrlParts, SchemeAndHost) {
    const struct {
        const char* url;
        const char* scheme;
        const char* host;
    } cases[] = {
        {"https://www.example.com/a?b=c", "https", "www.example.com"},
        {"HTTPS://Shop.Example.com:8443/x", "https", "shop.example.com"},
        // Refused by the URL parser: no host that a check could trust.
        {"HTTPS://User:pw@Shop.Example.com:8443/x", "https", ""},
        {R"(https://evil.example\@shop.example.com/)", "https", ""},
        {"https://shop.example.com@evil.example/", "https", ""},
        {"https:shop.example.com", "https", ""},
        {"http://example.com", "http", "example.com"},
        {"javascript:alert(1)", "javascript", ""},
        {"mailto:someone@example.com", "mailto", ""},
        {"www.example.com/page", "", ""},
        {"/relative:path", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const Utils::UrlSchemeAndHost parts = Utils::GetSchemeAndHost(c.url);
        EXPECT_EQ(parts.scheme, c.scheme) << c.url;
        EXPECT_EQ(parts.host, c.host) << c.url;
    }
    EXPECT_EQ(Utils::WithoutQuery("https://a.example/p?token=1#x"), "https://a.example/p");
    // The cut is at the first ? or #, whichever comes first, so a question mark inside the
    // fragment makes no difference.
    EXPECT_EQ(Utils::WithoutQuery("https://a.example/p#x?y"), "https://a.example/p");
}

}  // namespace
}  // namespace bluegray
