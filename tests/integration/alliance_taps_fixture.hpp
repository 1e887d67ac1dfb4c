// The alliance tap tests' scaffolding: a member of the fixture world's alliance (or a player
// without one) logged in to the local server, the alliance menu opened by the bottom menu's button,
// and what the tests read of the server's state and of the member list.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_menu.hpp"
#include "integration/city_taps_fixture.hpp"
#include "integration/engine_pump.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"

namespace bluegray::integration {

class AllianceTapsTest : public CityTapsTest {
  protected:
    // `adjust`, when given, edits the member's fixture before the login.
    explicit AllianceTapsTest(bool member = true, const std::function<void(JsonObject&)>& adjust = {}) {
        const std::filesystem::path fixtures =
            std::filesystem::path(std::getenv("BLUEGRAY_DEVSERVER_DIR")) / "fixtures";
        std::filesystem::create_directories(fixtures);
        member_ = fixtures / "initGame-alliance.json";
        if (member)
            std::filesystem::copy_file(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/initGame-alliance.json",
                                       member_, std::filesystem::copy_options::overwrite_existing);
        else
            std::filesystem::remove(member_);
        if (member && adjust) {
            std::ifstream in(member_);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            JsonNode fixture = boost::json::parse(text);
            adjust(fixture.as_object());
            std::ofstream(member_, std::ios::trunc) << boost::json::serialize(fixture);
        }
        dev.Reset();
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    ~AllianceTapsTest() override { std::filesystem::remove(member_); }

    JsonNode StateAt(std::initializer_list<std::string_view> path) const {
        JsonNode node = dev.State();
        for (std::string_view key : path) {
            const JsonObject* object = node.if_object();
            const JsonNode* next = object != nullptr ? object->if_contains(key) : nullptr;
            if (next == nullptr) return nullptr;
            node = *next;
        }
        return node;
    }
    // A button or a toggle, once it takes touches.
    template <typename C>
    ::testing::AssertionResult Tap(const C* button) {
        if (button == nullptr) return ::testing::AssertionFailure() << "no button";
        if (!Pump([&] { return button->Object().ActiveInHierarchy() && button->interactable; }))
            return ::testing::AssertionFailure() << button->Object().Path() << " never took touches";
        if (!OnTop(button->Object()) || !PlayerInput::TapIfReached(button->Object()))
            return ::testing::AssertionFailure()
                   << "on top of " << button->Object().Path() << ": " << Topmost(button->Object());
        return ::testing::AssertionSuccess();
    }
    std::string Body(const char* route, std::size_t index = 0) {
        const JsonArray requests = dev.Requests(route);
        return index < requests.size() ? boost::json::serialize(requests[index]) : "(not sent)";
    }
    std::string LayoutProblems() { return SettledLayoutProblems(); }
    // The player is in; the bottom menu's alliance button opens the alliance menu.
    UIWindowAlliance* window_ = nullptr;
    UIWindowAllianceMenu* OpenAllianceMenu() {
        if (!CityShown()) return nullptr;
        // The server's terms are in once a term only its table holds is known.
        if (!Pump([] { return Localization::Instance().Has("NotInAlliance"); })) return nullptr;
        if (!Pump([] { return Game::Instance().m_User && Game::Instance().m_User->IsInAlliance(); }))
            return nullptr;
        SceneObject* button = PlayerInput::Find("Interface/Main UI/Bottom Menu/Alliance");
        if (button == nullptr || !OnTop(*button) || !PlayerInput::TapIfReached(*button)) return nullptr;
        window_ = CurrentAs<UIWindowAlliance>();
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
        for (RecyclingCellView* view : modal._scroller.Get()->ActiveCellViews()) {
            auto* row = dynamic_cast<UIComponentUserDisplay*>(view);
            if (row != nullptr && !row->Shown().IsHeader() && row->Shown().AllianceMember->UserId == userId)
                return row;
        }
        return nullptr;
    }

  private:
    std::filesystem::path member_;
};

}  // namespace bluegray::integration
