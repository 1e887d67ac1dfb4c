// The mail tap tests' scaffolding: a player of the fixture world (or, for MailMemberTapsTest, a
// member of its alliance) logged in to the local server, the mail box opened by the bottom menu's
// button, and what the tests read of its tabs, rows, report views and of the server's mail state.
// Each family of the mail box's tests is a file of its own (mail_*_taps_test.cpp).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "alliance/ui/ui_modal_manage_alliance_member.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_menu.hpp"
#include "alliance/ui/ui_window_alliance_profile.hpp"
#include "foundation/engine/log_capture.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "integration/alliance/alliance_member.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "mail/mail_requests.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/system_message.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_notices.hpp"
#include "mail/ui/mail_box_rules.hpp"
#include "mail/ui/reports/ui_mail_group_view.hpp"
#include "mail/ui/reports/ui_mail_report_donations.hpp"
#include "mail/ui/reports/ui_mail_report_gift.hpp"
#include "mail/ui/reports/ui_mail_report_header.hpp"
#include "mail/ui/reports/ui_mail_report_monster.hpp"
#include "mail/ui/reports/ui_mail_report_scout.hpp"
#include "mail/ui/reports/ui_modal_report_troop_buffs.hpp"
#include "mail/ui/reports/ui_modal_report_troop_details.hpp"
#include "mail/ui/reports/ui_report_component_description.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "mail/ui/ui_mail_conversation_view.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_mail_reports_view.hpp"
#include "mail/ui/ui_modal_compose_mail.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "military/ports/marches_troops_port.hpp"
#include "model/items/item.hpp"
#include "model/items/promo_pack_config.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/assets/assets.hpp"
#include "platform/crypto/encoding.hpp"
#include "platform/localization/localization.hpp"
#include "platform/standins/analytics_service.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/rich_text.hpp"
#include "platform/widgets/tooltip.hpp"
#include "store/webshop/web_shop_tokens.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::integration {

class MailTapsTest : public LoadedGameTest {
  protected:
    using Category = MailThread::ThreadCategoryDefinition;
    using MailRequests = mail::MailRequests;

    explicit MailTapsTest(bool member = false) : member_(member) {
        dev.Reset();
        StartGame();
    }

    UIWindowMail* OpenMail() { return OpenByTap<UIWindowMail>("Interface/Main UI/Bottom Menu/Mail"); }
    // The listing's thread row of that thread id, once it shows.
    static UIMailListing* RowOf(UIWindowMail& mail, std::uint32_t threadId) {
        const UIMailListingView* listing = mail.MailListingView.Get();
        for (RecyclingCellView* view : listing->_scroller.Get()->ActiveCellViews()) {
            auto* cell = dynamic_cast<UIMailListingCell*>(view);
            UIMailListing* row = cell ? cell->thread.Get() : nullptr;
            const auto* thread =
                row ? dynamic_cast<const MailThread*>(row->_currentMailThread.get()) : nullptr;
            if (thread != nullptr && thread->ThreadId == threadId && row->Object().ActiveInHierarchy())
                return row;
        }
        return nullptr;
    }
    // The listing's section header row of that section, once it shows.
    static UIMailListingHeader* SectionRowOf(UIWindowMail& mail, mail_box::HeaderType section) {
        for (RecyclingCellView* view : mail.MailListingView.Get()->_scroller.Get()->ActiveCellViews()) {
            auto* cell = dynamic_cast<UIMailListingCell*>(view);
            UIMailListingHeader* header = cell ? cell->header.Get() : nullptr;
            if (header != nullptr && header->_currentHeaderType == section &&
                header->Object().ActiveInHierarchy())
                return header;
        }
        return nullptr;
    }
    // How many of an items section's cells are the items' own cells.
    static std::size_t ItemCells(const UIReportComponentItems& items) {
        std::size_t count = 0;
        for (SceneObject* child : items._content.Get()->Children())
            if (child->GetComponent<IItemCell>() != nullptr) ++count;
        return count;
    }

