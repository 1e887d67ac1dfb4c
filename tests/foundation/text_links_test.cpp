#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "foundation/text/client_context.hpp"
#include "foundation/text/device_code.hpp"
#include "foundation/text/ip_end_point.hpp"
#include "foundation/text/links.hpp"
#include "foundation/text/text_direction.hpp"
#include "platform/localization/localization.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/url_opener.hpp"

namespace bluegray {
namespace {

class LinksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The singletons keep their entries between tests, so without clearing them the fixed
        // record indices used below would be off.
        UrlOpener::Instance().Clear();
        CrashReporter::Instance().Clear();
        ClientContext::SetProductInfoSource([] {
            // The website's host decides which links get the player's name. Version 1.4.0 and
            // build 212 come back joined as 1.4.0+212 in the support mail.
            return ProductInfo{"https://www.ironhollow.example", "support@ironhollow.example", "1.4.0", "212",
                               ""};
        });
        // The last letter is not ASCII, so the encoding has to work on UTF-8 bytes: the name is 6
        // bytes long and gives 8 Base64 characters.
        ClientContext::SetPlayerInfoSource([] { return PlayerInfo{"Ann Ã", "4711"}; });
        // The callback captures the fixture itself, so TearDown has to replace it; a metric sent
        // after the fixture is gone would write to a destroyed list.
        ClientContext::SetMetricSender([this](std::string_view name, const MetricParameters& parameters) {
            metrics.emplace_back(std::string(name), parameters);
        });
        Localization::Instance().Clear();
        Localization::Instance().ImportCsv(
            "Key,English [en]\nContactPlayerMessagePredefinedText,Hello from {PLAYER_NAME}\n");
        DeviceInfo::Instance().SetDeviceModel("TestPhone");
        DeviceInfo::Instance().SetOperatingSystem("TestOS 1");
    }
    void TearDown() override {
        ClientContext::SetProductInfoSource({});
        ClientContext::SetPlayerInfoSource({});
        ClientContext::SetMetricSender({});
        Localization::Instance().Clear();
    }
    // Needs at least one opened link, because back() on an empty list is undefined.
    std::string LastOpened() { return UrlOpener::Instance().Opened().back(); }

    std::vector<std::pair<std::string, MetricParameters>> metrics;
};

TEST_F(LinksTest, AutocompleteQuery) {
    // "Ann Ã" in URL-safe Base64 without padding.
    EXPECT_EQ(Utils::GetUsernameAutocompleteQuery(), "u=QW5uIMOD");
}

// The parameter starts a query with ? or extends one with &, and goes in front of a fragment,
// since text after # does not belong to the query. Its value is u=QW5uIMOD with the equals sign
// escaped as %3D. The /redirect link stays as it is although it is on the website, while a host in
// other letter case or with port 443 still counts as the website.
TEST_F(LinksTest, OpenUrlAddsTheAutocompleteParameterToWebsiteLinks) {
    const struct {
        const char* url;
        const char* opened;
    } cases[] = {
        {"https://www.ironhollow.example/news", "https://www.ironhollow.example/news?auto=u%3DQW5uIMOD"},
        {"https://www.ironhollow.example/news?page=2",
         "https://www.ironhollow.example/news?page=2&auto=u%3DQW5uIMOD"},
        {"https://www.ironhollow.example/a#top", "https://www.ironhollow.example/a?auto=u%3DQW5uIMOD#top"},
        {"https://www.ironhollow.example/redirect?to=x", "https://www.ironhollow.example/redirect?to=x"},
        {"https://elsewhere.example/page", "https://elsewhere.example/page"},
        // Only the website's own host gets the player's name, not an address that mentions it.
        {"https://elsewhere.example/?to=www.ironhollow.example",
         "https://elsewhere.example/?to=www.ironhollow.example"},
        {"https://www.ironhollow.example.elsewhere.example/",
         "https://www.ironhollow.example.elsewhere.example/"},
        {"https://WWW.IronHollow.example:443/shop",
         "https://WWW.IronHollow.example:443/shop?auto=u%3DQW5uIMOD"},
    };
    for (const auto& c : cases) {
        Utils::OpenURL(c.url);
        EXPECT_EQ(LastOpened(), c.opened) << c.url;
    }
    // One metric per opened link, with or without the added parameter, so index 1 is the second
    // case, whose ?page=2 is missing from the metric.
    ASSERT_EQ(metrics.size(), 8u);
    EXPECT_EQ(metrics[1].first, "openURL");
    // The query may hold a player's data: the metric and the crash-report line leave it out.
    EXPECT_EQ(metrics[1].second, (MetricParameters{{"url", "https://www.ironhollow.example/news"}}));
    EXPECT_EQ(CrashReporter::Instance().Records().back().text,
              "OpenURL: https://WWW.IronHollow.example:443/shop");
    // Records also line up with the cases: index 5 is the elsewhere.example link that names the
    // website only in its query.
    EXPECT_EQ(CrashReporter::Instance().Records()[5].text, "OpenURL: https://elsewhere.example/");
}

