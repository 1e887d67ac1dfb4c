// The texts, icons and effects of the teleport, fort summon, bookmark, arena ticket and stamina
// kinds: a table of names per kind, what a use leaves behind on the map and in the model, and the
// question asked before a teleport that would cost the resources above the kingdom-jump limit.
#include "items/kinds/map_item_kinds.hpp"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "core/net/response.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/kinds/teleport_confirmation.hpp"
#include "items/ports/attribution_port.hpp"
#include "items/ports/item_map_port.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

JsonNode MapKindJson(const std::string& text) {
    return boost::json::parse(text);
}

// Stands in for the map and keeps every centring as x, y and kingdom, in call order. The refresh
// flag stays set once a use has set it.
struct RecordingMap : MapPort {
    std::vector<std::tuple<int, int, int>> centredOn;
    bool refreshOnEnable = false;
    void GoToMapCoordinates(int x, int y, int k) override { centredOn.emplace_back(x, y, k); }
    void SetKingdomGridRefreshOnEnable(bool value) override { refreshOnEnable = value; }
};

// Keeps the id and the buy flag of each teleport started; a null teleport is written down with an
// empty id instead of being dereferenced.
struct RecordingTeleports : ItemMapPort {
    std::vector<std::pair<std::string, bool>> started;
    void StartTeleport(const std::shared_ptr<Item>& teleport, bool buyAndUse) override {
        started.emplace_back(teleport ? teleport->Id() : "", buyAndUse);
    }
};

// Keeps the full parameter list of each logged action, so a test can look at the first entry, the
// action's name, and the last, its message.
struct RecordingHook : AttributionPort {
    std::vector<std::vector<std::string>> actions;
    void LogActionKingdomView(const std::vector<std::string>& parameters) override {
        actions.push_back(parameters);
    }
};

