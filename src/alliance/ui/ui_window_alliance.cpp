#include "alliance/ui/ui_window_alliance.hpp"

#include <fmt/core.h>

#include "alliance/gifts/alliance_gifts.hpp"
#include "alliance/membership/alliance_membership.hpp"
#include "alliance/ports/alliance_members_windows.hpp"
#include "alliance/ui/alliance_menu_rules.hpp"
#include "alliance/ui/ui_alliance_pages.hpp"
#include "alliance/ui/ui_modal_alliance_warehouse.hpp"
#include "alliance/ui/ui_window_choose_alliance.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/bonuses/bonus_types.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/alliance_windows.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIWindowAlliance::Awake() {
    BaseScreen::Awake();
    Weak<UIWindowAlliance> self(this);
    const auto wire = [self](const Weak<Button>& button, auto action) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action] {
                if (UIWindowAlliance* window = self.Get()) action(*window);
            });
        }
    };
    wire(_profileButton, [](UIWindowAlliance&) {
        if (const auto& user = Game::Instance().m_User)
            alliance_membership::OpenAllianceProfile(user->AllianceId, false);
    });
    wire(_membersButton, [](UIWindowAlliance&) {
        alliance_members_screens::OpenAllianceMembersModal(
            alliance_members_screens::AllianceWindowType::Members);
    });
    WirePages();
    wire(_helpButton, [](UIWindowAlliance& w) { w.ShowHelpRequests(); });
    wire(_giftsButton, [](UIWindowAlliance& w) { w.ShowGifts(); });
    wire(_warehouseButton, [](UIWindowAlliance& w) { w.ShowWarehouse(); });
    wire(_storeButton, [](UIWindowAlliance&) { screen_opener::Open("Window - Alliance Store", false); });
    wire(_researchButton,
         [](UIWindowAlliance&) { screen_opener::Open(alliance_screens::AllianceResearch, false); });
    wire(_closeButton, [](UIWindowAlliance& w) {
        if (ScreenManager* manager = w.screenManager.Get()) manager->Hide();
    });
}

void UIWindowAlliance::OnEnable() {
    BaseScreen::OnEnable();
    Weak<UIWindowAlliance> self(this);
    const auto refresh = [self] {
        if (UIWindowAlliance* window = self.Get()) window->Refresh();
    };
    whileActive_[0] = (GameManagerEvents::UpdateAllianceGifts.Subscribe(refresh));
    whileActive_[1] = (GameManagerEvents::UpdateAllianceGiftLevel.Subscribe(refresh));
    whileActive_[2] = (Game::Instance().HelpRequestsRx().Subscribe([refresh](std::int32_t) { refresh(); }));
    whileActive_[3] = GameManagerEvents::UpdateAlliance.Subscribe([self](std::shared_ptr<Alliance> alliance) {
        if (UIWindowAlliance* window = self.Get()) window->SetAlliance(alliance);
    });
    if (GameManager* controller = GameManager::Instance())
        whileActive_[4] = controller->instanceEvents.UpdateAllianceResearchDonations.Subscribe(refresh);
    Refresh();
    const auto& user = Game::Instance().m_User;
    if (user && user->IsInAlliance()) alliance_membership::GetAlliance();
}

void UIWindowAlliance::OnDisable() {
    whileActive_ = {};
    views::Show(_helpPage, false);
    views::Show(_giftsPage, false);
    views::Show(_warehousePage, false);
    BaseScreen::OnDisable();
}

void UIWindowAlliance::Refresh() {
    const Game& game = Game::Instance();
    const bool member = game.m_User && game.m_User->IsInAlliance();
    const bool pageShown = (_helpPage && _helpPage->Object().ActiveSelf()) ||
                           (_giftsPage && _giftsPage->Object().ActiveSelf()) ||
                           (_warehousePage && _warehousePage->Object().ActiveSelf());
    views::Show(_header, !pageShown);
    views::Show(_menu, member && !pageShown);
    views::Show(_noAlliance, !member && !pageShown);
    views::SetText(_title, member ? Utils::EscapeRichText(fmt::format("<{}>{}", game.m_User->AllianceAcronym,
                                                                      game.m_User->AllianceName))
                                  : texts::Term("Alliance"));
    const auto badge = [](const Weak<Text>& label, std::int64_t count) {
        const auto text = alliance_menu::BadgeText(count);
        views::Show(label, text.has_value());
        if (text) views::SetText(label, *text);
    };
    badge(_helpCount, game.HelpRequests());
    badge(_giftsBadge, static_cast<std::int64_t>(alliance_gifts::AvailableCount()));
    badge(_donationsBadge,
          game.AllianceResearchDonated ? game.AllianceResearchDonated->DonateChances.ChanceAmount() : 0);
    views::SetText(_giftLevel, texts::Term("GiftLevel") + ": " + std::to_string(game.AllianceGiftLevel));
}

void UIWindowAlliance::SetAlliance(const std::shared_ptr<Alliance>& alliance) {
    if (!alliance) return;
    const Game& game = Game::Instance();
    views::SetText(_title, alliance_menu::NameLine(*alliance));
    views::SetText(_powerLabel, alliance_menu::HeaderLine(texts::Term("AlliancePower"),
                                                          Utils::FormatNumber(alliance->Power)));
    views::SetText(_leaderLabel,
                   alliance_menu::HeaderLine(texts::Term("Leader"), Utils::EscapeRichText(alliance->Leader)));
    views::SetText(_membersLabel,
                   alliance_menu::HeaderLine(
                       texts::Term("Members"),
                       alliance_menu::MembersValue(alliance->Members,
                                                   game.GetAllianceResearchBonus(static_cast<std::int32_t>(
                                                       BonusTypes::Type::GreaterAlliance)))));
}

