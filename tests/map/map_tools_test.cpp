// The kingdom map's tools: the bookmark save and delete with their bodies, replies and events, the
// name check and the list's tabs; the go-to window's paste and clamp; the minimap records, zone,
// marker places, pin and switches; and the map search's matches, stepping, widened search and
// monster request.
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/definitions/forts_handler.hpp"
#include "map/definitions/monsters.hpp"
#include "map/tools/map_bookmarks.hpp"
#include "map/tools/map_search.hpp"
#include "map/tools/minimap_data.hpp"
#include "map/tools/minimap_layout.hpp"
#include "map/tools/ui_modal_go_to_coordinates.hpp"
#include "map/tools/ui_search_map.hpp"
#include "map/tools/ui_window_ava_minimap.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/widgets/view_builders.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bluegray {
namespace {

using ToolsAvatar = Bookmark::AvatarType;
using SearchKind = map_search::Kind;

// The position packs x and y into one number, x + y * 16384. Here 6456 + 488 * 16384 = 8001848,
// the number the request tests send. The ULL suffix makes the sum unsigned 64-bit.
std::shared_ptr<Bookmark> ToolsBookmark(std::int32_t slot, ToolsAvatar avatar, std::string name = "Spot") {
    auto bookmark = std::make_shared<Bookmark>();
    bookmark->Slot = slot;
    bookmark->Avatar = avatar;
    bookmark->Name = std::move(name);
    bookmark->Coordinates1D = 6456 + 488ULL * 16384;
    return bookmark;
}

// ---- bookmarks

TEST(BookmarkRulesTest, ReadsEveryKeyAndDefaultsTheMissingOnes) {
    // Avatar 3 is the Enemy category; the request tests below rely on the same numbering.
    const Bookmark full = map_bookmarks::Read(
        boost::json::parse(R"({"slot": 4, "avatar": 3, "name": "Rival", "coordinate": 8001848})"));
    EXPECT_EQ(full.Slot, 4);
    EXPECT_EQ(full.Avatar, ToolsAvatar::Enemy);
    EXPECT_EQ(full.Name, "Rival");
    EXPECT_EQ(full.Coordinates1D, 8001848u);
    // The old fixture's "coordinates" is not the key: the position stays unset.
    const Bookmark wrongKey = map_bookmarks::Read(boost::json::parse(R"({"coordinates": 77, "name": 5})"));
    EXPECT_EQ(wrongKey.Coordinates1D, 0u);
    EXPECT_EQ(wrongKey.Avatar, ToolsAvatar::None);
    // Slot 0 is also what a bookmark not yet saved has, as SaveBody and SaveBookmark treat it.
    EXPECT_EQ(wrongKey.Slot, 0);
}

TEST(BookmarkRulesTest, NameCheck) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // White space at both ends is left out before counting, and at least three characters must
    // remain; a space inside counts. Characters are counted, not bytes: "éé" takes four bytes in
    // UTF-8 but is refused as two characters. The placeholder text itself is refused although it
    // is long enough.
    const Case cases[] = {
        {"", false},   {"ab", false},          {"abc", true},       {"  ab  ", false},
        {"a b", true}, {"Placeholder", false}, {"\t\tab\n", false}, {"éé", false},
        {"ééé", true}, {"abcdefghijkl", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map_bookmarks::NameAccepted(c.name, "Placeholder"), c.accepted) << '"' << c.name << '"';
}

TEST(BookmarkRulesTest, TheAllTabOrdersByCategoryKeepingSaveOrder) {
    const std::vector<std::shared_ptr<Bookmark>> all{
        ToolsBookmark(1, ToolsAvatar::Enemy, "e1"),     ToolsBookmark(2, ToolsAvatar::Favorites, "f1"),
        ToolsBookmark(3, ToolsAvatar::Friend, "r1"),    ToolsBookmark(4, ToolsAvatar::Enemy, "e2"),
        ToolsBookmark(5, ToolsAvatar::Favorites, "f2"),
    };
    // Joins the names of a tab's rows into one string, so a single comparison checks both which
    // rows appear and in what order.
    const auto names = [&](ToolsAvatar tab) {
        std::string out;
        for (const auto& b : map_bookmarks::RowsOfTab(all, tab)) out += b->Name + " ";
        return out;
    };
    // None stands for the tab with all bookmarks. The categories follow as Favorites, Friend,
    // Enemy, and inside each the saved order holds: f1 before f2, e1 before e2.
    EXPECT_EQ(names(ToolsAvatar::None), "f1 f2 r1 e1 e2 ");
    EXPECT_EQ(names(ToolsAvatar::Enemy), "e1 e2 ");
    EXPECT_EQ(names(ToolsAvatar::Friend), "r1 ");
}

TEST(BookmarkRulesTest, SaveBodySendsTheSlotOnlyForAnEdit) {
    // The last argument is the slot, and 0 means a new bookmark: no "slot" key is sent and the
    // server picks one. The comparison is made on the text, so the order of the keys is fixed too.
    EXPECT_EQ(boost::json::serialize(map_bookmarks::SaveBody(8001848, 2, "Base", 0)),
              R"({"coordinate":8001848,"avatar":2,"name":"Base"})");
    EXPECT_EQ(boost::json::serialize(map_bookmarks::SaveBody(8001848, 2, "Base", 3)),
              R"({"coordinate":8001848,"avatar":2,"name":"Base","slot":3})");
}

class BookmarkRequestsTest : public testing::SceneTest {
  protected:
    // Terms are answered with their own keys, so toasts can be compared as text without a language
    // table. The bookmark list is set last, after the controller is connected and has stepped, so
    // each test starts from slots 3 and 5.
    BookmarkRequestsTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildScene();
        ProvideController();
        Connect();
        Steps(1);
        saved_ = GameManager::OnSavedBookmarks.Subscribe([this] { ++savedEvents; });
        updated_ = GameManager::OnUpdateSavedBookmarks.Subscribe([this] { ++updatedEvents; });
        Game::Instance().m_Bookmarks = {ToolsBookmark(3, ToolsAvatar::Friend, "Old"),
                                        ToolsBookmark(5, ToolsAvatar::Enemy)};
    }
    // The lookup is global and has to be cleared, or later tests would see keys in place of their
    // texts.
    ~BookmarkRequestsTest() override { texts::SetTermLookup({}); }

