/*
 * Checks how a User is read from JSON, copied into its PlayerProfile and updated later.
 * UpdateUserData reads the keys in a fixed order and stops at the first one it cannot read,
 * reporting the error to CrashReporter instead of throwing. Titles, the kingdom pass and displayed
 * kingdom numbers also depend on what Game::Instance() holds, so tests put the user, the event or
 * the kingdom list there before they ask. A login through SetUserFromLogin updates the same record
 * or starts a new one, depending on the player id.
 */
#include "model/state/user.hpp"

#include <gtest/gtest.h>

#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {
namespace {

JsonNode UserJson(const char* text) {
    return boost::json::parse(text);
}

class UserTest : public ::testing::Test {
  protected:
    // Some tests count the reports or look at the first one, so those left by earlier tests must
    // be gone.
    UserTest() { CrashReporter::Instance().Clear(); }
    // The user, the event and the environment callback are shared beyond the test. The callback
    // set below captures a local vector by reference, so leaving it in place would let a later
    // call write to a vector that no longer exists.
    ~UserTest() override {
        Game::Instance().m_User = nullptr;
        Game::Instance().AvAEvent = nullptr;
        User::SetCityEnvironment.Reset();
    }
    ScopedTestClock clock_{UtcDateTime(2024, 6, 1, 12, 0, 0)};
};

TEST_F(UserTest, ReadsTheUserObjectAndMirrorsItIntoTheProfile) {
    const User user(
        UserJson(R"({"id":4242,"k":12,"x":100,"y":200,"power":9000,"countryCode":"PT","name":"Ana",
        "side":1,"avatarId":3,"frameId":2,"source":"ads","createdAt":"2024-05-01 12:00:00",
        "allianceId":77,"allianceCountryCode":"BR","allianceAcronym":"ABC","allianceRank":4,
        "description":"hello"})"));
    EXPECT_EQ(user.Id, 4242u);
    EXPECT_EQ(user.KingdomId, 12);
    EXPECT_EQ(user.X, 100);
    EXPECT_EQ(user.Y, 200);
    // The position is x and y as received; kingdom 12 adds no offset to it.
    EXPECT_EQ(user.GridPosition, (GridVector{100, 200}));
    EXPECT_EQ(user.Power, 9000);
    EXPECT_EQ(user.CountryCode, "PT");
    EXPECT_EQ(user.Name, "Ana");
    EXPECT_EQ(user.PlayerSide, PlayerSide::North);
    EXPECT_EQ(user.Avatar, User::AvatarType::Type3);
    EXPECT_EQ(user.Frame, User::FrameType::Type2);
    EXPECT_EQ(user.Source, "ads");
    EXPECT_EQ(user.CreatedAt, UtcDateTime(2024, 5, 1, 12, 0, 0));
    EXPECT_EQ(user.AllianceId, 77);
    EXPECT_FALSE(user.NeverBeenInAlliance);
    EXPECT_EQ(user.AllianceAcronym, "ABC");
    EXPECT_EQ(user.AllianceRank, 4);
    // From noon on 1 May to noon on 1 June, the fixture's time, is 31 whole days.
    EXPECT_EQ(user.GetUserDaySinceCreated(), 31);

    ASSERT_TRUE(user.PlayerProfile);
    // The profile is a second copy of these values, so a field added to one has to be filled in
    // the other as well.
    const PlayerProfile& profile = *user.PlayerProfile;
    EXPECT_EQ(profile.Id, 4242u);
    EXPECT_EQ(profile.PlayerKingdomId, 12);
    EXPECT_EQ(profile.Power, 9000);
    EXPECT_EQ(profile.PlayerCountryCode, "PT");
    EXPECT_EQ(profile.Name, "Ana");
    EXPECT_EQ(profile.PlayerSide, PlayerSide::North);
    EXPECT_EQ(profile.Avatar, User::AvatarType::Type3);
    EXPECT_EQ(profile.Frame, User::FrameType::Type2);
    EXPECT_EQ(profile.AllianceId, 77);
    EXPECT_EQ(profile.AllianceAcronym, "ABC");
    EXPECT_EQ(profile.AllianceRank, 4);
    EXPECT_EQ(profile.AllianceCountryCode, "BR");
    EXPECT_EQ(profile.Description, "hello");
}

// The PlayerSide field keeps None for a player who has not chosen, while GetPlayerSide() answers
// South. Code that has to tell the two apart must read the field.
TEST_F(UserTest, DefaultsOfAbsentKeys) {
    const User user(UserJson(R"({"id":1})"));
    EXPECT_EQ(user.CountryCode, "XX");
    EXPECT_EQ(user.PlayerSide, PlayerSide::None);
    EXPECT_EQ(user.GetPlayerSide(), PlayerSide::South);
    EXPECT_EQ(user.Avatar, User::AvatarType::None);
    EXPECT_EQ(user.KingdomId, 0);
    EXPECT_TRUE(user.MyWonderTitles.empty());
    EXPECT_EQ(user.AllianceId, 0);
    EXPECT_TRUE(user.NeverBeenInAlliance);
    EXPECT_EQ(user.PlayerProfile->Description, "");
}

// The id alone cannot say whether a player once had an alliance, since 0 covers both. What decides
// is the key: a number, even 0 or -3, means he has been in one, while null or no key means he has
// not.
TEST_F(UserTest, AllianceIdZeroNullAndAbsent) {
    struct Case {
        const char* json;
        int allianceId;
        bool neverBeenInAlliance;
    };
    const Case cases[] = {
        {R"({"allianceId":0})", 0, false},   {R"({"allianceId":5})", 5, false},
        {R"({"allianceId":null})", 0, true}, {R"({})", 0, true},
        {R"({"allianceId":-3})", 0, false},  // a negative number reads as 0
    };
    for (const Case& c : cases) {
        const User user(UserJson(c.json));
        EXPECT_EQ(user.AllianceId, c.allianceId) << c.json;
        EXPECT_EQ(user.NeverBeenInAlliance, c.neverBeenInAlliance) << c.json;
        EXPECT_EQ(user.IsInAlliance(), c.allianceId != 0) << c.json;
    }
}

TEST_F(UserTest, TitlesAndKings) {
    // IsKing is static and asks the user in Game::Instance(), so the record has to be installed
    // there and not merely built.
    Game::Instance().m_User = std::make_shared<User>(UserJson(R"({"titles":{"12":1,"40":3}})"));
    const User& user = *Game::Instance().m_User;
    EXPECT_EQ(user.MyWonderTitles, (std::vector<std::pair<std::int32_t, std::int32_t>>{{12, 1}, {40, 3}}));
    EXPECT_EQ(user.PlayerProfile->Titles, user.MyWonderTitles);
    // A titles entry maps a kingdom to a title, and title 1 is the king's. The player is king in
    // 12, but title 3 in 40 does not count.
    EXPECT_TRUE(User::IsKing(12));
    EXPECT_FALSE(User::IsKing(40));
    EXPECT_TRUE(user.IsAKing());
    EXPECT_FALSE(user.IsSuperKing());
    // Being super king means holding the king's title in the super kingdom, so making 12 that
    // kingdom is enough to change the answer.
    Game::Instance().SuperKingdom = std::make_shared<KingdomData>(12, 1, "Super");
    EXPECT_TRUE(user.IsSuperKing());
    // The fixture does not reset the super kingdom, so it is done here.
    Game::Instance().SuperKingdom = std::make_shared<KingdomData>(-1, -1, "");
}

TEST_F(UserTest, BattlefieldAndKingdomPass) {
    // Battlefield kingdoms begin at id 512; 511 is the last ordinary one.
    User user(UserJson(R"({"k":511})"));
    EXPECT_FALSE(user.IsInAvABattlefield());
    user.KingdomId = 512;
    EXPECT_TRUE(user.IsInAvABattlefield());

    // The battlefield pass ends ten minutes after the event.
    user.SetOriginalKingdomId(7);
    auto event = std::make_shared<AvAGameEvent>();
    event->FinishDate = UtcDateTime(2024, 6, 1, 20, 0, 0);
    Game::Instance().AvAEvent = event;
    // Without JSON the pass is made from the running event: it takes the original kingdom set
    // before and expires at 20:00 plus ten minutes.
    user.SetKingdomPass();
    EXPECT_TRUE(user.KingdomPass.IsActive);
    EXPECT_EQ(user.KingdomPass.OriginalKingdomId, 7);
    EXPECT_EQ(user.KingdomPass.ExpireAt, UtcDateTime(2024, 6, 1, 20, 10, 0));
    user.KingdomId = 600;
    // On a battlefield an active pass leads back to the original kingdom 7. Once the event is gone
    // and the pass is renewed as inactive, the player's own kingdom 600 is the answer.
    EXPECT_EQ(user.MyOrOriginalRealKingdom(), 7);
    Game::Instance().AvAEvent = nullptr;
    user.SetKingdomPass();
    EXPECT_FALSE(user.KingdomPass.IsActive);
    EXPECT_EQ(user.MyOrOriginalRealKingdom(), 600);

    user.SetKingdomPass(UserJson(R"({"fromKingdomId":9,"expireAt":"2024-06-02T08:00:00.000Z"})"));
    EXPECT_TRUE(user.KingdomPass.IsActive);
    EXPECT_EQ(user.KingdomPass.OriginalKingdomId, 9);
    EXPECT_EQ(user.KingdomPass.ExpireAt, UtcDateTime(2024, 6, 2, 8, 0, 0));
    // An expiry that cannot be read leaves the previous one standing, while the new kingdom 10 is
    // still taken.
    user.SetKingdomPass(UserJson(R"({"fromKingdomId":10,"expireAt":"soon"})"));
    EXPECT_EQ(user.KingdomPass.ExpireAt, UtcDateTime(2024, 6, 2, 8, 0, 0));
    // An object without the keys switches the pass off but keeps the old kingdom id, so IsActive
    // must be checked before that id is used.
    user.SetKingdomPass(UserJson(R"({})"));
    EXPECT_FALSE(user.KingdomPass.IsActive);
    EXPECT_EQ(user.KingdomPass.OriginalKingdomId, 10);

    // A player outside the battlefields keeps the pass he has.
    user.KingdomId = 3;
    Game::Instance().AvAEvent = event;
    user.SetKingdomPass();
    EXPECT_FALSE(user.KingdomPass.IsActive);
}

// The pass and the profile live through an update when the caller hands them back in. Called with
// the JSON alone, the update resets the pass, so code refreshing a user in play has to pass both.
TEST_F(UserTest, UpdateKeepsOrResetsThePassAndProfile) {
    User user(UserJson(R"({"id":1})"));
    user.SetKingdomPass(UserJson(R"({"fromKingdomId":9})"));
    const auto profile = user.PlayerProfile;

    user.UpdateUserData(UserJson(R"({"id":1})"), user.KingdomPass, user.PlayerProfile);
    EXPECT_TRUE(user.KingdomPass.IsActive);
    EXPECT_EQ(user.PlayerProfile, profile);

    user.UpdateUserData(UserJson(R"({"id":1})"));
    EXPECT_FALSE(user.KingdomPass.IsActive);
}

// The update is not undone on failure. The name is read before createdAt and is already new, while
// alliance, rank and titles come after it and keep their old values, so the record ends up mixed.
TEST_F(UserTest, UnreadableCreatedAtStopsTheUpdateThereAndIsReported) {
    User user(UserJson(R"({"id":1,"name":"Old","allianceId":5,"allianceRank":3,"titles":{"4":1}})"));
    user.UpdateUserData(
        UserJson(R"({"id":1,"name":"New","createdAt":"yesterday","allianceId":6,"allianceRank":1,
        "titles":{}})"));
    EXPECT_EQ(user.Name, "New");    // before the bad key
    EXPECT_EQ(user.AllianceId, 5);  // after it: skipped
    EXPECT_EQ(user.AllianceRank, 3);
    EXPECT_EQ(user.MyWonderTitles.size(), 1u);
    const auto records = CrashReporter::Instance().Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].text, "Update user data exception");
    EXPECT_EQ(CrashReporter::Instance().Exceptions().size(), 1u);

    // A non-numeric id stops it at the very start.
    user.UpdateUserData(UserJson(R"({"id":"abc","k":44})"));
    EXPECT_EQ(user.Id, 1u);
    EXPECT_EQ(user.KingdomId, 0);  // from the previous update, which read no "k"
}

