// The alliance's tour stops: the profile of the player's alliance (or of the first one listed), as
// the alliance menu's profile button fetches it, without either an empty record; the pages the
// alliance window's menu opens inside the window (the management, the warehouse, the gifts, the
// help requests, the buildings); and the member list's Manage panel of a member.
#include <memory>
#include <string>
#include <utility>

#include "alliance/membership/alliance_membership.hpp"
#include "alliance/ports/alliance_members_windows.hpp"
#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "alliance/ui/ui_modal_manage_alliance_member.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_profile.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray::integration::tour {
namespace {

bool OpenProfileForPlayer() {
    const Game& game = Game::Instance();
    if (game.m_User && game.m_User->IsInAlliance()) {
        alliance_membership::OpenAllianceProfile(game.m_User->AllianceId, false);
    } else if (!game.m_Alliances.empty() && game.m_Alliances.front()) {
        alliance_membership::OpenAllianceProfile(game.m_Alliances.front()->ID, false);
    } else {
        alliance_members_screens::ShowAllianceProfile(std::make_shared<Alliance>(true));
    }
    return true;
}

bool PlayerIsAllianceMember() {
    return Game::Instance().m_User && Game::Instance().m_User->IsInAlliance();
}

// A page of the alliance window, entered by its menu button: shown once the page is up. A member's
// window opens on the menu; a player outside an alliance has no menu.
SubState MenuPage(const char* button, const char* page) {
    return {std::string("page ") + page,
            [button] { return TapInCurrent(std::string("Pages/Menu/") + button); },
            [page] {
                const ScreenManager* screens = ScreenManager::Find();
                const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
                const SceneObject* shown =
                    current != nullptr ? current->Object().Find(std::string("Pages/") + page) : nullptr;
                return shown != nullptr && shown->ActiveInHierarchy() && !current->IsTransitioning();
            },
            {},
            &PlayerIsAllianceMember};
}

// The member list's Manage panel, as a tap on the first member row that offers it opens it.
bool TapTheFirstManageButton() {
    const ScreenManager* screens = ScreenManager::Find();
    auto* members =
        dynamic_cast<UIModalAllianceMembers*>(screens != nullptr ? screens->Current.Get() : nullptr);
    RecyclingList* list = members != nullptr ? members->_scroller.Get() : nullptr;
    if (list == nullptr) return false;
    for (RecyclingCellView* view : list->ActiveCellViews()) {
        auto* row = dynamic_cast<UIComponentUserDisplay*>(view);
        Button* manage = row != nullptr ? row->_actionButton.Get() : nullptr;
        if (manage != nullptr && manage->Object().ActiveInHierarchy() && manage->interactable)
            return PlayerInput::Tap(manage->Object());
    }
    return false;
}

bool ManagePanelShown() {
    const ScreenManager* screens = ScreenManager::Find();
    const auto* members =
        dynamic_cast<const UIModalAllianceMembers*>(screens != nullptr ? screens->Current.Get() : nullptr);
    const UIModalManageAllianceMember* panel = members != nullptr ? members->_manageModal.Get() : nullptr;
    return panel != nullptr && panel->Object().ActiveInHierarchy();
}

}  // namespace

std::vector<ScreenStops> AllianceStops() {
    return {
        {UIWindowAllianceProfile::kScreenName,
         {&OpenProfileForPlayer, [] { return CurrentIs(UIWindowAllianceProfile::kScreenName); }},
         {}},
        {UIWindowAlliance::kScreenName,
         {},
         {
             MenuPage("Manage", "ManageAlliance"),
             MenuPage("Warehouse", "Warehouse"),
             MenuPage("Gifts", "AllianceGifts"),
             MenuPage("Help", "HelpRequests"),
             MenuPage("Buildings", "AllianceBuildings"),
         }},
        {UIModalAllianceMembers::kScreenName,
         {},
         // Its layout and its siblings' names are being mended (issue 109): switch the check on by
         // removing the reason once that fix is merged.
         {{"a member's Manage panel", &TapTheFirstManageButton, &ManagePanelShown,
           "the Manage panel's layout and sibling names, issue 109", &PlayerIsAllianceMember}}},
    };
}

}  // namespace bluegray::integration::tour