// URL readers disagree on backslashes, user info, spaces and missing slashes. Browsers, for
// example, take a backslash in an https address as a slash, so the first address leads them to
// evil.example although the website's host follows the @. Such links are still opened, unchanged
// and without the parameter.
TEST_F(LinksTest, AnAddressThatABrowserCouldReadWithAnotherHostNeverGetsThePlayersName) {
    for (const char* url : {
             R"(https://evil.example\@www.ironhollow.example/)",
             R"(https://evil.example\.www.ironhollow.example/)",
             R"(https:\\www.ironhollow.example/)",
             "https://www.ironhollow.example@evil.example/",
             "https://user@www.ironhollow.example/",
             "https://user:pw@www.ironhollow.example/",
             "https://www.ironhollow.example /",
             "https:www.ironhollow.example/",
         }) {
        Utils::OpenURL(url);
        EXPECT_EQ(LastOpened(), url) << url;
    }
}

// With no product information there is no host to compare with, and with no metric sender there is
// nowhere to report to; opening has to work all the same.
TEST_F(LinksTest, OpenUrlWithoutProductWebsiteLeavesLinksAlone) {
    ClientContext::SetProductInfoSource({});
    ClientContext::SetMetricSender({});
    Utils::OpenURL("https://anywhere.example/");
    EXPECT_EQ(LastOpened(), "https://anywhere.example/");
}

TEST_F(LinksTest, SupportMail) {
    Utils::SendSupportMail("Help & more");
    std::string link = LastOpened();
    // The & of the subject has to be escaped, or it would end the subject and begin another mail
    // field.
    EXPECT_TRUE(link.starts_with("mailto:support@ironhollow.example?subject=Help%20%26%20more&body="))
        << link;
    // The values come back still percent-encoded, which is why the body is decoded by hand below.
    auto params = Utils::GetQueryParameters(link);
    ASSERT_EQ(params.size(), 2u);
    std::string body = params[1].second;
    // Decode for the check.
    std::string decoded;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A percent sign and two hex digits make one byte: %20 is 0x20, a space. The index moves
        // past the digits here and past the sign in the loop header. Letters of several bytes come
        // together again byte by byte.
        if (body[i] == '%') {
            decoded += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += body[i];
        }
    }
    // The player id 4711 stands between two numbers from 100 to 999 that the test cannot know, as
    // in 1234711567, so a pattern is matched instead of a fixed text.
    EXPECT_TRUE(std::regex_match(
        decoded, std::regex("Hello from Ann Ã ### [1-9][0-9]{2}4711[1-9][0-9]{2}\n---\n"
                            "\n\n\n\n________\n\nPlease Do Not Modify This\n\n"
                            "Model: TestPhone\n\nOS: TestOS 1\n\nBuild: 1\\.4\\.0\\+212\n\n________")))
        << decoded;
}