    // Writes the list as "slot:name " entries in list order, so a moved entry shows up as well as
    // a missing one.
    std::string Slots() const {
        std::string out;
        for (const auto& b : Game::Instance().m_Bookmarks)
            out += std::to_string(b->Slot) + ":" + b->Name + " ";
        return out;
    }
    // The step before the answer lets a request made just now reach the server, which the tests
    // that call this directly after a save or delete depend on. The three steps after it let the
    // reply be handled.
    void Answer(const char* route, const char* reply) {
        Steps(1);
        testing::FakeServer::Answer(server.Last(), route, reply);
        Steps(3);
    }

    int savedEvents = 0;
    int updatedEvents = 0;

  private:
    // Declared after the counters and so destroyed before them: the callbacks write into these
    // counters.
    Subscription saved_;
    Subscription updated_;
};

TEST_F(BookmarkRequestsTest, ANewBookmarkTakesTheServersSlot) {
    // Slot 0 asks for a new bookmark. The interface is blocked from the request until the reply,
    // and both ends of that span are checked.
    map_bookmarks::SaveBookmark(8001848, 1, "Home", 0);
    Steps(1);
    EXPECT_TRUE(InterfaceBlocking::Instance().BlockUIActive);
    Answer(map_bookmarks::kSaveRoute, R"({"code": 200, "msg": {"slot": 7}})");
    // The number 7 comes from the reply; the new entry is appended behind the existing ones.
    EXPECT_EQ(Slots(), "3:Old 5:Spot 7:Home ");
    EXPECT_EQ(Game::Instance().m_Bookmarks.back()->Coordinates1D, 8001848u);
    // A new bookmark raises the saved event alone and an edit, in the next test, the updated event
    // alone.
    EXPECT_EQ(savedEvents, 1);
    EXPECT_EQ(updatedEvents, 0);
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "ConfirmationGetItemTitle | BookmarkSavedSuccess");
}

TEST_F(BookmarkRequestsTest, AnEditReplacesItsSlot) {
    map_bookmarks::SaveBookmark(8001848, 3, "New", 3);
    Steps(1);
    EXPECT_EQ(boost::json::serialize(
                  testing::FakeServer::LastRequest(server.Last(), map_bookmarks::kSaveRoute).body),
              R"({"coordinate":8001848,"avatar":3,"name":"New","slot":3})");
    // The reply names no slot, so the edited entry has to keep the one that was sent.
    Answer(map_bookmarks::kSaveRoute, R"({"code": 200, "msg": {}})");
    // The old entry is removed and the new one appended, so slot 3 moves behind slot 5 instead of
    // keeping its place.
    EXPECT_EQ(Slots(), "5:Spot 3:New ");
    EXPECT_EQ(Game::Instance().m_Bookmarks.back()->Avatar, ToolsAvatar::Enemy);
    EXPECT_EQ(savedEvents, 0);
    EXPECT_EQ(updatedEvents, 1);
}

TEST_F(BookmarkRequestsTest, RefusedSaveAndDeleteChangeNothingAndSaySo) {
    map_bookmarks::SaveBookmark(8001848, 1, "Home", 0);
    // The refusal carries a slot on purpose: the code decides, and slot 9 must not show up in the
    // list.
    Answer(map_bookmarks::kSaveRoute, R"({"code": 500, "msg": {"slot": 9}})");
    map_bookmarks::DeleteBookmark(5);
    Answer(map_bookmarks::kDeleteRoute, R"({"code": 500})");
    EXPECT_EQ(Slots(), "3:Old 5:Spot ");
    EXPECT_EQ(savedEvents + updatedEvents, 0);
    // A refusal has to release the interface as well, or the player would stay locked out after a
    // failed save.
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive);
    const auto toasts = Toasts();
    // One toast for the save and one for the delete, both with the same text.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0], "ActionNotCompleted | PleaseTryAgainLater");
    EXPECT_EQ(toasts[1], "ActionNotCompleted | PleaseTryAgainLater");
}

TEST_F(BookmarkRequestsTest, ADeleteForgetsItsSlot) {
    map_bookmarks::DeleteBookmark(3);
    Steps(1);
    EXPECT_EQ(boost::json::serialize(
                  testing::FakeServer::LastRequest(server.Last(), map_bookmarks::kDeleteRoute).body),
              R"({"slot":3})");
    Answer(map_bookmarks::kDeleteRoute, R"({"code": 200, "msg": {}})");
    EXPECT_EQ(Slots(), "5:Spot ");
    EXPECT_EQ(updatedEvents, 1);
    // A successful delete shows no toast, unlike a save; the updated event is the sign that the
    // list changed.
    EXPECT_TRUE(Toasts().empty());
}

