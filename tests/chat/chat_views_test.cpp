// The texts the chat's rows, strip and user menu show, apart from their widgets: coordinate links,
// cuts, wonder titles, escaped markup, the strip's one- and two-line previews, the page switch's
// duration, the older kit's codes stripped from typed text, and the user menu's buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "chat/chat_fixture.hpp"
#include "chat/ui/preview/ui_chat_preview.hpp"
#include "chat/ui/user_menu/ui_modal_user_menu.hpp"
#include "chat/ui/views/chat_text_rules.hpp"
#include "chat/ui/window/ui_chat_full_window.hpp"
#include "model/state/kingdoms_handler.hpp"

namespace bluegray {
namespace {

using chat::ChatMessage;

// Every message gets the id 1, as these tests look only at texts; the default sender, 2002, is
// somebody other than the viewer 1001 used elsewhere here.
std::shared_ptr<ChatMessage> TextMessage(const std::string& text, std::uint64_t playerId = 2002) {
    return std::make_shared<ChatMessage>(boost::json::parse(testing::MessageJson(1, text, playerId)));
}

// Puts two kingdoms into the game for one test's scope and takes them out again at its end, also
// when the test returns early. Kingdom 5 is displayed as 37 while 12 keeps its number, so a text
// can show which of the two ids it used.
class ChatKingdoms {
  public:
    ChatKingdoms() {
        Game::Instance().m_Kingdoms = std::make_shared<KingdomsHandler>(
            boost::json::parse(R"({"12": {"displayedId": 12}, "5": {"displayedId": 37}})"));
    }
    ~ChatKingdoms() {
        Game::Instance().m_Kingdoms = std::make_shared<KingdomsHandler>();
        Game::Instance().m_Kingdoms = nullptr;
    }
};

TEST(ChatTextRulesTest, ACoordinateReferenceBecomesALinkOnlyWhenItsKingdomExists) {
    ChatKingdoms kingdoms;
    struct Case {
        const char* body;
        bool link;
        std::int32_t k, x, y;
        const char* shown;
    };
    // A link needs all three numbers and a known kingdom. "#12:345" has only two and leaves the
    // place at zero. "#99:1:2" is read in full, so the place holds 99, 1 and 2, but it is not
    // valid and the text stays plain. A lone "#1" ahead of a full reference does not stop the
    // search.
    const Case cases[] = {
        {"meet at #12:345:678 now", true, 12, 345, 678,
         "meet at <color=#40E0D0><i>#12:345:678</i></color> now"},
        {"meet at #12:345 now", false, 0, 0, 0, "meet at #12:345 now"},
        {"#1 then ~#12:7:8~ here #2", true, 12, 7, 8,
         "#1 then ~<color=#40E0D0><i>#12:7:8</i></color>~ here #2"},
        {"lost at #99:1:2", false, 99, 1, 2, "lost at #99:1:2"},
        {"no place: a: b", false, 0, 0, 0, "no place: a: b"},
    };
    for (const Case& c : cases) {
        // A fresh place for each case, so that numbers found in one body cannot pass for the next
        // one's.
        chat::ChatCoordinatesValue place;
        EXPECT_EQ(chat::ChatBodyText(*TextMessage(c.body), 5000, place), c.shown) << c.body;
        EXPECT_EQ(place.IsValidFront, c.link) << c.body;
        EXPECT_EQ(place.coordFront, c.k) << c.body;
        EXPECT_EQ(place.coordX, c.x) << c.body;
        EXPECT_EQ(place.coordY, c.y) << c.body;
    }
}

// The code becomes the end of a sprite name, "DE" giving "flag_DE"; an empty code or one with path
// characters falls back to "flag_XX".
TEST(ChatTextRulesTest, ASenderWithoutAUsableCountryCodeShowsTheUnknownFlag) {
    const struct {
        const char* code;
        const char* sprite;
    } cases[] = {
        {"DE", "flag_DE"},
        {"", "flag_XX"},
        {"../DE", "flag_XX"},
        {"a/b", "flag_XX"},
    };
    for (const auto& c : cases) EXPECT_EQ(chat::ChatFlagSpriteName(c.code), c.sprite) << c.code;
}

TEST(ChatTextRulesTest, ABodyIsCutBeforeItsMarkupIsEscaped) {
    chat::ChatCoordinatesValue place;
    // The cut adds no dots: 6000 letters become exactly the first 5000.
    EXPECT_EQ(chat::ChatBodyText(*TextMessage(std::string(6000, 'a')), 5000, place), std::string(5000, 'a'));
    // Only "<" is wrapped, which is enough to keep the tag from being read as markup; ">" stays.
    // Each "<" grows from 1 to 20 characters, so the limit has to count the raw text: below, "ab<"
    // is 3 raw characters but 22 once escaped.
    EXPECT_EQ(chat::ChatBodyText(*TextMessage("<b>bold</b>"), 5000, place),
              "<noparse><</noparse>b>bold<noparse><</noparse>/b>");
    // A cut right after a "<" never leaves half an escape.
    EXPECT_EQ(chat::ChatBodyText(*TextMessage("ab<cd"), 3, place), "ab<noparse><</noparse>");
    // Tag and name are both escaped, then joined by a space.
    const ChatMessage tagged(boost::json::parse(
        R"({"playerName":"<i>Bob","playerDetails":{"allianceAcronym":"A<B"},"body":"hi"})"));
    EXPECT_EQ(chat::ChatSenderText(tagged),
              "<noparse><</noparse>A<noparse><</noparse>B> <noparse><</noparse>i>Bob");
}

TEST(ChatTextRulesTest, ALongBodyWrapsBetweenWordsOntoTheLinesItNeeds) {
    // At size 30 a character counts 20 wide: a line of 100 holds five.
    struct Case {
        const char* shown;
        std::int32_t lines;
    };
    // The space counts towards the width: "ab cd" is five characters and fits, "abc de" is six and
    // breaks at the space. In the last case "ab" keeps a line to itself and the eleven letters
    // after it take 5, 5 and 1, four lines in all. An empty text still counts as one line.
    const Case cases[] = {
        {"", 1},
        {"abcde", 1},
        {"ab cd", 1},
        {"abc de", 2},
        {"a\nb", 2},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 1},  // five characters of two bytes each
        {"abcdefghijk", 3},                               // a word longer than a line runs on
        {"ab abcdefghijk", 4},
    };
    for (const Case& c : cases) EXPECT_EQ(chat::WrappedLineCount(c.shown, 100, 30), c.lines) << c.shown;
}

TEST(ChatTextRulesTest, WonderTitlesNameTheirKingdomAndTellGoodFromBad) {
    ChatKingdoms kingdoms;
    testing::ChatTerms terms({{"TheArchitect", "The Architect"},
                              {"TheBuffoon", "The Buffoon"},
                              {"SuperWonderTheKing", "The Super King"}});
    EXPECT_EQ(chat::ChatTitleText(9, 12), "The Architect, F12");
    EXPECT_FALSE(chat::IsBadWonderTitle(9));
    EXPECT_EQ(chat::ChatTitleText(10, 12), "The Buffoon, F12");
    EXPECT_TRUE(chat::IsBadWonderTitle(10));
    // The title shows the displayed number, not the id: kingdom 5 reads F37. Title 0 stands for
    // none and gives an empty text, without even the kingdom.
    EXPECT_EQ(chat::ChatTitleText(1, 5), "The Super King, F37");
    EXPECT_EQ(chat::ChatTitleText(0, 12), "");
}

TEST(ChatPreviewTest, TheStripShowsOneOrTwoLinesByLength) {
    // The two lengths sit on either side of the limit of 23 that a width of 40 gives, checked at
    // the end of the test.
    const std::string short23(23, 's');
    const std::string long24(24, 'l');
    struct Case {
        std::vector<std::string> bodies;
        std::string preview;
    };
    const auto line = [](const std::string& body) { return "<b>Neighbour:</b> " + body; };
    // The newest message decides. At 24 characters it takes the whole strip, uncut, and the older
    // one is dropped. When it is short, the older one is shown above it, cut to 23 characters plus
    // "..." if it is longer. The sender's prefix does not count towards the limit.
    const Case cases[] = {
        {{}, ""},
        {{"only"}, line("only")},
        {{"first", "second"}, line("first") + "\n" + line("second")},
        {{short23, long24}, line(long24)},
        {{long24 + "x", "last"}, line(long24.substr(0, 23) + "...") + "\n" + line("last")},
        {{short23, short23}, line(short23) + "\n" + line(short23)},
    };
    for (const Case& c : cases) {
        chat::ChatHistory history;
        for (const std::string& body : c.bodies) history.push_back(TextMessage(body));
        EXPECT_EQ(chat::GetPreviewMessage(history, 40), c.preview) << c.bodies.size();
    }
    EXPECT_EQ(chat::OneLinerLimit(40), 23);
}

TEST(ChatPreviewTest, APageSwitchLastsBetweenItsShortestAndLongest) {
    struct Case {
        double distance, velocity, duration;
    };
    // The time is distance over velocity, held between 0.3 and 1 second: 1000 / 500 is 2 and
    // becomes 1, while 1000 / 10000 is 0.1 and becomes 0.3. A velocity of 0 has no quotient and
    // takes the longest time.
    const Case cases[] = {
        {1000, 0, 1.0},      // no speed: the longest
        {1000, 500, 1.0},    // slower than a page a second
        {1000, 2000, 0.5},   // fast: d / v
        {1000, 10000, 0.3},  // never below the shortest
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(chat::SwitchDuration(c.distance, c.velocity), c.duration) << c.velocity;
}

TEST(ChatWindowTest, TypedTextLosesOnlyTheOlderKitsCodes) {
    struct Case {
        const char* typed;
        const char* sent;
    };
    // Colour codes have six or eight hex digits, so the five of "[12345]" stay, as does any other
    // bracketed text. Markup in angle brackets is not touched here. A text made only of codes ends
    // up empty.
    const Case cases[] = {
        {"[ff0000]red[-] and [b]bold[/b]", "red and bold"},
        {"[FF0000AA]x", "x"},
        {"[url=http://a]link[/url]", "link"},
        {"[not a code] [12345]", "[not a code] [12345]"},
        {"[b][/b]", ""},
        {"<b>kept</b>", "<b>kept</b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(chat::StripOldKitCodes(c.typed), c.sent) << c.typed;
}

TEST(UserMenuTest, TheButtonsFollowRankTagAndBlock) {
    testing::ChatTerms terms({{"Alliance", "Alliance"},
                              {"NoAlliance", "No alliance"},
                              {"NotInAllianceErrorTitle", "Not in an alliance"}});
    struct Case {
        const char* tag;
        std::uint64_t viewer;
        std::int32_t viewerAlliance;
        std::int32_t rank;
        bool blocked;
        bool invite, allianceProfile, block, unblock;
        const char* label;
    };
    // Invite needs rank 4 or 5 and a player without a tag. The profile button follows the tag
    // alone, even for a viewer in no alliance. Being blocked swaps block for unblock, and the last
    // row, where viewer and player are both 2002, offers neither. Without a tag, the label depends
    // on whether the viewer has an alliance.
    const Case cases[] = {
        {"", 1001, 7, 4, false, true, false, true, false, "Not in an alliance"},
        {"", 1001, 7, 3, false, false, false, true, false, "Not in an alliance"},
        {"ABC", 1001, 7, 5, false, false, true, true, false, "Alliance: ABC Blue"},
        {"ABC", 1001, 0, 0, true, false, true, false, true, "Alliance: ABC Blue"},
        {"", 1001, 0, 0, false, false, false, true, false, "No alliance"},
        {"ABC", 2002, 7, 5, false, false, true, false, false, "Alliance: ABC Blue"},  // oneself
    };
    for (const Case& c : cases) {
        chat::UserMenuData data;
        data.UserId = 2002;
        data.UserName = "Bob";
        data.AllianceAcronym = c.tag;
        // Set for untagged players too, whose expected labels leave "Blue" out: the label goes by
        // the tag, not by the name.
        data.AllianceName = "Blue";
        data.AllianceStatus = "member";
        const chat::UserMenuButtons buttons =
            chat::UserMenuButtonsFor(data, c.viewer, c.viewerAlliance, "XYZ", c.rank, c.blocked);
        EXPECT_EQ(buttons.invite, c.invite) << c.tag << c.rank;
        EXPECT_EQ(buttons.allianceProfile, c.allianceProfile) << c.tag << c.viewerAlliance;
        EXPECT_EQ(buttons.block, c.block) << c.viewer;
        EXPECT_EQ(buttons.unblock, c.unblock) << c.viewer;
        EXPECT_EQ(buttons.allianceLabel, c.label) << c.tag << c.viewerAlliance;
    }
}

TEST(UserMenuTest, ANameCarryingItsTagIsShownAsItStands) {
    struct Case {
        const char* tag;
        const char* name;
        const char* shown;
        const char* tagAfter;
    };
    // With no tag set, "<ABC>Bob" is shown unchanged and its "ABC" becomes the player's tag; a tag
    // set separately is put before the name with a space.
    const Case cases[] = {
        {"", "<ABC>Bob", "<ABC>Bob", "ABC"},
        {"", "Bob", "Bob", ""},
        {"ABC", "Bob", "ABC Bob", "ABC"},
    };
    for (const Case& c : cases) {
        chat::UserMenuData data;
        data.AllianceAcronym = c.tag;
        data.UserName = c.name;
        // This call has to come before the check of the tag, because building the name is what
        // fills in AllianceAcronym.
        EXPECT_EQ(data.GetDisplayName(), c.shown) << c.name;
        EXPECT_EQ(data.AllianceAcronym, c.tagAfter) << c.name;
    }
}

}  // namespace
}  // namespace bluegray
