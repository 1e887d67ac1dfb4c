// The tile popup: which content each tile kind gets, contents made once per kind and reused, the
// error toast when there is nothing to show, and the info row's forms.
#include "core/game/game_manager_events.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/definitions/monsters.hpp"
#include "map/map_module.hpp"
#include "map/popups/ui_map_modal_actions.hpp"
#include "map/popups/ui_modal_gather.hpp"
#include "map/popups/ui_modal_monster.hpp"
#include "map/popups/ui_modal_terrain.hpp"
#include "map/popups/ui_window_map_modals.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "map/ports/map_march_windows_port.hpp"
#include "map/view/kingdom_view_builder.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "map_tile_popup_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

using Kind = tile_looks::TileType;
using Modal = UIWindowMapModals::ModalContentType;

std::shared_ptr<WonderCacheResource> ModalsWonder(std::int32_t typeId) {
    auto wonder = std::make_shared<WonderCacheResource>();
    wonder->TypeId = typeId;
    return wonder;
}

TEST(MapModalsTableTest, EachTileKindGetsItsPopupContent) {
    const auto plain = std::make_shared<MapCacheResource>();
    struct Row {
        Kind kind;
        std::shared_ptr<MapCacheResource> object;
        Modal modal;
    };
    const Row rows[] = {
        {Kind::Terrain, plain, Modal::Terrain},
        {Kind::Castle, plain, Modal::Castle},
        {Kind::Resource, plain, Modal::Gather},
        {Kind::Monster, plain, Modal::Monster},
        {Kind::Landmark, plain, Modal::Landmark},
        {Kind::Wonder, ModalsWonder(1), Modal::Wonder},
        {Kind::Wonder, ModalsWonder(10), Modal::Wonder},
        {Kind::Wonder, ModalsWonder(3), Modal::MiniWonder},
        {Kind::Wonder, plain, Modal::None},  // a wonder tile without a wonder object
        {Kind::WonderForest, plain, Modal::WarZone},
        {Kind::ResourceCenter, plain, Modal::ResourceCenter},
        {Kind::Monument, plain, Modal::None},
        {Kind::Wagon, plain, Modal::None},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(UIWindowMapModals::GetModalType(row.kind, row.object.get()), row.modal)
            << static_cast<int>(row.kind);
    }
}

class MapModalsTest : public testing::MapTilePopupTest {
  protected:
    // A tile of the look's kind holding `object`, made the tapped one, and the popup opened.
    // The toasts the opening gave are read before the frames after it.
    void Open(tile_looks::TileSpriteType look, std::shared_ptr<MapCacheResource> object,
              std::vector<std::string>* toasts = nullptr) {
        SceneObject* made = kingdom_view_builder::MakeTile(layer);
        WorldTile* tile = made->GetComponent<WorldTile>();
        tile->SetDisplayData(look, 0, false);
        tile->cacheResource = std::move(object);
        TouchHandler::activeKingdomTile = Weak<SceneObject>(made);
        const std::size_t before = Toasts().size();
        Screens()->Show(UIWindowMapModals::kScreenName);
        Steps(1);
        if (toasts != nullptr) {
            const auto all = Toasts();
            toasts->assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())),
                           all.end());
        }
        Steps(10);
    }
    void Close() {
        Screens()->Hide();
        Steps(10);
    }
    UIWindowMapModals* Popup() const { return FindObjectOfType<UIWindowMapModals>(/*includeInactive=*/true); }
    // The content objects the popup has made, by name, and whether each is shown.
    std::vector<std::pair<std::string, bool>> Contents() const {
        std::vector<std::pair<std::string, bool>> out;
        UIWindowMapModals* popup = Popup();
        if (popup == nullptr) return out;
        for (SceneObject* child : popup->_modalHolder->Children())
            out.emplace_back(child->Name(), child->ActiveSelf());
        return out;
    }
};