// ---- go to coordinates

TEST(GoToCoordinatesTest, PasteParsing) {
    using go_to_coordinates::ParsePaste;
    // `written` says whether the paste is taken at all; k, x and y are the three fields, each of
    // which may be empty on its own.
    struct Case {
        const char* text;
        bool written;
        std::optional<std::int32_t> k, x, y;
    };
    // The outer tildes are optional, but exactly three parts are needed: two or four parts reject
    // the whole paste. With three parts, one that is no number, or too large for 32 bits like
    // 99999999999, is left empty while the other two are still delivered. Signs are accepted, so
    // "+7" gives 7.
    const Case cases[] = {
        {"~#12:100:200~", true, 12, 100, 200}, {"#12:100:200", true, 12, 100, 200},
        {"~12:100~", false, {}, {}, {}},       {"#12:abc:200", true, 12, std::nullopt, 200},
        {"#12:100:200:5", false, {}, {}, {}},  {"#12:99999999999:3", true, 12, std::nullopt, 3},
        {"#-4:+7:0", true, -4, 7, 0},
    };
    for (const Case& c : cases) {
        const auto parts = ParsePaste(c.text);
        ASSERT_EQ(parts.has_value(), c.written) << c.text;
        // A rejected paste has no parts to look at, so the row ends here.
        if (!parts) continue;
        EXPECT_EQ((*parts)[0], c.k) << c.text;
        EXPECT_EQ((*parts)[1], c.x) << c.text;
        EXPECT_EQ((*parts)[2], c.y) << c.text;
    }
}

TEST(GoToCoordinatesTest, ClampAndNumbers) {
    using go_to_coordinates::Clamped;
    // Text is parsed first and then limited to 0 up to the given maximum: 600 becomes 511 and -5
    // becomes 0. Text that is no number becomes 0, not the maximum.
    EXPECT_EQ(Clamped("600", 511), "511");
    EXPECT_EQ(Clamped("2000", 1023), "1023");
    EXPECT_EQ(Clamped("-5", 511), "0");
    EXPECT_EQ(Clamped("", 511), "0");
    EXPECT_EQ(Clamped("12x", 511), "0");
    EXPECT_EQ(Clamped("300", 511), "300");
    // The whole text has to be a number: no leading space, no exponent, no trailing letter, no
    // lone sign. 4294967296 is 2 to the power of 32 and does not fit.
    for (const char* text : {"", "-", "12a", "1e3", " 5", "4294967296"})
        EXPECT_FALSE(go_to_coordinates::ParseNumber(text).has_value()) << '"' << text << '"';
    EXPECT_EQ(go_to_coordinates::ParseNumber("42"), 42);
    // The leading "#" decides, with or without tildes around it; a lone tilde must be handled
    // without reading past its end.
    EXPECT_TRUE(go_to_coordinates::IsCoords("~#1:2:3~"));
    EXPECT_TRUE(go_to_coordinates::IsCoords("#1:2:3"));
    EXPECT_FALSE(go_to_coordinates::IsCoords("~1:2:3"));
    EXPECT_FALSE(go_to_coordinates::IsCoords("~"));
}

// ---- minimap records and layout

TEST(MiniMapRecordsTest, WondersOfAKingdom) {
    // The tile list is shared through the Game singleton, so the test starts from an empty one.
    Game::Instance().WonderTiles.clear();
    // The type ids arrive as 12, 1, 12, 11. Sorting them gives the ids 2, 4, 1, 3, where 1 stays
    // ahead of 3 because both have type 12.
    const auto wonders = minimap_data::ReadWonders(boost::json::parse(R"([
        {"id": 1, "type": 12, "coordinates": {"x": 10, "y": 20}, "allianceAcronym": "ABC"},
        {"id": 2, "type": 1, "coordinates": {"x": 256}, "allianceId": 0},
        {"id": 3, "type": 12, "allianceId": -4},
        {"id": 4, "type": 11, "allianceId": 9, "allianceName": "Nine", "timeLeft": 60,
         "occupyingStartedAt": "2026-12-29T10:00:00.000Z"}])"));
    ASSERT_EQ(wonders.size(), 4u);
    EXPECT_EQ(wonders[0]->Id, 2);  // sorted by type id
    EXPECT_EQ(wonders[1]->Id, 4);
    EXPECT_EQ(wonders[2]->Id, 1);  // equal type ids keep the reply's order
    EXPECT_EQ(wonders[3]->Id, 3);
    EXPECT_FALSE(wonders[2]->IsOccupied);  // no "allianceId", whatever the acronym says
    EXPECT_FALSE(wonders[3]->IsOccupied);  // a negative id
    EXPECT_TRUE(wonders[1]->IsOccupied);
    EXPECT_FALSE(wonders[1]->HasTimer());  // the kingdom list reads no timer
    // This wonder's coordinates lack "y", which is read as 0.
    EXPECT_EQ(wonders[0]->Coordinates, (GridVector{256, 0}));
    EXPECT_EQ(wonders[2]->Coordinates, (GridVector{10, 20}));
    EXPECT_EQ(wonders[2]->Type, MiniMapBuilding::BuildingType::Wonder);
}