// The limits differ by key: 4294967296 is 2^32 and too large for x. A nested error names both
// levels, the titles object and the entry "12". In the last case allianceId -1 reads as 0 and
// raises nothing, so the rank is the first key to fail.
TEST_F(UserTest, TheReportedErrorNamesTheKey) {
    const struct {
        const char* json;
        const char* begins;  // the reported error's start
    } cases[] = {
        {R"({"id":"abc"})", "\"id\": "},
        {R"({"k":1e30})", "\"k\": "},
        {R"({"x":4294967296})", "\"x\": "},
        {R"({"power":1000000000000000000000})", "\"power\": "},
        {R"({"side":1e12})", "\"side\": "},
        {R"({"createdAt":"yesterday"})", "\"createdAt\": "},
        {R"({"titles":{"12":1e12}})", "\"titles\": \"12\": "},
        {R"({"allianceId":-1,"allianceRank":1e10})", "\"allianceRank\": "},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that exactly one exception per update can be asserted.
        CrashReporter::Instance().Clear();
        User user;
        user.UpdateUserData(UserJson(c.json));
        const auto exceptions = CrashReporter::Instance().Exceptions();
        ASSERT_EQ(exceptions.size(), 1u) << c.json;
        EXPECT_TRUE(exceptions[0].starts_with(c.begins)) << c.json << ": " << exceptions[0];
    }
}