// Puts the three recorders behind the ports that the item kinds call, and puts the shared game
// state back after each test.
class MapKindTextsTest : public testing::ItemWindowsTest {
  protected:
    MapKindTextsTest() {
        // The recorders are members and therefore complete before this body runs. The destructor
        // withdraws them in its own body, before they are destroyed, so no port is left pointing
        // at a dead object.
        Ports::Provide<MapPort>(map);
        Ports::Provide<ItemMapPort>(teleports);
        Ports::Provide<AttributionPort>(hook);
    }
    ~MapKindTextsTest() override {
        Ports::Withdraw<MapPort>(map);
        Ports::Withdraw<ItemMapPort>(teleports);
        Ports::Withdraw<AttributionPort>(hook);
        // The game is one shared instance: resources, limits or kingdoms left in it would change
        // the answers of later tests.
        Game& game = Game::Instance();
        for (auto& resource : game.m_Resources) resource.reset();
        game.m_LimitJumpersResources = 0;
        game.m_BookmarksCapacity = 0;
        game.m_Kingdoms = std::make_shared<KingdomsHandler>();  // an empty kingdom list
        game.m_Kingdoms.reset();
        // Several tests install their own lookup. This one answers every key with the key itself,
        // the form in which the name table expects its titles.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    // Builds an item directly from JSON, without adding it to the catalogue.
    std::shared_ptr<Item> Make(const std::string& json) { return items.GetInitItem(MapKindJson(json)); }
    // With production and bonuses at zero the time since the last update adds nothing, and the
    // capacity is far above the largest amount used here, 5000000, so the tests can reason with
    // the exact amount they set.
    static void SetResource(std::int32_t type, std::uint64_t amount) {
        Game::Instance().setResource(std::make_shared<Resource>(MapKindJson(
            R"({"type":)" + std::to_string(type) + R"(,"amount":)" + std::to_string(amount) +
            R"(,"updated_at":0,"production":0,"productionBonus":0,"capacityBonus":0,"capacity":100000000000})")));
    }
    // Asks for the popups under the interface root with inactive ones left out, so an answered
    // question no longer counts.
    std::vector<UIWindowGeneralPopup*> Popups() {
        return ui->Object().GetComponentsInChildren<UIWindowGeneralPopup>(false);
    }
    std::vector<std::string> Toasts() const { return bluegray::testing::QueuedToastTexts(); }

    RecordingMap map;
    RecordingTeleports teleports;
    RecordingHook hook;
};

// Checks every kind against one table, where the expected titles and descriptions are the text
// keys themselves.
TEST_F(MapKindTextsTest, TheNamesOfEachKind) {
    // The teleport type is matched with its case: "Random" gets no names at all, the same as a
    // missing type. Fort names carry the level, so type 20 at level 3 gives
    // "FortMapGeneric3Title". Type 1 shares the generic icon, but its text keys hold only the
    // level, as in "3Title". Stamina's store text groups 1500 as "1,500" and shortens 12500 to
    // "12.5k".
    const struct {
        const char* json;
        const char* icon;
        const char* title;
        const char* description;
        const char* storeType;
        bool generic;
        bool multiple;
    } cases[] = {
        {R"({"category":"teleport","type":"beginner","available":3600})", "teleport_beginner",
         "BeginnerTeleport", "BeginnerTeleportDescription", "", false, false},
        {R"({"category":"teleport","type":"advanced"})", "teleport_advanced", "AdvancedTeleport",
         "AdvancedTeleportDescription", "", false, false},
        {R"({"category":"teleport","type":"random"})", "teleport_random", "RandomTeleportTitle",
         "RandomTeleportDescription", "", true, false},
        {R"({"category":"teleport","type":"super"})", "teleport_super", "SuperWonderTeleport",
         "SuperWonderTeleportDescription", "", false, false},
        {R"({"category":"teleport","type":"Random"})", "", "", "", "", false, false},
        {R"({"category":"teleport"})", "", "", "", "", false, false},
        {R"({"category":"fortMap","type":20,"level":3})", "fortsAssaultGeneric3Item", "FortMapGeneric3Title",
         "FortMapGeneric3Description", "", true, false},
        {R"({"category":"fortMap","type":20,"level":2})", "fortsAssaultGeneric2Item", "FortMapGeneric2Title",
         "FortMapGeneric2Description", "", true, false},
        {R"({"category":"fortMap","type":3,"level":3})", "fortsAssaultHalloween3Item",
         "FortMapHalloween3Title", "FortMapHalloween3Description", "", true, false},
        {R"({"category":"fortMap","type":1,"level":3})", "fortsAssaultGeneric3Item", "3Title", "3Description",
         "", true, false},
        {R"({"category":"bookmarkSlots","amount":5})", "bookmarkItem", "BookmarkSlotsItemTitle",
         "BookmarkSlotsItemDescription", "", false, false},
        {R"({"category":"arenaTicket"})", "arena_pass", "ArenaTicketItemTitle", "ArenaTicketItemDescription",
         "", false, false},
        {R"({"category":"heroStamina","amount":1500})", "stamina", "heroStaminaItemTitle",
         "heroStaminaItemDescription", "1,500", true, true},
        {R"({"category":"heroStamina","amount":12500})", "stamina", "heroStaminaItemTitle",
         "heroStaminaItemDescription", "12.5k", true, true},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<Item> item = Make(c.json);
        // Stops before the item is dereferenced; the JSON in each message tells which row failed.
        ASSERT_NE(item, nullptr) << c.json;
        EXPECT_EQ(item->GetIconSpriteName(), c.icon) << c.json;
        EXPECT_EQ(item->GetTitle(), c.title) << c.json;
        EXPECT_EQ(item->GetDescription(), c.description) << c.json;
        EXPECT_EQ(item->GetStoreTypeDisplay(), c.storeType) << c.json;
        // Of the teleports only the random one allows the generic use, and of all the rows only
        // stamina can be used several at a time.
        EXPECT_EQ(item->CanUseGeneric(), c.generic) << c.json;
        EXPECT_EQ(item->CanUseMultiple(), c.multiple) << c.json;
    }
}

// The default lookup has no placeholder in its texts, so this test supplies some. The description
// names {POINTS} twice, which shows that every occurrence is filled in and not just the first.
TEST_F(MapKindTextsTest, StaminaPointsShowInGroupedDigits) {
    // The return type is spelled out because the branches return a string literal and a
    // std::string, from which the compiler could not deduce a single type.
    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        if (key == "heroStaminaItemTitle") return "{POINTS} stamina";
        if (key == "heroStaminaItemDescription") return "Gives {POINTS} points ({POINTS})";
        return std::string(key);
    });
    const std::shared_ptr<Item> stamina = Make(R"({"category":"heroStamina","amount":1500})");
    EXPECT_EQ(stamina->GetTitle(), "1,500 stamina");
    EXPECT_EQ(stamina->GetDescription(), "Gives 1,500 points (1,500)");
}

