// The commander requests in the program against the local game server, which plays its side:
// recruiting a commander for its talent parts, raising a talent, assigning skill points and
// changing the mayor or defender, with the server's pushes applying the new states and its refusals
// shown or undone.
#include "commanders/commander_operations.hpp"
#include "city/ports/city_commanders_port.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/toast_texts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

namespace ops = commander_operations;

// Drives the commander operations in a started game whose requests go to the local server. Each
// test waits for the loaded game, calls an operation and then pumps until its effect arrives. That
// effect is read from up to four places: the callback, the request body the server recorded, the
// queued toasts and the commander's own data. The reply and the server's push are awaited
// separately, so a reply code alone does not prove that the commander changed.
class CommanderOperationsTest : public LoadedGameTest {
  protected:
    // The terms are imported before the root starts, so texts built during the login already find
    // them.
    CommanderOperationsTest() {
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    // The game ends before the terms are cleared, so it never runs without them. Localization is
    // shared by the whole process, so clearing it keeps one test's terms out of the next.
    ~CommanderOperationsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    static bool BottomMenuIn() { return UIComponentBottomMenu::Find() != nullptr; }
    // The result is dereferenced unchecked, so the id must be one the handler knows. Tests keep
    // the reference across server pushes and read the new state through it.
    static Commander& Get(std::uint32_t id) { return *CommandersHandler::Instance().GetCommander(id); }
    // The reply code handed to the caller, once it came.
    bool Result(const std::optional<std::int32_t>& code) {
        // Waiting on the optional rather than on a non-zero number matters, because 0 is itself a
        // code that callers can receive.
        return Pump([&] { return code.has_value(); });
    }
    static bool ToastStarting(const std::string& text) {
        const auto toasts = testing::QueuedToastTexts();
        // rfind with position 0 can only match at the very start, so this is a prefix test: "Error
        // | " matches "Error | Talent 1 takes 80 of item 2071", but not a toast with that text
        // further in.
        return std::any_of(toasts.begin(), toasts.end(),
                           [&](const std::string& toast) { return toast.rfind(text, 0) == 0; });
    }
    static std::size_t ToastCount() { return testing::QueuedToastTexts().size(); }
};

TEST_F(CommanderOperationsTest, RecruitingTakesTheTalentPartsAndTheServersPushShowsTheCommanderOwned) {
    ASSERT_TRUE(Loaded(BottomMenuIn));
    ASSERT_FALSE(Get(10).IsUnlocked());
    ASSERT_TRUE(Get(10).IsSummonable()) << "the player holds the first talent's parts";
    std::vector<std::uint32_t> refreshed;
    const auto subscription =
        GameManagerEvents::CommanderRefreshed.Subscribe([&](std::uint32_t id) { refreshed.push_back(id); });

    std::optional<std::int32_t> code;
    ops::RecruitCommander(10, 1, [&](std::int32_t c) { code = c; });
    // Nothing is pumped between the call and this check, so the block has to be set inside
    // RecruitCommander itself, before any reply.
    EXPECT_TRUE(InterfaceBlocking::Instance().BlockUIActive) << "blocked while the request runs";
    ASSERT_TRUE(Result(code));
    EXPECT_EQ(*code, 200);
    EXPECT_EQ(Body(ops::kCreate, 0), R"({"commanderId":10,"talent":1})");
    // Ownership is pumped for on its own, since the 200 may be handed over before the commander's
    // new state is applied.
    ASSERT_TRUE(Pump([&] { return Get(10).IsUnlocked(); }));
    EXPECT_EQ(Get(10).playerData.Level, 1);
    // Looks for 10 among the refreshed ids instead of comparing the whole list, so refreshes of
    // other commanders do no harm.
    EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), 10u), refreshed.end());
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive);
    EXPECT_FALSE(Get(10).IsSummonable()) << "owned now; its parts were spent";

    // Recruiting it again is refused with the server's message, handed to the caller too.
    code.reset();
    // The code was reset first; otherwise Result would return at once with the 200 of the first
    // recruiting.
    ops::RecruitCommander(10, 1, [&](std::int32_t c) { code = c; });
    ASSERT_TRUE(Result(code));
    EXPECT_EQ(*code, 500);
    EXPECT_TRUE(Pump([] { return ToastStarting("Error | The player already has commander 10"); }));
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive) << "unblocked after a refusal too";
}

