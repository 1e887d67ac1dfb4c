// A chat message read from the server's JSON: the body's kinds, the sender's details, the values
// that stop a message from being built, and the previews the strip and the announcements show.
#include "chat/model/chat_message.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chat/chat_fixture.hpp"
#include "model/state/blocked_user.hpp"

namespace bluegray {
namespace {

using chat::ChatMessage;
using Kind = ChatMessage::ChatMessageType;

// Builds messages from JSON and checks the fields read from it and the previews made from those
// fields. The input is either the message object itself or a push that wraps it under "message".
// The body is a string that may hold JSON of its own, so its kind and text come from a second
// parse, with the raw string as the fallback. Previews also depend on state outside the message:
// the term table, and the controller's list of blocked users.
ChatMessage WithBody(const std::string& body) {
    JsonObject message;
    message["body"] = body;
    return ChatMessage(JsonNode(message));
}

TEST(ChatMessageTest, TheBodyDecidesTheKindAndTheText) {
    struct Case {
        const char* body;
        Kind type;
        std::optional<std::string> text;
    };
    // The tags are not matched alike: lower-case "text" gives None and no Body at all, while
    // "announcement" is taken in lower case too. JSON without a "type" or a "text" is shown raw,
    // as a Text message.
    const Case cases[] = {
        {R"({"type":"Text","text":"Hold the line"})", Kind::Text, "Hold the line"},
        {"Hold the line", Kind::Text, "Hold the line"},  // not JSON: the whole text
        {R"({"type":"text","text":"lower case"})", Kind::None, std::nullopt},
        {R"({"type":"announcement","text":"joined"})", Kind::Announcement, "joined"},
        {R"({"type":"Image","text":"pic.png"})", Kind::Image, "pic.png"},
        {R"({"type":"Video","text":"v.mp4"})", Kind::Video, "v.mp4"},
        {R"({"type":"Text"})", Kind::Text, R"({"type":"Text"})"},  // no "text": the raw body
        {R"({"text":"no tag"})", Kind::Text, R"({"text":"no tag"})"},
        {R"(["Text","x"])", Kind::Text, R"(["Text","x"])"},
        {"", Kind::Text, ""},
        // A malformed byte or a lone surrogate inside a JSON body reads as U+FFFD; the body stays
        // a message of its kind.
        {"{\"type\":\"Text\",\"text\":\"ford \xC3\"}", Kind::Text, "ford \xEF\xBF\xBD"},
        {"{\"type\":\"Text\",\"text\":\"a\xED\xA0\x80z\"}", Kind::Text, "a\xEF\xBF\xBDz"},
        {"{\"type\":\"Text\",\"text\":\"\xEF\xBF\xBD kept\"}", Kind::Text, "\xEF\xBF\xBD kept"},
    };
    for (const Case& c : cases) {
        const ChatMessage message = WithBody(c.body);
        EXPECT_EQ(message.MessageType(), c.type) << c.body;
        EXPECT_EQ(message.Body, c.text) << c.body;
    }
}

TEST(ChatMessageTest, APushedMessageReadsTheWrappedObjectAndTheSendersDetails) {
    // Numbers may come as strings: "77.0" reads as 77 and "2002" as 2002. The acronym ABC gets its
    // angle brackets here, not from the server.
    const ChatMessage message(boost::json::parse(R"({"channelId":"kingdom","message":{
        "id":"77.0","timestamp":"2026-12-30T10:00:00.000Z","playerName":"Bob","playerId":"2002",
        "playerDetails":{"vipLevel":3,"avatarId":4,"frameId":5,"activeChatBubbleId":623,"titleId":9,
          "k":12,"countryCode":"DE","allianceStatus":"member","allianceId":7,"allianceAcronym":"ABC",
          "allianceName":"Blue","side":2},
        "body":"{\"type\":\"Text\",\"text\":\"hi\"}"}})"));
    EXPECT_EQ(message.Channel, "kingdom");
    EXPECT_EQ(message.Id, 77u);
    EXPECT_EQ(message.PlayerId, 2002u);
    EXPECT_EQ(message.SenderName, "Bob");
    EXPECT_EQ(message.SenderAcronym, "<ABC>");
    EXPECT_EQ(message.VipLevel, 3);
    EXPECT_EQ(message.ActiveChatBubbleId, 623);
    EXPECT_EQ(message.WonderTitleId, 9);
    EXPECT_EQ(message.OriginalKingdomId, 12);
    EXPECT_EQ(message.AllianceId, 7);
    EXPECT_EQ(message.PlayerSide, PlayerSide::South);
    EXPECT_EQ(message.Body, "hi");

