// What a march brings, played by taps against the local server: a gather march sent from a forest's
// popup gathers there for its time and comes home with the wood, which the resource bar shows and
// the mail's gathering group reports; a
// march sent from a monster's popup six tiles away takes the half minute and more that the
// select-troops window told, wins its battle, whose report the mail's Reports tab shows, and its loot
// joins the items.
#include "core/game/game_manager.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/ui/reports/ui_mail_group_view.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_mail_reports_view.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/world_tile.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "model/state/game.hpp"
#include "model/state/march_records.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace bluegray::integration {
namespace {

using Category = MailThread::ThreadCategoryDefinition;

constexpr GridVector kOgre{6462, 496};
constexpr GridVector kForest{6448, 480};
constexpr std::uint64_t kGatheringGroup = 203;

class MarchOutcomesTapsTest : public CityTapsTest {
  protected:
    MarchOutcomesTapsTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }
    bool OpenMap() {
        // The reports' rows are written once, with the texts there are by then.
        if (!CityShown() || !Pump([this] { return TermsIn(); }) ||
            !Pump([n = 0]() mutable { return ++n > 3; }))
            return false;
        SceneObject* button = PlayerInput::Find("Interface/Main UI/Switch View Button");
        return button != nullptr && PlayerInput::TapIfReached(*button) && Pump([] {
                   return GameManager::ActiveView.Get() == KingdomView() &&
                          KingdomView()->ActiveInHierarchy();
               }) &&
               Pump([n = 0]() mutable { return ++n > 5; });
    }
    static bool Filled(GridVector p) {
        const WorldTile* tile = KingdomGridHandler::GetWorldTile(p);
        return tile != nullptr && tile->cacheResource != nullptr &&
               tile->GetTileType() != tile_looks::TileType::Terrain;
    }
    SceneObject* ShownPopupContent() {
        if (!Showing("Map Modals")) return nullptr;
        SceneObject* holder = Screens()->Current->Object().Find("Modal Holder");
        if (holder == nullptr) return nullptr;
        for (SceneObject* child : holder->Children())
            if (child->ActiveSelf()) return child;
        return nullptr;
    }
    // Taps the tile, then the popup's button found under `button`, and waits for the select-troops
    // window ready to march; then taps its March button. The start's body, as the server got it.
    JsonObject MarchFromThePopup(GridVector tile, const std::string& button) {
        KingdomGridHandler::Instance->CenterGridPosition(tile);
        Pump([n = 0]() mutable { return ++n > 3; });
        WorldTile* target = KingdomGridHandler::GetWorldTile(tile);
        if (target == nullptr || !PlayerInput::TapIfReached(target->Object()))
            return Failed("a tap on the tile " + std::to_string(int(tile.x)) + "," +
                          std::to_string(int(tile.y)));
        SceneObject* content = nullptr;
        if (!Pump([&] { return (content = ShownPopupContent()) != nullptr; }))
            return Failed("the tile's popup");
        SceneObject* action = nullptr;
        Pump([&] {
            action = content->Find(button);
            for (SceneObject* child : content->Children())
                if (action == nullptr) action = child->Find(button);
            return action != nullptr && action->ActiveInHierarchy();
        });
        if (action == nullptr || !PlayerInput::TapIfReached(*action))
            return Failed("a tap on " + button + " of " + content->Path());
        UIWindowSelectTroops* window = nullptr;
        Pump([&] {
            window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
            return window != nullptr && !window->IsTransitioning() &&
                   window->State().SelectedMarchSize() > 0 && views::Interactable(window->marchButton);
        });
        if (window == nullptr) return Failed("the select-troops window");
        shownTime_ = window->timeLabel->text;
        if (!PlayerInput::TapIfReached(window->marchButton->Object()))
            return Failed("a tap on March with " + std::to_string(window->State().SelectedMarchSize()) +
                          " troops");
        const std::size_t before = sent_;
        if (!Pump([&] { return dev.Requests("city.cityHandler.startMarch").size() > before; }))
            return Failed("the march's start request");
        sent_ = dev.Requests("city.cityHandler.startMarch").size();
        return dev.Requests("city.cityHandler.startMarch").back().as_object();
    }
    // An empty body, with what did not come named for the test's message.
    JsonObject Failed(const std::string& what) {
        failed_ = "no " + what + "; " + Current();
        return {};
    }
    static double Seconds(const JsonObject& body, const char* key) {
        const auto* value = body.if_contains(key);
        if (value == nullptr) return 0;
        if (value->is_string()) return std::stod(std::string(value->as_string()));
        return value->to_number<double>();
    }
    // The resource bar's figure of a resource ("Resource 2" is wood), without its separators.
    static long long BarFigure(int resource) {
        SceneObject* label = PlayerInput::Find("Interface/Main UI/Resources Display/Resource " +
                                               std::to_string(resource) + "/Label");
        const Text* text = label != nullptr ? label->GetComponent<Text>() : nullptr;
        if (text == nullptr) return -1;
        // The bar writes "6,100", or from ten thousand on the short form ("11.1k", "2.5m").
        std::string number;
        double scale = 1;
        for (char c : text->text) {
            if ((c >= '0' && c <= '9') || c == '.') number += c;
            if (c == 'k' || c == 'K') scale = 1e3;
            if (c == 'm' || c == 'M') scale = 1e6;
        }
        return number.empty() ? -1 : std::llround(std::stod(number) * scale);
    }
    // Opens the mail from the bottom menu on its Reports tab and gives the row of the thread, once
    // it shows.
    UIMailListing* ReportRow(UIWindowMail*& mail, std::uint64_t threadId) {
        Screens()->HideAll();
        if (!Pump([] { return Screens()->Current.Get() == nullptr && !Screens()->IsChangePending(); }))
            return nullptr;
        SceneObject* mailButton = PlayerInput::Find("Interface/Main UI/Bottom Menu/Mail");
        if (mailButton == nullptr || !Pump([&] { return OnTop(*mailButton); }) ||
            !PlayerInput::TapIfReached(*mailButton))
            return nullptr;
        mail = CurrentAs<UIWindowMail>();
        if (mail == nullptr) return nullptr;
        Toggle* reports = mail->_tabs[static_cast<std::size_t>(Category::Reports) - 1].Get();
        if (reports == nullptr || !Pump([&] { return OnTop(reports->Object()); }) ||
            !PlayerInput::TapIfReached(reports->Object()))
            return nullptr;
        UIMailListing* found = nullptr;
        const bool shown = Pump([&] {
            if (mail->SelectedCategory() != Category::Reports) return false;
            for (RecyclingCellView* view : mail->MailListingView.Get()->_scroller.Get()->ActiveCellViews()) {
                auto* cell = dynamic_cast<UIMailListingCell*>(view);
                UIMailListing* row = cell ? cell->thread.Get() : nullptr;
                const auto* thread =
                    row != nullptr ? dynamic_cast<const MailThread*>(row->_currentMailThread.get()) : nullptr;
                if (thread != nullptr && thread->ThreadId == threadId && row->Object().ActiveInHierarchy() &&
                    OnTop(row->_button.Get()->Object()))
                    found = row;
            }
            return found != nullptr;
        });
        if (!shown) failed_ = "no row of thread " + std::to_string(threadId) + " on the Reports tab";
        return shown ? found : nullptr;
    }
    // The id of the thread the server filed last.
    std::uint64_t NewestThread() {
        const JsonObject state = dev.State();
        const auto& threads = state.at("mail").at("threads").as_array();
        return threads.empty() ? 0 : threads.back().at("threadId").to_number<std::uint64_t>();
    }
    // The HUD header's power as it reads.
    static std::string HudPower() {
        SceneObject* label = PlayerInput::Find("Interface/Main UI/User Header/Power/Label");
        const Text* text = label != nullptr ? label->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->text : std::string();
    }
    static std::string ServerPower(const JsonObject& state) {
        return Utils::FormatNumber(state.at("power").to_number<std::int64_t>());
    }
    std::size_t sent_ = 0;
    std::string failed_;
    std::string shownTime_;  // the march time the select-troops window showed before March
};