TEST_F(CommanderOperationsTest, TalentUpgradeRepliesAreHandedOnAndOnlySuccessIsSilent) {
    ASSERT_TRUE(Loaded(BottomMenuIn));
    struct Case {
        const char* what;
        std::optional<JsonObject> scripted;  // none: the server plays the request itself
        std::int32_t code;
        const char* toast;  // the start of the toast shown, or none
    };
    const Case cases[] = {
        {"accepted", JsonObject{{"code", 200}, {"msg", JsonObject{}}}, 200, nullptr},
        {"refused by the server: its message", std::nullopt, 500, "Error | Talent 1 takes 80 of item 2071"},
        {"no code (a replaced connection)", JsonObject{{"msg", JsonObject{}}}, 0,
         "Error | The action could not be completed."},
        {"another code without a message", JsonObject{{"code", 1001}, {"msg", JsonObject{}}}, 1001,
         "Error | The action could not be completed."},
    };
    // Every case sends the same request, so this counter picks the body belonging to the current
    // one: 0 for the first case, 3 for the last.
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scripted reply has to be in place before the request goes out.
        if (c.scripted) dev.Reply(ops::kUpgradeTalent, *c.scripted);
        const std::size_t toastsBefore = ToastCount();
        std::optional<std::int32_t> code;
        ops::UpgradeCommanderTalent(7, 1, [&](std::int32_t got) { code = got; });
        ASSERT_TRUE(Result(code));
        EXPECT_EQ(*code, c.code);
        EXPECT_EQ(Body(ops::kUpgradeTalent, sent++), R"({"commanderId":7,"talent":1})");
        if (c.toast != nullptr) {
            const std::string toast = c.toast;
            EXPECT_TRUE(Pump([&] { return ToastStarting(toast); }));
        } else {
            EXPECT_EQ(ToastCount(), toastsBefore);
        }
    }
}

TEST_F(CommanderOperationsTest, AssignedSkillPointsReachTheServerAndARefusalRestoresItsLevels) {
    ASSERT_TRUE(Loaded(BottomMenuIn));
    Commander& commander = Get(7);
    ASSERT_EQ(commander.playerData.SkillsCurrentLevel[2], 3);
    ASSERT_EQ(commander.playerData.AvailableSkillPoints, 2);

    // The skill window raised skill 2 by 3 first: beyond its highest level (5), refused.
    commander.playerData.SkillsCurrentLevel[2] = 6;
    // The window's local change by hand: level 3 + 3 = 6, and 2 - 3 = -1 points left. The
    // operation is given only the points added, as strings keyed by skill.
    commander.playerData.AvailableSkillPoints = -1;
    ops::AddCommanderSkillPoints(JsonObject{{"2", "3"}}, 7);
    ASSERT_TRUE(Pump([&] { return dev.Requests(ops::kUseSkillPoints).size() == 1; }));
    EXPECT_EQ(Body(ops::kUseSkillPoints, 0), R"({"skills":{"2":"3"},"commanderId":7})");
    ASSERT_TRUE(Pump([&] { return commander.playerData.SkillsCurrentLevel[2] == 3; }));
    EXPECT_EQ(commander.playerData.AvailableSkillPoints, 2);
    EXPECT_TRUE(Pump([] { return ToastStarting("Error | "); }));

    // Two accepted points: the server's push brings the new levels.
    commander.playerData.SkillsCurrentLevel[2] = 5;
    commander.playerData.AvailableSkillPoints = 0;
    ops::AddCommanderSkillPoints(JsonObject{{"2", "2"}}, 7);
    ASSERT_TRUE(Pump([&] { return dev.Requests(ops::kUseSkillPoints).size() == 2; }));
    // Waits on the server's level because the current level was already set to 5 above and would
    // pass without any push.
    ASSERT_TRUE(Pump([&] { return commander.playerData.SkillsServerLevel[2] == 5; }));
    EXPECT_EQ(commander.playerData.AvailableServerSkillPoints, 0);

    // A refusal after that push gives back the pushed levels, not those less the points again.
    commander.playerData.SkillsCurrentLevel[2] = 5;
    commander.playerData.SkillsCurrentLevel[46] = 1;
    // One more point than is left: 0 - 1 = -1. The return to 0 is what shows that the refusal was
    // handled.
    commander.playerData.AvailableSkillPoints = -1;
    dev.Reply(ops::kUseSkillPoints, JsonObject{{"code", 500}, {"msg", JsonObject{}}});
    ops::AddCommanderSkillPoints(JsonObject{{"46", "1"}}, 7);
    ASSERT_TRUE(Pump([&] { return commander.playerData.AvailableSkillPoints == 0; }));
    EXPECT_EQ(commander.playerData.SkillsCurrentLevel[2], 5);
    // count is asked first because operator[] would insert skill 46; a missing entry counts as
    // level 0, as does a stored 0.
    EXPECT_EQ(
        commander.playerData.SkillsCurrentLevel.count(46) ? commander.playerData.SkillsCurrentLevel[46] : 0,
        0);
}