    UIMailListing* WaitForRow(UIWindowMail& mail, std::uint32_t threadId) {
        UIMailListing* row = nullptr;
        Pump([&] { return (row = RowOf(mail, threadId)) != nullptr; });
        return row;
    }
    // The row of that thread once it shows, uncovered, in the listing's view.
    UIMailListing* WaitForRowOnTop(UIWindowMail& mail, std::uint32_t threadId,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
        UIMailListing* row = nullptr;
        const bool shown = Pump(
            [&] {
                row = RowOf(mail, threadId);
                return row != nullptr && OnTop(row->_button.Get()->Object());
            },
            timeout);
        return shown ? row : nullptr;
    }
    // The row of a thread of a loaded listing, on top where it is shown uncovered, else after a drag
    // to the bottom: a row that is not on top within a moment is below the view.
    UIMailListing* RowOnTopOrAtTheBottom(UIWindowMail& mail, std::uint32_t threadId) {
        if (UIMailListing* row = WaitForRowOnTop(mail, threadId, std::chrono::seconds(2))) return row;
        return RowAtTheBottom(mail, threadId);
    }
    // The row of that thread after the listing is dragged to its bottom. A drag there also asks
    // for older threads, and the reloaded listing may start again from its top: then it is
    // dragged again.
    UIMailListing* RowAtTheBottom(UIWindowMail& mail, std::uint32_t threadId) {
        ScrollRect* scroll = mail.MailListingView.Get()->_scrollRect.Get();
        UIMailListing* row = nullptr;
        const auto shown = [&] {
            row = RowOf(mail, threadId);
            return row != nullptr && OnTop(row->_button.Get()->Object());
        };
        for (int drags = 0; drags < 3; ++drags) {
            if (!PlayerInput::Drag(scroll->Object(), {0, 6000}) ||
                !Pump([&] { return scroll->verticalNormalizedPosition() <= 0.05f; }))
                return nullptr;
            if (Pump(shown, std::chrono::seconds(3))) return row;
        }
        return nullptr;
    }
    // The row of that thread once it shows uncovered, dragging the listing down from where it
    // stands a part of a screen at a time: for a row in the middle of a long tab.
    UIMailListing* RowFurtherDown(UIWindowMail& mail, std::uint32_t threadId) {
        ScrollRect* scroll = mail.MailListingView.Get()->_scrollRect.Get();
        UIMailListing* row = nullptr;
        const auto shown = [&] {
            row = RowOf(mail, threadId);
            return row != nullptr && OnTop(row->_button.Get()->Object());
        };
        for (int drags = 0; drags < 10; ++drags) {
            if (Pump(shown, std::chrono::seconds(2))) return row;
            if (!PlayerInput::Drag(scroll->Object(), {0, 600})) return nullptr;
        }
        return nullptr;
    }
    ::testing::AssertionResult TapTab(UIWindowMail& mail, Category category) {
        Toggle* tab = mail._tabs[static_cast<std::size_t>(category) - 1].Get();
        if (tab == nullptr || !OnTop(tab->Object()) || !PlayerInput::TapIfReached(tab->Object()))
            return ::testing::AssertionFailure() << "the tab takes no tap";
        if (!Pump([&] { return mail.SelectedCategory() == category; }))
            return ::testing::AssertionFailure() << "the tab was not selected";
        return ::testing::AssertionSuccess();
    }
    // Where OpenThread finds a thread's row: on top in the listing's view, or after a drag to the
    // listing's bottom.
    enum class RowPlace { OnTop, AtTheBottom };
    // Opens a thread as a player does: its tab tapped, then its row, found where `place` says,
    // tapped. The failure names the step that did not happen.
    ::testing::AssertionResult OpenThread(UIWindowMail& mail, Category tab, std::uint32_t threadId,
                                          RowPlace place = RowPlace::OnTop) {
        if (::testing::AssertionResult tapped = TapTab(mail, tab); !tapped) return tapped;
        UIMailListing* row =
            place == RowPlace::OnTop ? WaitForRowOnTop(mail, threadId) : RowAtTheBottom(mail, threadId);
        if (row == nullptr) return ::testing::AssertionFailure() << "thread " << threadId << " shows no row";
        if (!Tap(row->_button.Get()))
            return ::testing::AssertionFailure() << "the row of thread " << threadId << " takes no tap";
        return ::testing::AssertionSuccess();
    }
    static std::string DotOf(UIWindowMail& mail, Category category) {
        const UIComponentRedDot* dot = mail._tabDots[static_cast<std::size_t>(category) - 1].Get();
        if (dot == nullptr || !dot->Object().ActiveInHierarchy()) return {};
        const Canvas* canvas = dot->Object().GetComponent<Canvas>();
        if (canvas != nullptr && !canvas->Enabled()) return {};
        return dot->Label() ? dot->Label()->text : std::string();
    }
    // The row of a system message once it shows uncovered, dragging the listing down a screen at a
    // time until it does.
    UIMailListing* SystemMessageRow(UIWindowMail& mail, std::uint32_t id) {
        const auto find = [&]() -> UIMailListing* {
            for (RecyclingCellView* view : mail.MailListingView.Get()->_scroller.Get()->ActiveCellViews()) {
                auto* cell = dynamic_cast<UIMailListingCell*>(view);
                UIMailListing* row = cell ? cell->thread.Get() : nullptr;
                const auto* message =
                    row ? dynamic_cast<const MailThreadSystemMessage*>(row->_currentMailThread.get())
                        : nullptr;
                if (message != nullptr && message->Id == id && row->Object().ActiveInHierarchy() &&
                    OnTop(row->_button.Get()->Object()))
                    return row;
            }
            return nullptr;
        };
        UIMailListing* row = nullptr;
        ScrollRect* scroll = mail.MailListingView.Get()->_scrollRect.Get();
        for (int drags = 0; drags < 6; ++drags) {
            if (Pump([&] { return (row = find()) != nullptr; }, std::chrono::seconds(2))) return row;
            if (!PlayerInput::Drag(scroll->Object(), {0, 900})) return nullptr;
        }
        return nullptr;
    }