TEST_F(MapModalsTest, ContentsAreMadeOncePerKindAndReusedAcrossShows) {
    using Look = tile_looks::TileSpriteType;
    using Shown = std::vector<std::pair<std::string, bool>>;
    Open(Look::Wood, std::make_shared<MapCacheResource>());
    EXPECT_EQ(Contents(), (Shown{{"Gather", true}}));
    Close();
    EXPECT_EQ(Contents(), (Shown{{"Gather", false}}));

    // A resource centre takes the same template but gets a copy of its own.
    Open(Look::ResourceCenter, std::make_shared<ResourceCenterCacheResource>());
    EXPECT_EQ(Contents(), (Shown{{"Gather", false}, {"ResourceCenter", true}}));
    Close();

    // Two castles in turn share one castle content, shown again each time.
    Open(Look::Castle1, std::make_shared<CastleCacheResource>());
    SceneObject* castle = Popup()->_modalHolder->Children().back();
    Close();
    Open(Look::Castle3, std::make_shared<CastleCacheResource>());
    EXPECT_EQ(Contents(), (Shown{{"Gather", false}, {"ResourceCenter", false}, {"Castle", true}}));
    EXPECT_EQ(Popup()->_modalHolder->Children().back(), castle);
}

TEST_F(MapModalsTest, NothingToShowClosesThePopupWithTheErrorToast) {
    using Look = tile_looks::TileSpriteType;
    struct Row {
        const char* what;
        Look look;
        std::shared_ptr<MapCacheResource> object;
    };
    const Row rows[] = {
        {"a wonder tile without a wonder", Look::Wonder, std::make_shared<MapCacheResource>()},
        {"a wonder tile holding a castle", Look::Wonder, std::make_shared<CastleCacheResource>()},
        {"a tile without a cached object", Look::Castle1, nullptr},
    };
    for (const Row& row : rows) {
        std::vector<std::string> toasts;
        Open(row.look, row.object, &toasts);
        EXPECT_NE(CurrentScreen(), UIWindowMapModals::kScreenName) << row.what;
        EXPECT_EQ(toasts, std::vector<std::string>{"Error | PleaseTryAgainLater"}) << row.what;
        EXPECT_TRUE(Contents().empty()) << row.what;
    }
    // No tapped tile at all.
    TouchHandler::activeKingdomTile = Weak<SceneObject>();
    Screens()->Show(UIWindowMapModals::kScreenName);
    Steps(3);
    EXPECT_NE(CurrentScreen(), UIWindowMapModals::kScreenName);
}

struct FakeMarchActions : MapMarchWindowsPort {
    std::vector<std::string> calls;
    void ShowGatherWindow(bool isResourceCenter) override {
        calls.push_back(isResourceCenter ? "gather centre" : "gather");
    }
};

TEST_F(MapModalsTest, TheActionsFitTheTileAndReachTheMarches) {
    using Look = tile_looks::TileSpriteType;
    FakeMarchActions actions;
    testing::ScopedPort<MapMarchWindowsPort> port{actions};
    struct Row {
        const char* what;
        Look look;
        std::shared_ptr<MapCacheResource> object;
        std::vector<std::string> calls;  // of the shown buttons
    };
    // The player stands in the kingdom of the test's tiles: a free resource tile can be occupied.
    Game::Instance().m_User = std::make_shared<User>();
    Game::Instance().m_User->KingdomId = KingdomsHandler::GetRealKingdomId(GridVector{0, 0});
    const Row rows[] = {
        {"a resource tile", Look::Wood, std::make_shared<GatherPointCacheResource>(), {"gather"}},
        // A centre's gathering starts from its members list, not from the tile popup.
        {"a resource centre", Look::ResourceCenter, std::make_shared<ResourceCenterCacheResource>(), {}},
        {"a landmark", Look::Landmark1, std::make_shared<MapCacheResource>(), {}},
    };
    for (const Row& row : rows) {
        actions.calls.clear();
        Open(row.look, row.object);
        ASSERT_EQ(CurrentScreen(), UIWindowMapModals::kScreenName) << row.what;
        SceneObject* content = nullptr;
        for (SceneObject* child : Popup()->_modalHolder->Children())
            if (child->ActiveSelf()) content = child;
        ASSERT_NE(content, nullptr) << row.what;
        // The shown buttons, then each pressed (a gathering closes the popup).
        std::vector<Button*> shown;
        // The common actions and the gather content name their gather button alike.
        for (const char* name : {UIMapModalActions::kGatherButton}) {
            SceneObject* button = content->Find(name);
            ASSERT_NE(button, nullptr);
            if (button->ActiveInHierarchy()) shown.push_back(button->GetComponent<Button>());
        }
        for (Button* button : shown) button->onClick.Invoke();
        EXPECT_EQ(actions.calls, row.calls) << row.what;
        Close();
    }
}