TEST_F(CommanderOperationsTest, RoleChangesCallBackOnlyWhenTheServerAccepts) {
    ASSERT_TRUE(Loaded(BottomMenuIn));
    auto& commanders = Ports::Get<CityCommandersPort>();
    int accepted = 0;
    commanders.SetCommanderRole(CityCommandersPort::Role::Defender, 8, [&] { ++accepted; });
    ASSERT_TRUE(Pump([&] { return accepted == 1; }));
    EXPECT_EQ(Body(ops::kSetRole, 0), R"({"role":2,"commanderId":8})");
    // The server keeps the roles by number, defender under 2 and mayor under 1, each with its
    // commander's id.
    EXPECT_EQ(boost::json::serialize(dev.State().at("commanderRoles")), R"({"2":8})");

    // A commander the player does not own: refused, no callback, and a toast says so.
    const std::size_t toastsBefore = ToastCount();
    // Adding 10 makes a wrong callback visible: the total would be 12 instead of 2.
    commanders.SetCommanderRole(CityCommandersPort::Role::Mayor, 99, [&] { accepted += 10; });
    // The replies come in order: once the next change is accepted, the refusal was handled.
    commanders.SetCommanderRole(CityCommandersPort::Role::Mayor, 7, [&] { ++accepted; });
    ASSERT_TRUE(Pump([&] { return accepted >= 2; }));
    EXPECT_EQ(accepted, 2) << "no callback for the refused change";
    EXPECT_EQ(Body(ops::kSetRole, 1), R"({"role":1,"commanderId":99})");
    EXPECT_EQ(boost::json::serialize(dev.State().at("commanderRoles")), R"({"1":7,"2":8})");
    // Exactly one toast for the two changes: the refusal adds it and the accepted change adds
    // none.
    EXPECT_EQ(ToastCount(), toastsBefore + 1);
}

TEST_F(CommanderOperationsTest, ACommanderPushWithoutIdRefreshesEveryCommander) {
    ASSERT_TRUE(Loaded(BottomMenuIn));
    std::vector<std::uint32_t> refreshed;
    const auto subscription =
        GameManagerEvents::CommanderRefreshed.Subscribe([&](std::uint32_t id) { refreshed.push_back(id); });
    // Read before the pushes, so that the final 4 is known to come from them and not from the
    // login.
    const std::int32_t levelBefore = Get(8).playerData.Level;
    ops::OnRefreshCommander(boost::json::parse(R"({"level": 9})"));
    ops::OnRefreshCommander(boost::json::parse(R"({"id": 8, "level": 4})"));
    // Both pushes are handled within the call, without pumping. The one without an id is announced
    // as 0, the other as 8, in the order they came.
    EXPECT_EQ(refreshed, (std::vector<std::uint32_t>{0, 8}));
    EXPECT_EQ(levelBefore, 3);
    EXPECT_EQ(Get(8).playerData.Level, 4);
}

}  // namespace
}  // namespace bluegray::integration
