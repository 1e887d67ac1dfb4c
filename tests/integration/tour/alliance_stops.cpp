// The alliance's tour stops: the profile of the player's alliance (or of the first one listed), as
// the alliance menu's profile button fetches it, without either an empty record; the pages the
// alliance window's menu opens inside the window (the management, the warehouse, the gifts, the
// help requests, the buildings); and the member list's Manage panel of a member, its change of rank
// and a rank's privileges.
#include <cstdint>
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
#include "platform/reactive/interval.hpp"
#include "platform/reactive/subscription.hpp"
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

// The member list's Manage panel, as a tap on the first member row that offers it opens it; with
// `belowTheOwnRank`, the first of a member whose rank the player may change.
bool TapAManageButton(bool belowTheOwnRank) {
    const ScreenManager* screens = ScreenManager::Find();
    auto* members =
        dynamic_cast<UIModalAllianceMembers*>(screens != nullptr ? screens->Current.Get() : nullptr);
    RecyclingList* list = members != nullptr ? members->_scroller.Get() : nullptr;
    const Game& game = Game::Instance();
    if (list == nullptr || !game.m_User) return false;
    for (RecyclingCellView* view : list->ActiveCellViews()) {
        auto* row = dynamic_cast<UIComponentUserDisplay*>(view);
        Button* manage = row != nullptr ? row->_actionButton.Get() : nullptr;
        if (manage == nullptr || !manage->Object().ActiveInHierarchy() || !manage->interactable) continue;
        const auto& member = row->Shown().AllianceMember;
        if (belowTheOwnRank &&
            (!member || static_cast<std::int64_t>(member->Rank) >= game.m_User->AllianceRank))
            continue;
        return PlayerInput::TapIfReached(manage->Object());
    }
    return false;
}

bool TapTheFirstManageButton() {
    return TapAManageButton(false);
}

UIModalAllianceMembers* CurrentMemberList() {
    const ScreenManager* screens = ScreenManager::Find();
    return dynamic_cast<UIModalAllianceMembers*>(screens != nullptr ? screens->Current.Get() : nullptr);
}

UIModalManageAllianceMember* ManagePanel() {
    UIModalAllianceMembers* members = CurrentMemberList();
    return members != nullptr ? members->_manageModal.Get() : nullptr;
}

bool ManagePanelShown() {
    const UIModalManageAllianceMember* panel = ManagePanel();
    return panel != nullptr && panel->Object().ActiveInHierarchy();
}

// The Manage panel's change-rank view, as its modify-rank button opens it once the panel shows.
Subscription& ChangeRankTap() {
    static Subscription tap;
    return tap;
}

bool TapManageThenModifyRank() {
    if (!TapAManageButton(true)) return false;
    ChangeRankTap() = After(0.5, [] {
        UIModalManageAllianceMember* panel = ManagePanel();
        Button* modify = panel != nullptr ? panel->_modifyRankButton.Get() : nullptr;
        if (modify != nullptr && modify->Object().ActiveInHierarchy()) PlayerInput::Tap(modify->Object());
    });
    return true;
}

bool ChangeRankViewShown() {
    const UIModalManageAllianceMember* panel = ManagePanel();
    const UIViewAllianceChangeRank* view = panel != nullptr ? panel->_changeRankView.Get() : nullptr;
    return view != nullptr && view->Object().ActiveInHierarchy();
}

// The rank privileges, as the first rank header's button opens them.
bool TapTheFirstPrivilegesButton() {
    UIModalAllianceMembers* members = CurrentMemberList();
    RecyclingList* list = members != nullptr ? members->_scroller.Get() : nullptr;
    if (list == nullptr) return false;
    for (RecyclingCellView* view : list->ActiveCellViews()) {
        auto* row = dynamic_cast<UIComponentUserDisplay*>(view);
        Button* header = row != nullptr ? row->_headerButton.Get() : nullptr;
        if (header != nullptr && header->Object().ActiveInHierarchy() && header->interactable)
            return PlayerInput::TapIfReached(header->Object());
    }
    return false;
}

bool PrivilegesShown() {
    UIModalAllianceMembers* members = CurrentMemberList();
    const UIModalAllianceRanksPrivileges* modal =
        members != nullptr ? members->_ranksPrivilegesModal.Get() : nullptr;
    return modal != nullptr && modal->Object().ActiveInHierarchy();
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
         {{"a member's Manage panel",
           &TapTheFirstManageButton,
           &ManagePanelShown,
           {},
           &PlayerIsAllianceMember},
          {"a member's change of rank",
           &TapManageThenModifyRank,
           &ChangeRankViewShown,
           {},
           &PlayerIsAllianceMember},
          {"a rank's privileges",
           &TapTheFirstPrivilegesButton,
           &PrivilegesShown,
           {},
           &PlayerIsAllianceMember}}},
    };
}

const StopsRegistration kAllianceStopsJoin("alliance", &AllianceStops);

}  // namespace bluegray::integration::tour
