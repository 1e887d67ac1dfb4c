// The mail box's grouped reports (gathering and trade) played by taps against the local server:
// their days and rows, older reports loaded by a drag at the bottom, a gathering row's button to
// its tile, and the report header's arrows stepping over the section headers.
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
#include "alliance/ui/ui_window_alliance_profile.hpp"
#include "foundation/engine/log_capture.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "integration/alliance/alliance_taps_fixture.hpp"
#include "integration/mail/mail_taps_fixture.hpp"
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
namespace {

TEST_F(MailTapsTest, InTheGroupedReportsTheHeadersArrowsStepOverTheSectionHeaders) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    ASSERT_NE(WaitForRow(*mail, 201), nullptr);
    // The reports in their four sections, all closed; the last, "Other", holds the groups.
    ASSERT_TRUE(Tap(mail->MailControls.Get()->_groupButton.Get()));
    UIMailListingHeader* other = nullptr;
    ASSERT_TRUE(Pump([&] {
        other = SectionRowOf(*mail, mail_box::HeaderType::Other);
        return other != nullptr && OnTop(other->_toggleButton.Get()->Object());
    }));
    ASSERT_TRUE(Tap(other->_toggleButton.Get()));
    // The opened section's arrow turns a quarter down; a closed one's points on.
    const auto arrowAngle = [&](mail_box::HeaderType section) {
        const UIMailListingHeader* header = SectionRowOf(*mail, section);
        if (header == nullptr) return 1000.0f;
        const Quaternion turn =
            header->_toggleIcon.Get()->Object().GetComponent<RectTransform>()->localRotation;
        return std::atan2(turn.z, turn.w) * 360.0f / 3.14159265f;
    };
    EXPECT_TRUE(Pump([&] { return std::abs(arrowAngle(mail_box::HeaderType::Other) + 90) < 0.5f; }))
        << arrowAngle(mail_box::HeaderType::Other);
    EXPECT_LT(std::abs(arrowAngle(mail_box::HeaderType::PvP)), 0.5f) << arrowAngle(mail_box::HeaderType::PvP);
    const UIMailListingView* listing = mail->MailListingView.Get();
    const auto kinds = [&] {
        std::string line;
        for (const auto& row : listing->ThreadListData) {
            if (dynamic_cast<const MailThreadHeader*>(row.get()) != nullptr)
                line += "section ";
            else if (const auto* thread = dynamic_cast<const MailThread*>(row.get()))
                line += std::to_string(thread->ThreadId) + " ";
            else
                line += "? ";
        }
        return line;
    };
    // The four section headers, then the opened section's groups, newest first.
    ASSERT_TRUE(Pump([&] { return kinds() == "section section section section 203 209 210 "; })) << kinds();
    const mail_box::Rows rows = listing->ThreadListData;
    UIMailListing* first = WaitForRowOnTop(*mail, 203);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(first->_button.Get()));

    // What each tap shows: the row's group in its own view, with its day sections, under a header
    // that names it and holds the row's place in the listing.
    UIMailReportsView* host = mail->MailReportView.Get();
    UIMailReportHeader* header = host->_header.Get();
    ASSERT_NE(header, nullptr);
    const auto shows = [&](std::size_t index, const char* viewName) {
        const auto* group = dynamic_cast<const MailThreadGroup*>(rows[index].get());
        return Pump([&] {
            const auto* view = dynamic_cast<const UIMailGroupView*>(host->ShownView());
            return group != nullptr && mail->CurrentThreadData == rows[index] && view != nullptr &&
                   view->Object().Name() == viewName && view->CurrentGroup != nullptr &&
                   view->CurrentGroup->ThreadId == group->ThreadId && !view->Days().empty() &&
                   header->_title.Get()->text == group->GetTitle() &&
                   header->_currentThreadIndex == static_cast<std::int32_t>(index);
        });
    };
    ASSERT_TRUE(shows(4, "ThreadGroup-Gather"));
    // Back from the section's first row: over its header and the three above, round to the last row.
    ASSERT_TRUE(Tap(header->_prevButton.Get()));
    EXPECT_TRUE(shows(6, "ThreadGroup-Trade")) << header->_currentThreadIndex;
    EXPECT_EQ(LayoutProblems(), "");
    // On from the last row: round to the top and over the four headers, to the first group again.
    ASSERT_TRUE(Tap(header->_nextButton.Get()));
    EXPECT_TRUE(shows(4, "ThreadGroup-Gather")) << header->_currentThreadIndex;
    // Between two rows of the section nothing is skipped.
    ASSERT_TRUE(Tap(header->_nextButton.Get()));
    EXPECT_TRUE(shows(5, "ThreadGroup-Gather")) << header->_currentThreadIndex;
}

