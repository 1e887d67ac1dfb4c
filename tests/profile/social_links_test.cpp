// The social links: the badge rule by castle level, the page addresses that may open, the claim's
// reply handling and the sent claim, and the dialog's rows in both states.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager_events.hpp"
#include "items/ports/attribution_port.hpp"
#include "platform/reactive/subscription.hpp"
#include "profile/profile_fixture.hpp"
#include "profile/social/social_links.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using namespace social_links;

// Some checks call the link functions directly on hand-built lists. Others run a claim inside a
// scene and then read what it left behind: marked links, attribution events, toasts and request
// bodies. SocialLinkOf builds the shared links that go into a list, and the functions change those
// links in place, so a test keeps its list and looks at it again after the call. The claim checks
// put a recorder behind the attribution port, and it lives through a whole table of cases, so its
// list has to be emptied for every row.
std::shared_ptr<SocialLink> SocialLinkOf(const std::string& key, std::uint32_t gold, bool collected = false) {
    auto link = std::make_shared<SocialLink>();
    link->SocialKey = key;
    link->Link = "https://discord.gg/" + key;
    link->Gold = gold;
    link->IsCollected = collected;
    return link;
}

TEST(SocialLinksTest, TheBadgeShowsFromCastleLevelFiveWhileARewardWaits) {
    const Links open{SocialLinkOf("discord", 50), SocialLinkOf("youtube", 100, true)};
    const Links claimed{SocialLinkOf("discord", 50, true), SocialLinkOf("youtube", 100, true)};
    // Levels 4 and 5 pin the lower limit and 30 shows that there is no upper one near it. In the
    // open list youtube is already collected, so a single waiting link is enough for the badge.
    const struct {
        std::int32_t castle;
        const Links* links;
        bool badge;
    } kCases[] = {
        {4, &open, false}, {5, &open, true}, {30, &open, true}, {5, &claimed, false}, {5, nullptr, false},
    };
    // Const like the two lists above, so the conditional in the loop yields a reference to one of
    // them without a copy. The null row becomes a player with no links, who gets no badge even at
    // level 5.
    const Links none;
    for (const auto& c : kCases)
        EXPECT_EQ(CanShowSocialLinksNotification(c.castle, c.links != nullptr ? *c.links : none), c.badge)
            << "castle " << c.castle;
}

TEST(SocialLinksTest, ThePlayerDatasCollectedKeysMarkTheirConfiguredLinks) {
    Links links{SocialLinkOf("facebook", 50), SocialLinkOf("x", 0), SocialLinkOf("discord", 10, true)};
    // The key tiktok matches no link here, and x is marked although its gold is 0. Marking can set
    // the flag but not clear it: discord is missing from the object and stays collected.
    MarkCollected(boost::json::parse(R"({"x": true, "tiktok": true})").as_object(), links);
    EXPECT_FALSE(links[0]->IsCollected);
    EXPECT_TRUE(links[1]->IsCollected);
    EXPECT_TRUE(links[2]->IsCollected) << "a claimed link stays claimed";
}

TEST(SocialLinksTest, OnlyHttpsPagesOfTheNetworksOpen) {
    // A host passes as the network's own name or as a subdomain of it, like m.facebook.com. The
    // last refused hosts show why a plain text search would not do: discord.gg stands at the front
    // of a longer host, at the end of notdiscord.gg without a dot, and before an @, where it is
    // user information and not the host.
    const struct {
        const char* url;
        bool opens;
    } kCases[] = {
        {"https://discord.gg/bluegray", true},
        {"https://www.youtube.com/@bluegray", true},
        {"https://m.facebook.com/page", true},
        {"http://discord.gg/bluegray", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent;scheme=zxing;end", false},
        {"file:///etc/passwd", false},
        {"https://discord.gg.evil.example/x", false},
        {"https://notdiscord.gg/x", false},
        {"https://discord.gg@evil.example/x", false},
        {"", false},
    };
    for (const auto& c : kCases) {
        const auto address = SafePageAddress(c.url);
        EXPECT_EQ(address.has_value(), c.opens) << c.url;
        // Refused rows hold no value, and dereferencing an empty optional is undefined.
        if (address) {
            EXPECT_EQ(*address, c.url) << "nothing is appended";
        }
    }
}

struct SocialAttribution final : AttributionPort {
    std::vector<std::string> events;
    void TrackEvent(const std::string& name) override { events.push_back(name); }
};

class SocialLinksClaimTest : public testing::ProfileSceneTest {
  protected:
    SocialAttribution attribution;
    // Declared after the recorder it refers to, so it is destroyed before it.
    testing::ScopedPort<AttributionPort> attributionPort{attribution};
};

// Only 200 marks the first link of the key, rebuilds the rows and tells the player; 500 and a lost
// request (0) leave it claimable with the error toast.
TEST_F(SocialLinksClaimTest, OnlyA200MarksTheFirstLinkOfTheKey) {
    const struct {
        std::int32_t code;
        bool marked;
        const char* toast;
    } kCases[] = {
        {200, true, "Discord WinnerPrizeModalTitle | 50 Gold"},
        {500, false, "Error | Error"},
        {0, false, "Error | Error"},
        {201, false, "Error | Error"},
    };
    for (const auto& c : kCases) {
        // Built anew for every row because AfterClaim marks links in place. Two links share the
        // key discord, with 50 and 70 gold, to show that a claim marks one link and not every
        // match.
        Links links{SocialLinkOf("youtube", 100), SocialLinkOf("discord", 50), SocialLinkOf("discord", 70)};
        int updates = 0;
        const Subscription counted = GameManager::UpdateSocialLinks.Subscribe([&] { ++updates; });
        attribution.events.clear();
        AfterClaim(c.code, "discord", 50, links);
        EXPECT_FALSE(links[0]->IsCollected) << c.code;
        EXPECT_EQ(links[1]->IsCollected, c.marked) << c.code;
        EXPECT_FALSE(links[2]->IsCollected) << c.code;
        EXPECT_EQ(updates, c.marked ? 1 : 0) << c.code;
        EXPECT_EQ(attribution.events,
                  c.marked ? std::vector<std::string>{"claimGoldSocialLink"} : std::vector<std::string>{})
            << c.code;
        // Earlier rows ran in the same scene, so the last toast is the one compared, after the
        // check that there is one.
        const auto toasts = Toasts();
        EXPECT_TRUE(!toasts.empty() && toasts.back() == c.toast)
            << c.code << ": " << ::testing::PrintToString(toasts);
    }
}

TEST_F(SocialLinksClaimTest, TheProfileAloneReadsTheCollectedLinks) {
    // The whole list is compared, so a second reader of this key fails the test as surely as a
    // missing one.
    EXPECT_EQ(LoginDataReaders::Instance().Owners(LoginMessage::Player, kCollectedKey),
              std::vector<std::string>{"profile"});
}

TEST_F(SocialLinksClaimTest, TheClaimAndTheSecretGiftSendTheirBodies) {
    ClaimSocialLinkReward("discord", 50);
    Steps(2);
    EXPECT_EQ(Body(kClaimRoute), R"({"linkId":"discord"})");
    // Empty until the callback runs, which keeps an unanswered request distinct from one answered
    // with code 0.
    std::optional<std::int32_t> code;
    CollectSecretGift([&](std::int32_t answered) { code = answered; });
    Steps(2);
    EXPECT_EQ(Body(kSecretGiftRoute), "{}");
    Answer(kSecretGiftRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(code, 200);
}

}  // namespace
}  // namespace bluegray
