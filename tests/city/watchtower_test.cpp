// The watchtower: rows for a list of marches (titles by target and type, icons, the collision row
// that moves the map), the rallies listed until they start and only against the player or a
// reinforced wonder, the names escaped, the empty line, and the refresh that re-draws only what
// changed giving the same rows as a rebuild.
#include "city/ui/ui_window_watchtower.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

// Stands in for the map behind the window. The window reads both lists from here when it refreshes
// itself, and gets copies, so a later change to the vectors shows only after another refresh. Taps
// on rows are recorded in calls, in order, as a verb and an id.
struct FakeMarches : CityWatchtowerPort {
    std::vector<WatchtowerMarch> marches;
    std::vector<WatchtowerRally> rallies;
    mutable std::vector<std::string> calls;
    std::vector<WatchtowerMarch> IncomingMarches() const override { return marches; }
    std::vector<WatchtowerRally> DefensiveRallies() const override { return rallies; }
    // Puts the type into the name, so a title reading Wonder 2 proves that the target's type
    // reached the port.
    std::string WonderName(std::int32_t type) const override { return "Wonder " + std::to_string(type); }
    // A simplified form with a fixed kingdom; the real text form is checked by the last test, on
    // the base port.
    std::string DisplayCoordinatesWithKingdom(GridVector at) const override {
        return "K:1 X:" + std::to_string(static_cast<int>(at.x)) +
               " Y:" + std::to_string(static_cast<int>(at.y));
    }
    void GoToMarch(const WatchtowerMarch& march) override { calls.push_back("go " + march.Id); }
    void ShowIncomingMarchDetails(const WatchtowerMarch& march) override {
        calls.push_back("details " + march.Id);
    }
    void ShowPreparingRallyDetails(const WatchtowerRally& rally) override {
        calls.push_back("rally " + std::to_string(rally.Id));
    }
};

// Builds the window on a bare root with a port and a context ready. Tests either pass lists
// straight to Set or Refresh, or fill the port and let the window fetch them. The context goes in
// with each call, so a test can change the player's name or the time between calls.
class WatchtowerTest : public ::testing::Test {
  protected:
    WatchtowerTest() {
        // Only the titles under test get a template; other terms come back as their own key. The
        // placeholders differ in spelling from term to term, and each must match what the window
        // replaces, or it would remain in the title.
        texts::SetTermLookup([](std::string_view key, bool) {
            if (key == "IncomingMarchTowardsCastle") return std::string("Coming at {Player}");
            if (key == "WatchtowerRallyReinforcementText") return std::string("Rally at {PLAYER_NAME}");
            if (key == "AttackTileColisionCourse") return std::string("Heading for {COORDINATES}");
            if (key == "WatchtowerRallyPreparingText") return std::string("Preparing against {PLAYER_NAME}");
            return std::string(key);
        });
        // Registered before the window is built, so the window can find it from the start.
        Ports::Provide<CityWatchtowerPort>(port);
        root = SceneObject::Create("Window");
        root->AddComponent<RectTransform>();
        window = UIWindowWatchtower::Build(*root)->GetComponent<UIWindowWatchtower>();
        context.PlayerName = "Ann";
        context.CityPosition = {10, 20};
        // Differs from CityPosition on purpose: a rally is matched against the displayed position,
        // and using the other one would drop the rally rows the tests expect.
        context.CityDisplayPosition = {110, 120};
        // A fixed moment, from which RallyOf derives its start times, so no result depends on the
        // real time.
        context.Now = Clock::TimePoint(std::chrono::hours(1000));
    }
    // The root goes first, while the port and the terms are still in place for anything the window
    // does as it is torn down. The term lookup is global, so it is then set to one that returns
    // plain keys, which keeps these templates out of later tests.
    ~WatchtowerTest() override {
        DestroyImmediate(root);
        Ports::Withdraw<CityWatchtowerPort>(port);
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }

    // Leaves the target unset; tests that need one assign it afterwards.
    static WatchtowerMarch MarchOf(std::string id, March::Type type) {
        WatchtowerMarch march;
        march.Id = std::move(id);
        march.Type = type;
        march.StartTime = "10:00";
        return march;
    }
    // The start is relative to context.Now, so a negative startsIn gives a rally that has already
    // begun.
    WatchtowerRally RallyOf(std::uint64_t id, GridVector target, Clock::Ticks startsIn) const {
        WatchtowerRally rally;
        rally.Id = id;
        rally.TargetDisplayCoordinates = target;
        rally.StartTime = context.Now + startsIn;
        rally.TargetName = "Bo";
        return rally;
    }
    // Flattens the window into text, marches first and then rallies, so one comparison covers the
    // number of rows, their order, titles and icons.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const UIIncomingMarchListing* row : window->MarchRows())
            rows.push_back(row->_title->text + " | " + row->_icon->spriteName);
        for (const UIIncomingRallyPrepListing* row : window->RallyRows())
            rows.push_back(row->_title->text + " | " + row->_icon->spriteName);
        return rows;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    Engine engine;
    FakeMarches port;
    // The destructor destroys only this object; window points to a component in the scene built on
    // it and must not be used after that.
    SceneObject* root = nullptr;
    UIWindowWatchtower* window = nullptr;
    WatchtowerContext context;
};