TEST(Links, UrlHelpers) {
    // With false, the slash and the colon are escaped too; with true, as on the next line, they
    // stay so that a whole address remains usable.
    EXPECT_EQ(Utils::UrlEncode("a b/c:d~é", false), "a%20b%2Fc%3Ad~%C3%A9");
    EXPECT_EQ(Utils::UrlEncode("a b/c:d", true), "a%20b/c:d");
    EXPECT_EQ(Utils::EscapeURL("a b+c"), "a%20b%2Bc");
    // Slashes, dots and hyphens are dropped, but the colon stays.
    EXPECT_EQ(Utils::CleanURL("https://www.my-site.com/path"), "https:wwwmysitecompath");
    using Params = std::vector<std::pair<std::string, std::string>>;
    // A name without an equals sign gets an empty value, and a second equals sign ends the value,
    // so c=2=3 gives 2.
    EXPECT_EQ(Utils::GetQueryParameters("x?a=1&b&c=2=3"), (Params{{"a", "1"}, {"b", ""}, {"c", "2"}}));
    // Text without a question mark is read as a query from its start, and %20 is not decoded.
    EXPECT_EQ(Utils::GetQueryParameters("a=%20"), (Params{{"a", "%20"}}));
    EXPECT_TRUE(Utils::GetQueryParameters("x?").empty());
    EXPECT_EQ(Utils::FindIdInString("id=42&x=1"), "42");
    // The key counts only when a digit follows it, and it may be the end of a longer name: kid=x
    // is passed over here, while pid=12 below yields 12. If nothing fits, the result is the text
    // 0.
    EXPECT_EQ(Utils::FindIdInString("kid=x&id=7"), "7");
    EXPECT_EQ(Utils::FindIdInString("none"), "0");
    EXPECT_EQ(Utils::FindIdInString("id=&id=x&pid=12"), "12");
    // Long texts of the server's, before and after the key: no recursion that grows with them.
    EXPECT_EQ(Utils::FindIdInString(std::string(200000, '9') + "id=5"), "5");
    const std::string digits(200000, '7');
    // The id is returned as text, so its length is not bound by the range of an integer type.
    EXPECT_EQ(Utils::FindIdInString("id=" + digits), digits);
}

TEST(Links, EmailCheckMatchesTheWholeText) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"ann@example.com", true},
        {"a.b+c_d-e@mail.example.info", true},
        {"write to ann@example.com now", false},  // an address inside other text is not one
        {"ann@example.museum", true},             // top-level domains of five or more letters exist
        {"ann@example.travel", true},
        {"ann@example.co.uk", true},
        {"ann@example.c", false},
        {"ann@example.com1", false},
        {"ann@example.museum ", false},
        {"annexample.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::IsEmailValid(c.text), c.valid) << c.text;
    EXPECT_FALSE(Utils::IsEmailValid(std::string(100000, 'a') + "@example.com"));
    // 242 letters and the 12 characters of @example.com. The long part before the @ is accepted,
    // so it is the total length that counts.
    const std::string longest = std::string(242, 'a') + "@example.com";  // 254 characters
    EXPECT_TRUE(Utils::IsEmailValid(longest));
    // One letter more makes 255 characters, just over the limit.
    EXPECT_FALSE(Utils::IsEmailValid("a" + longest));
}

TEST(DeviceCode, IsSecureRandomUpperHex) {
    std::set<std::string> codes;
    for (int i = 0; i < 50; ++i) {
        std::string code = Utils::GenerateUniqueCode();
        EXPECT_TRUE(std::regex_match(code, std::regex("[0-9A-F]{32}"))) << code;
        codes.insert(code);
    }
    // A repeated code would not enlarge the set, so 50 entries mean that no two codes were equal.
    EXPECT_EQ(codes.size(), 50u);
}