// Uses an advanced teleport first, while the flag is still false and a window is open, and then a
// random one. In the other order the first use would already have changed both.
TEST_F(MapKindTextsTest, ARandomTeleportOpensTheMapCentredOnTheCityAndOthersDoNothing) {
    SceneObject* window = SceneObject::Create("Some Window");
    UIWindow::Show(window, false);
    // A window must really be open, or the later check that none is current would prove nothing.
    ASSERT_EQ(UIWindow::current(), window);
    const std::shared_ptr<Item> advanced = Make(R"({"category":"teleport","type":"advanced"})");
    // The item is passed to its own method as a shared pointer too. The empty response shows that
    // these effects need nothing from the reply.
    advanced->AfterUseItem(advanced, 1, Response{});
    EXPECT_FALSE(map.refreshOnEnable);
    EXPECT_EQ(UIWindow::current(), window);

    const std::shared_ptr<Item> random = Make(R"({"category":"teleport","type":"random"})");
    random->AfterUseItem(random, 1, Response{});
    EXPECT_TRUE(map.refreshOnEnable);
    EXPECT_EQ(UIWindow::current(), nullptr) << "every older window closes";
    EXPECT_FALSE(window->ActiveSelf());
}

// Feeds replies of falling quality to one fort item and reads where the map was sent.
TEST_F(MapKindTextsTest, AFortSummonCentresTheMapOnTheNewFort) {
    // Kingdom 33 is displayed as 7, so a reply with k 33 centres on kingdom 7. Kingdom 2 is not in
    // this list and is passed on as it is.
    auto kingdoms = std::make_shared<KingdomsHandler>(boost::json::parse(R"({"33": {"displayedId": 7}})"));
    Game::Instance().m_Kingdoms = kingdoms;
    const std::shared_ptr<Item> fort = Make(R"({"category":"fortMap","type":20,"level":1})");
    // A coordinate sent as text, "12", is read as a number, and a missing one counts as 0. Even a
    // reply without any fort location still moves the map, to 0, 0 in kingdom 0.
    const struct {
        const char* reply;
        std::tuple<int, int, int> centre;
    } cases[] = {
        {R"({"fortLocation":{"x":100,"y":200,"k":33}})", {100, 200, 7}},
        {R"({"fortLocation":{"x":"12","y":900,"k":2}})", {12, 900, 2}},
        {R"({"fortLocation":{"x":5}})", {5, 0, 0}},
        {R"({})", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Cleared for every reply, because the comparison expects exactly one centring.
        map.centredOn.clear();
        Response reply;
        reply.SetMessage(MapKindJson(c.reply));
        fort->AfterUseItem(fort, 1, reply);
        EXPECT_EQ(map.centredOn, (std::vector<std::tuple<int, int, int>>{c.centre})) << c.reply;
    }
    map.centredOn.clear();
    Response damaged;
    // 99999999999 does not fit a 32-bit integer. Unlike a missing field it is not replaced by 0:
    // the whole move is dropped, although y and k are readable.
    damaged.SetMessage(MapKindJson(R"({"fortLocation":{"x":99999999999,"y":1,"k":1}})"));
    fort->AfterUseItem(fort, 1, damaged);
    EXPECT_TRUE(map.centredOn.empty()) << "an unreadable place moves nothing";
}

// The new capacity comes from the item and not from the server: the response is empty, and 10
// slots plus the item's amount of 5 give 15.
TEST_F(MapKindTextsTest, BookmarkSlotsJoinTheCapacityAtOnce) {
    Game::Instance().m_BookmarksCapacity = 10;
    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        return key == "BookmarkSlotsAddedNotification" ? "Slots added" : std::string(key);
    });
    const std::shared_ptr<Item> bookmark = Make(R"({"category":"bookmarkSlots","amount":5})");
    bookmark->AfterUseItem(bookmark, 1, Response{});
    // One step passes before the toast is looked for. The recorded text joins the toast's title
    // and message with a bar.
    Steps(1);
    EXPECT_EQ(Game::Instance().m_BookmarksCapacity, 15u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ConfirmationGetItemTitle | Slots added"});
}

// Starts each test with all five resources exactly at the limit, the highest amounts that raise no
// question, so a test only has to lift one of them.
class LimitTeleportTest : public MapKindTextsTest {
  protected:
    LimitTeleportTest() {
        // The fixture's catalogue with a beginner teleport (120) beside its advanced one (101).
        JsonObject catalogue = MapKindJson(testing::kWindowItems).as_object();
        catalogue["120"] = MapKindJson(R"({"category":"teleport","type":"beginner","available":3600})");
        // Loads the extended list into the handler, so that the teleports can be fetched and owned
        // by their ids.
        items.ItemDetails(catalogue);
        Game::Instance().m_LimitJumpersResources = 1000000;
        for (std::int32_t type = 1; type <= 5; ++type) SetResource(type, 1000000);
    }
};

