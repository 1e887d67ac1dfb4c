// The castle window: the skin in use read from the player data and switched, the skins tab with its
// entries, selection, bonuses, durations and the apply request, the economy tab's lines, the
// leaders' cards and role change, and the tabs.
#include "city/ui/ui_window_castle.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "city/city_fixture.hpp"
#include "city/construction/building_requests.hpp"
#include "city/model/active_skin.hpp"
#include "city/ports/city_commanders_port.hpp"
#include "city/ui/ui_modal_stats.hpp"
#include "city/ui/ui_view_castle_skins.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/format/duration_format.hpp"
#include "items/model/items_handler.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "platform/assets/assets.hpp"
#include "platform/clock/clock.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_list_rows.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

struct CastleBuilders {
    CastleBuilders() {
        ScreenBuilders::Instance().Register(UIModalStats::kScreenName, &UIModalStats::Build,
                                            ScreenPlacement::MainScene);
    }
};

struct FakeCommanders : CityCommandersPort {
    FakeCommanders() { Ports::Provide<CityCommandersPort>(*this); }
    ~FakeCommanders() override { Ports::Withdraw<CityCommandersPort>(*this); }
    std::optional<Leader> GetLeader(Role role) const override {
        const std::uint32_t id =
            role == Role::Mayor ? Game::Instance().MayorCommaderId : Game::Instance().DefenderCommanderId;
        if (id == 0) return std::nullopt;
        return Leader{id, "Commander " + std::to_string(id), "Gatherer", {"Talent A", "Talent B"}};
    }
    void SelectCommander(std::uint32_t id) override { selected = id; }
    bool HasSelectedCommander() const override { return selected != 0; }
    bool ShowCommanderPicker(std::uint32_t id, std::function<void(std::uint32_t)> onSelected) override {
        pickerFor = id;
        pick = std::move(onSelected);
        return true;
    }
    // The role change the commanders send; `accept` stands for the server's acceptance.
    void SetCommanderRole(Role role, std::uint32_t id, std::function<void()> onAccepted) override {
        roleChanges.emplace_back(role, id);
        accept = std::move(onAccepted);
    }
    std::uint32_t selected = 0;
    std::vector<std::pair<Role, std::uint32_t>> roleChanges;
    std::function<void()> accept;
    std::optional<std::uint32_t> pickerFor;
    std::function<void(std::uint32_t)> pick;
};

class CastleWindowTest : public CastleBuilders, public testing::CityTest {
  protected:
    CastleWindowTest() {
        holder = SceneObject::Create("Holder");
        holder->SetActive(false);
        window = UIWindowCastle::Build(*holder)->GetComponent<UIWindowCastle>();
        Game::Instance().ActiveSkin = std::make_shared<ActiveSkin>();
        // The castle art the skins are drawn from: the entries' icons and the city-map previews.
        helper = SceneObject::Create("Resources")->AddComponent<ResourcesHelper>();
        helper->CastleAtlas = {"CastleAtlas", "castle_tex"};
        Resources::Instance().RegisterSprites(
            "WidgetAtlases/castle_tex/castle_tex", "castle_tex",
            {"fort15_icon", "fort_winter_icon", "fort_gold_icon_gray", "fort_summer_icon"});
        helper->CityMapBuildings.UpdateAtlas(std::make_shared<SpriteAtlas>(
            "CityMap Buildings", std::vector<std::string>{"castle_6", "castle_winter", "castle_summer"}));
    }
    ~CastleWindowTest() override {
        DestroyImmediate(&helper->Object());
        ResourcesHelper::ClearWidgetSprites();
        Resources::Instance().Clear();
        DestroyImmediate(holder);
        ItemsHandler::Instance().ResetPlayerData();
        ItemsHandler::Instance().ItemDetails(boost::json::parse("{}"));
        Game::Instance().ActiveSkin = nullptr;
        Game::Instance().MayorCommaderId = Game::Instance().DefenderCommanderId = 0;
    }
    void Open() {
        holder->SetActive(true);
        Steps(2);
    }
    UIViewCastleSkins* Skins() const { return window->_skinsView.Get()->GetComponent<UIViewCastleSkins>(); }
    // The player's castle skins: 612 timed (two days, bonus 5), 613 permanent with none owned, 614
    // timed (an hour).
    static void OwnSkins(std::int32_t owned612 = 2) {
        ItemsHandler& items = ItemsHandler::Instance();
        items.ItemDetails(boost::json::parse(R"({
          "612": {"category": "castleSkin", "type": "winter", "seconds": 172800, "bonusValue": 5, "bonusType": 3, "counterBonusType": 5},
          "613": {"category": "castleSkin", "type": "gold"},
          "614": {"category": "castleSkin", "type": "summer", "seconds": 3600, "bonusValue": 2, "bonusType": 3, "counterBonusType": 5}
        })"));
        items.PlayerItems(
            boost::json::parse(R"({"612": )" + std::to_string(owned612) + R"(, "613": 0, "614": 1})"));
    }
    static std::vector<std::string> Entries(const UIViewCastleSkins& view) {
        std::vector<std::string> entries;
        for (const auto& weak : view.Skins()) {
            const UIComponentCastleSkin* entry = weak.Get();
            const char* state[] = {"idle", "selected", "active"};
            entries.push_back(entry->_image.Get()->spriteName + " " +
                              state[static_cast<int>(entry->GetState())]);
        }
        return entries;
    }

