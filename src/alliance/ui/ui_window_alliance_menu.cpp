/*
 * Shows a member the alliance's header and a grid of entries with count badges, and sends each
 * click to the hosting window or to another screen. Build creates the parts and Awake wires the
 * buttons, so Build's assignments must be finished before Awake runs. OnEnable subscribes to the
 * game's events, fades the page in and draws it from what Game holds; OnDisable drops the
 * subscriptions again. The Check methods take no data from the events but read Game afresh, so
 * they can run at any time and in any order. SetAlliance is the exception: it fills the header
 * from the record the event delivers.
 */
#include "alliance/ui/ui_window_alliance_menu.hpp"

#include <fmt/core.h>

#include "alliance/gifts/alliance_gifts.hpp"
#include "alliance/membership/alliance_membership.hpp"
#include "alliance/ports/alliance_members_windows.hpp"
#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "alliance/ui/alliance_menu_rules.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_screens.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/items/bonus_types.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The badge beside an entry: hidden at 0, its count up to "99+" otherwise.
void AllianceMenuBadge(const Weak<Text>& label, std::int64_t count) {
    const auto text = alliance_menu::BadgeText(count);
    // An empty result means hide; the label then keeps its former text, which the next nonzero
    // count replaces.
    views::Show(label, text.has_value());
    if (text) views::SetText(label, *text);
}

// The rally window of the hall of war on the tab of the rally type (1 offensive, 2 defensive).
void AllianceMenuOpenRallies(std::int32_t rallyType) {
    const auto tile = GameManager::HighestBuildingTile(UIWindowAllianceMenu::kHallOfWar);
    // Without a hall of war there is no tile to open the window for, and the click does nothing.
    if (!tile) return;
    // Set before the window opens, as in TradeResources, so that whatever is read from
    // activeTileId during opening is already the hall's tile.
    GameManager::activeTileId = *tile;
    Ports::Get<CityMarchesPort>().OpenRallyWindowWithTab(rallyType);
}

}  // namespace

void UIWindowAllianceMenu::Awake() {
    Weak<UIWindowAllianceMenu> self(this);
    // Listeners are added here and not in OnEnable because nothing removes them: added on each
    // show, they would make one click act several times. A button that isn't there is skipped, and
    // a click after the menu is gone does nothing.
    const auto wire = [self](const Weak<Button>& button, auto action) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action] {
                if (UIWindowAllianceMenu* menu = self.Get()) action(*menu);
            });
        }
    };
    using T = AllianceWindowType;
    wire(_allianceFlagButton, [](UIWindowAllianceMenu& m) { m.ChangeCountryFlag(); });
    wire(_profileButton, [](UIWindowAllianceMenu& m) { m.OpenAllianceProfile(); });
    // The general rally entry opens the same offensive tab as the offensive entry.
    wire(_rallyButton, [](UIWindowAllianceMenu& m) { m.ShowOffensiveRallies(); });
    wire(_offensiveRallyButton, [](UIWindowAllianceMenu& m) { m.ShowOffensiveRallies(); });
    wire(_defensiveRallyButton, [](UIWindowAllianceMenu& m) { m.ShowDefensiveRallies(); });
    wire(_allianceStoreButton,
         [](UIWindowAllianceMenu&) { screen_opener::Open("Window - Alliance Store", false); });
    // Entries that use CallBack hand the page type to the callback the hosting window set in
    // PreparePage. The window then puts that page over this menu, which goes inactive and loses
    // its subscriptions until it returns.
    wire(_warehouseButton, [](UIWindowAllianceMenu& m) { m.CallBack(T::Warehouse); });
    wire(_allianceMessageAllButton, [](UIWindowAllianceMenu& m) { m.MailAll(); });
    wire(_allianceGiftsButton, [](UIWindowAllianceMenu& m) { m.CallBack(T::AllianceGifts); });
    wire(_researchButton,
         [](UIWindowAllianceMenu&) { screen_opener::Open(alliance_screens::AllianceResearch, false); });
    // Opens the member list directly and not through CallBack, so the window keeps its page type
    // and title. The Reinforce entry does the same with its own view.
    wire(_membersButton,
         [](UIWindowAllianceMenu&) { alliance_members_screens::OpenAllianceMembersModal(T::Members); });
    wire(_manageAllianceButton, [](UIWindowAllianceMenu& m) { m.CallBack(T::ManageAlliance); });
    wire(_helpButton, [](UIWindowAllianceMenu& m) { m.CallBack(T::HelpRequests); });
    wire(_reinforceButton,
         [](UIWindowAllianceMenu&) { alliance_members_screens::OpenAllianceMembersModal(T::Reinforce); });
    wire(_sendResourcesButton, [](UIWindowAllianceMenu& m) { m.TradeResources(); });
    wire(_allianceBuildingsButton, [](UIWindowAllianceMenu& m) { m.CallBack(T::AllianceBuildings); });
}