TEST(MiniMapRecordsTest, BuildingsOfABattlefield) {
    // The groups stand in the JSON as resources, wonders, gatherings, but the records come out as
    // gatherings, resources, wonders and then alliance members. The indexes below depend on that
    // fixed order.
    const auto records = minimap_data::ReadBuildings(boost::json::parse(R"({
        "battlefieldBuildings": {
            "resources": [{"id": 8, "type": 34, "coordinates": {"x": 3, "y": 4}}],
            "wonders": [{"type": 27, "allianceId": 5, "timeLeft": 90, "occupyingStartedAt": "2026-12-29T10:00:00.000Z"},
                        {"type": 28, "timeLeft": 90, "occupyingStartedAt": "2026-12-29 10:00:00"}],
            "gatherings": [{"id": 7, "type": 34, "allianceId": 0}]},
        "allianceMembers": [{"x": 40, "y": 50, "coordinates": {"x": 1, "y": 2}}]})"));
    ASSERT_EQ(records.size(), 5u);
    const auto* gathering = dynamic_cast<const MiniMapResource*>(records[0].get());
    const auto* resource = dynamic_cast<const MiniMapResource*>(records[1].get());
    // A record of the wrong class gives a null pointer here; the assertion stops the test before
    // it is used.
    ASSERT_TRUE(gathering != nullptr && resource != nullptr);
    // Its "allianceId" is 0, which would not make a wonder occupied.
    EXPECT_TRUE(gathering->IsOccupied);  // gatherings are always occupied wagons
    EXPECT_EQ(gathering->Type, MiniMapBuilding::BuildingType::Gathering);
    EXPECT_FALSE(resource->IsOccupied);
    EXPECT_EQ(resource->Coordinates, (GridVector{3, 4}));
    const auto* timed = dynamic_cast<const MiniMapWonder*>(records[2].get());
    const auto* untimed = dynamic_cast<const MiniMapWonder*>(records[3].get());
    ASSERT_TRUE(timed != nullptr && untimed != nullptr);
    EXPECT_TRUE(timed->HasTimer());
    EXPECT_TRUE(timed->OwnedByAlliance(5));
    // The second wonder has the same "timeLeft" of 90; its start time has a space in place of the
    // "T" and lacks the milliseconds and the "Z", so no timer is made.
    EXPECT_FALSE(untimed->HasTimer());  // not the exact date form
    EXPECT_EQ(records[4]->Type, MiniMapBuilding::BuildingType::AllianceMember);
    EXPECT_EQ(records[4]->Coordinates, (GridVector{40, 50}));  // "x"/"y" win over "coordinates"
}

TEST(MiniMapLayoutTest, ZoneKeepsItsRatioInsideTheBounds) {
    struct Case {
        Vector2 bounds;
        KingdomType type;
        Vector2 zone;
    };
    // Width to height is 1:2 for Normal, 5:8 for AvA and 1:1 for Super. For 1000 x 1300, AvA takes
    // the full height and 1300 * 5 / 8 = 812.5 of the width. Super would need a width of 1300, so
    // the width limits it to 1000 x 1000.
    const Case cases[] = {
        {{1000, 1300}, KingdomType::Normal, {650, 1300}},  // wide: limited by the height
        {{400, 1300}, KingdomType::Normal, {400, 800}},    // tall: limited by the width
        {{1000, 1300}, KingdomType::AvA, {812.5f, 1300}},
        {{1000, 1300}, KingdomType::Super, {1000, 1000}},
        {{1000, 1300}, static_cast<KingdomType>(7), {650, 1300}},  // unknown: as Normal
    };
    for (const Case& c : cases) {
        const Vector2 zone = minimap_layout::ZoneSize(c.bounds, c.type);
        EXPECT_FLOAT_EQ(zone.x, c.zone.x) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(zone.y, c.zone.y) << static_cast<int>(c.type);
    }
}

TEST(MiniMapLayoutTest, MarkerPlaces) {
    struct Case {
        KingdomType type;
        Vector2 avaHalf;
        GridVector at;
        Vector2 expected;
    };
    // An offset is the distance from the centre tile (256, 512) times the zone's size over its
    // tiles. A Normal kingdom has 512 x 1024 tiles, so (512, 0) gives 256 * 650 / 512 = 325 and
    // -512 * 1300 / 1024 = -650. The AvA halves of 50 and 100 make 100 x 200 tiles: 25 * 650 / 100
    // = 162.5 and 50 * 1300 / 200 = 325.
    const Case cases[] = {
        {KingdomType::Normal, {}, {256, 512}, {0, 0}},
        {KingdomType::Normal, {}, {512, 0}, {325, -650}},
        {KingdomType::Super, {}, {296, 472}, {325, -325}},  // arena radius 40: 80 tiles
        {KingdomType::AvA, {50, 100}, {281, 562}, {162.5f, 325}},
        {KingdomType::AvA, {}, {512, 0}, {325, -650}},  // no battlefield data: a kingdom's tiles
        {static_cast<KingdomType>(3), {}, {512, 0}, {325, -650}},
    };
    for (const Case& c : cases) {
        const Vector2 zone = minimap_layout::ZoneSize({1000, 1300}, KingdomType::Normal);
        // Super is measured on a square zone. The other rows share the 650 x 1300 zone, AvA
        // included, so their results differ through the tile counts alone.
        const Vector2 zoneOfType = c.type == KingdomType::Super ? Vector2{650, 650} : zone;
        const Vector2 at = minimap_layout::MarkerPosition(c.at, {256, 512}, zoneOfType,
                                                          minimap_layout::TilesOf(c.type, 40, c.avaHalf));
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << static_cast<int>(c.type) << " " << c.at.x;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << static_cast<int>(c.type) << " " << c.at.x;
    }
}