TEST_F(MapModalsTest, TheCopyButtonPutsTheChatLinkOnTheClipboard) {
    Open(tile_looks::TileSpriteType::Wood, std::make_shared<MapCacheResource>());
    SceneObject* active = TouchHandler::activeKingdomTile.Get();
    ASSERT_NE(active, nullptr);
    const GridVector position = active->GetComponent<WorldTile>()->GetGridPosition();
    SceneObject* copy = Popup()->_modalHolder->Find("Gather/Coordinates/Copy Button");
    ASSERT_NE(copy, nullptr);
    const std::size_t toasts = Toasts().size();
    Clipboard::Instance().SetText("");
    copy->GetComponent<Button>()->onClick.Invoke();
    Steps(1);
    EXPECT_EQ(Clipboard::Instance().Text(), KingdomsHandler::Get3DCoordinatesForChat(position));
    EXPECT_FALSE(Clipboard::Instance().Text().empty());
    ASSERT_GT(Toasts().size(), toasts);
    EXPECT_EQ(Toasts().back(), "CoordinatesCopiedConfirmationTitle | CoordinatesCopiedConfirmationText");
}

TEST(MapModalsInfoTest, TheInfoRowSetsItsValueColourActionAndStatus) {
    Engine engine;
    SceneObject* row = SceneObject::Create("Row");
    auto* info = row->AddComponent<UIComponentModalInfo>();
    info->_name = Weak<Text>(SceneObject::Create("Name", row)->AddComponent<Text>());
    info->_amount = Weak<Text>(SceneObject::Create("Amount", row)->AddComponent<Text>());
    info->_icon = Weak<Image>(SceneObject::Create("Icon", row)->AddComponent<Image>());
    info->_button = Weak<Button>(SceneObject::Create("Button", row)->AddComponent<Button>());

    info->SetName("Might");
    info->Set("1,200");
    info->SetNameColor("FF0000");
    EXPECT_EQ(info->_name->text, "Might");
    EXPECT_EQ(info->_amount->text, "<color=#FF0000>1,200</color>");

    int clicks = 0;
    info->_button->onClick.AddListener([&] { clicks += 100; });
    info->SetAction([&] { ++clicks; });
    info->_button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);  // the action is the only listener
    EXPECT_TRUE(info->_button->interactable);
    info->SetAction({});
    EXPECT_FALSE(info->_button->interactable);

    // An icon without a sprite stays as it is; one with a sprite becomes the check or the cross.
    info->Set(true);
    EXPECT_FALSE(info->_amount->Object().ActiveSelf());
    EXPECT_TRUE(info->_icon->spriteName.empty());
    info->_icon->spriteName = "might";
    info->Set(false);
    EXPECT_EQ(info->_icon->spriteName, "x_dropshadow");
    info->Set(true);
    EXPECT_EQ(info->_icon->spriteName, "check_dropshadow");
}

// The monsters' pictures by theme, type and kingdom, named after what they were asked for.
struct MonsterPictures : MapEventTermsPort {
    std::string MonsterPicture(std::int32_t theme, std::int32_t type, std::int32_t kingdom) const override {
        return "monster_" + std::to_string(theme) + "_" + std::to_string(type) + "_" +
               std::to_string(kingdom);
    }
};