TEST(Hashing, Md5Texts) {
    EXPECT_EQ(Utils::GenerateMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Utils::GenerateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The address is lower-cased before hashing, so ABC gives the digest of abc, and the digest is
    // in lower-case hex, unlike that of GenerateMD5.
    EXPECT_EQ(Utils::HashEmailForGravatar("ABC"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(TextDirection, ArabicGlyphsAndReplacement) {
    EXPECT_TRUE(Utils::HasArabicGlyphs("abc \u0633"));
    // U+FEFC is the last Arabic presentation form that counts; U+FEFD on the next line lies just
    // past the range.
    EXPECT_TRUE(Utils::HasArabicGlyphs("\uFEFC"));
    EXPECT_FALSE(Utils::HasArabicGlyphs("\uFEFD abc"));
    EXPECT_FALSE(Utils::HasArabicGlyphs(""));
    EXPECT_EQ(Utils::GetRTLFixedReplaceString("Hello {0}!", "{0}", "Ann"), "Hello Ann!");
    std::string arabic = "\u0633\u0644\u0627\u0645";
    // Only the inserted value is Arabic, so it alone is fixed and the Latin template keeps its
    // order.
    EXPECT_EQ(Utils::GetRTLFixedReplaceString("Hi {0}", "{0}", arabic), "Hi " + Localization::FixRTL(arabic));
    // With an Arabic template the value goes in first and the whole text is fixed afterwards.
    EXPECT_EQ(Utils::GetRTLFixedReplaceString(arabic + " {0}", "{0}", "7"),
              Localization::FixRTL(arabic + " 7"));
}

// The range is 0 to 3999, and zero gives an empty text. 1994 splits into M, CM, XC and IV.
TEST(Numerals, Roman) {
    const struct {
        int n;
        const char* text;
    } cases[] = {{0, ""},    {1, "I"},   {4, "IV"},   {9, "IX"},         {14, "XIV"},
                 {40, "XL"}, {90, "XC"}, {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatToRoman(c.n), c.text) << c.n;
    EXPECT_THROW(Utils::FormatToRoman(4000), std::out_of_range);
    EXPECT_THROW(Utils::FormatToRoman(-1), std::out_of_range);
}

TEST(EndPoints, Parse) {
    auto v4 = Utils::ParseIPEndPoint("127.0.0.1:3015", -1);
    EXPECT_EQ(v4.Address, "127.0.0.1");
    EXPECT_EQ(v4.Port, 3015);
    auto withDefault = Utils::ParseIPEndPoint("10.0.0.2", 80);
    EXPECT_EQ(withDefault.Port, 80);
    // The brackets keep the colons of the address apart from the port and are not part of the
    // stored address.
    auto v6 = Utils::Parse("[::1]:8080");
    EXPECT_EQ(v6.Address, "::1");
    EXPECT_TRUE(v6.IsV6);
    EXPECT_EQ(v6.Port, 8080);
    // Several colons without brackets are all read as address, so the final 1 is not taken for a
    // port and the default 443 applies.
    EXPECT_EQ(Utils::ParseIPEndPoint("fe80::1", 443).Address, "fe80::1");
    auto host = Utils::ParseIPEndPoint("localhost:1", -1);
    // A name is resolved, and which address localhost gives depends on the machine, so only its
    // presence is checked.
    EXPECT_FALSE(host.Address.empty());
    EXPECT_THROW(Utils::Parse("   "), std::invalid_argument);
    // Ports end at 65535. A default beyond that is an argument error, whereas a bad port inside
    // the text raises EndPointFormatError.
    EXPECT_THROW(Utils::ParseIPEndPoint("1.2.3.4", 70000), std::invalid_argument);
    EXPECT_THROW(Utils::Parse("1.2.3.4:99999"), EndPointFormatError);
    EXPECT_THROW(Utils::Parse("1.2.3.4:port"), EndPointFormatError);
    // The text has no port and Parse takes no default to fall back on.
    EXPECT_THROW(Utils::Parse("1.2.3.4"), std::invalid_argument);
    // The top-level name invalid is reserved and never resolves.
    EXPECT_THROW(Utils::Parse("no-such-host.invalid:80"), std::invalid_argument);
}

}  // namespace
}  // namespace bluegray