    SceneObject* holder = nullptr;
    UIWindowCastle* window = nullptr;
    ResourcesHelper* helper = nullptr;
};

TEST(ActiveSkinTest, TheRecordOfThePlayerData) {
    const ActiveSkin none = active_skin::Read(nullptr);
    EXPECT_TRUE(none.IsDefaultSkin && none.IsPermanent);
    const JsonNode permanent = boost::json::parse(R"({"itemId": "612"})");
    const ActiveSkin kept = active_skin::Read(&permanent);
    EXPECT_FALSE(kept.IsDefaultSkin);
    EXPECT_TRUE(kept.IsPermanent);
    EXPECT_EQ(kept.SkinItemId, "612");
    const JsonNode timed = boost::json::parse(R"({"itemId": 701, "expire_at": "2026-12-30 10:00:00"})");
    const ActiveSkin holiday = active_skin::Read(&timed);
    EXPECT_FALSE(holiday.IsPermanent);
    EXPECT_EQ(holiday.SkinItemId, "701");
    EXPECT_TRUE(holiday.IsFourthOfJuly());
    EXPECT_GT(holiday.ExpireDate, kMinDateTime);
}

TEST_F(CastleWindowTest, SwitchingTheSkinMovesTheMarkerBoost) {
    OwnSkins();
    Game& game = Game::Instance();
    active_skin::ChangeSkin(game, std::string("612"));
    const ActiveSkin& skin = *game.ActiveSkin;
    EXPECT_FALSE(skin.IsDefaultSkin || skin.IsPermanent);
    EXPECT_EQ(skin.SkinItemId, "612");
    ASSERT_EQ(game.ActiveBoosts.size(), 1u);
    EXPECT_EQ(game.ActiveBoosts[0]->BoosterName, "castleSkin");
    EXPECT_NEAR(static_cast<double>(game.ActiveBoosts[0]->TimeLeft()), 172800.0, 2.0);

    active_skin::ChangeSkin(game, std::nullopt);
    EXPECT_TRUE(skin.IsDefaultSkin && skin.IsPermanent);
    EXPECT_EQ(skin.SkinItemId, "612") << "the old id stays";
    EXPECT_TRUE(game.ActiveBoosts.empty()) << "the default look has no marker";
    EXPECT_TRUE(active_skin::IsAsItem(skin, *ItemCastleSkin::DefaultSkin()));
    for (const auto& item : ItemsHandler::Instance().GetCastleSkinItems()) {
        EXPECT_FALSE(active_skin::IsAsItem(skin, dynamic_cast<const ItemCastleSkin&>(*item))) << item->Id();
    }
}