    const ChatMessage noAlliance(boost::json::parse(R"({"playerDetails":{"side":1}})"));
    EXPECT_EQ(noAlliance.SenderAcronym, "") << "no acronym is no \"<>\"";
}

TEST(ChatMessageTest, AnIdThatIsNoNumberStopsTheMessage) {
    // Words and a negative number both make the constructor throw, so code that reads a list has
    // to catch for each entry if the others are to survive.
    for (const char* json : {R"({"playerId":"abc"})", R"({"playerId":"-3"})", R"({"id":"x1"})"}) {
        EXPECT_ANY_THROW(ChatMessage(boost::json::parse(json))) << json;
    }
}

TEST(ChatMessageTest, ThePreviewCutsTheBodyBeforeItsMarkup) {
    testing::ChatTerms terms(
        {{"BlockedUserMessage", "Blocked"}, {"UserJoinedAllianceChatMessage", "joined the alliance"}});
    const std::string forty(40, 'a');
    struct Case {
        std::string body;
        int limit;
        std::string preview;
    };
    // The limit does not count the dots: 41 characters at limit 40 give the first 40 plus "...",
    // while exactly 40 stay whole. A limit of 0 cuts nothing. Outer spaces go and a line break
    // becomes a space.
    const Case cases[] = {
        {forty, 40, forty},
        {forty + "b", 40, forty + "..."},
        {forty + "b", 0, forty + "b"},
        {"  two\nlines  ", 40, "two lines"},
        {"", 40, ""},
    };
    for (const Case& c : cases) {
        const ChatMessage message = WithBody(c.body);
        EXPECT_EQ(message.GetBodyPreviewMessage(c.limit), c.preview) << c.body;
    }

    // Each "<" that came from the player is wrapped so that it shows as text; the bold tags are
    // the preview's own. The limit is applied before the wrapping: the body has 20 characters and
    // passes at 40, though it grows to 58 when wrapped.
    ChatMessage text(boost::json::parse(testing::MessageJson(1, "<color=red>x</color>", 2002, "<b>Bob")));
    EXPECT_EQ(text.GetPreviewString(40),
              "<b><noparse><</noparse>b>Bob:</b> <noparse><</noparse>color=red>x"
              "<noparse><</noparse>/color>");
    // "JOINED" is matched without regard to case and replaced by its term; a text that is not
    // known, such as "waved", follows the name as it stands.
    const ChatMessage joined(boost::json::parse(
        R"({"playerName":"<i>Ann","body":"{\"type\":\"Announcement\",\"text\":\"JOINED\"}"})"));
    EXPECT_EQ(joined.GetPreviewString(40), "<noparse><</noparse>i>Ann joined the alliance");
    const ChatMessage other(boost::json::parse(
        R"({"playerName":"Ann","body":"{\"type\":\"Announcement\",\"text\":\"waved\"}"})"));
    EXPECT_EQ(other.GetPreviewString(40), "Ann waved");
    // With expertise id 0 the whole preview is empty, the name included.
    const ChatMessage noExpertise(boost::json::parse(
        R"({"playerName":"Ann","body":"{\"type\":\"Announcement\",\"text\":\"activatedExpertise\",\"expertiseId\":0}"})"));
    EXPECT_EQ(noExpertise.GetPreviewString(40), "");
    EXPECT_EQ(WithBody(R"({"type":"Image","text":"p"})").GetPreviewString(40), "");
}

// Uses the scene for its controller, which holds the blocked users that the preview looks up.
class ChatBlockedPreviewTest : public testing::ChatSceneTest {};

TEST_F(ChatBlockedPreviewTest, ABlockedSendersPreviewHidesTheTextButKeepsIt) {
    // Keyed by player id: 2002 is the sender of the first message, while 3003 is not listed and
    // keeps the normal preview.
    controller->blockedUsers.Add(2002, std::make_shared<BlockedUser>("", "Neighbour", 2002));
    const ChatMessage blocked(boost::json::parse(testing::MessageJson(1, "rude words", 2002)));
    // The name goes as well as the text. Body stays untouched, since the block is applied only
    // when the preview is made.
    EXPECT_EQ(blocked.GetPreviewString(40), "<i>Blocked</i> ");
    EXPECT_EQ(blocked.Body, "rude words");
    const ChatMessage other(boost::json::parse(testing::MessageJson(2, "kind words", 3003, "Ranger")));
    EXPECT_EQ(other.GetPreviewString(40), "<b>Ranger:</b> kind words");
}

}  // namespace
}  // namespace bluegray