TEST(MiniMapLayoutTest, PinVisibility) {
    // City at in-kingdom (312, 488) of kingdom 12, picture 1000 x 1000, pin 60 x 60.
    const Vector2 offset = minimap_layout::PinOffset({6456, 488}, false, {1000, 1000}, {60, 60}, 40);
    EXPECT_FLOAT_EQ(offset.x, 56 * 1060.0f / 512);
    EXPECT_FLOAT_EQ(offset.y, -24 * 1060.0f / 512);
    // The offset is about (115.9, -49.7). It lies within the limits of 372 and 724, and a first
    // limit of 100 is too small for it.
    EXPECT_TRUE(minimap_layout::PinVisible(true, false, offset, 372, 724));
    EXPECT_FALSE(minimap_layout::PinVisible(true, false, offset, 100, 724));   // outside the wonders
    EXPECT_FALSE(minimap_layout::PinVisible(false, false, offset, 372, 724));  // another kingdom
    // In the super kingdom the limits are not applied: a far offset with limits of 0 is still
    // shown. The first argument must be true there too, as the last case shows.
    EXPECT_TRUE(minimap_layout::PinVisible(true, true, {9999, 9999}, 0, 0));   // the super kingdom
    EXPECT_FALSE(minimap_layout::PinVisible(false, true, {0, 0}, 372, 724));
}

class MiniMapWindowTest : public testing::SceneTest {
  protected:
    // The window is built under a holder of its own and activated; one step then passes before a
    // test reaches for its markers.
    MiniMapWindowTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildScene();
        holder = SceneObject::Create("Holder");
        holder->AddComponent<RectTransform>();
        SceneObject* root = UIWindowAvAMiniMap::Build(*holder);
        root->SetActive(true);
        window = root->GetComponent<UIWindowAvAMiniMap>();
        Steps(1);
    }
    ~MiniMapWindowTest() override { texts::SetTermLookup({}); }

    // Markers come from the window's pool, and at() throws if the pool has fewer than the test
    // asks for.
    UIMiniMapBuilding* Marker(std::size_t i) {
        return window->_pooledObjects.at(i)->Object().GetComponent<UIMiniMapBuilding>();
    }
    // Looks at the object's own flag and not at its parents. An empty reference counts as not
    // shown, so checks for a hidden part also pass if the part is absent.
    static bool Shown(const Weak<SceneObject>& o) { return o.Get() != nullptr && o->ActiveSelf(); }
    // The same question for a component: the flag read is that of the object it sits on.
    template <typename T>
    static bool Shown(const Weak<T>& c) {
        return c.Get() != nullptr && c->Object().ActiveSelf();
    }

    SceneObject* holder = nullptr;
    UIWindowAvAMiniMap* window = nullptr;
};

TEST_F(MiniMapWindowTest, SwitchesDecideThePlateAndWagonsNeverShowOne) {
    // The switches are static, and building the window has turned all three on.
    EXPECT_TRUE(MiniMapSettings::NamesVisible && MiniMapSettings::PointsVisible &&
                MiniMapSettings::StatusVisible);
    auto wonder = std::make_shared<MiniMapWonder>();
    wonder->TypeId = 28;
    wonder->BuildingName = "Stables";
    auto wagon = std::make_shared<MiniMapResource>();
    wagon->TypeId = 34;
    UIMiniMapBuilding* building = Marker(0);
    UIMiniMapBuilding* resource = Marker(1);
    // The markers are taken from the pool by hand, so they have to be activated by hand too.
    for (UIMiniMapBuilding* m : {building, resource}) m->Object().SetActive(true);
    building->Set(wonder, KingdomType::AvA, 500);
    resource->Set(wagon, KingdomType::AvA, 500);
    EXPECT_TRUE(Shown(building->_buildingInfoPlate));
    EXPECT_FALSE(Shown(resource->_buildingInfoPlate));
    // The sprite follows from the type id, 28 or 34, and ends in grey because neither record is
    // occupied.
    EXPECT_EQ(building->_buildingImage->spriteName, "ava_stables_grey");
    EXPECT_EQ(resource->_buildingImage->spriteName, "ava_blacksmithwagon_grey");

    // The plate stays while either names or points are on; it goes only when the second of them is
    // switched off.
    window->TogglePoints();  // points off, names on: the plate stays
    EXPECT_TRUE(Shown(building->_buildingInfoPlate));
    window->ToggleNames();  // both off: the plate goes
    EXPECT_FALSE(Shown(building->_buildingInfoPlate));
    EXPECT_FALSE(Shown(building->_buildingName));
    window->ToggleNames();
    EXPECT_TRUE(Shown(building->_buildingInfoPlate));
    // Switching names back on refreshes all markers, and the wagon must still not get a plate.
    EXPECT_FALSE(Shown(resource->_buildingInfoPlate));
    // The reference is tested first, so a check mark that was never bound fails here instead of
    // passing as hidden.
    EXPECT_TRUE(window->_togglePointsCheck.Get() != nullptr && !window->_togglePointsCheck->ActiveSelf());
    EXPECT_FALSE(MiniMapSettings::PointsVisible);

    // A new window resets the switches.
    UIWindowAvAMiniMap::Build(*holder)->SetActive(true);
    Steps(1);
    EXPECT_TRUE(MiniMapSettings::PointsVisible);
}