void UIWindowAllianceMenu::OnEnable() {
    Weak<UIWindowAllianceMenu> self(this);
    // Turns a Check method into a handler without arguments that holds the menu weakly.
    const auto on = [self](void (UIWindowAllianceMenu::*check)()) {
        return [self, check] {
            if (UIWindowAllianceMenu* menu = self.Get()) (menu->*check)();
        };
    };
    whileActive_[0] = GameManagerEvents::UpdateAlliance.Subscribe([self](std::shared_ptr<Alliance> alliance) {
        if (UIWindowAllianceMenu* menu = self.Get()) menu->SetAlliance(alliance);
    });
    whileActive_[1] = GameManagerEvents::UpdateRally.Subscribe(on(&UIWindowAllianceMenu::CheckRalliesStatus));
    // Gifts and gift level are separate events but share one check, which draws both the level and
    // the badge.
    whileActive_[2] =
        GameManagerEvents::UpdateAllianceGifts.Subscribe(on(&UIWindowAllianceMenu::CheckAllianceGifts));
    whileActive_[3] =
        GameManagerEvents::UpdateAllianceGiftLevel.Subscribe(on(&UIWindowAllianceMenu::CheckAllianceGifts));
    whileActive_[4] = GameManagerEvents::UpdateAllianceApplications.Subscribe(
        on(&UIWindowAllianceMenu::CheckAllianceApplications));
    // The new count arrives as an argument but is ignored, since the check reads it from Game
    // again.
    whileActive_[5] = Game::Instance().HelpRequestsRx().Subscribe(
        [help = on(&UIWindowAllianceMenu::CheckAllianceHelpRequests)](std::int32_t) { help(); });
    // This event belongs to a GameManager instance, not to the class. With no instance at this
    // moment the donations badge changes only through RefreshAll, until the menu is enabled again.
    if (GameManager* controller = GameManager::Instance())
        whileActive_[6] = controller->instanceEvents.UpdateAllianceResearchDonations.Subscribe(
            on(&UIWindowAllianceMenu::CheckAllianceDonations));
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->alpha = 0;
        Weak<CanvasGroup> fading(group);
        // Fades in linearly over 0.1 seconds. After an earlier OnDisable the page takes no clicks
        // until the fade completes, because only the completion sets both flags again.
        Fade(*group, 1, 0.1f)->SetEase(Ease::Linear).OnComplete([fading] {
            if (CanvasGroup* g = fading.Get()) {
                g->interactable = true;
                g->blocksRaycasts = true;
            }
        });
    }
    // Draws the badges from the current state, as the subscriptions report only changes from now
    // on, and changes made while the menu was off went unheard.
    RefreshAll();
    const auto& user = Game::Instance().m_User;
    // Comes after the subscriptions, so that an UpdateAlliance raised in consequence, even at
    // once, reaches SetAlliance.
    if (user && user->IsInAlliance()) alliance_membership::GetAlliance();
}