TEST_F(CastleWindowTest, TheSkinsTabListsTheDefaultLookAndThePlayersSkins) {
    OwnSkins();
    window->ViewSkins();
    Open();
    UIViewCastleSkins* skins = Skins();
    EXPECT_EQ(window->SelectedTab(), UIWindowCastle::CastleTabs::Skins);
    EXPECT_TRUE(window->_skinsTab.Get()->isOn());
    EXPECT_FALSE(window->_leadersTab.Get()->isOn());
    EXPECT_EQ(Entries(*skins),
              (std::vector<std::string>{"fort15_icon active", "fort_winter_icon idle",
                                        "fort_gold_icon_gray idle", "fort_summer_icon idle"}));
    EXPECT_EQ(skins->_title.Get()->text, "Default");
    EXPECT_EQ(skins->_castleImage.Get()->spriteName, "castle_6");
    EXPECT_FALSE(skins->_applyButton.Get()->interactable) << "the default look is in use";
    EXPECT_EQ(skins->_bonusesTitle.Get()->text, "NoBonuses");
    EXPECT_TRUE(skins->BonusRows().empty());
    const auto* winter = skins->Skins()[1].Get();
    EXPECT_EQ(winter->_duration.Get()->text, "2 days");
    EXPECT_EQ(winter->_count.Get()->text, "2");
    EXPECT_EQ(skins->Skins()[2].Get()->_duration.Get()->text, "CastleSkinPermanent");
    EXPECT_FALSE(skins->Skins()[0].Get()->_count.Get()->Object().Parent()->ActiveSelf())
        << "no count for the default look";

    // The winter skin: its bonus and counter bonus, its duration, and the apply button.
    skins->OnNextSkin();
    EXPECT_EQ(skins->SelectedSkin(), winter);
    EXPECT_EQ(skins->_title.Get()->text, "CastleSkinwinterName");
    EXPECT_EQ(skins->_castleImage.Get()->spriteName, "castle_winter");
    ASSERT_EQ(skins->BonusRows().size(), 2u);
    EXPECT_EQ(skins->BonusRows()[0]->GetComponent<UICastleSkinBonus>()->_bonusValue.Get()->text, "5");
    EXPECT_EQ(skins->BonusRows()[1]->GetComponent<UICastleSkinBonus>()->_bonusValue.Get()->text, "-5");
    EXPECT_FALSE(skins->_bonusesTitle.Get()->Object().ActiveSelf());
    EXPECT_EQ(skins->_duration.Get()->text, "Duration : " + Utils::FormatTimeFriendly(172800));
    EXPECT_TRUE(skins->_applyButton.Get()->interactable);
    EXPECT_EQ(Entries(*skins)[1], "fort_winter_icon selected");

    // An entry none of which is owned cannot be applied; previous and next wrap round.
    skins->OnNextSkin();
    EXPECT_EQ(skins->SelectedSkin()->Index, 2);
    EXPECT_FALSE(skins->_applyButton.Get()->interactable);
    EXPECT_EQ(skins->_duration.Get()->text, "CastleSkinPermanent");
    skins->OnNextSkin();
    skins->OnNextSkin();
    EXPECT_EQ(skins->SelectedSkin()->Index, 0) << "next on the last is the default look";
    skins->OnPreviousSkin();
    EXPECT_EQ(skins->SelectedSkin()->Index, 3) << "previous on the first is the last";
}