TEST_F(WatchtowerTest, TheIconOfEachMarchType) {
    using T = March::Type;
    // An empty name means the type has no icon. Gather shares the attack icon.
    const std::pair<T, const char*> cases[] = {
        {T::Attack, "watchtower_attack_icon"},
        {T::Gather, "watchtower_attack_icon"},
        {T::Scout, "watchtower_scout_icon"},
        {T::Trade, "watchtower_trade_icon"},
        {T::Reinforce, "watchtower_reinforcements"},
        {T::RallyJoin, "watchtower_defensive_rally_icon"},
        {T::Rally, "watchtower_offensive_rally_icon"},
        {T::Return, ""},
        {T::AttackMonster, ""},
    };
    for (const auto& [type, icon] : cases)
        EXPECT_EQ(watchtower::MarchIcon(type), icon) << static_cast<int>(type);
}

TEST_F(WatchtowerTest, RowsForAListOfMarches) {
    WatchtowerMarch noTarget = MarchOf("1", March::Type::Attack);
    WatchtowerMarch atCity = MarchOf("2", March::Type::Rally);
    atCity.TargetCoordinates = GridVector{10, 20};
    WatchtowerMarch wonder = MarchOf("3", March::Type::Attack);
    wonder.TargetCoordinates = GridVector{400, 400};
    wonder.IsWonderMarch = true;
    // The title names this wonder through the port instead of the player, which gives Wonder 2.
    wonder.TargetOwnType = 2;
    WatchtowerMarch gather = MarchOf("4", March::Type::Gather);
    // The same target as the scout march below. Only the gather march becomes a collision row, so
    // the type decides it and not the place alone.
    gather.TargetCoordinates = GridVector{30, 40};
    WatchtowerMarch elsewhere = MarchOf("5", March::Type::Scout);
    elsewhere.TargetCoordinates = GridVector{30, 40};
    window->Set({noTarget, atCity, wonder, gather, elsewhere}, {}, context);
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "Coming at Ann | watchtower_attack_icon",
                          "Rally at Ann | watchtower_offensive_rally_icon",
                          "Coming at Wonder 2 | watchtower_attack_icon",
                          "Heading for K:1 X:30 Y:40 | watchtower_attack_icon",
                          "Coming at Ann | watchtower_scout_icon",
                      }));
    EXPECT_FALSE(window->_noIncomingMarches->Object().ActiveSelf());

    // The collision row moves the map to the player's march; the others open the details.
    const auto rows = window->MarchRows();
    // Rows keep the order of the list, so index 3 is the gather march with id 4, and index 0 is
    // march 1.
    EXPECT_TRUE(rows[3]->_isMarchCollision);
    rows[3]->_button->Press();
    rows[0]->_button->Press();
    EXPECT_EQ(port.calls, (std::vector<std::string>{"go 4", "details 1"}));
}

TEST_F(WatchtowerTest, RalliesUntilTheyStartAgainstThePlayerOrAReinforcedWonder) {
    const GridVector city = context.CityDisplayPosition;
    WatchtowerRally coming = RallyOf(1, city, std::chrono::minutes(5));
    // One second past its start is enough to leave the list.
    WatchtowerRally started = RallyOf(2, city, -std::chrono::seconds(1));
    WatchtowerRally otherCity = RallyOf(3, {5, 5}, std::chrono::minutes(5));
    WatchtowerRally guarded = RallyOf(4, {7, 7}, std::chrono::minutes(5));
    guarded.IsWonderRally = true;
    guarded.TargetSpecificType = 3;
    guarded.ReinforcementsAtTarget = true;
    // Copied after the wonder fields are set, so the two rallies differ only in id and
    // reinforcements, and the flag alone explains why just one is listed.
    WatchtowerRally unguarded = guarded;
    unguarded.Id = 5;
    unguarded.ReinforcementsAtTarget = false;
    coming.TargetAllianceAcronym = "ABC";
    window->Set({}, {coming, started, otherCity, guarded, unguarded}, context);
    // Of the five rallies only 1 and 4 remain. The name is made of the acronym in angle brackets
    // followed by Bo, and only the opening bracket is wrapped, since the closing one alone starts
    // no tag.
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          // The acronym's brackets stay text: they cannot open a tag.
                          "Preparing against <noparse><</noparse>ABC>Bo | watchtower_offensive_rally_icon",
                          "Preparing against Wonder 3 | watchtower_offensive_rally_icon",
                      }));
    window->RallyRows()[0]->_button->Press();
    EXPECT_EQ(port.calls, std::vector<std::string>{"rally 1"});

    // Once it starts the rally is no longer listed.
    context.Now += std::chrono::minutes(6);
    // The rallies are unchanged; only context.Now has moved, six minutes against starts five
    // minutes ahead. With neither listed, the empty line appears.
    window->Set({}, {coming, guarded}, context);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(window->_noIncomingMarches->Object().ActiveSelf());
}