// The change is queued while the user is read and delivered by the engine's next step. Side 0 and
// an absent side queue nothing, so one call arrives from three users. All three are temporaries
// destroyed before the step, so the queued call must carry the side itself.
TEST_F(UserTest, ChosenSideChangesTheCityEnvironmentOnTheNextFrame) {
    Engine engine;
    std::vector<PlayerSide> sides;
    User::SetCityEnvironment.Set([&](PlayerSide side) { sides.push_back(side); });
    User(UserJson(R"({"side":2})"));
    User(UserJson(R"({"side":0})"));
    User(UserJson(R"({})"));
    EXPECT_TRUE(sides.empty());
    engine.Step(1.0 / 60);
    EXPECT_EQ(sides, (std::vector<PlayerSide>{PlayerSide::South}));
}

// A default-made user has to end up with a profile too, since these setters write both copies.
TEST_F(UserTest, SettersWriteTheProfileToo) {
    User user;
    user.SetAllianceName("Wolves");
    user.SetUserAvatar(User::AvatarType::Type9);
    user.SetUserFrame(User::FrameType::Type6);
    user.SetCountryCode("DE");
    // SetAllianceDisplayKingdomId is given the real id 301 and stores the displayed 17, so the
    // list has to be in place for that call. It is removed right after, as the fixture does not do
    // it, and the stored number stays.
    Game::Instance().m_Kingdoms =
        std::make_shared<KingdomsHandler>(boost::json::parse(R"({"301": {"displayedId": 17}})"));
    user.SetAllianceDisplayKingdomId(301);
    Game::Instance().m_Kingdoms = std::make_shared<KingdomsHandler>();  // an empty kingdom list
    Game::Instance().m_Kingdoms = nullptr;
    ASSERT_TRUE(user.PlayerProfile);
    EXPECT_EQ(user.PlayerProfile->AllianceName, "Wolves");
    EXPECT_EQ(user.PlayerProfile->Avatar, User::AvatarType::Type9);
    EXPECT_EQ(user.PlayerProfile->Frame, User::FrameType::Type6);
    EXPECT_EQ(user.PlayerProfile->PlayerCountryCode, "DE");
    EXPECT_EQ(user.AllianceKingdomId, 17);
    EXPECT_EQ(user.PlayerProfile->AllianceKingdomId, 17);
    user.PlayerSide = PlayerSide::North;
    // The icon name starts with the number of the side, 1 for North.
    EXPECT_EQ(user.GetAdviseAvatarIcon(), "1_avatar_icon");
    user.X = 5;
    user.Y = 6;
    EXPECT_TRUE(user.OwnCoordinates(5, 6));
    EXPECT_FALSE(user.OwnCoordinates(6, 5));
}