    static std::string BadgeOf(const UIComponentRedDot* dot) {
        if (dot == nullptr || !dot->Object().ActiveInHierarchy()) return {};
        const Canvas* canvas = dot->Object().GetComponent<Canvas>();
        if (canvas != nullptr && !canvas->Enabled()) return {};
        return dot->Label() ? dot->Label()->text : std::string();
    }
    // The server's record of a thread: "status favourite", or "gone".
    std::string ServerThread(std::uint32_t threadId) {
        const JsonNode threads = StateAt({"mail", "threads"});
        if (!threads.is_array()) return "(no state)";
        for (const JsonNode& thread : threads.as_array()) {
            if (thread.at("threadId") != JsonNode(threadId)) continue;
            return std::string(thread.at("status").as_string()) +
                   (thread.at("favorite").as_bool() ? " favorite" : "");
        }
        return "gone";
    }

  private:
    AllianceMemberFile member_;
};

class MailMemberTapsTest : public MailTapsTest {
  protected:
    MailMemberTapsTest() : MailTapsTest(true) {}

    // The compose popup for a member, opened by the member list's Manage and its message button.
    UIModalComposeMail* ComposeTo(std::uint64_t member) {
        auto* alliance =
            OpenByTap<UIWindowAlliance>(AllianceMemberFile::kAllianceButton, AllianceMemberFile::MemberIn);
        UIWindowAllianceMenu* menu = alliance != nullptr ? alliance->Menu() : nullptr;
        if (menu == nullptr || !Tap(menu->_membersButton.Get())) return nullptr;
        UIModalAllianceMembers* members = CurrentAs<UIModalAllianceMembers>();
        if (members == nullptr) return nullptr;
        UIComponentUserDisplay* row = nullptr;
        Pump([&] { return (row = AllianceMemberFile::RowOf(*members, member)) != nullptr; });
        if (row == nullptr || !Tap(row->_actionButton.Get())) return nullptr;
        UIModalManageAllianceMember* manage = members->_manageModal.Get();
        if (!Pump([&] { return manage->Object().ActiveInHierarchy(); }) || !Tap(manage->_messageButton.Get()))
            return nullptr;
        return CurrentAs<UIModalComposeMail>();
    }
};

// The rows under `root` whose line underneath is wrong: a key-value table draws one under every
// row but its last.
inline std::string MisplacedRowLines(const SceneObject& root) {
    std::string wrong;
    const std::vector<SceneObject*> rows = root.Children();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SceneObject* line = PlayerInput::Find(rows[i]->Path() + "/Separator");
        const bool shown = line != nullptr && line->ActiveSelf();
        if (shown != (i + 1 < rows.size()))
            wrong += rows[i]->Name() + (shown ? " has a line; " : " has none; ");
    }
    return wrong;
}

// The rows of a group view whose line underneath is wrong: each row of a day has one but the
// day's last, and a report row with a loot row under it leaves the line to its loot row.
inline std::string MisplacedSeparators(const UIMailGroupView& view) {
    std::string wrong;
    for (SceneObject* section : view._root.Get()->Children()) {
        if (!section->ActiveSelf()) continue;
        std::vector<SceneObject*> rows;
        for (SceneObject* child : section->Children())
            if (child->ActiveSelf() && child->Name() != "Title") rows.push_back(child);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool lootFollows = i + 1 < rows.size() && rows[i + 1]->Name().rfind("Loot ", 0) == 0;
            const bool expected = i + 1 < rows.size() && !lootFollows;
            const SceneObject* line = PlayerInput::Find(rows[i]->Path() + "/Separator");
            const bool shown = line != nullptr && line->ActiveSelf();
            if (shown != expected)
                wrong += section->Name() + "/" + rows[i]->Name() + (shown ? " has a line; " : " has none; ");
        }
    }
    return wrong;
}

}  // namespace bluegray::integration