TEST_F(MailTapsTest, TheGatheringAndTradeGroupsShowTheirDaysAndADragAtTheBottomLoadsOlderReports) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    ASSERT_NE(WaitForRow(*mail, 201), nullptr);
    UIMailListing* row = RowOnTopOrAtTheBottom(*mail, 209);
    ASSERT_NE(row, nullptr);
    // The gathering group's row shows the gathering's picture.
    ASSERT_TRUE(row->_mailIcon.Get()->ActiveSelf());
    EXPECT_EQ(row->_mailIcon.Get()->GetComponent<Image>()->spriteName, "gather_icon");
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIMailReportsView* host = mail->MailReportView.Get();
    UIMailGroupView* gather = nullptr;
    ASSERT_TRUE(Pump([&] {
        gather = dynamic_cast<UIMailGroupView*>(host->ShownView());
        return gather != nullptr && !gather->Days().empty();
    }));
    EXPECT_EQ(gather->Object().Name(), "ThreadGroup-Gather");
    // The thread came with its newest 15 reports, three hours apart: the newest day on top, each
    // day's rows newest first, a loot row under a return that brought items.
    ASSERT_EQ(gather->CurrentGroup->Reports.size(), 15u);
    std::vector<UIMailGroupView::Day> days = gather->Days();
    ASSERT_GE(days.size(), 2u);
    std::size_t rows = 0, loot = 0;
    for (const auto& day : days)
        for (const std::string& text : day.rows) {
            ++rows;
            if (text.find(" x1") != std::string::npos) ++loot;
        }
    EXPECT_EQ(rows - loot, 15u);
    EXPECT_EQ(loot, 3u);  // every fifth return
    // Each loot row shows its item in the items' cell.
    std::size_t lootCells = 0;
    for (SceneObject* section : gather->_root.Get()->Children())
        for (SceneObject* child : section->Children())
            if (child->ActiveSelf() && child->Name().rfind("Loot ", 0) == 0)
                for (SceneObject* part : child->Children())
                    if (part->Name() == "Resources" && part->ActiveSelf())
                        for (SceneObject* cell : part->Children())
                            lootCells += cell->GetComponent<IItemCell>() != nullptr ? 1 : 0;
    EXPECT_EQ(lootCells, 3u);
    EXPECT_NE(days.front().rows.front().find("<color=#3f9117>"), std::string::npos)
        << days.front().rows.front();
    EXPECT_EQ(LayoutProblems(), "");
    // A line under every row but the last of its day; a return with loot has its line under its
    // loot row instead.
    EXPECT_EQ(MisplacedSeparators(*gather), "");

    // A drag released at the bottom asks for the 15 before the oldest; the view rebuilds with them
    // and takes no drag for a moment (0.1 s) after each rebuild.
    ScrollRect* scroll = gather->_scrollRect.Get();
    const auto dragToTheBottom = [&] {
        return Pump([&] { return scroll->Enabled(); }) && PlayerInput::Drag(scroll->Object(), {0, 20000}) &&
               Pump([&] { return scroll->verticalNormalizedPosition() <= 0.05f; });
    };
    const auto reportRows = [&] {
        std::size_t count = 0;
        for (SceneObject* section : gather->_root.Get()->Children())
            for (SceneObject* child : section->Children())
                count += child->ActiveSelf() && child->Name().rfind("Row ", 0) == 0 ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(dragToTheBottom()) << scroll->verticalNormalizedPosition();
    bool stillAfterTheRebuild = false;
    EXPECT_TRUE(Pump([&] {
        if (reportRows() < 30u) return false;
        stillAfterTheRebuild = !scroll->Enabled();
        return true;
    })) << gather->CurrentGroup->Reports.size();
    EXPECT_TRUE(stillAfterTheRebuild) << "the rebuilt list took drags at once";
    EXPECT_EQ(Body(MailRequests::GetReportsRoute), R"({"threadId":209,"fromId":7115})");
    EXPECT_EQ(MisplacedSeparators(*gather), "");
    ASSERT_TRUE(dragToTheBottom()) << scroll->verticalNormalizedPosition();
    EXPECT_TRUE(Pump([&] { return gather->CurrentGroup->Reports.size() == 45u; }))
        << gather->CurrentGroup->Reports.size();
    EXPECT_EQ(Body(MailRequests::GetReportsRoute, 1), R"({"threadId":209,"fromId":7130})");
    EXPECT_EQ(dev.Requests(MailRequests::GetReportsRoute).size(), 2u);

    // Opened again, the view does not jump to its top at once but 0.1 s later.
    ASSERT_TRUE(Pump([&] { return scroll->Enabled(); }));
    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    row = RowOnTopOrAtTheBottom(*mail, 209);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    ASSERT_EQ(host->ShownView(), gather);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.99f) << "it went to the top at once";
    const double openedAt = engine->UnscaledTime();
    EXPECT_TRUE(Pump([&] { return scroll->verticalNormalizedPosition() >= 0.99f; }))
        << scroll->verticalNormalizedPosition();
    EXPECT_GE(engine->UnscaledTime() - openedAt, 0.1 - 1e-6);

    // The trade group opens in its own view: one row per delivery with its resources.
    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    row = RowOnTopOrAtTheBottom(*mail, 210);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIMailGroupView* trade = nullptr;
    ASSERT_TRUE(Pump([&] {
        trade = dynamic_cast<UIMailGroupView*>(host->ShownView());
        return trade != nullptr && trade != gather && !trade->Days().empty();
    }));
    EXPECT_EQ(trade->Object().Name(), "ThreadGroup-Trade");
    rows = 0;
    for (const auto& day : trade->Days()) rows += day.rows.size();
    EXPECT_EQ(rows, 15u);
    // Under each delivery's text its resources, each with its icon and its amount in short form:
    // the newest sent 1,000 food and 300 wood.
    SceneObject* resources = PlayerInput::Find(trade->_root.Get()->Path() + "/Day 0/Row 0/Resources");
    ASSERT_TRUE(resources != nullptr && resources->ActiveInHierarchy());
    std::vector<std::string> delivered;
    for (SceneObject* cell : resources->Children())
        delivered.push_back(PlayerInput::Find(cell->Path() + "/Icon")->GetComponent<Image>()->spriteName +
                            " " + PlayerInput::Find(cell->Path() + "/Label")->GetComponent<Text>()->text);
    EXPECT_EQ(delivered, (std::vector<std::string>{"wood_l 300", "food_l 1,000"}));
    EXPECT_EQ(MisplacedSeparators(*trade), "");
    EXPECT_EQ(LayoutProblems(), "");

    // A page the server refuses leaves the list as it was and is on its way no more: the next
    // drag at the bottom asks again from the same report and brings the older deliveries.
    scroll = trade->_scrollRect.Get();
    const std::size_t asked = dev.Requests(MailRequests::GetReportsRoute).size();
    dev.Reply(MailRequests::GetReportsRoute, JsonObject{{"code", 500}});
    ASSERT_TRUE(dragToTheBottom()) << scroll->verticalNormalizedPosition();
    EXPECT_TRUE(Pump([&] {
        return dev.Requests(MailRequests::GetReportsRoute).size() == asked + 1 && !trade->LoadingMore();
    })) << "a refused page kept the group waiting";
    EXPECT_EQ(trade->CurrentGroup->Reports.size(), 15u);
    ASSERT_TRUE(dragToTheBottom()) << scroll->verticalNormalizedPosition();
    EXPECT_TRUE(Pump([&] { return trade->CurrentGroup->Reports.size() == 20u; }))
        << trade->CurrentGroup->Reports.size();
    EXPECT_EQ(Body(MailRequests::GetReportsRoute, asked + 1), Body(MailRequests::GetReportsRoute, asked));
}