TEST_F(MiniMapWindowTest, AnOccupationThatHasEndedHidesItsBarAtTheFirstTick) {
    // A fixed time keeps the start times below and the window's own reading of the clock from
    // drifting apart.
    ScopedTestClock clock(Clock::TimePoint{} + std::chrono::hours(24 * 365 * 50));
    auto running = std::make_shared<MiniMapWonder>();
    running->TypeId = 27;
    running->IsOccupied = true;
    running->AllianceId = 9;
    running->TimeLeft = 100;
    running->OccupationStartAt = Clock::ServerNow() - std::chrono::seconds(25);
    // A copy that differs in its start time alone: 101 seconds ago with a length of 100, so it
    // ended one second ago.
    auto ended = std::make_shared<MiniMapWonder>(*running);
    ended->OccupationStartAt = Clock::ServerNow() - std::chrono::seconds(101);
    UIMiniMapBuilding* a = Marker(0);
    UIMiniMapBuilding* b = Marker(1);
    a->Object().SetActive(true);
    b->Object().SetActive(true);
    a->Set(running, KingdomType::AvA, 500);
    b->Set(ended, KingdomType::AvA, 500);
    Steps(1);
    EXPECT_TRUE(Shown(a->_sliderContainer));
    // 25 of 100 seconds have passed, so the bar stands at a quarter; the tolerance equals two
    // seconds.
    EXPECT_NEAR(a->_slider->value(), 0.25f, 0.02f);
    EXPECT_FALSE(Shown(b->_sliderContainer));
    EXPECT_EQ(a->_buildingImage->spriteName, "ava_townhall_red");
}

// ---- map search

GridVector SearchAt(const map_search::Results& results, std::size_t i) {
    return results.at(i)->GridPosition;
}

// Positions are world tiles, in which kingdom 12 starts at x = 12 * 512 = 6144; the castle of
// these tests is at (6456, 488).
std::shared_ptr<MapCacheResource> SearchGatherPoint(float x, float y, std::int32_t level,
                                                    SearchKind kind = SearchKind::Wood) {
    auto point = std::make_shared<GatherPointCacheResource>();
    point->GridPosition = {x, y};
    point->Level = level;
    point->MapResourceType = kind;
    return point;
}

class MapSearchBarTest : public testing::SceneTest {
  protected:
    // Stands in for the map: it records where the search moves the view and reports a fixed view
    // centre. That centre is 56 tiles from the castle, so an order measured from the one can be
    // told from an order measured from the other.
    struct Map : HudMapPort {
        void CenterGridPosition(float x, float y) override { centred.push_back({x, y}); }
        std::optional<GridVector> CurrentGridReferencePoint() const override { return GridVector{6400, 488}; }
        std::vector<GridVector> centred;
    };

    // The user is set before the scene is built and gives the search its castle and kingdom. The
    // bar is opened through the button's OnTap, so button and bar share the open state that the
    // closing test checks.
    MapSearchBarTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        auto user = std::make_shared<User>();
        user->X = 6456;
        user->Y = 488;
        user->KingdomId = 12;
        Game::Instance().m_User = user;
        BuildScene();
        ProvideController();
        Connect();
        layer = SceneObject::Create("Layer");
        layer->AddComponent<RectTransform>()->sizeDelta = {1080, 1920};
        layer->AddComponent<Canvas>()->FitScreen({1080, 1920});
        SceneObject* button = views::MakeRect("Search Map", layer, {130, 130});
        button->AddComponent<Button>();
        search = map_search_ui::Build(*layer, *button);
        bar = search->popup.Get();
        // The source is called when the bar needs the records, so a test can fill or change the
        // cache after the bar has been opened.
        bar->cacheSource = [this] { return cache; };
        Steps(1);
        // The player opens the bar with the HUD's button.
        search->OnTap();
        Steps(3);
    }
    ~MapSearchBarTest() override { texts::SetTermLookup({}); }

    // Gives null if the bar has no element of the kind; the guide test asserts on that before
    // using it.
    UISearchMapElement* Element(SearchKind kind) {
        for (const auto& e : bar->elements)
            if (e->type == kind) return e.Get();
        return nullptr;
    }
    // The slider is opened and given three steps before the level is set, so the test's level is
    // the last one written.
    void Choose(SearchKind kind, float level) {
        bar->ForceShowSlider(Element(kind), true);
        Steps(3);
        bar->slider->slider->SetValue(level);
    }
    void Search() {
        bar->OnClickedSearch();
        Steps(2);
    }

    Map map;
    testing::ScopedPort<HudMapPort> mapPort{map};
    map_search::Results cache;
    SceneObject* layer = nullptr;
    UISearchMapButton* search = nullptr;
    UISearchMapPopup* bar = nullptr;
};