TEST_F(WatchtowerTest, APlayersNameIsEscapedInTheTitle) {
    // A name that would turn the rest of the title bold if it were shown as written.
    context.PlayerName = "<b>Ann";
    window->Set({MarchOf("1", March::Type::Attack)}, {}, context);
    EXPECT_EQ(window->MarchRows()[0]->_title->text, "Coming at <noparse><</noparse>b>Ann");
}

TEST_F(WatchtowerTest, TheRefreshKeepsUnchangedRowsAndShowsWhatARebuildShows) {
    std::vector<WatchtowerMarch> marches = {MarchOf("1", March::Type::Attack),
                                            MarchOf("2", March::Type::Scout),
                                            MarchOf("3", March::Type::Trade)};
    window->Refresh(marches, {}, context);
    // Keeps the row pointers, so the later checks can tell a kept row from a new one with the same
    // text.
    const auto before = window->MarchRows();
    ASSERT_EQ(before.size(), 3u);

    // The first march ends, the third one's start moves, a new one arrives, a rally is prepared.
    marches.erase(marches.begin());
    // After the erase, index 1 is march 3. The list goes from 1, 2, 3 to 2, 3, 4.
    marches[1].StartTime = "11:00";
    marches.push_back(MarchOf("4", March::Type::Reinforce));
    const std::vector<WatchtowerRally> rallies = {
        RallyOf(9, context.CityDisplayPosition, std::chrono::minutes(1))};
    window->Refresh(marches, rallies, context);
    const auto after = window->MarchRows();
    ASSERT_EQ(after.size(), 3u);
    // Compares identity, not content: the row of march 2 moved from second to first place without
    // being made again.
    EXPECT_EQ(after[0], before[1]) << "the row of an unchanged march is kept";
    // A changed march keeps its row as well; only its date is drawn anew.
    EXPECT_EQ(after[1], before[2]);
    EXPECT_EQ(after[1]->_date->text, "11:00");
    // Saved as text because Set below rebuilds the rows, after which the pointers in after are not
    // to be used.
    const auto refreshed = Rows();
    // The last row's position depends on the rows above it, so a refresh that left a gap or an
    // overlap would show here.
    const float lastY = window->RallyRows()[0]->Object().GetComponent<RectTransform>()->anchoredPosition.y;

    window->Set(marches, rallies, context);
    EXPECT_EQ(Rows(), refreshed);
    EXPECT_FLOAT_EQ(window->RallyRows()[0]->Object().GetComponent<RectTransform>()->anchoredPosition.y,
                    lastY);
}

TEST_F(WatchtowerTest, TheEventsRefreshTheListWhileTheViewIsEnabled) {
    port.marches = {MarchOf("1", March::Type::Attack)};
    // Switched off and on again because becoming enabled is what makes the window read the port.
    window->Object().SetActive(false);
    window->Object().SetActive(true);
    EXPECT_EQ(window->MarchRows().size(), 1u);
    port.marches.push_back(MarchOf("2", March::Type::Attack));
    // The event carries no list: the window fetches the marches from the port again.
    GameManager::UpdateIncomingMarches.Invoke();
    EXPECT_EQ(window->MarchRows().size(), 2u);
    window->Object().SetActive(false);
    // Had the disabled window handled the rally event, it would have read this empty list and
    // shown no rows instead of two.
    port.marches.clear();
    GameManager::UpdateRally.Invoke();
    EXPECT_EQ(window->MarchRows().size(), 2u) << "no refresh while disabled";
}

// The rows' kingdom text form, as the map's geometry writes it: the displayed kingdom of the
// target's real kingdom and its position inside it.
TEST(WatchtowerCoordinates, TheTargetInTheKingdomTextForm) {
    ZOLT::GameSwitcher::GameSwitcherSettings& product = ZOLT::GameSwitcher::GameSwitcherSettings::Instance();
    // The settings are shared by the process, so the active game is put back at the end. A failed
    // EXPECT does not leave the test, so that step still runs.
    const auto active = product.ActiveGame;
    product.ActiveGame = ZOLT::GameSwitcher::Game::Ironhollow;
    Game::Instance().m_Kingdoms =
        std::make_shared<KingdomsHandler>(boost::json::parse(R"({"1": {"displayedId": 47}})"));
    // The base class itself, not the fake, so its own text form is tested.
    const CityWatchtowerPort port;
    // X 542 is one kingdom of 512 across plus 30. That is kingdom 1, which the list displays as
    // 47.
    EXPECT_EQ(port.DisplayCoordinatesWithKingdom({512 + 30, 40}), "[S:47  X:30  Y:40]");
    // Y 1064 is 1024 plus 40, which lands in kingdom 32. The list has no entry for it, so its real
    // number is shown.
    EXPECT_EQ(port.DisplayCoordinatesWithKingdom({30, 1024 + 40}), "[S:32  X:30  Y:40]");
    Game::Instance().m_Kingdoms = std::make_shared<KingdomsHandler>();  // an empty kingdom list
    Game::Instance().m_Kingdoms = nullptr;
    product.ActiveGame = active;
}

}  // namespace
}  // namespace bluegray