TEST_F(MailTapsTest, AGatheringRowShowsWhatItGatheredAndItsButtonGoesToTheTile) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    ASSERT_NE(WaitForRow(*mail, 201), nullptr);
    UIMailListing* row = RowOnTopOrAtTheBottom(*mail, 209);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIMailGroupView* gather = nullptr;
    ASSERT_TRUE(Pump([&] {
        gather = dynamic_cast<UIMailGroupView*>(mail->MailReportView.Get()->ShownView());
        return gather != nullptr && !gather->Days().empty();
    }));
    // The newest return brought iron from its tile: the iron icon, and a button to the tile.
    SceneObject* newest = PlayerInput::Find(gather->_root.Get()->Path() + "/Day 0/Row 0");
    ASSERT_NE(newest, nullptr);
    SceneObject* icon = PlayerInput::Find(newest->Path() + "/Icon");
    ASSERT_TRUE(icon != nullptr && icon->ActiveInHierarchy());
    EXPECT_EQ(icon->GetComponent<Image>()->spriteName, "iron_l");
    auto* toTile = PlayerInput::Find(newest->Path() + "/Go To Map")->GetComponent<ScaleButton>();
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(toTile));
    const GridVector tile = KingdomsHandler::GetGridPositionFromRealKingdom(256, 520, 12);
    EXPECT_TRUE(Pump([&] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        return grid != nullptr && grid->ViewCentre().x == tile.x * 192 && grid->ViewCentre().y == tile.y * 96;
    })) << tile.x
        << "," << tile.y;
}

}  // namespace
}  // namespace bluegray::integration