TEST_F(MarchOutcomesTapsTest, AGatherMarchGathersForItsTimeAndBringsTheWoodHome) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Filled(kForest) && BarFigure(2) > 0; }));
    // The HUD reads the server's power, which troops marching out and back leave as it is.
    const std::string power = ServerPower(dev.State());
    ASSERT_NE(power, "0");
    ASSERT_TRUE(Pump([&] { return HudPower() == power; })) << HudPower() << " shown, " << power << " held";
    const JsonObject body = MarchFromThePopup(kForest, "Gather Button");
    ASSERT_FALSE(body.empty()) << failed_;
    EXPECT_EQ(body.at("type"), "3");
    const long long woodBefore = BarFigure(2);
    Pump([n = 0]() mutable { return ++n > 3; });
    EXPECT_EQ(ServerPower(dev.State()), power);
    EXPECT_EQ(HudPower(), power) << "while the march is out";

    // On its tile the march becomes a gathering of the tile's wood.
    dev.AdvanceClock(Seconds(body, "marchTime") + 1);
    const PlayerGatheringCacheResource* gathering = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (const auto& g : GameManager::Instance()->PlayerGatheringsInfo())
            if (g && g->GridPosition() == kForest) gathering = g.get();
        return gathering != nullptr;
    }));
    const int load = gathering->TotalAmount;
    ASSERT_GT(load, 0);
    EXPECT_FALSE(Showing("Map Modals")) << "the tile's popup came back by itself";

    // Its time up, it marches home, and the wood it carries joins the city's.
    const auto gatherings = dev.State().at("marches").at("gatherings").as_array();
    ASSERT_FALSE(gatherings.empty());
    dev.AdvanceClock(gatherings.back().at("real_time").to_number<double>() + 1);
    ASSERT_TRUE(Pump([] {
        const auto& all = GameManager::Instance()->PlayerGatheringsInfo();
        return std::none_of(all.begin(), all.end(),
                            [](const auto& g) { return g && g->GridPosition() == kForest; });
    }));
    dev.AdvanceClock(Seconds(body, "marchTime") + 1);
    EXPECT_TRUE(Pump([&] { return BarFigure(2) >= woodBefore + load; }))
        << BarFigure(2) << " shown, " << woodBefore << " + " << load << " expected";
    const auto out = dev.State().at("marches").at("out").as_array();
    EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](const auto& m) { return m.at("type") == 2; }));
    EXPECT_EQ(ServerPower(dev.State()), power);
    EXPECT_EQ(HudPower(), power) << "once the march is home";

    // The gathering group of the Reports tab (the fixture's newer one takes the returns): its
    // newest row the wood of the level 3 forest.
    UIWindowMail* mail = nullptr;
    UIMailListing* top = ReportRow(mail, kGatheringGroup);
    ASSERT_NE(top, nullptr) << failed_;
    ASSERT_TRUE(PlayerInput::TapIfReached(top->_button.Get()->Object()));
    UIMailGroupView* group = nullptr;
    ASSERT_TRUE(Pump([&] {
        group = dynamic_cast<UIMailGroupView*>(mail->MailReportView.Get()->ShownView());
        return group != nullptr && group->_root.Get() != nullptr &&
               PlayerInput::Find(group->_root.Get()->Path() + "/Day 0/Row 0/Text") != nullptr;
    })) << top->_title.Get()->text
        << " | " << top->_subtitle.Get()->text << " opened "
        << (mail->MailReportView.Get()->ShownView() ? mail->MailReportView.Get()->ShownView()->Object().Name()
                                                    : "nothing");
    EXPECT_EQ(group->Object().Name(), "ThreadGroup-Gather");
    const Text* row =
        PlayerInput::Find(group->_root.Get()->Path() + "/Day 0/Row 0/Text")->GetComponent<Text>();
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->text.find("Wood - Lvl. 3: <b><color=#3f9117>" + Utils::FormatNumber(load) + "</color>"),
              std::string::npos)
        << row->text;
}

