// The teleport's request and replies, the landmark copy after a change of kingdom, and the land
// popups' rules: when the terrain popup's teleport is enabled and what its disabled tap says, the
// war-zone note near a mini wonder, the landmark lookup, the super-kingdom error modal's marks, and
// the tile bonus line that keeps itself hidden.
#include "items/ports/item_events_port.hpp"
#include "map/definitions/wonders.hpp"
#include "map/map_module.hpp"
#include "map/popups/map_teleport.hpp"
#include "map/popups/ui_modal_super_kingdom_error.hpp"
#include "map/popups/ui_modal_terrain.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/landmark.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/items_port.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bluegray {
namespace {

using map_teleport::Notice;

// Game is a singleton and the landmark slots are static, so what one test writes is still there
// for the next. The fixture puts the shared maps and lists back to empty after each test.
// Game::LandmarkBonuses is not among them; the test that fills it erases its own entry.
class LandAndTeleportTest : public ::testing::Test {
  protected:
    // The lookup returns the key itself whatever the flag, so the expectations below compare term
    // keys and do not depend on any language's wording.
    LandAndTeleportTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    // An empty function replaces the echoing lookup, so later tests in the same binary do not get
    // keys back as texts.
    ~LandAndTeleportTest() override {
        texts::SetTermLookup({});
        Game::KingdomLandmarks = {};
        Game::Instance().m_Landmarks.clear();
        Game::Instance().WonderTiles.clear();
        Game::Instance().Wonders.clear();
    }
    // Only the kingdom, ID and position are set; the other fields keep their defaults. Coordinates
    // are floats, as in the records the lookup compares against.
    static std::shared_ptr<Landmark> MakeLandmark(std::uint32_t kingdom, std::uint32_t id, float x, float y) {
        auto landmark = std::make_shared<Landmark>();
        landmark->Kingdom = kingdom;
        landmark->ID = id;
        landmark->Coordinates = {x, y};
        return landmark;
    }
};

TEST_F(LandAndTeleportTest, TheBodyWritesTheTargetAsTextAndSpendsGoldOnlyWhenBought) {
    // The item id and both coordinates must be JSON strings, and an unbought item leaves
    // "spendGold" out altogether instead of sending false. The comparison is on the serialized
    // text, so the order of the keys counts too.
    EXPECT_EQ(boost::json::serialize(map_teleport::UseItemTeleportBody("1004", {6401, 515}, false)),
              R"({"id":"1004","destination":{"x":"6401","y":"515"}})");
    // Six-digit coordinates must come out as plain whole numbers: a decimal point or an exponent
    // in "153600" would fail here.
    EXPECT_EQ(boost::json::serialize(map_teleport::UseItemTeleportBody("704", {153600, 307712}, true)),
              R"({"id":"704","destination":{"x":"153600","y":"307712"},"spendGold":true})");
}

// DescribeRefusal turns a reply's code, its body and the player's situation into the notices to
// show, in order. An empty list means that nothing is shown.
TEST_F(LandAndTeleportTest, RefusalsByCodeAndErrorText) {
    const auto popup = [](const char* title, const char* text) {
        return Notice{Notice::Kind::Popup, title, text};
    };
    const auto toast = [](const char* title, const char* text) {
        return Notice{Notice::Kind::Toast, title, text};
    };
    // The two flags of the context are, in order, whether the player is in a KvK and whether the
    // buff is active. Rows that give {} leave both at their defaults.
    struct Case {
        const char* what;
        std::int32_t code;
        const char* message;
        map_teleport::RefusalContext context;
        std::vector<Notice> expected;
    };
    // Codes 409 and 0 get the general toast, while a 500 is judged by its error text and stays
    // silent when the text is absent or unknown. The ongoing-marches exception picks its wording
    // from both flags: only {true, true} gives the "Ongoing" text. The row with both substrings
    // expects two popups, so the text checks must not stop at the first match.
    const std::vector<Case> cases{
        {"success", 200, "{}", {}, {}},
        {"a code the route does not name",
         409,
         "{}",
         {},
         {toast("ActionNotCompleted", "PleaseTryAgainLater")}},
        {"a lost connection", 0, "{}", {}, {toast("ActionNotCompleted", "PleaseTryAgainLater")}},
        {"no error text", 500, "{}", {}, {}},
        {"join alliance",
         500,
         R"({"errorMessage":"JoinAllianceDifferentKingdomErrorTitle"})",
         {},
         {toast("JoinAllianceDifferentKingdomErrorTitle", "JoinAllianceDifferentKingdomErrorText")}},
        {"leave alliance",
         500,
         R"({"errorMessage":"LeaveAllianceDifferentKingdomErrorTitle"})",
         {},
         {toast("LeaveAllianceDifferentKingdomErrorTitle", "LeaveAllianceDifferentKingdomErrorText")}},
        {"ongoing marches in a KvK with the buff",
         500,
         R"({"errorMessage":"TeleportWithOngoingMarchesException"})",
         {true, true},
         {popup("Teleport", "OngoingMarchesTeleportPopUp")}},
        {"ongoing marches in a KvK without the buff",
         500,
         R"({"errorMessage":"TeleportWithOngoingMarchesException"})",
         {true, false},
         {popup("Teleport", "ActiveMarchesTeleportPopUp")}},
        {"the buff outside a KvK",
         500,
         R"({"errorMessage":"TeleportWithOngoingMarchesException"})",
         {false, true},
         {popup("Teleport", "ActiveMarchesTeleportPopUp")}},
        {"both substrings at once",
         500,
         R"({"errorMessage":"has active marches; Destination is not in the same kingdom"})",
         {},
         {popup("Teleport", "ActiveMarchesTeleportPopUp"),
          popup("TeleportToWrongKingdomErrorTitle", "TeleportToWrongKingdomErrorText")}},
        {"another text", 500, R"({"errorMessage":"Destination is taken"})", {}, {}},
    };
    // Notices are compared whole, kind included, so a toast in place of a popup fails even when
    // its title and text are right.
    for (const Case& c : cases) {
        EXPECT_EQ(map_teleport::DescribeRefusal(c.code, boost::json::parse(c.message), c.context), c.expected)
            << c.what;
    }
}

TEST_F(LandAndTeleportTest, TheLandmarkCopyEmptiesTheSlotsAndKeepsAtMostFour) {
    Game& game = Game::Instance();
    // All four slots start out filled, so a slot the copy forgets to empty would still show
    // kingdom 12.
    Game::KingdomLandmarks = {MakeLandmark(12, 1, 1, 1), MakeLandmark(12, 2, 2, 2), MakeLandmark(12, 3, 3, 3),
                              MakeLandmark(12, 4, 4, 4)};
    // Two landmarks are fewer than the slots and the six of kingdom 14 are more, which covers both
    // sides of the limit of four.
    game.m_Landmarks[13] = {MakeLandmark(13, 1, 10, 10), MakeLandmark(13, 2, 20, 20)};
    game.m_Landmarks[14] = {MakeLandmark(14, 1, 1, 0), MakeLandmark(14, 2, 2, 0), MakeLandmark(14, 3, 3, 0),
                            MakeLandmark(14, 4, 4, 0), MakeLandmark(14, 5, 5, 0), MakeLandmark(14, 6, 6, 0)};

    // Kingdom 13 fills slots 0 and 1. Slots 2 and 3 must hold empty records and not null pointers,
    // since IsEmpty is called through them below.
    map_teleport::CopyKingdomLandmarks(game, 13);
    ASSERT_EQ(Game::KingdomLandmarks.size(), 4u);
    EXPECT_EQ(Game::KingdomLandmarks[0]->Kingdom, 13u);
    EXPECT_EQ(Game::KingdomLandmarks[1]->Coordinates.x, 20);
    // The old kingdom's third and fourth landmarks are gone, not kept behind the new ones.
    EXPECT_TRUE(Game::KingdomLandmarks[2]->IsEmpty());
    EXPECT_TRUE(Game::KingdomLandmarks[3]->IsEmpty());

    // Of the six landmarks the first four are taken in table order, so the last slot holds ID 4,
    // and 5 and 6 are dropped.
    map_teleport::CopyKingdomLandmarks(game, 14);
    ASSERT_EQ(Game::KingdomLandmarks.size(), 4u);
    EXPECT_EQ(Game::KingdomLandmarks[3]->ID, 4u);

    // A kingdom the table does not know leaves the slots as they are.
    map_teleport::CopyKingdomLandmarks(game, 99);
    // The table must be searched before the slots are emptied; emptying first would wipe kingdom
    // 14's landmarks for an unknown kingdom.
    EXPECT_EQ(Game::KingdomLandmarks[0]->Kingdom, 14u);
}

TEST_F(LandAndTeleportTest, TerrainTeleportEnablement) {
    using terrain_popup::TeleportInputs;
    // Three results are checked apart from each other: whether the button is enabled, whether it
    // counts super teleports, and whether it shows the number of alliance teleports.
    struct Case {
        const char* what;
        TeleportInputs in;
        bool enabled, countsSuper, showsAlliance;
    };
    // The defaults describe an ordinary, defined kingdom away from the border, where the teleport
    // is enabled. The border and undefined-kingdom inputs change one field each.
    TeleportInputs own;
    TeleportInputs border;
    border.onBorder = true;
    TeleportInputs undefinedKingdom;
    undefinedKingdom.kingdomDefined = false;
    TeleportInputs superInside;
    superInside.superTarget = true;
    superInside.insideArena = true;
    superInside.onBorder = true;  // the super kingdom ignores the border rule
    TeleportInputs superOutside;
    superOutside.superTarget = true;
    // This is the battlefield state in which the teleport is enabled. The inputs copied from it
    // each spoil a single condition, so a failing row points at the rule that broke.
    TeleportInputs battle;
    battle.avaKingdom = true;
    battle.battleStage = true;
    battle.takesPart = true;
    battle.allianceTeleports = 2;
    TeleportInputs preview = battle;
    preview.inPreview = true;
    TeleportInputs startingZone = battle;
    startingZone.inStartingZone = true;
    TeleportInputs noTeleports = battle;
    noTeleports.allianceTeleports = 0;
    TeleportInputs registration = battle;
    registration.battleStage = false;
    TeleportInputs outsider = battle;
    outsider.takesPart = false;
    // The two display flags do not follow the button. The super count stays on outside the arena
    // and the alliance count stays on in every disabled battlefield row, because they depend on
    // the kind of kingdom and not on whether the tap would work.
    const std::vector<Case> cases{
        {"own kingdom", own, true, false, false},
        {"border", border, false, false, false},
        {"undefined kingdom", undefinedKingdom, false, false, false},
        {"super kingdom inside the arena", superInside, true, true, false},
        {"super kingdom outside the arena", superOutside, false, true, false},
        {"battle", battle, true, false, true},
        {"battle preview", preview, false, false, true},
        {"starting zone", startingZone, false, false, true},
        {"no alliance teleports", noTeleports, false, false, true},
        {"before the battle", registration, false, false, true},
        {"not taking part", outsider, false, false, true},
    };
    for (const Case& c : cases) {
        const terrain_popup::TeleportView view = terrain_popup::DescribeTeleport(c.in);
        EXPECT_EQ(view.enabled, c.enabled) << c.what;
        EXPECT_EQ(view.countsSuperTeleport, c.countsSuper) << c.what;
        EXPECT_EQ(view.showsAllianceTeleports, c.showsAlliance) << c.what;
    }
}

TEST_F(LandAndTeleportTest, TheDisabledTeleportExplainsOnlyOnABattlefield) {
    using terrain_popup::TeleportInputs;
    // battleStage is left at its default here, so this input by itself means that teleporting is
    // not open yet.
    TeleportInputs battle;
    battle.avaKingdom = true;
    battle.takesPart = true;
    battle.allianceTeleports = 1;
    // The stage is not open in these three variants either, yet each expects a title of its own.
    // The starting zone, the missing teleports and the missing participation must therefore be
    // tested before the "not open" case.
    TeleportInputs zone = battle;
    zone.inStartingZone = true;
    TeleportInputs none = battle;
    none.allianceTeleports = 0;
    TeleportInputs outsider = battle;
    outsider.takesPart = false;
    struct Case {
        const char* what;
        TeleportInputs in;
        std::string title;
    };
    // Outside a battlefield the title is empty, which stands for a disabled tap that explains
    // nothing.
    const std::vector<Case> cases{
        {"ordinary kingdom", TeleportInputs{}, ""},
        {"starting zone", zone, "AvaMatchStartTeleportNotificationTitle"},
        {"not open yet", battle, "AvaTeleportNotOpenNotificationTitle"},
        {"no alliance teleports", none, "AvaNotEnoughAllianceTeleportsNotificationTitle"},
        {"not taking part", outsider, "Warning"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(terrain_popup::DescribeDisabledTeleport(c.in).title, c.title) << c.what;
    // "Warning" is a general title, so the text is what tells this case from others.
    EXPECT_EQ(terrain_popup::DescribeDisabledTeleport(outsider).text, "AvaDuelTownTeleportError");
}

TEST_F(LandAndTeleportTest, TheMarchSpeedNoteHidesWithinAMiniWondersForest) {
    Game& game = Game::Instance();
    // Two wonders with different forest radii are needed to show that the main wonder's larger
    // forest has no effect on the note.
    auto mini = std::make_shared<Wonder>();
    mini->TypeId = 19;
    mini->ForestRadius = 7;
    auto main = std::make_shared<Wonder>();
    main->TypeId = 1;
    main->ForestRadius = 30;
    game.Wonders = {main, mini};
    // A tile carries only a type and a position inside the kingdom. The radius comes from the
    // entry in Wonders with the same TypeId, so both lists must be filled.
    const auto tile = [](std::int32_t type, float x, float y) {
        auto wonderTile = std::make_shared<WonderTile>();
        wonderTile->TypeId = type;
        wonderTile->Coordinates = {x, y};
        return wonderTile;
    };
    game.WonderTiles = {tile(1, 256, 512), tile(19, 128, 256)};
    struct Case {
        const char* what;
        GridVector at;
        bool inSuper;
        bool shown;
    };
    // Taking away 6144 gives x 135, which is 7 from the mini wonder at 128 and equals its radius,
    // so the limit itself still hides the note; 136 is 8 away and shows it. (256, 530) is 18 from
    // the main wonder, well within its 30, and still shows it. The last row is far from both
    // wonders, so only the super-kingdom flag can hide it.
    const std::vector<Case> cases{
        // Positions inside the kingdom at (6144, 0), 7 tiles from the mini wonder and further.
        {"at the mini wonder's radius", {6144 + 135, 256}, false, false},
        {"just outside it", {6144 + 136, 256}, false, true},
        {"in the main wonder's forest only", {6144 + 256, 530}, false, true},
        {"in the super kingdom", {6144 + 300, 700}, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(terrain_popup::MarchSpeedNoteShown(game, c.at, c.inSuper), c.shown) << c.what;
}

TEST_F(LandAndTeleportTest, TheLandmarkLookupTakesTheLastMatch) {
    // IDs 3 and 4 share one position, so the expected 4 shows that a later slot wins over an
    // earlier one. The last slot is an empty record, not a null pointer.
    Game::KingdomLandmarks = {MakeLandmark(12, 1, 6200, 100), MakeLandmark(12, 3, 6300, 200),
                              MakeLandmark(12, 4, 6300, 200), std::make_shared<Landmark>()};
    // The assertion stops the test on a null result before the next line dereferences it.
    ASSERT_NE(terrain_popup::FindLandmark({6300, 200}), nullptr);
    EXPECT_EQ(terrain_popup::FindLandmark({6300, 200})->ID, 4u);
    EXPECT_EQ(terrain_popup::FindLandmark({6200, 100})->ID, 1u);
    // An empty slot matches nothing, not even the origin.
    EXPECT_EQ(terrain_popup::FindLandmark({0, 0}), nullptr);
}

class LandmarkBonusNames : public ItemsPort {
  public:
    // The name is built from the id, so "Bonus9" in the line proves that the bonus's own id was
    // looked up, not the landmark kind 2.
    std::string BonusName(std::int32_t bonusId) override { return "Bonus" + std::to_string(bonusId); }
};

TEST_F(LandAndTeleportTest, TheLandmarkBonusLineNamesItsBonusOrIsEmpty) {
    LandmarkBonusNames names;
    // Declared after the stub it refers to, so it is destroyed first and the port does not outlast
    // the stub.
    testing::ScopedPort<ItemsPort> namesPort{names};
    // The entry holds the bonus id 9 and the amount 5, which becomes "+5%" in the line.
    Game::LandmarkBonuses[2] = LandmarkBonus{9, 5};
    EXPECT_EQ(terrain_popup::LandmarkBonusText(2), "Bonus: +5% Bonus9");
    // A kind without a bonus has no line (the popups hide it rather than show a bonus of nothing).
    EXPECT_EQ(terrain_popup::LandmarkBonusText(3), "");
    // The fixture does not clear this static table, so the entry has to go here or later tests
    // would find a bonus for kind 2.
    Game::LandmarkBonuses.erase(2);
}

TEST_F(LandAndTeleportTest, TheSuperKingdomErrorMarksAndBuyButton) {
    namespace ske = super_kingdom_error;
    struct Case {
        const char* what;
        bool level, event;
        std::int64_t owned;
        bool sold;
        bool buy;
    };
    // The buy button needs all four conditions at once: level met, event running, none owned and
    // the item on sale. The first row meets them all and each later row breaks one.
    const std::vector<Case> cases{
        {"level and event met, none owned", true, true, 0, true, true},
        {"one owned", true, true, 1, true, false},
        {"level too low", false, true, 0, true, false},
        {"no event", true, false, 0, true, false},
        {"the store does not sell it", true, true, 0, false, false},
    };
    for (const Case& c : cases) {
        const ske::Marks marks = ske::Describe(c.level, c.event, c.owned, c.sold);
        EXPECT_EQ(marks.buyButton, c.buy) << c.what;
        // The item's mark depends on the owned count alone, whatever the level, event or store
        // say.
        EXPECT_EQ(marks.item, c.owned > 0) << c.what;
    }
    EXPECT_STREQ(ske::MarkSprite(true), "mark_check");
    EXPECT_STREQ(ske::MarkSprite(false), "mark_x");
}

class TileBonusDisplayTest : public testing::SceneTest {
  protected:
    // The panel is made inactive before the display is attached, so the first activation is the
    // one a test makes itself.
    TileBonusDisplayTest() {
        ProvideController();
        Steps(1);
        panel = SceneObject::Create("Panel");
        panel->AddComponent<RectTransform>();
        panel->SetActive(false);
        display = &UITileBonusDisplay::Attach(*panel);
    }
    // The player record lives in the Game singleton; a leftover one would change the case without
    // a player for later tests.
    ~TileBonusDisplayTest() override { Game::Instance().m_User.reset(); }
    // Forces the elements on, so that finding them hidden afterwards can only be the display's own
    // doing.
    void ShowElements() {
        for (const Weak<SceneObject>& element : display->_displayElements) element.Get()->SetActive(true);
    }
    // Reads each element's own flag. Activity inherited from the panel would report the elements
    // as hidden whenever the panel is inactive, and the check after hiding would prove nothing.
    bool AnyShown() const {
        for (const Weak<SceneObject>& element : display->_displayElements)
            if (element.Get()->ActiveSelf()) return true;
        return false;
    }
    SceneObject* panel = nullptr;
    UITileBonusDisplay* display = nullptr;
};

TEST_F(TileBonusDisplayTest, ItHidesItsElementsAtOnceWithoutAPlayerAndAtTheFramesEndWithOne) {
    ASSERT_EQ(display->_displayElements.size(), 2u);
    EXPECT_FALSE(AnyShown()) << "hidden as it is built";

    ShowElements();
    panel->SetActive(true);
    EXPECT_FALSE(AnyShown()) << "no player record: hidden at once";

    // The panel goes inactive before the player is set, so that the next SetActive(true) is a real
    // change and triggers the display again.
    panel->SetActive(false);
    Game::Instance().m_User = std::make_shared<User>();
    ShowElements();
    panel->SetActive(true);
    EXPECT_TRUE(AnyShown()) << "with a player record the elements wait for the end of the frame";
    // The hiding with a player record is put off, so one frame has to run before it can be seen.
    Steps(1);
    EXPECT_FALSE(AnyShown());

    ShowElements();
    panel->SetActive(false);
    EXPECT_FALSE(AnyShown()) << "hidden on hide";
}

// The teleport's request as the map sends it, with the controller hosting its routine.
class TeleportRequestTest : public testing::SceneTest {
  protected:
    // The test starts its routine through GameManager::Instance(), so the scene, the connection
    // and the controller are set up here and a few frames run first.
    TeleportRequestTest() {
        BuildScene<MapModule>();
        Connect();
        MakeController();
        Steps(3);
    }
};

// The kingdoms the teleport asks about their kingdom-versus-kingdom involvement.
struct KvKInvolvementAsked : ItemEventsPort {
    // Mutable because the port declares the question const, while the stub has to record each
    // kingdom it is asked about.
    mutable std::vector<std::int32_t> asked;
    bool IsInvolvedInKvK(std::int32_t realKingdomId) const override {
        asked.push_back(realKingdomId);
        return false;
    }
};

// A refusal is explained by the involvement of the kingdom the player belongs to: on a kingdom pass
// the one the pass left, not the one the castle stands in.
TEST_F(TeleportRequestTest, TheKingdomAskedAboutIsTheKingdomPassesOrigin) {
    KvKInvolvementAsked events;
    testing::ScopedPort<ItemEventsPort> port{events};
    struct Row {
        bool pass;
        std::int32_t asked;
    };
    // The original kingdom is 4 in both rows. With an active pass the question is about 4; without
    // one it is about the player's own kingdom 9, so a leftover origin must be ignored.
    for (const Row row : {Row{true, 4}, Row{false, 9}}) {
        auto user = std::make_shared<User>();
        user->KingdomId = 9;
        user->KingdomPass.IsActive = row.pass;
        user->KingdomPass.OriginalKingdomId = 4;
        Game::Instance().m_User = user;
        // Emptied for each row, because the expectation is exactly one question per teleport.
        events.asked.clear();
        GameManager::Instance()->StartRoutine(
            map_teleport::ITeleport({100, 200}, std::make_shared<Item>(), false));
        // One frame is enough: the question is asked before any reply to the request has arrived.
        Steps(1);
        EXPECT_EQ(events.asked, std::vector<std::int32_t>{row.asked}) << row.pass;
        // The reply finishes the waiting request, so the next row does not start with one still
        // open.
        Answer(map_teleport::kUseItemRoute, R"({"code":500,"msg":{}})");
    }
    Game::Instance().m_User.reset();
}

}  // namespace
}  // namespace bluegray