TEST(MapSearchMatchesTest, MatchesAndWhatNeverCounts) {
    auto user = std::make_shared<User>();
    user->X = 6456;
    user->Y = 488;
    Game::Instance().m_User = user;
    auto monster = std::make_shared<MonsterCacheResource>();
    monster->GridPosition = {6460, 488};
    monster->Level = 2;
    // Three forts share one position and differ in type alone: the two assault types are to be
    // left out, the plain type 1 kept.
    auto halloween = std::make_shared<MonsterFortCacheResource>();
    halloween->Type = static_cast<std::int32_t>(FortDetails::Type::FortsAssaultHalloween);
    halloween->GridPosition = {6450, 488};
    auto generic = std::make_shared<MonsterFortCacheResource>(*halloween);
    generic->Type = static_cast<std::int32_t>(FortDetails::Type::FortsAssaultGeneric);
    auto fort = std::make_shared<MonsterFortCacheResource>(*halloween);
    fort->Type = 1;
    const map_search::Results cache{SearchGatherPoint(6470, 488, 3),
                                    SearchGatherPoint(6458, 488, 3),
                                    SearchGatherPoint(6457, 488, 4),
                                    SearchGatherPoint(6457, 489, 3, SearchKind::Iron),
                                    SearchGatherPoint(6000, 2000, 3),  // another kingdom
                                    monster,
                                    halloween,
                                    generic,
                                    fort,
                                    std::make_shared<CastleCacheResource>()};
    // Level 3 in kingdom 12 leaves two of the five gather points: one has level 4, one is iron,
    // one lies in another kingdom.
    const auto wood = map_search::GetAllResourcesOfType(cache, SearchKind::Wood, 3, 12);
    ASSERT_EQ(wood.size(), 2u);
    // The cache lists 6470 first. From the castle at 6456 the distances are 14 and 2, so 6458 has
    // to come first.
    EXPECT_EQ(SearchAt(wood, 0), (GridVector{6458, 488}));  // nearest to the castle first
    // -1 switches off the level and the kingdom condition, so all four wood points match.
    EXPECT_EQ(map_search::GetAllResourcesOfType(cache, SearchKind::Wood, -1, -1).size(), 4u);
    auto forts = map_search::GetAllResourcesOfType(cache, SearchKind::Fort, -1, -1);
    map_search::RemoveOccupiedTiles(forts);
    ASSERT_EQ(forts.size(), 1u);
    EXPECT_EQ(forts[0], fort);
    map_search::Results mixed = cache;
    map_search::RemoveOccupiedTiles(mixed);
    // Ten records less three. Gather points, the monster and the plain fort stay.
    EXPECT_EQ(mixed.size(), 7u);  // the assault forts and the castle are gone
    EXPECT_EQ(map_search::GetAllResourcesOfType(cache, SearchKind::Arena, -1, -1).size(), 0u);
}

TEST_F(MapSearchBarTest, SearchingAgainStepsToTheNextMatchAndWrapsAround) {
    // From the castle the distances are 14, 2 and 6, so the visits go 6458, 6462, 6470, and the
    // fourth search starts again at 6458.
    cache = {SearchGatherPoint(6470, 488, 6), SearchGatherPoint(6458, 488, 6),
             SearchGatherPoint(6462, 488, 6)};
    Choose(SearchKind::Wood, 6);
    Search();
    Search();
    Search();
    Search();
    const std::vector<GridVector> expected{{6458, 488}, {6462, 488}, {6470, 488}, {6458, 488}};
    EXPECT_EQ(map.centred, expected);
}

TEST_F(MapSearchBarTest, ASearchBelowTheTopLevelIsWidenedAndOrderedFromTheViewCentre) {
    // The view centre is (6400, 488); the castle (6456, 488).
    cache = {SearchGatherPoint(6450, 488, 3), SearchGatherPoint(6402, 488, 5),
             SearchGatherPoint(6401, 488, 6), SearchGatherPoint(6405, 488, 2),
             SearchGatherPoint(6420, 488, 4)};
    Choose(SearchKind::Wood, 3);
    for (int i = 0; i < 4; ++i) Search();
    const std::vector<GridVector> expected{{6402, 488}, {6420, 488}, {6450, 488}, {6402, 488}};
    EXPECT_EQ(map.centred, expected);
}

TEST_F(MapSearchBarTest, WithoutAMonsterNearbyTheServerIsAskedOnceThenTheNoticeShows) {
    // The cache is empty, so the first search finds nothing and turns to the server with the
    // chosen level.
    Choose(SearchKind::Monster, 1);
    Search();
    const auto asked = testing::FakeServer::RequestsOn(server.Last(), map_search::kGetMonsterRoute);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(boost::json::serialize(asked[0].body), R"({"level":1})");
    testing::FakeServer::Answer(server.Last(), map_search::kGetMonsterRoute,
                                R"({"code":200,"msg":{"k":12,"x":316,"y":492}})");
    // The monster arrives in the cache meanwhile; the search runs again and finds it.
    auto monster = std::make_shared<MonsterCacheResource>();
    // The reply's position inside the kingdom is the same tile: 12 * 512 + 316 = 6460. The view
    // moves when the record is in the cache, which the steps below give the search time to notice.
    monster->GridPosition = {6460, 492};
    monster->Level = 1;
    cache = {monster};
    Steps(8);
    EXPECT_EQ(map.centred, (std::vector<GridVector>{{6460, 492}}));
    // The repeated search must not ask again, or an empty area would lead to one request after
    // another.
    EXPECT_EQ(testing::FakeServer::RequestsOn(server.Last(), map_search::kGetMonsterRoute).size(), 1u);
}