TEST_F(MarchOutcomesTapsTest, AMarchOnAMonsterWinsItsBattleWhoseReportTheReportsTabShows) {
    ASSERT_TRUE(OpenMap());
    ASSERT_TRUE(Pump([] { return Filled(kOgre); }));
    const auto stamina = [] {
        const auto& hero = Game::Instance().HeroHandler;
        return hero && hero->Stamina ? static_cast<long long>(hero->Stamina->Amount()) : -1;
    };
    const long long staminaBefore = stamina();
    ASSERT_GE(staminaBefore, 10);
    const JsonObject body = MarchFromThePopup(kOgre, "Action Button");
    ASSERT_FALSE(body.empty()) << failed_;
    EXPECT_EQ(body.at("type"), "9");
    // The attack takes the monster table's stamina cost of 10, which the hero's record shows (the
    // stamina grows back by less than a point a second).
    EXPECT_TRUE(Pump([&] { return stamina() >= staminaBefore - 10 && stamina() < staminaBefore - 8; }))
        << stamina() << " after " << staminaBefore;
    // Six tiles away at the pace of the slowest troop chosen (a tenth of a tile a second for the first
    // tier, less than a fifth for any): half a minute or more, as the window showed before March.
    EXPECT_GT(Seconds(body, "marchTime"), 30);
    EXPECT_EQ(shownTime_, Utils::FormatTimeHours(static_cast<float>(Seconds(body, "marchTime"))));
    const auto items = [this] {
        const JsonObject state = dev.State();
        const auto* count = state.at("items").as_object().if_contains("1001");
        return count != nullptr ? count->to_number<long long>() : 0;
    };
    const long long before = items();

    // Arrived, it fights and turns home; the report is filed and the loot is in the items.
    dev.AdvanceClock(Seconds(body, "marchTime") + 1);
    EXPECT_TRUE(Pump([&] { return items() == before + 2; })) << items();
    EXPECT_TRUE(Pump([] {
        const auto& marches = GameManager::Instance()->PlayerMarchesInfo();
        return std::any_of(marches.begin(), marches.end(), [](const auto& m) {
            return m && m->MarchType() == March::Type::ReturningAttackMonster && m->MarchID() >= 9001;
        });
    }));

    // The Reports tab of the mail shows the battle.
    UIWindowMail* mail = nullptr;
    UIMailListing* top = ReportRow(mail, NewestThread());
    ASSERT_NE(top, nullptr) << failed_;
    EXPECT_EQ(top->_title.Get()->text + " | " + top->_subtitle.Get()->text,
              "<color=#008C00>Victory!</color> Attack on the Ogre | Ogre Level 2");
    // The monster is slain: its tile is empty on the map, in the map server's cells too.
    EXPECT_TRUE(Pump([] { return !Filled(kOgre); }));
}

}  // namespace
}  // namespace bluegray::integration