// Changes one condition at a time: the amount, the target kingdom and then the owned teleport.
// Each "no" therefore has a single cause.
TEST_F(LimitTeleportTest, OnlyAJumpAwayWithAnAvailableBeginnerTeleportAndResourcesAboveTheLimitAsks) {
    Own({{120, 1}});
    EXPECT_FALSE(TeleportConfirmation::LosesResourcesAboveLimit(4, 5)) << "exactly the limit";
    // One resource at a time goes a single unit above the limit and back to it at the end of the
    // pass, so each answer depends on that type alone. Kingdom 4 to 4 is no jump and never asks,
    // whatever the amount.
    for (std::int32_t type = 1; type <= 5; ++type) {
        SetResource(type, 1000001);
        EXPECT_TRUE(TeleportConfirmation::LosesResourcesAboveLimit(4, 5)) << "resource " << type;
        EXPECT_FALSE(TeleportConfirmation::LosesResourcesAboveLimit(4, 4)) << "within the own kingdom";
        SetResource(type, 1000000);
    }
    // Resource 3 stays far above the limit for the rest of the test, so only the missing beginner
    // teleport can explain the answer "no".
    SetResource(3, 5000000);
    items.playerOwnedItemsDict.Set(120, 0);
    Own({{101, 1}});
    EXPECT_FALSE(TeleportConfirmation::LosesResourcesAboveLimit(4, 5)) << "no beginner teleport";
    // Without a question the teleport starts at once.
    TeleportConfirmation::ConfirmLimitTeleport(4, 5, items.GetItem(101), true);
    // On this direct path the buy flag arrives as it was given, true.
    EXPECT_EQ(teleports.started, (std::vector<std::pair<std::string, bool>>{{"101", true}}));
    // A question would appear only after a few steps, so the absence of popups is checked after
    // the same wait as in the next test.
    Steps(3);
    EXPECT_TRUE(Popups().empty());
}

// Goes through the question twice, once for each button, and follows the answer to the teleport
// port and to the action log.
TEST_F(LimitTeleportTest, TheQuestionShowsTheLimitAndItsAnswersTeleportOrNot) {
    texts::SetTermLookup([](std::string_view key, bool) -> std::string {
        if (key == "BeginnerTeleportResourcesErrorText1Bold") return "Above {AMOUNT} is lost";
        if (key == "BeginnerTeleportResourcesErrorText2Bold") return "Go on?";
        return std::string(key);
    });
    Own({{120, 1}});
    // Resource 4 holds 2000000, twice the limit. The text still shows 1,000,000, so {AMOUNT} is
    // the limit and neither the stock nor the loss.
    SetResource(4, 2000000);
    for (const bool ok : {true, false}) {
        // Both recorders are emptied for each answer, so the second pass cannot be judged by what
        // the first one left.
        teleports.started.clear();
        hook.actions.clear();
        // Buying is requested here with true, yet the teleport started after the question is
        // recorded with false. This differs from the path without a question, which keeps the
        // flag.
        TeleportConfirmation::ConfirmLimitTeleport(4, 9, items.GetItem(120), true);
        EXPECT_TRUE(Popups().empty()) << "the question waits a little";
        Steps(3);
        const std::vector<UIWindowGeneralPopup*> popups = Popups();
        // Stops the test unless there is exactly one popup, since its pointer is used below.
        ASSERT_EQ(popups.size(), 1u);
        UIWindowGeneralPopup* popup = popups.front();
        EXPECT_EQ(popup->header->text, "BeginnerTeleportResourcesErrorTitle");
        // The two texts are joined with an empty line between them.
        EXPECT_EQ(popup->content->text, "Above 1,000,000 is lost\n\nGo on?");
        EXPECT_EQ(popup->okText->text, "BeginnerTeleportResourcesErrorButtonContinue");
        EXPECT_EQ(popup->cancelText->text, "Cancel");
        Steps(10);
        // The answer goes through a tap on the button's object, and a tap that does not land fails
        // the test.
        EXPECT_TRUE(PlayerInput::Tap((ok ? popup->okButton : popup->cancelButton)->Object()));
        Steps(3);
        // Either answer writes exactly one action, so a cancelled teleport is logged as well.
        ASSERT_EQ(hook.actions.size(), 1u);
        EXPECT_EQ(hook.actions.front().front(), "Teleport");
        if (ok) {
            // Never bought: the item is used as owned.
            EXPECT_EQ(teleports.started, (std::vector<std::pair<std::string, bool>>{{"120", false}}));
            // Comparing rfind from position 0 with 0 tests how the message begins; whatever
            // follows in it is left open.
            EXPECT_EQ(hook.actions.front().back().rfind("Continuing the teleport", 0), 0u);
        } else {
            EXPECT_TRUE(teleports.started.empty());
            EXPECT_EQ(hook.actions.front().back().rfind("Canceling the teleport", 0), 0u);
        }
        // The popup must be gone after either answer, or the next pass would find it before its
        // own question is due.
        EXPECT_TRUE(Popups().empty());
    }
}

}  // namespace
}  // namespace bluegray