// A skin's picture names come from the server's item data: they are drawn only as the art holds
// them, never as the server's text itself.
TEST_F(CastleWindowTest, ASkinWithoutArtShowsNoPictureRatherThanItsName) {
    ItemsHandler& items = ItemsHandler::Instance();
    items.ItemDetails(boost::json::parse(R"({
      "612": {"category": "castleSkin", "type": "winter", "seconds": 172800},
      "614": {"category": "castleSkin", "type": "../../spring", "seconds": 3600}
    })"));
    items.PlayerItems(boost::json::parse(R"({"612": 1, "614": 1})"));
    window->ViewSkins();
    Open();
    UIViewCastleSkins* skins = Skins();
    std::vector<std::string> shown = Entries(*skins);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "fort15_icon active");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "fort_winter_icon idle"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), " idle"), shown.end()) << "the skin without art";
    for (const std::string& entry : shown) EXPECT_EQ(entry.find("spring"), std::string::npos) << entry;
    for (const auto& weak : skins->Skins()) {
        if (weak->GetItem() && weak->GetItem()->Id() == "614") skins->OnSelectSkin(weak.Get());
    }
    EXPECT_EQ(skins->_castleImage.Get()->spriteName, "") << "no preview of a skin without art";
}

TEST_F(CastleWindowTest, ApplyingASkinGoesThroughTheServer) {
    OwnSkins();
    window->ViewSkins();
    Open();
    UIViewCastleSkins* skins = Skins();
    skins->OnNextSkin();
    skins->_applyButton.Get()->Press();
    Steps(1);
    ASSERT_EQ(Sent(BuildingRequests::UseSkinRoute).size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent(BuildingRequests::UseSkinRoute)[0].body), R"({"itemId":"612"})");
    Answer(BuildingRequests::UseSkinRoute, R"({"code": 200, "msg": {}})");
    const ActiveSkin& skin = *Game::Instance().ActiveSkin;
    EXPECT_EQ(skin.SkinItemId, "612");
    EXPECT_FALSE(skin.IsPermanent);
    EXPECT_EQ(skins->Skins()[1].Get()->_count.Get()->text, "1") << "a timed skin is used up once";
    EXPECT_EQ(Game::Instance().ActiveBoosts.size(), 1u);

    // A timed skin in use: the player is warned first, and a refusal changes nothing.
    skins->Set();
    Steps(1);
    EXPECT_EQ(Entries(*skins)[1], "fort_winter_icon active");
    EXPECT_EQ(skins->_duration.Get()->text.rfind("TimeLeft : ", 0), 0u) << skins->_duration.Get()->text;
    skins->OnSelectSkin(skins->Skins()[3].Get());
    skins->_applyButton.Get()->Press();
    Steps(4);
    auto* popup = dynamic_cast<UIWindowGeneralPopup*>(ServiceLocator::Get<ScreenManager>()->Current.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->header->text, "Warning");
    EXPECT_EQ(Sent(BuildingRequests::UseSkinRoute).size(), 1u)
        << "nothing is sent before the warning is confirmed";
    popup->okButton->Press();
    Steps(2);
    ASSERT_EQ(Sent(BuildingRequests::UseSkinRoute).size(), 2u);
    Answer(BuildingRequests::UseSkinRoute, R"({"code": 500, "msg": {}})");
    EXPECT_EQ(Game::Instance().ActiveSkin->SkinItemId, "612") << "refused: the skin in use stays";
    Steps(6);
    popup = dynamic_cast<UIWindowGeneralPopup*>(ServiceLocator::Get<ScreenManager>()->Current.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->header->text, "Error");
}

