// The alliance tap tests' scaffolding: a member of the fixture world's alliance (or a player
// without one) logged in to the local server, the alliance menu opened by the bottom menu's button,
// and what the tests read of the member list.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_menu.hpp"
#include "integration/alliance/alliance_member.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "platform/json/json.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray::integration {

class AllianceTapsTest : public LoadedGameTest {
  protected:
    // `adjust`, when given, edits the member's fixture before the login.
    explicit AllianceTapsTest(bool member = true, const std::function<void(JsonObject&)>& adjust = {})
        : member_(member, adjust) {
        dev.Reset();
        StartGame();
    }

    // The player is in; the bottom menu's alliance button opens the alliance menu.
    UIWindowAlliance* window_ = nullptr;
    UIWindowAllianceMenu* OpenAllianceMenu() {
        window_ =
            OpenByTap<UIWindowAlliance>(AllianceMemberFile::kAllianceButton, AllianceMemberFile::MemberIn);
        return window_ != nullptr ? window_->Menu() : nullptr;
    }
    // The rows of the member list on screen, in order: "header text" or "name | button".
    static std::vector<std::string> MemberRows(UIModalAllianceMembers& modal) {
        std::vector<std::string> rows;
        RecyclingList* list = modal._scroller.Get();
        if (list == nullptr) return rows;
        for (RecyclingCellView* view : list->ActiveCellViews()) {
            auto* row = dynamic_cast<UIComponentUserDisplay*>(view);
            if (row == nullptr) continue;
            if (row->Shown().IsHeader()) {
                rows.push_back(row->_headerTitle.Get()->text);
            } else {
                const Button* action = row->_actionButton.Get();
                const bool shown = action != nullptr && action->Object().ActiveInHierarchy();
                rows.push_back(row->_name.Get()->text + " | " +
                               (shown ? row->_actionButtonText.Get()->text : "-"));
            }
        }
        return rows;
    }
    static UIComponentUserDisplay* RowOf(UIModalAllianceMembers& modal, std::uint64_t userId) {
        return AllianceMemberFile::RowOf(modal, userId);
    }

  private:
    AllianceMemberFile member_;
};

}  // namespace bluegray::integration