// The monster popup shows its target's picture: a monster's of the type its level has in its
// kingdom, a fort's of its type.
TEST_F(MapModalsTest, TheMonsterPopupShowsItsTargetsPicture) {
    MonsterPictures pictures;
    testing::ScopedPort<MapEventTermsPort> port{pictures};
    const JsonNode levels = boost::json::parse(R"({"3": {"type": 2}, "5": {"type": 3}})");
    Game::Instance().Monsters = std::make_shared<Monsters>();
    Game::Instance().Monsters->InitDefault(levels);
    Game::Instance().Monsters->InitSuperWonder(levels);
    struct Row {
        std::shared_ptr<MapCacheResource> record;
        tile_looks::TileSpriteType look;
        std::string picture;
    };
    const auto monster = [](std::int32_t level, std::int32_t kingdom) {
        auto record = std::make_shared<MonsterCacheResource>();
        record->Level = level;
        record->MonsterKingdomType = kingdom;
        record->Name = "Raider";
        return record;
    };
    auto fort = std::make_shared<MonsterFortCacheResource>();
    fort->TypeId = fort->Type = 2;
    fort->Level = 1;
    const Row rows[] = {
        {monster(3, 1), tile_looks::TileSpriteType::Monster, "monster_0_2_1"},
        {monster(5, 2), tile_looks::TileSpriteType::Monster, "monster_0_3_2"},
        {fort, tile_looks::TileSpriteType::Fort, "fort_icon_super"},
    };
    for (const Row& row : rows) {
        Open(row.look, row.record);
        UIModalMonster* popup = FindObjectOfType<UIModalMonster>(/*includeInactive=*/true);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->_icon.Get(), nullptr);
        EXPECT_EQ(popup->_icon->spriteName, row.picture);
        Close();
    }
    Game::Instance().Monsters.reset();
}

// A bookmark saved or changed while the terrain popup is up refreshes it; here the kingdom's
// displayed number changed meanwhile, and the coordinates follow at each of the two events.
TEST_F(MapModalsTest, TheTerrainPopupRefreshesAtEitherBookmarkEvent) {
    KingdomsHandler first(boost::json::parse(R"({"0": {"displayedId": 41}})"));
    auto plain = std::make_shared<MapCacheResource>();
    plain->GridPosition = {100, 200};
    Open(tile_looks::TileSpriteType::Grass1, plain);
    UIModalTerrain* terrain = FindObjectOfType<UIModalTerrain>(/*includeInactive=*/true);
    ASSERT_NE(terrain, nullptr);
    const std::string shown = terrain->_coordinates->text;
    EXPECT_NE(shown.find("41"), std::string::npos) << shown;
    struct Row {
        Event<>* event;
        const char* displayed;
    };
    const Row rows[] = {{&GameManager::OnSavedBookmarks, "42"}, {&GameManager::OnUpdateSavedBookmarks, "43"}};
    for (const Row& row : rows) {
        KingdomsHandler renamed(
            boost::json::parse(std::string(R"({"0": {"displayedId": )") + row.displayed + "}}"));
        row.event->Invoke();
        const std::string now = terrain->_coordinates->text;
        EXPECT_NE(now.find(row.displayed), std::string::npos) << now;
    }
    Close();
    KingdomsHandler emptied(boost::json::parse("{}"));
}

// The monument's status request: a clear answer reaches the caller, anything else calls nothing, so
// that the row keeps what it showed.
class MonumentStatusTest : public testing::SceneTest {
  protected:
    MonumentStatusTest() {
        BuildScene<MapModule>();
        Connect();
        MakeController();
        Steps(3);
    }
};

TEST_F(MonumentStatusTest, OnlyAClearAnswerReachesTheCaller) {
    struct Row {
        const char* reply;
        std::optional<bool> heard;
    };
    const Row rows[] = {
        {R"({"code":200,"msg":{"gathered":true}})", true},
        {R"({"code":200,"msg":{"gathered":false}})", false},
        {R"({"code":500,"msg":{"gathered":true}})", std::nullopt},
        {R"({"code":200,"msg":{}})", std::nullopt},
        {R"({"code":200,"msg":{"gathered":"yes"}})", std::nullopt},
    };
    const std::string route = "map.mapHandler.isMonumentGathered";
    // The controller that hosts the request, as the game's scene holds it.
    ASSERT_NE(GameManager::Instance(), nullptr);
    for (const Row& row : rows) {
        std::optional<bool> heard;
        gather_popup::RequestMonumentStatus(7, [&heard](bool gathered) { heard = gathered; });
        Steps(1);
        ASSERT_FALSE(Sent(route).empty());
        EXPECT_EQ(Sent(route).back().body.at("monumentId").to_number<std::int64_t>(), 7);
        Answer(route, row.reply);
        EXPECT_EQ(heard, row.heard) << row.reply;
    }
}

}  // namespace
}  // namespace bluegray