TEST_F(CastleWindowTest, TheEconomyTabListsEachResource) {
    auto resource = [](std::int32_t type, int production, int capacity, int upkeep) {
        return std::make_shared<Resource>(boost::json::parse(
            R"({"type": )" + std::to_string(type) + R"(, "amount": 1500, "updated_at": 0, "production": )" +
            std::to_string(production) + R"(, "productionBonus": 0, "capacityBonus": 0, "capacity": )" +
            std::to_string(capacity) + R"(, "upkeep": )" + std::to_string(upkeep) + "}"));
    };
    Game& game = Game::Instance();
    for (std::int32_t type : {1, 2, 3, 4, 5})
        game.m_Resources[static_cast<std::size_t>(type)] = resource(type, 1500, 20000 * type, 400);
    Open();
    EXPECT_EQ(window->SelectedTab(), UIWindowCastle::CastleTabs::Leaders)
        << "a fresh window opens on the leaders";
    window->_economyTab.Get()->SetIsOn(true);
    EXPECT_FALSE(window->_leadersTab.Get()->isOn());
    EXPECT_FALSE(window->_leadersView.Get()->Object().ActiveSelf());
    EXPECT_EQ(window->SelectedTab(), UIWindowCastle::CastleTabs::Economy);
    auto* economy = window->_economyView.Get()->GetComponent<UIViewCastleEconomics>();
    const auto lines = economy->Lines();
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
              (std::vector<std::string>{"[FoodProduction|food_l]", "OverallHourlyIncome: 1,500",
                                        "TotalHourlyUpkeep: 400", "OwnItems: 1,500",
                                        "CityFoodCapacity: 80,000", "[]", "[SilverProduction|silver_l]"}));
    EXPECT_EQ(lines[9], "CitySilverCapacity: 100,000");
    EXPECT_EQ(lines[10], "[]");
    EXPECT_EQ(lines.back(), "CityStoneCapacity: 20,000");
    EXPECT_EQ(lines[21], "[StoneProduction|stone_l]");
}

TEST_F(CastleWindowTest, LeadersShowTheirCommandersAndChangeThroughTheServer) {
    FakeCommanders commanders;
    Game::Instance().DefenderCommanderId = 7;
    Open();
    auto* leaders = window->_leadersView.Get();
    UIComponentCastleLeader* mayor = leaders->_mayor.Get();
    UIComponentCastleLeader* defender = leaders->_defender.Get();
    EXPECT_EQ(mayor->_commanderRole.Get()->text, "Mayor");
    EXPECT_EQ(mayor->_commanderName.Get()->text, "") << "no mayor: only the role text";
    EXPECT_EQ(defender->_commanderRole.Get()->text, "Sherrif");
    EXPECT_EQ(defender->_commanderName.Get()->text, "Commander 7");
    EXPECT_EQ(defender->_talents[1].Get()->text, "Talent B");

    mayor->_switchButton.Get()->Press();
    EXPECT_FALSE(commanders.pickerFor) << "the empty role's switch does nothing";

    defender->_switchButton.Get()->Press();
    ASSERT_EQ(commanders.pickerFor, 7u);
    EXPECT_EQ(defender->State(), UIComponentCastleLeader::LeaderComponentState::Focused);
    EXPECT_TRUE(mayor->_unfocusedIndicator.Get()->ActiveSelf());

    commanders.pick(9);
    Steps(1);
    ASSERT_EQ(commanders.roleChanges.size(), 1u);
    EXPECT_EQ(commanders.roleChanges[0], std::make_pair(CityCommandersPort::Role::Defender, 9u));
    EXPECT_EQ(Game::Instance().DefenderCommanderId, 7u) << "not accepted yet: unchanged";
    EXPECT_EQ(defender->_commanderName.Get()->text, "Commander 7");
    ASSERT_TRUE(commanders.accept);
    commanders.accept();
    EXPECT_EQ(Game::Instance().DefenderCommanderId, 9u);
    EXPECT_EQ(defender->_commanderName.Get()->text, "Commander 9");

    window->RefreshLeaders();
    EXPECT_FALSE(mayor->_unfocusedIndicator.Get()->ActiveSelf());

    // The bonuses of the commander in the stats modal.
    defender->_bonusesButton.Get()->Press();
    EXPECT_EQ(commanders.selected, 9u);
    Steps(4);
    EXPECT_EQ(ServiceLocator::Get<ScreenManager>()->Current.Get(), UIModalStats::Find());
}

}  // namespace
}  // namespace bluegray