void UIWindowAlliance::ShowMenu(bool shown) {
    if (shown) return Refresh();
    views::Show(_header, false);
    views::Show(_menu, false);
    views::Show(_noAlliance, false);
}

void UIWindowAlliance::ShowHelpRequests() {
    views::Show(_giftsPage, false);
    views::Show(_warehousePage, false);
    ShowMenu(false);
    views::Show(_helpPage, true);
}

void UIWindowAlliance::ShowGifts() {
    views::Show(_helpPage, false);
    views::Show(_warehousePage, false);
    ShowMenu(false);
    views::Show(_giftsPage, true);
}

void UIWindowAlliance::ShowWarehouse() {
    views::Show(_helpPage, false);
    views::Show(_giftsPage, false);
    ShowMenu(false);
    views::Show(_warehousePage, true);
}

void UIWindowAlliance::SetWindowContentType(AllianceWindowType windowType) {
    const Game& game = Game::Instance();
    if (!game.m_User || !game.m_User->IsInAlliance()) return;
    if (windowType == AllianceWindowType::HelpRequests) ShowHelpRequests();
    if (windowType == AllianceWindowType::AllianceGifts) ShowGifts();
    if (windowType == AllianceWindowType::Warehouse) ShowWarehouse();
}

SceneObject* UIWindowAlliance::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowAlliance>();
    SceneObject* header = Stretched("Header", root);
    window->_header = Weak<SceneObject>(header);
    window->_title = Weak<Text>(Label("Title", header, {800, 80}, {0, 880}, 44));
    window->_closeButton = Weak<Button>(MakeButton("Close", header, {100, 100}, {470, 880}, "X"));

    SceneObject* menu = MakeRect("Menu", root, {1000, 1400}, {0, 0});
    window->_menu = Weak<SceneObject>(menu);
    window->_membersButton =
        Weak<Button>(MakeButton("Members", menu, {700, 140}, {0, 400}, TermKey{"Members"}));
    window->_profileButton =
        Weak<Button>(MakeButton("Profile", menu, {700, 140}, {0, 600}, TermKey{"AllianceProfile"}));
    Button* help = MakeButton("Help", menu, {700, 140}, {0, 200}, TermKey{"HelpRequests"});
    window->_helpButton = Weak<Button>(help);
    window->_helpCount = Weak<Text>(Label("Count", &help->Object(), {90, 60}, {290, 0}, 30));
    Button* gifts = MakeButton("Gifts", menu, {700, 140}, {0, 0}, TermKey{"AllianceGifts"});
    window->_giftsButton = Weak<Button>(gifts);
    window->_giftsBadge = Weak<Text>(Label("Badge", &gifts->Object(), {90, 60}, {290, 0}, 30));
    window->_giftLevel = Weak<Text>(Label("Gift Level", menu, {700, 60}, {0, -110}, 30));
    Button* research = MakeButton("Research", menu, {700, 140}, {0, -250}, TermKey{"AllianceResearch"});
    window->_researchButton = Weak<Button>(research);
    window->_donationsBadge = Weak<Text>(Label("Badge", &research->Object(), {90, 60}, {290, 0}, 30));
    window->_powerLabel = Weak<Text>(Label("Power", menu, {320, 110}, {-330, 770}, 28));
    window->_leaderLabel = Weak<Text>(Label("Leader", menu, {320, 110}, {0, 770}, 28));
    window->_membersLabel = Weak<Text>(Label("Members", menu, {320, 110}, {330, 770}, 28));
    window->_warehouseButton =
        Weak<Button>(MakeButton("Warehouse", menu, {700, 140}, {0, -450}, TermKey{"AllianceWarehouse"}));
    window->_storeButton =
        Weak<Button>(MakeButton("Store", menu, {700, 140}, {0, -650}, TermKey{"AllianceStore"}));

    // A player without an alliance chooses, or founds, one.
    window->_noAlliance = Weak<SceneObject>(&UIWindowChooseAlliance::Build(*root)->Object());

    window->_helpPage = Weak<UIModalAllianceHelpRequests>(UIModalAllianceHelpRequests::Build(*root));
    window->_giftsPage = Weak<UIModalAllianceGifts>(UIModalAllianceGifts::Build(*root));
    window->_warehousePage = Weak<UIModalAllianceWarehouse>(UIModalAllianceWarehouse::Build(*root));
    return root;
}

void UIWindowAlliance::WirePages() {
    Weak<UIWindowAlliance> self(this);
    const auto back = [self] {
        UIWindowAlliance* window = self.Get();
        if (window == nullptr) return;
        const bool pageShown = (window->_helpPage && window->_helpPage->Object().ActiveSelf()) ||
                               (window->_giftsPage && window->_giftsPage->Object().ActiveSelf()) ||
                               (window->_warehousePage && window->_warehousePage->Object().ActiveSelf());
        if (!pageShown && window->Object().ActiveInHierarchy()) window->ShowMenu(true);
    };
    if (UIModalAllianceHelpRequests* help = _helpPage.Get()) help->onClosed = back;
    if (UIModalAllianceGifts* gifts = _giftsPage.Get()) gifts->onClosed = back;
    if (UIModalAllianceWarehouse* warehouse = _warehousePage.Get()) warehouse->onClosed = back;
}

}  // namespace bluegray