// Keys the login leaves out keep their old value only for the same player: another account's login
// must not inherit the previous player's name, power, source, creation date or alliance tag.
TEST_F(UserTest, LoginOfAnotherPlayerStartsFromANewRecord) {
    Game& game = Game::Instance();
    game.SetUserFromLogin(UserJson(R"({"id":1,"name":"First","power":500,"source":"ads",
        "createdAt":"2020-01-01 00:00:00","allianceAcronym":"OLD","allianceId":3})"));
    // Holding this pointer keeps the first record alive, so a new record cannot get the same
    // address and the comparison below is reliable.
    const auto first = game.m_User;

    // The same player again: absent keys keep their values, the record is the same object.
    game.SetUserFromLogin(UserJson(R"({"id":1,"power":600})"));
    // The same id updates the record in place, so whoever holds the pointer sees the new power.
    EXPECT_EQ(game.m_User, first);
    EXPECT_EQ(game.m_User->Name, "First");
    EXPECT_EQ(game.m_User->Power, 600);
    EXPECT_EQ(game.m_User->AllianceAcronym, "OLD");

    // Another player.
    const User& second = game.SetUserFromLogin(UserJson(R"({"id":2,"k":5})"));
    // A different id gives a new object, and the record still held in first is left behind instead
    // of being overwritten.
    EXPECT_NE(game.m_User, first);
    EXPECT_EQ(second.Id, 2u);
    EXPECT_EQ(second.Name, "");
    EXPECT_EQ(second.Power, 0);
    EXPECT_EQ(second.Source, "");
    EXPECT_EQ(second.CreatedAt, kMinDateTime);
    EXPECT_EQ(second.AllianceAcronym, "");
    // The profile must start afresh as well; keeping the old one would show the previous player's
    // name and alliance through it.
    EXPECT_EQ(second.PlayerProfile->Name, "");
    EXPECT_EQ(second.PlayerProfile->Power, 0);
    EXPECT_EQ(second.PlayerProfile->AllianceAcronym, "");
}

}  // namespace
}  // namespace bluegray