TEST_F(MapSearchBarTest, AMonsterRequestWithoutReplyGivesUpAfterSixSeconds) {
    Choose(SearchKind::Monster, 1);
    Search();
    ASSERT_EQ(testing::FakeServer::RequestsOn(server.Last(), map_search::kGetMonsterRoute).size(), 1u);
    // With the two steps of Search() this is the 57th step, still before the time limit; the ten
    // steps that follow go past it. Checking on both sides shows that the notice comes from the
    // limit and not at once.
    Steps(55);
    EXPECT_TRUE(Toasts().empty());
    Steps(10);
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "Notice | SearchMapNoResultsMonsters");
    EXPECT_TRUE(map.centred.empty());
}

TEST_F(MapSearchBarTest, AFarMonsterIsIgnoredAndTheServerRefusalShowsTheNotice) {
    auto far = std::make_shared<MonsterCacheResource>();
    far->GridPosition = {6480, 488};  // 24 from the castle, beyond the distance of 10
    far->Level = 1;
    // The monster has the right level, so its distance alone keeps it out and leads to the
    // request.
    cache = {far};
    Choose(SearchKind::Monster, 1);
    Search();
    // A refusal brings the notice within three steps, without waiting for the time limit of an
    // unanswered request.
    testing::FakeServer::Answer(server.Last(), map_search::kGetMonsterRoute, R"({"code":500})");
    Steps(3);
    EXPECT_TRUE(map.centred.empty());
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "Notice | SearchMapNoResultsMonsters");
}

TEST_F(MapSearchBarTest, AMonsterAboveTheNextLevelIsRefusedBeforeSearching) {
    Game::Instance().Monsters = std::make_shared<Monsters>();
    // The last kill is level 2, so level 3 is the highest that may be searched.
    Game::Instance().Monsters->SetLastKilledMonsterLevel(2, 1);
    Choose(SearchKind::Monster, 1);
    Slider* level = bar->slider->slider.Get();
    // The range is widened before the value is set, so that both 4 and 3 lie inside it.
    level->maxValue = 10;
    level->SetValue(4);
    Search();
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "Error | MonsterLevelNotReachedDynamic");
    // The check comes before the search, so nothing has been sent to the server.
    EXPECT_TRUE(testing::FakeServer::RequestsOn(server.Last(), map_search::kGetMonsterRoute).empty());
    level->SetValue(3);
    Search();
    EXPECT_EQ(testing::FakeServer::RequestsOn(server.Last(), map_search::kGetMonsterRoute).size(), 1u)
        << "the next level is searched";
}

// A quest guide's kind brings its element into view when the bar opens, however far the list was
// scrolled, and the slider opens over it.
TEST_F(MapSearchBarTest, AGuidesKindBringsItsElementIntoView) {
    // A list longer than the bar, scrolled to its start.
    ScrollRect* list = bar->elementList.Get();
    ASSERT_NE(list, nullptr);
    list->content->sizeDelta = {1800, 140};
    list->SetHorizontalNormalizedPosition(0);
    Steps(1);
    UISearchMapElement* fort = Element(SearchKind::Fort);
    ASSERT_NE(fort, nullptr);
    // The horizontal distance between the element and the list, worked out anew at each call, so
    // it can be compared before and after scrolling.
    const auto offCentre = [&] {
        return fort->Object().GetComponent<RectTransform>()->position().x -
               list->Object().GetComponent<RectTransform>()->position().x;
    };
    // Without this condition the test could pass although nothing was scrolled.
    ASSERT_GT(offCentre(), 500) << "the fort starts beyond the bar's right edge";
    // The kind has to be set before OnOpen, which reads it, selects the element and sets it back
    // to 0.
    UIManager::Instance()->MapGuideResourceType = static_cast<int>(SearchKind::Fort);
    bar->OnOpen();
    Steps(10);
    EXPECT_NEAR(offCentre(), 0, 1);
    EXPECT_EQ(bar->selectedResourceType, SearchKind::Fort);
    EXPECT_TRUE(bar->slider->Object().ActiveSelf());
    EXPECT_EQ(UIManager::Instance()->MapGuideResourceType, 0) << "the guide's kind is used once";
}

TEST_F(MapSearchBarTest, ANewLoginOrTheCityClosesTheBar) {
    ASSERT_TRUE(bar->Object().ActiveSelf());
    EXPECT_EQ(search->state, UISearchMapButton::State::SearchMap_Visible);
    // Stands for a new login; the empty object is enough, as the closing does not depend on its
    // content.
    GameManager::Lifecycle.InitData.Invoke(JsonObject{});
    Steps(3);
    EXPECT_FALSE(bar->Object().ActiveSelf());
    EXPECT_FALSE(search->Object().ActiveSelf()) << "the button hides too";
    EXPECT_EQ(search->state, UISearchMapButton::State::BottomBar_Visible);

    // The login has hidden the button too, so it is shown again before the bar is opened a second
    // time.
    search->Object().SetActive(true);
    search->OnTap();
    Steps(3);
    ASSERT_TRUE(bar->Object().ActiveSelf());
    MainUIView* hud = MainUIView::Find();
    ASSERT_NE(hud, nullptr);
    // The view is first set to the map, so that the next call is a real change to the city.
    hud->SetInCityView(false);
    hud->SetInCityView(true);
    Steps(1);
    EXPECT_FALSE(bar->Object().ActiveSelf());
    EXPECT_EQ(search->state, UISearchMapButton::State::BottomBar_Visible);
}

}  // namespace
}  // namespace bluegray