void UIWindowAllianceMenu::OnDisable() {
    // Replacing the whole array releases all the subscriptions together, so a hidden menu isn't
    // redrawn by events.
    whileActive_ = {};
    if (CanvasGroup* group = _canvasGroup.Get()) {
        group->alpha = 0;
        // Both flags stay off until the fade of the next OnEnable completes.
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

void UIWindowAllianceMenu::SetAlliance(const std::shared_ptr<Alliance>& alliance) {
    // A null record is ignored, and the header keeps showing the alliance it had.
    if (!alliance) return;
    CurrentAlliance = alliance;
    // Shares the same record with the recruitment pages instead of copying it, so a status they
    // change there is also seen through CurrentAlliance.
    UIWindowAlliance::SelectedAlliance = alliance;
    const Game& game = Game::Instance();
    views::SetText(_nameLabel, alliance_menu::NameLine(*alliance));
    views::SetText(_powerLabel, alliance_menu::HeaderLine(texts::Term("AlliancePower"),
                                                          Utils::FormatNumber(alliance->Power)));
    // The leader's name is player-made text, so it is escaped to keep any markup in it from being
    // applied to the label.
    views::SetText(_leaderLabel,
                   alliance_menu::HeaderLine(texts::Term("Leader"), Utils::EscapeRichText(alliance->Leader)));
    views::SetText(_membersLabel,
                   alliance_menu::HeaderLine(
                       texts::Term("Members"),
                       alliance_menu::MembersValue(alliance->Members,
                                                   game.GetAllianceResearchBonus(static_cast<std::int32_t>(
                                                       BonusTypes::Type::GreaterAlliance)))));
    // The flag button shows the alliance's country flag; without a country it reads "AllianceFlag".
    const bool hasCountry = !alliance->CountryCode.empty();
    if (Image* flag = _allianceFlag.Get()) flag->spriteName = alliance->CountryCode;
    views::Show(_allianceFlag, hasCountry);
    // Flag and caption exclude each other: the button shows the picture when there is a country
    // code and the words when it is empty.
    if (Text* caption = views::Caption(_allianceFlagButton.Get())) caption->Object().SetActive(!hasCountry);
    RefreshAll();
}

void UIWindowAllianceMenu::RefreshAll() {
    CheckRalliesStatus();
    CheckAllianceGifts();
    CheckAllianceApplications();
    CheckAllianceDonations();
    CheckAllianceHelpRequests();
}

void UIWindowAllianceMenu::CheckRalliesStatus() {
    const Game& game = Game::Instance();
    views::Show(_rallyButton, game.hasHallOfWarBuilding);
    // The general rally entry depends on the hall of war alone; the offensive and defensive
    // entries also need a user who is in an alliance.
    if (!game.hasHallOfWarBuilding || !game.m_User || !game.m_User->IsInAlliance()) {
        views::Show(_offensiveRallyButton, false);
        views::Show(_defensiveRallyButton, false);
        return;
    }
    // Each kind has its entry only while it has rallies, and the general entry carries the sum.
    // With 3 offensive and 0 defensive rallies the offensive entry shows 3, the defensive one is
    // hidden and the general badge reads 3.
    const auto offensive = static_cast<std::int64_t>(game.OffensiveRallies().size());
    const auto defensive = static_cast<std::int64_t>(game.DefensiveRallies().size());
    views::Show(_offensiveRallyButton, offensive > 0);
    views::Show(_defensiveRallyButton, defensive > 0);
    AllianceMenuBadge(_offensiveRallyNotification, offensive);
    AllianceMenuBadge(_defensiveRallyNotification, defensive);
    AllianceMenuBadge(_allRallyNotification, offensive + defensive);
}

void UIWindowAllianceMenu::CheckAllianceGifts() {
    // The level is written even when no gift is available; only the badge disappears at 0.
    views::SetText(_giftsLevelLabel,
                   fmt::format("{} {}", texts::Term("GiftLevel"), Game::Instance().AllianceGiftLevel));
    AllianceMenuBadge(_giftsNotification, static_cast<std::int64_t>(alliance_gifts::AvailableCount()));
}

void UIWindowAllianceMenu::CheckAllianceApplications() {
    // Build places this badge on the Manage entry, the way to the recruitment pages.
    AllianceMenuBadge(_applicationNotification,
                      static_cast<std::int64_t>(Game::Instance().AllianceApplications.size()));
}

void UIWindowAllianceMenu::CheckAllianceDonations() {
    const Game& game = Game::Instance();
    // Until donation data is there the count is taken as 0, which hides the badge on the Research
    // entry.
    AllianceMenuBadge(_donationsNotification, game.AllianceResearchDonated
                                                  ? game.AllianceResearchDonated->DonateChances.ChanceAmount()
                                                  : 0);
}

void UIWindowAllianceMenu::CheckAllianceHelpRequests() {
    AllianceMenuBadge(_helpAllNotification, Game::Instance().HelpRequests());
}

void UIWindowAllianceMenu::ChangeCountryFlag() {
    const auto& user = Game::Instance().m_User;
    // The selector opens only for a user of rank 5 and only when the record shown is the user's
    // own alliance. The ID comparison matters when the menu still holds a record from before the
    // user changed alliance. In the other cases the click is ignored without a message.
    if (!CurrentAlliance || !user || CurrentAlliance->ID != user->AllianceId || user->AllianceRank != 5)
        return;
    Ports::Get<AllianceFlagPort>().ShowAllianceFlagSelector(CurrentAlliance);
}

void UIWindowAllianceMenu::OpenAllianceProfile() {
    // With a record at hand the profile is shown from it. Before the first SetAlliance only the
    // user's alliance id is known, so the profile is opened by that id; with neither, nothing
    // happens.
    if (CurrentAlliance) {
        alliance_members_screens::ShowAllianceProfile(CurrentAlliance);
    } else if (const auto& user = Game::Instance().m_User) {
        alliance_membership::OpenAllianceProfile(user->AllianceId, false);
    }
}

void UIWindowAllianceMenu::ShowOffensiveRallies() {
    AllianceMenuOpenRallies(1);
}

void UIWindowAllianceMenu::ShowDefensiveRallies() {
    AllianceMenuOpenRallies(2);
}

void UIWindowAllianceMenu::MailAll() {
    // The whole alliance as the recipient: no player id, the alliance's term as the name.
    Ports::Get<AllianceMailPort>().ComposeMessage(0, texts::Term("Alliance"));
}

void UIWindowAllianceMenu::TradeResources() {
    const auto tile = GameManager::HighestBuildingTile(kMarketplace);
    ScreenManager* screens = ScreenManager::Find();
    // Needs a marketplace, a screen manager and a registered details screen. If one of the three
    // is lacking, the same toast appears, and activeTileId keeps its value because it is set only
    // after the checks.
    if (tile && screens != nullptr && screens->HasScreen(city_screens::BuildingDetails)) {
        GameManager::activeTileId = *tile;
        screens->ShowScreen(city_screens::BuildingDetails, true);
        return;
    }
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("NoTradeHouseTitle"), texts::Term("NoTradeHouseMessage"), "_empty");
}

UIWindowAllianceMenu* UIWindowAllianceMenu::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Menu", &parent);
    auto* group = root->AddComponent<CanvasGroup>();
    // The button and label members are still empty here and are filled below. The window's
    // CreatePage therefore builds the menu under an inactive parent, which holds Awake back until
    // everything is assigned.
    auto* menu = root->AddComponent<UIWindowAllianceMenu>();
    menu->_canvasGroup = Weak<CanvasGroup>(group);
    menu->_nameLabel = Weak<Text>(Label("Name", root, {760, 70}, {0, 790}, 40));
    menu->_allianceFlagButton =
        Weak<Button>(MakeButton("Flag", root, {120, 90}, {-440, 790}, TermKey{"AllianceFlag"}, 24));
    Image* country = Picture("Country", &menu->_allianceFlagButton->Object(), {96, 64}, {0, 0});
    // Hidden until SetAlliance brings a country code, so the button first shows its caption.
    country->Object().SetActive(false);
    menu->_allianceFlag = Weak<Image>(country);
    menu->_powerLabel = Weak<Text>(Label("Power", root, {320, 110}, {-330, 680}, 28));
    menu->_leaderLabel = Weak<Text>(Label("Leader", root, {320, 110}, {0, 680}, 28));
    menu->_membersLabel = Weak<Text>(Label("Member Count", root, {320, 110}, {330, 680}, 28));

    // Two columns of entries, each with a badge at its right end where it has one.
    struct Entry {
        const char* name;
        const char* term;
        // Pointers to members let the loop below store each button and badge in the menu field
        // named by its row. The badge is nullptr for an entry that has none.
        Weak<Button> UIWindowAllianceMenu::*button;
        Weak<Text> UIWindowAllianceMenu::*badge;
    };
    using M = UIWindowAllianceMenu;
    // The order of the rows sets the position on the page: the even index goes left, the odd one
    // right. An entry that is hidden later leaves its place empty, because the others don't move
    // up.
    static const Entry kEntries[] = {
        {"Members", "Members", &M::_membersButton, nullptr},
        {"Profile", "AllianceProfile", &M::_profileButton, nullptr},
        {"Help", "HelpRequests", &M::_helpButton, &M::_helpAllNotification},
        {"Gifts", "AllianceGifts", &M::_allianceGiftsButton, &M::_giftsNotification},
        {"Research", "AllianceResearch", &M::_researchButton, &M::_donationsNotification},
        {"Warehouse", "AllianceWarehouse", &M::_warehouseButton, nullptr},
        {"Store", "AllianceStore", &M::_allianceStoreButton, nullptr},
        {"Manage", "ManageAlliance", &M::_manageAllianceButton, &M::_applicationNotification},
        {"Buildings", "AllianceBuildingsMenuTitle", &M::_allianceBuildingsButton, nullptr},
        {"Reinforce", "ReinforceWindowTitle", &M::_reinforceButton, nullptr},
        {"Mail All", "AllianceMailAll", &M::_allianceMessageAllButton, nullptr},
        {"Send Resources", "AllianceSendResources", &M::_sendResourcesButton, nullptr},
        {"Rally", "AllianceRallies", &M::_rallyButton, &M::_allRallyNotification},
        {"Offensive Rallies", "AllianceOffensiveRallies", &M::_offensiveRallyButton,
         &M::_offensiveRallyNotification},
        {"Defensive Rallies", "AllianceDefensiveRallies", &M::_defensiveRallyButton,
         &M::_defensiveRallyNotification},
    };
    int index = 0;
    for (const Entry& entry : kEntries) {
        const float x = index % 2 == 0 ? -245.0f : 245.0f;
        // The integer division puts two neighbours on one row before the cast. Index 2 and 3 both
        // give row 1, so y is 350; the last entry, index 14, stands alone on the left at y -550.
        const float y = 500.0f - 150.0f * static_cast<float>(index / 2);
        Button* button = MakeButton(entry.name, root, {460, 130}, {x, y}, TermKey{entry.term}, 30);
        menu->*entry.button = Weak<Button>(button);
        // The badge is a child of its button and so disappears with it. It isn't hidden here;
        // RefreshAll decides that when the menu is enabled.
        if (entry.badge != nullptr)
            menu->*entry.badge = Weak<Text>(Label("Badge", &button->Object(), {90, 56}, {180, 0}, 28));
        ++index;
    }
    // Placed by hand 90 below the Gifts entry, which has index 3 and so stands at 245, 350. Its
    // centre is at y 260, and its upper edge at 285 meets the button's lower edge. Moving Gifts to
    // another row of the table would not move this label, so the position has to be changed with
    // it.
    menu->_giftsLevelLabel = Weak<Text>(Label("Gift Level", root, {460, 50}, {245, 500 - 150 - 90}, 24));
    return menu;
}

}  // namespace bluegray
