// The mail box played by taps against the local server: the bottom menu's mail button opens it on
// the tab with the most unread threads with every tab's dot; a conversation opens from its row, is
// marked read on the server, and a typed reply comes back as the server's message; the window's
// back button returns to the listing; a battle report opens from the Reports tab (its row leads
// with the result, and a report the client cannot read is left out); in selection mode two
// reports are deleted and a conversation is added to the favourites. A member writes to another
// member from the alliance's member list: the letter reaches the server and the popup closes, and a
// letter the server refuses keeps the popup open with its text. The System tab lists purchases and
// event tokens, and the reports the server files later are pushed into the open tab. Each kind of
// report opens in the view of its kind; the report header's arrows step through the listing, over the
// section headers of the grouped reports and round its ends.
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
#include "integration/alliance_taps_fixture.hpp"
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
#include "ui/ports/store_windows.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::integration {
namespace {

using mail::MailRequests;
using Category = MailThread::ThreadCategoryDefinition;

class MailTapsTest : public AllianceTapsTest {
  protected:
    explicit MailTapsTest(bool member = false) : AllianceTapsTest(member) {}

    UIWindowMail* OpenMail() {
        if (!CityShown()) return nullptr;
        SceneObject* button = PlayerInput::Find("Interface/Main UI/Bottom Menu/Mail");
        if (button == nullptr || !OnTop(*button) || !PlayerInput::TapIfReached(*button)) return nullptr;
        return CurrentAs<UIWindowMail>();
    }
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
};

// The rows under `root` whose line underneath is wrong: a key-value table draws one under every
// row but its last.
std::string MisplacedRowLines(const SceneObject& root) {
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

TEST_F(MailTapsTest, TheMailBoxOpensFromTheHudAndAConversationIsReadAndAnswered) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    // Three unread system messages outnumber the one conversation and the two reports.
    EXPECT_EQ(mail->SelectedCategory(), Category::System);
    EXPECT_TRUE(Pump([&] {
        return DotOf(*mail, Category::Personal) == "1" && DotOf(*mail, Category::Reports) == "2" &&
               DotOf(*mail, Category::System) == "3" && DotOf(*mail, Category::Alliance).empty();
    })) << DotOf(*mail, Category::Personal)
        << " " << DotOf(*mail, Category::Reports) << " " << DotOf(*mail, Category::System);
    EXPECT_TRUE(Pump([&] { return !dev.Requests(MailRequests::GetThreadsRoute).empty(); }));
    EXPECT_EQ(Body(MailRequests::GetThreadsRoute), R"({"type":"SYSTEM"})");
    EXPECT_EQ(LayoutProblems(), "");

    ASSERT_TRUE(TapTab(*mail, Category::Personal));
    UIMailListing* row = WaitForRow(*mail, 101);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_title.Get()->text, "A word about the river crossing");
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIMailConversationView* conversation = mail->MailConversationView.Get();
    ASSERT_TRUE(Pump([&] { return conversation->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(conversation->_countLabel.Get()->text, "2");
    // Read on the server half a second after it opened; the personal dot follows the server's push.
    EXPECT_TRUE(Pump([&] { return ServerThread(101) == "read"; })) << ServerThread(101);
    EXPECT_EQ(Body(MailRequests::ReadThreadsRoute), R"({"ids":[101]})");
    EXPECT_TRUE(Pump([&] { return DotOf(*mail, Category::Personal).empty(); }))
        << DotOf(*mail, Category::Personal);
    EXPECT_EQ(LayoutProblems(), "");

    // A reply typed in the field comes back as the conversation's third message.
    UIMailControls* controls = mail->MailControls.Get();
    ASSERT_TRUE(PlayerInput::Type(controls->_replyField.Get()->Object(), "On my way", false));
    ASSERT_TRUE(Tap(controls->_replyInThreadButton.Get()));
    EXPECT_TRUE(Pump([&] { return conversation->_countLabel.Get()->text == "3"; }))
        << conversation->_countLabel.Get()->text;
    EXPECT_EQ(Body(MailRequests::ReplyToConversationRoute), R"({"conversation_id":501,"body":"On my way"})");
    EXPECT_TRUE(Pump([&] { return controls->_replyField.Get()->text().empty(); }));

    // The favourite button files it in the favourites, and the listing comes back.
    ASSERT_TRUE(Tap(controls->_addToFavoriteButton.Get()));
    EXPECT_TRUE(Pump([&] { return ServerThread(101) == "read favorite"; })) << ServerThread(101);
    EXPECT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));

    // A report of the Reports tab opens in the report view; the back button returns to the
    // listing, and pressed again closes the mail.
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    UIMailListing* report = WaitForRow(*mail, 201);
    ASSERT_NE(report, nullptr);
    // The battle's row leads with its result; the report whose details lack a side is not listed.
    EXPECT_EQ(report->_title.Get()->text.rfind("<color=#008C00>Victory!</color> Battle at", 0), 0u)
        << report->_title.Get()->text;
    EXPECT_TRUE(Game::Instance().MailThreads.Contains(205));
    EXPECT_FALSE(Game::Instance().MailThreads.Contains(206));
    ASSERT_TRUE(Tap(report->_button.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::ReportView; }));
    EXPECT_TRUE(Pump([&] { return ServerThread(201) == "read"; })) << ServerThread(201);
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    EXPECT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    EXPECT_TRUE(Pump([&] { return Current() != UIWindowMail::kScreenName; })) << Current();
}

TEST_F(MailTapsTest, TheFortMonsterAndScoutReportsShowTheirRowsAndTheHeaderStepsBetweenThem) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    struct Case {
        std::uint32_t threadId;
        const char* title;
        const char* subtitle;
        const char* icon;
    };
    // The scout is near the top; the fort and the monster attack at the bottom of the listing.
    const std::vector<Case> cases = {
        {202, "Scout at ", "You scouted <noparse><</noparse>RNG>Ranger", "scout_icon"},
        {207, "<color=#008C00>Victory!</color> Rally on the Iron Guardian", "Your rally on the Iron Guardian",
         "fort_icon_guardian"},
        {208, "<color=#008C00>Victory!</color> Attack on the Ogre", "Ogre Level 2", "ogre_monster"},
    };
    ASSERT_NE(WaitForRow(*mail, 201), nullptr);
    for (const Case& c : cases) {
        UIMailListing* row =
            c.threadId == 202 ? WaitForRowOnTop(*mail, c.threadId) : RowAtTheBottom(*mail, c.threadId);
        ASSERT_NE(row, nullptr) << c.threadId;
        EXPECT_EQ(row->_title.Get()->text.rfind(c.title, 0), 0u) << row->_title.Get()->text;
        EXPECT_EQ(row->_subtitle.Get()->text, c.subtitle) << c.threadId;
        ASSERT_TRUE(row->_mailIcon.Get()->ActiveInHierarchy()) << c.threadId;
        EXPECT_EQ(row->_mailIcon.Get()->GetComponent<Image>()->spriteName, c.icon) << c.threadId;
    }
    EXPECT_EQ(LayoutProblems(), "");

    // The fort report opens with its result on the dark header, its message and its rows; the
    // header's next button steps to the monster attack below it, and back again.
    UIMailListing* fortRow = RowAtTheBottom(*mail, 207);
    ASSERT_NE(fortRow, nullptr);
    ASSERT_TRUE(Tap(fortRow->_button.Get()));
    UIMailReportsView* view = mail->MailReportView.Get();
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::ReportView; }));
    EXPECT_EQ(view->_header.Get()->_title.Get()->text,
              "<color=#CDEB8B>Victory!</color> Rally on the Iron Guardian");
    const std::string body = view->ShownDescription();
    EXPECT_EQ(body.rfind("The guardian has fallen.", 0), 0u) << body;
    // Its rows of numbers stand in the fort's section, with its map and troop details buttons.
    auto* fort = dynamic_cast<UIMailReportMonster*>(view->ShownView());
    ASSERT_NE(fort, nullptr);
    const std::vector<std::string> fortRows = fort->_componentMonster.Get()->Rows();
    EXPECT_NE(std::find(fortRows.begin(), fortRows.end(), "Survived: <color=#008C00>1,900</color>"),
              fortRows.end());
    EXPECT_TRUE(fort->_componentMonster.Get()->_detailsButton.Get()->Object().ActiveSelf());
    EXPECT_EQ(MisplacedRowLines(*fort->_componentMonster.Get()->_troopsDataRoot.Get()), "");
    EXPECT_FALSE(fort->LootLists().empty()) << "the rally took the fort: its members' loot";
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(view->_header.Get()->_nextButton.Get()));
    EXPECT_TRUE(Pump([&] {
        return view->_header.Get()->_title.Get()->text ==
               "<color=#CDEB8B>Victory!</color> Attack on the Ogre";
    })) << view->_header.Get()->_title.Get()->text;
    EXPECT_EQ(view->ShownDescription().rfind("You defeated the Monster of level 2.", 0), 0u)
        << view->ShownDescription();
    // The beaten monster's loot: its item and the commander's experience.
    auto* monster = dynamic_cast<UIMailReportMonster*>(view->ShownView());
    ASSERT_NE(monster, nullptr);
    ASSERT_EQ(monster->LootLists().size(), 1u);
    const std::vector<std::string> loot = monster->LootLists().front();
    ASSERT_EQ(loot.size(), 4u) << "title, item, experience, bonus";
    EXPECT_NE(loot[1].find(" x2"), std::string::npos) << loot[1];
    EXPECT_NE(loot[2].find(" x120"), std::string::npos) << loot[2];
    EXPECT_NE(loot[3].find(" x10"), std::string::npos) << loot[3];
    EXPECT_FALSE(monster->_componentMonster.Get()->_detailsButton.Get()->Object().ActiveSelf());
    EXPECT_TRUE(Pump([&] { return ServerThread(208) == "read"; })) << ServerThread(208);
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(view->_header.Get()->_prevButton.Get()));
    EXPECT_TRUE(Pump([&] {
        return view->_header.Get()->_title.Get()->text.find("Iron Guardian") != std::string::npos;
    })) << view->_header.Get()->_title.Get()->text;
}

TEST_F(MailTapsTest, TheHeadersArrowsWrapAroundTheListing) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    ASSERT_NE(WaitForRow(*mail, 201), nullptr);
    // The listing's last row is a thread; its first row is what the next arrow wraps to.
    const mail_box::Rows rows = mail->MailListingView.Get()->ThreadListData;
    ASSERT_GE(rows.size(), 3u);
    const auto* lastThread = dynamic_cast<const MailThread*>(rows.back().get());
    ASSERT_NE(lastThread, nullptr);
    UIMailListing* row = RowOnTopOrAtTheBottom(*mail, lastThread->ThreadId);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    const auto shows = [&](const std::shared_ptr<MailThreadData>& data) {
        return mail->SelectedView != UIWindowMail::MailViewType::Listing && mail->CurrentThreadData == data;
    };
    ASSERT_TRUE(Pump([&] { return shows(rows.back()); }));
    UIMailReportHeader* header = mail->MailReportView.Get()->_header.Get();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->_prevButton.Get()->interactable) << "several threads: both arrows take taps";

    // On from the last row: round to the first; back from the first: round to the last again.
    AnalyticsService::Instance().Clear();
    ASSERT_TRUE(Tap(header->_nextButton.Get()));
    EXPECT_TRUE(Pump([&] { return shows(rows.front()); }));
    ASSERT_TRUE(Tap(header->_prevButton.Get()));
    EXPECT_TRUE(Pump([&] { return shows(rows.back()); }));
    // Each arrow tells which way it was tapped and on which tab.
    std::vector<std::string> taps;
    for (const auto& record : AnalyticsService::Instance().Records())
        if (record.kind == AnalyticsService::Kind::Event &&
            (record.name == "TapOnLeft" || record.name == "TapOnRight")) {
            std::string line = record.name;
            for (const auto& [key, value] : record.parameters) line += " " + key + "=" + value;
            taps.push_back(line);
        }
    EXPECT_EQ(taps, (std::vector<std::string>{"TapOnRight tab=Reports", "TapOnLeft tab=Reports"}));
}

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

TEST_F(MailTapsTest, EachKindOfReportOpensInTheViewOfItsKind) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    struct Case {
        Category tab;
        std::uint32_t threadId;
        const char* view;
        // The start of the view's description; none: told by other tests.
        const char* description;
    };
    // Each tab's rows from its top down.
    const std::vector<Case> cases = {
        {Category::Reports, 207, "ThreadReport-RallyFort", "The guardian has fallen."},
        {Category::Reports, 208, "ThreadReport-MonsterAttack", "You defeated the Monster of level 2."},
        {Category::Reports, 205, "ThreadReport-RallyPlayer", nullptr},
        {Category::System, 322, "ThreadReport-ShopEventReward", nullptr},
        // No kind of view fills the kingdom pass's: its header alone tells it.
        {Category::System, 326, "ThreadReport-KingdomPassExpired", ""},
        {Category::System, 327, "ThreadReport-SupplyExpired", "Your Rations of level 3 ran out on "},
        {Category::System, 304, "ThreadReport-StaminaRefund", nullptr},
        {Category::System, 306, "ThreadReport-KingTax", nullptr},
        {Category::System, 301, "ThreadReport-ShieldDeactivated", nullptr},
        {Category::Alliance, 312, "ThreadReport-AvAMatchmaking", "Your alliance will face "},
        {Category::Alliance, 315, "ThreadReport-WeeklyAllianceResearch", nullptr},
        {Category::Alliance, 316, "ThreadReport-AllianceGiftLevel",
         "The gifts of your alliance are worth more now."},
        {Category::Alliance, 317, "ThreadReport-ActivatedAllianceExpertise",
         "Ranger sped up the gathering of Food to level 2 for "},
        {Category::Alliance, 318, "ThreadReport-BuyForAFriendResult", "Neighbour accepted your gift "},
        {Category::Alliance, 313, "ThreadReport-DailyAllianceResearch", nullptr},
    };
    UIMailReportsView* host = mail->MailReportView.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        if (mail->SelectedCategory() != c.tab) {
            ASSERT_TRUE(TapTab(*mail, c.tab));
        }
        UIMailListing* row = RowFurtherDown(*mail, c.threadId);
        ASSERT_NE(row, nullptr) << c.threadId;
        ASSERT_TRUE(Tap(row->_button.Get()));
        ASSERT_TRUE(Pump([&] {
            const UIMailReportView* view = host->ShownView();
            return view != nullptr && view->Object().Name() == c.view;
        })) << (host->ShownView() != nullptr ? host->ShownView()->Object().Name() : "no view");
        const std::string description = host->ShownDescription();
        if (c.description != nullptr && *c.description == '\0') {
            EXPECT_EQ(description, "");
            EXPECT_EQ(host->_header.Get()->_title.Get()->text, "Your kingdom pass has expired");
        } else if (c.description != nullptr) {
            EXPECT_EQ(description.rfind(c.description, 0), 0u) << description;
        }
        // The week's ranking: its first rank wins alone, the next two share the second prize.
        if (c.threadId == 315) {
            auto* ranking = dynamic_cast<UMailReportAllianceDonations*>(host->ShownView());
            ASSERT_NE(ranking, nullptr);
            const std::vector<std::vector<std::string>> sections = ranking->Sections();
            ASSERT_EQ(sections.size(), 2u);
            EXPECT_EQ(sections[0].size(), 3u) << "rank, prizes, one donor";
            EXPECT_EQ(sections[1].size(), 4u) << "rank, prizes, two donors";
        }
        EXPECT_EQ(LayoutProblems(), "");
        ASSERT_TRUE(Tap(mail->_backButton.Get()));
        ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    }
}

TEST_F(MailTapsTest, TheNoticesOfTheSystemAndAllianceTabsOpenFromTheirRows) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    struct Case {
        Category tab;
        std::uint32_t threadId;
        const char* title;
        const char* subtitle;
        std::string body;
    };
    const std::vector<Case> cases = {
        // A stamina refund tells its reason; a lost shield its end, then the cause in bold.
        {Category::System, 305, "10 stamina refunded", "The monster was already defeated.",
         "The monster was already defeated."},
        {Category::System, 303, "Your shield is down", "", " <b>Your city moved.</b>"},
        {Category::Alliance, 312, "Your alliance was matched", "The battle of the alliances begins",
         "Your alliance will face <link=Alliance "
         "Profile?allianceId=77><u><color=#1c11f0><noparse><</noparse>G"
         "<noparse><</noparse>R> Grey Riders</color></u></link>."},
        {Category::Alliance, 311, "A gift from a friend 5 M", "Open it before it expires",
         "Ranger sent you a gift: <b><noparse><</noparse>b>for the long march<noparse><</noparse>/b></b>"},
    };
    for (const Case& c : cases) {
        if (mail->SelectedCategory() != c.tab) {
            ASSERT_TRUE(TapTab(*mail, c.tab));
        }
        // The system messages come first: the notices are at the bottom of the System tab.
        UIMailListing* row = c.tab == Category::System ? RowAtTheBottom(*mail, c.threadId)
                                                       : WaitForRowOnTop(*mail, c.threadId);
        ASSERT_NE(row, nullptr) << c.threadId;
        EXPECT_EQ(row->_title.Get()->text, c.title) << c.threadId;
        if (*c.subtitle != '\0') {
            EXPECT_EQ(row->_subtitle.Get()->text, c.subtitle) << c.threadId;
        }
        EXPECT_EQ(LayoutProblems(), "") << c.threadId;
        const std::string rowSubtitle = row->_subtitle.Get()->text;
        ASSERT_TRUE(Tap(row->_button.Get())) << c.threadId;
        ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::ReportView; }));
        UIMailReportsView* view = mail->MailReportView.Get();
        EXPECT_EQ(view->_header.Get()->_title.Get()->text, c.title) << c.threadId;
        if (c.threadId == 303) {
            EXPECT_EQ(view->ShownDescription(), rowSubtitle + c.body) << c.threadId;
        } else {
            EXPECT_EQ(view->ShownDescription(), c.body) << c.threadId;
        }
        EXPECT_EQ(LayoutProblems(), "") << c.threadId;
        ASSERT_TRUE(Tap(mail->_backButton.Get()));
        ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    }
}

TEST_F(MailTapsTest, AKingsTaxShowsItsResourcesAndAnAllianceMatchItsMembers) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_EQ(mail->SelectedCategory(), Category::System);
    const auto open = [&](std::uint32_t threadId, bool atTheBottom) -> UIMailReportText* {
        UIMailListing* row = atTheBottom ? RowAtTheBottom(*mail, threadId) : WaitForRowOnTop(*mail, threadId);
        if (row == nullptr || !Tap(row->_button.Get())) return nullptr;
        UIMailReportText* view = nullptr;
        Pump([&] {
            view = dynamic_cast<UIMailReportText*>(mail->MailReportView.Get()->ShownView());
            const auto* shown =
                view != nullptr ? dynamic_cast<const MailThread*>(view->_current.get()) : nullptr;
            return shown != nullptr && shown->ThreadId == threadId;
        });
        return view;
    };
    // The tax: stone and food.
    UIMailReportText* tax = open(306, true);
    ASSERT_NE(tax, nullptr);
    ASSERT_TRUE(tax->_componentResources.Get()->Object().ActiveSelf());
    EXPECT_EQ(tax->_componentResources.Get()->Cells().size(), 2u);
    EXPECT_FALSE(tax->_membersLayout.Get()->ActiveSelf());
    EXPECT_EQ(LayoutProblems(), "");

    // The match: its registered members under the opponent's link, a member row each in the
    // server's order, numbered from 1 without points; the player's own row is highlighted.
    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    ASSERT_TRUE(TapTab(*mail, Category::Alliance));
    UIMailReportText* match = open(312, false);
    ASSERT_NE(match, nullptr);
    ASSERT_TRUE(match->_membersLayout.Get()->ActiveSelf());
    std::vector<std::string> rows;
    for (SceneObject* child : match->_membersLayout.Get()->Children()) {
        const auto* member = child->GetComponent<UIComponentUserDisplay>();
        ASSERT_NE(member, nullptr);
        rows.push_back(member->_rank.Get()->text + " " + member->_name.Get()->text + " [" +
                       member->_points.Get()->text + "]" +
                       (member->_backgroundMyPlayer.Get()->ActiveSelf() ? " own" : ""));
        EXPECT_FALSE(member->_header.Get()->ActiveSelf());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"1 Ranger []", "2 Commander [] own"}));
    EXPECT_FALSE(match->_componentResources.Get()->Object().ActiveSelf());
    EXPECT_TRUE(match->_description.Get()->_hyperlink.Get()->Enabled()) << "the opponent's link opens";
    EXPECT_EQ(LayoutProblems(), "");
    // A match that found no opponent tells its reason in the description alone.
    auto unmatched = std::dynamic_pointer_cast<ReportAvAMatchmaking>(Game::Instance().MailThreads.Get(312));
    ASSERT_NE(unmatched, nullptr);
    unmatched->Reason = "notEnoughMembers";
    match->Set();
    EXPECT_FALSE(match->_membersLayout.Get()->ActiveSelf());
    EXPECT_EQ(match->_membersLayout.Get()->Children().size(), 0u);
}

TEST_F(MailTapsTest, AnAllianceRankingGroupsItsDonorsByTheirPrizes) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Alliance));
    UIMailListing* row = RowAtTheBottom(*mail, 313);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    UMailReportAllianceDonations* ranking = nullptr;
    ASSERT_TRUE(Pump([&] {
        ranking = dynamic_cast<UMailReportAllianceDonations*>(mail->MailReportView.Get()->ShownView());
        return ranking != nullptr && !ranking->Sections().empty();
    }));
    // Ranks 1 to 3 share the first prize, 4 and 5 the second: two groups, numbered from the top.
    const std::vector<std::vector<std::string>> sections = ranking->Sections();
    ASSERT_EQ(sections.size(), 2u);
    ASSERT_EQ(sections[0].size(), 5u) << "rank, prizes, three donors";
    ASSERT_EQ(sections[1].size(), 4u) << "rank, prizes, two donors";
    EXPECT_EQ(sections[0][0], "<b>Prizes of rank group 1</b>");
    EXPECT_EQ(sections[1][0], "<b>Prizes of rank group 2</b>");
    EXPECT_EQ(sections[0][2], "1. Ranger  Points: <color=#3f9117>5,200</color>");
    EXPECT_EQ(sections[1][3].rfind("5. Neighbour", 0), 0u) << sections[1][3];
    EXPECT_NE(sections[0][1], sections[1][1]) << "each group names its own prizes";
    // Each group's prize in the items' own cell: the catalogue's 1001 for ranks 1-3, 1002 for 4-5;
    // its donors in values rows, a line under each but the last.
    const std::vector<UIReportComponentDonations*> groups = ranking->Groups();
    ASSERT_EQ(groups.size(), 2u);
    const std::int32_t prizeIds[] = {1001, 1002};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::size_t cells = 0;
        for (const Weak<SceneObject>& cell : groups[g]->_items)
            if (cell.Get() != nullptr && cell.Get()->ActiveSelf() && cell.Get()->GetComponent<IItemCell>())
                ++cells;
        EXPECT_EQ(cells, 1u) << g;
        const auto prize = Ports::Get<ItemCataloguePort>().GetItemConfig(prizeIds[g]);
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(sections[g][1], Utils::EscapeRichText(prize->GetTitle()));
        EXPECT_EQ(MisplacedRowLines(*groups[g]->_playerContent.Get()), "") << g;
    }
    EXPECT_EQ(LayoutProblems(), "");
}

TEST_F(MailTapsTest, PurchaseAndEventTokenReportsListAndTheServersNewReportsArePushedIn) {
    // The bundle's art-and-text asset, as the store's asset catalogue delivers it, with its title in
    // the language of the moment it loads.
    Addressables::Instance().Register<PromoPackConfig>(
        "civilwar/config.asset",
        [] {
            auto bundle = std::make_shared<PromoPackConfig>();
            bundle->specialTitle = {{Localization::Instance().CurrentLanguage(), "Civil War Chest"}};
            return bundle;
        },
        3);
    Addressables::Instance().Register<Sprite>("civilwar/image.png", [] {
        return std::make_shared<Sprite>(Sprite{"civilwar", "civilwar"});
    });
    struct Unregister {
        ~Unregister() {
            Addressables::Instance().Unregister("civilwar/config.asset");
            Addressables::Instance().Unregister("civilwar/image.png");
        }
    } unregister;

    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    if (mail->SelectedCategory() != Category::System) {
        ASSERT_TRUE(TapTab(*mail, Category::System));
    }
    // The fixture's purchase of 500 one-time gold and its event tokens lead the tab's reports, under
    // the system messages; a bundle whose asset name is refused ("../x") is listed without a title
    // at the bottom.
    UIMailListing* refused = RowAtTheBottom(*mail, 323);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->_title.Get()->text, "");
    EXPECT_EQ(LayoutProblems(), "");
    ScrollRect* scroll = mail->MailListingView.Get()->_scrollRect.Get();
    ASSERT_TRUE(PlayerInput::Drag(scroll->Object(), {0, -6000}));
    UIMailListing* gold = WaitForRowOnTop(*mail, 321);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->_title.Get()->text, "Purchased: 500 Gold");
    UIMailListing* tokens = WaitForRow(*mail, 322);
    ASSERT_NE(tokens, nullptr);
    EXPECT_NE(tokens->_title.Get()->text.find("25 Common token"), std::string::npos)
        << tokens->_title.Get()->text;
    EXPECT_NE(tokens->_subtitle.Get()->text.find("Earned by gathering"), std::string::npos)
        << tokens->_subtitle.Get()->text;
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(gold->_button.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::ReportView; }));
    UIMailReportsView* view = mail->MailReportView.Get();
    EXPECT_EQ(view->_header.Get()->_title.Get()->text, "Purchased: 500 Gold");
    EXPECT_EQ(view->ShownDescription(), "Thank you for your purchase. Its contents are in your inventory.");
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));

    // The game files new reports and pushes each: the bundle's row gains its texts when its asset
    // arrives; a token purchase and event tokens come in the same way.
    struct Filed {
        const char* kind;
        const char* title;     // a part of the row's title
        const char* subtitle;  // a part of the row's subtitle
    };
    const std::vector<Filed> filed = {
        {"bundle", "Purchased: Civil War Chest", "Worth 4,000 gold"},
        {"token", "Pack token received", ""},
        {"eventTokens", "40 Common token", "Earned by gathering"},
        {"shield", "Your shield is down", ""},
    };
    for (const Filed& f : filed) {
        JsonObject body;
        body["kind"] = f.kind;
        const DevServer::Answer answer = dev.Call("POST", "/mail/report", &body);
        ASSERT_EQ(answer.status, 200u) << f.kind;
        const auto threadId =
            static_cast<std::uint32_t>(answer.body.at("threadId").to_number<std::int64_t>());
        // The pushed report reaches the model first, then the listing reloads; the newest report
        // leads the reports, under the system messages at the top of the tab, where a drag shows it
        // (again when a reload came after the drag).
        ASSERT_TRUE(Pump([&] { return Game::Instance().MailThreads.Find(threadId) != nullptr; })) << f.kind;
        UIMailListing* row = nullptr;
        const auto shown = [&] {
            row = RowOf(*mail, threadId);
            return row != nullptr && row->_title.Get()->text.find(f.title) != std::string::npos &&
                   row->_subtitle.Get()->text.find(f.subtitle) != std::string::npos;
        };
        bool found = false;
        for (int drags = 0; drags < 3 && !found; ++drags) {
            ASSERT_TRUE(PlayerInput::Drag(scroll->Object(), {0, -6000}));
            found = Pump(shown, std::chrono::seconds(5));
        }
        ASSERT_TRUE(found) << f.kind << ": "
                           << (row ? row->_title.Get()->text + " / " + row->_subtitle.Get()->text : "no row");
        EXPECT_EQ(ServerThread(threadId), "new") << f.kind;
        EXPECT_EQ(LayoutProblems(), "") << f.kind;
        if (std::string_view(f.kind) != "bundle") continue;
        // The bundle's report opens from its row and is marked read on the server.
        ASSERT_TRUE(WaitForRowOnTop(*mail, threadId));
        ASSERT_TRUE(Tap(row->_button.Get()));
        ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::ReportView; }));
        EXPECT_EQ(view->_header.Get()->_title.Get()->text, "Purchased: Civil War Chest");
        EXPECT_EQ(view->_header.Get()->_subtitle.Get()->text, "Worth 4,000 gold");
        EXPECT_TRUE(Pump([&] { return ServerThread(threadId) == "read"; })) << ServerThread(threadId);
        EXPECT_EQ(LayoutProblems(), "");
        ASSERT_TRUE(Tap(mail->_backButton.Get()));
        ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    }
    // A kind the game does not file is refused by the server.
    JsonObject unknown;
    unknown["kind"] = "nothing";
    EXPECT_TRUE(dev.Call("POST", "/mail/report", &unknown).body.as_object().contains("refused"));
}

TEST_F(MailTapsTest, AConversationDraggedDownAtItsTopLoadsItsOlderMessages) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Alliance));
    UIMailListing* row = WaitForRowOnTop(*mail, 102);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIMailConversationView* conversation = mail->MailConversationView.Get();
    ASSERT_TRUE(Pump([&] { return conversation->Object().ActiveInHierarchy(); }));
    // The thread list brought its ten newest messages; a drag down at the top asks for the rest.
    EXPECT_EQ(conversation->_countLabel.Get()->text, "10");
    ScrollRect* scroll = conversation->_scrollRect.Get();
    ASSERT_TRUE(PlayerInput::Drag(scroll->Object(), {0, -6000}));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(MailRequests::GetMessagesRoute).empty(); }));
    EXPECT_EQ(Body(MailRequests::GetMessagesRoute), R"({"conversationId":502,"fromId":8003})");
    EXPECT_TRUE(Pump([&] { return conversation->_countLabel.Get()->text == "12"; }))
        << conversation->_countLabel.Get()->text;
    EXPECT_EQ(LayoutProblems(), "");
    // The next drag at the top asks from the new oldest message; nothing older is left.
    ASSERT_TRUE(PlayerInput::Drag(scroll->Object(), {0, -6000}));
    ASSERT_TRUE(Pump([&] { return dev.Requests(MailRequests::GetMessagesRoute).size() == 2; }));
    EXPECT_EQ(dev.Requests(MailRequests::GetMessagesRoute).back(),
              boost::json::parse(R"({"conversationId":502,"fromId":8001})"));
    EXPECT_EQ(conversation->_countLabel.Get()->text, "12");
}

TEST_F(MailTapsTest, InSelectionModeTwoReportsAreDeleted) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    ASSERT_NE(WaitForRow(*mail, 202), nullptr);
    UIMailControls* controls = mail->MailControls.Get();
    ASSERT_TRUE(Tap(controls->_selectButton.Get()));
    ASSERT_EQ(controls->EmailListingStatus, UIMailControls::ListingStatus::Selection);
    // Nothing selected: the delete sends nothing.
    ASSERT_TRUE(Tap(controls->_deleteAllButton.Get()));
    for (std::uint32_t id : {201u, 202u}) {
        UIMailListing* row = WaitForRow(*mail, id);
        ASSERT_NE(row, nullptr) << id;
        ASSERT_TRUE(Tap(row->_button.Get())) << id;
        ASSERT_TRUE(Pump([&] {
            return RowOf(*mail, id) && RowOf(*mail, id)->_checkmark.Get()->ActiveInHierarchy();
        })) << id;
    }
    EXPECT_EQ(LayoutProblems(), "");
    EXPECT_TRUE(dev.Requests(MailRequests::DeleteThreadsRoute).empty());
    ASSERT_TRUE(Tap(controls->_deleteAllButton.Get()));
    EXPECT_TRUE(Pump([&] { return ServerThread(201) == "gone" && ServerThread(202) == "gone"; }));
    EXPECT_EQ(Body(MailRequests::DeleteThreadsRoute), R"({"ids":[201,202]})");
    // The listing reloads without them, out of selection mode.
    EXPECT_TRUE(Pump([&] { return RowOf(*mail, 203) != nullptr && RowOf(*mail, 201) == nullptr; }));
    EXPECT_EQ(controls->EmailListingStatus, UIMailControls::ListingStatus::List);
}

TEST_F(MailTapsTest, ADragReleasedAtTheBottomLoadsTheOlderThreadsOnce) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Personal));
    ASSERT_NE(WaitForRow(*mail, 101), nullptr);
    ASSERT_TRUE(Pump([] { return Game::Instance().MailThreads.size() == 20; }))
        << Game::Instance().MailThreads.size();
    ScrollRect* scroll = mail->MailListingView.Get()->_scrollRect.Get();
    const auto dragToTheBottom = [&] {
        return PlayerInput::Drag(scroll->Object(), {0, 6000}) &&
               Pump([&] { return scroll->verticalNormalizedPosition() <= 0.05f; });
    };
    ASSERT_TRUE(dragToTheBottom()) << scroll->verticalNormalizedPosition();
    ASSERT_TRUE(Pump([] { return Game::Instance().MailThreads.size() == 25; }))
        << Game::Instance().MailThreads.size();
    const JsonArray pages = dev.Requests(MailRequests::GetThreadsRoute);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back().at("type"), JsonNode("PERSONAL"));
    EXPECT_EQ(pages.back().at("lastIds"), JsonNode(JsonArray{1119}));
    // The former last row stays in view with the new ones below it; the next drag at the bottom
    // brings nothing new, and the one after it asks no more.
    EXPECT_NE(WaitForRow(*mail, 1119), nullptr);
    ASSERT_TRUE(dragToTheBottom());
    ASSERT_TRUE(Pump([&] { return dev.Requests(MailRequests::GetThreadsRoute).size() == pages.size() + 1; }));
    Pump([&] { return mail->MailListingView.Get()->_oldDataCount == 25; });
    ASSERT_TRUE(dragToTheBottom());
    ASSERT_TRUE(dragToTheBottom());
    EXPECT_EQ(dev.Requests(MailRequests::GetThreadsRoute).size(), pages.size() + 1);
    EXPECT_EQ(LayoutProblems(), "");
}

class MailMemberTapsTest : public MailTapsTest {
  protected:
    MailMemberTapsTest() : MailTapsTest(true) {}

    // The compose popup for a member, opened by the member list's Manage and its message button.
    UIModalComposeMail* ComposeTo(std::uint64_t member) {
        UIWindowAllianceMenu* menu = OpenAllianceMenu();
        if (menu == nullptr || !Tap(menu->_membersButton.Get())) return nullptr;
        UIModalAllianceMembers* members = CurrentAs<UIModalAllianceMembers>();
        if (members == nullptr) return nullptr;
        UIComponentUserDisplay* row = nullptr;
        Pump([&] { return (row = AllianceTapsTest::RowOf(*members, member)) != nullptr; });
        if (row == nullptr || !Tap(row->_actionButton.Get())) return nullptr;
        UIModalManageAllianceMember* manage = members->_manageModal.Get();
        if (!Pump([&] { return manage->Object().ActiveInHierarchy(); }) || !Tap(manage->_messageButton.Get()))
            return nullptr;
        return CurrentAs<UIModalComposeMail>();
    }
};

TEST_F(MailTapsTest, ABattleReportShowsItsSidesAndOpensItsTroopDetailsAndCombatBuffs) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    UIMailListing* row = WaitForRowOnTop(*mail, 201);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIMailReportsView* host = mail->MailReportView.Get();
    UIMailReportBattle* battle = nullptr;
    ASSERT_TRUE(
        Pump([&] { return (battle = dynamic_cast<UIMailReportBattle*>(host->ShownView())) != nullptr; }));
    EXPECT_EQ(battle->Object().Name(), "ThreadReport-Attack");
    UIMailReportHeader* header = host->_header.Get();
    EXPECT_EQ(header->gradient, UIMailReportHeader::GradientType::Victory);
    EXPECT_EQ(header->_title.Get()->text.rfind("<color=#CDEB8B>Victory!</color> ", 0), 0u)
        << header->_title.Get()->text;
    // The attacker won: green, the defender red; the player lost no troops, so no description.
    EXPECT_EQ(battle->_attackerHeader.Get()->_nameLabel.Get()->text, "<color=#008C00>Commander</color>");
    EXPECT_EQ(battle->_defenderHeader.Get()->_nameLabel.Get()->text, "<color=#CC0000>Neighbour</color>");
    EXPECT_FALSE(battle->_componentDescription.Get()->Object().ActiveSelf());
    const std::vector<std::string> attackerRows = battle->_attacker.Get()->Rows();
    EXPECT_EQ(MisplacedRowLines(*battle->_attacker.Get()->_troopInfoItemRoot.Get()), "");
    EXPECT_NE(std::find(attackerRows.begin(), attackerRows.end(), "Troops: 400"), attackerRows.end())
        << ::testing::PrintToString(attackerRows);
    // The attacker's commander shows its portrait; the defender had none.
    EXPECT_NE(battle->_attacker.Get()->_commanderButton.Get(), nullptr);
    EXPECT_EQ(battle->_defender.Get()->_commanderButton.Get(), nullptr);
    EXPECT_EQ(battle->_componentResources.Get()->Cells(), (std::vector<std::string>{"800", "1,500"}));
    const std::vector<std::string> loot = battle->_lootItemsTemplate.Get()->Cells();
    ASSERT_EQ(loot.size(), 1u);
    EXPECT_NE(loot[0].find(" x2"), std::string::npos) << loot[0];
    EXPECT_EQ(LayoutProblems(), "");

    // Troop details: the attacker's tab (the player attacked) with the player's row expanded; the
    // defender's tab lists the neighbour.
    ASSERT_TRUE(Tap(battle->_troopDetailsButton.Get()));
    auto* details = CurrentAs<UIModalReportTroopDetails>();
    ASSERT_NE(details, nullptr) << Current();
    EXPECT_TRUE(details->_attackerTabButton.Get()->isOn());
    std::vector<UIReportTroopDetailsInfoListing*> members = details->ShownRows();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->_name.Get()->text, "<color=#008C00>Commander</color>");
    EXPECT_EQ(members[0]->_troopsCounter.Get()->text, "Troops: 400");
    EXPECT_TRUE(members[0]->_isExpanded);
    // The leader's row shows the commander's portrait; its troop table has a line per tier and type
    // brought, the player's own side telling the imprisoned apart (20 killed, 4 of them taken).
    EXPECT_NE(members[0]->_commanderButton.Get(), nullptr);
    const std::vector<UIReportTroopDetailsRowListing*> lines = members[0]->TroopLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->_troopImage.Get()->spriteName, "troop_tier_2_1");
    EXPECT_EQ(lines[0]->_deadTroopsCount.Get()->text, "<color=#CC0000>16</color>");
    EXPECT_EQ(lines[0]->_imprisonedTroopsCount.Get()->text, "<color=#3A3A3A>4</color>");
    EXPECT_EQ(lines[0]->_injuredTroopsCount.Get()->text, "<color=#3A3A3A>10</color>");
    EXPECT_EQ(lines[0]->_survivedTroopsCount.Get()->text, "<color=#008C00>270</color>");
    EXPECT_EQ(lines[1]->_imprisonedTroopsCount.Get()->text, "<color=#3A3A3A>0</color>");
    // A line's troop picture tells the troop's name.
    ASSERT_TRUE(PlayerInput::Tap(lines[0]->_troopImage.Get()->Object()));
    EXPECT_TRUE(Pump([] {
        const TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        if (shown == nullptr) return false;
        const auto troop = Ports::Get<military::MarchesTroopsPort>().Figures(2, 1);
        for (const DisplayedTooltip::Field& field : shown->textFields)
            if (troop && field.label && field.label->text == troop->name) return true;
        return false;
    }));
    TooltipManager::Instance()->HideAll();
    EXPECT_EQ(LayoutProblems(), "");
    // A column head tells what its column counts.
    ASSERT_TRUE(Tap(members[0]->_imprisonedTroopsBtn.Get()));
    EXPECT_TRUE(Pump([] {
        const TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        if (shown == nullptr) return false;
        for (const DisplayedTooltip::Field& field : shown->textFields)
            if (field.label && field.label->text == Localization::Instance().Get("BattleReportImprisoned"))
                return true;
        return false;
    }));
    TooltipManager::Instance()->HideAll();
    ASSERT_TRUE(Tap(details->_defenderTabButton.Get()));
    EXPECT_TRUE(Pump([&] {
        members = details->ShownRows();
        return members.size() == 1 && members[0]->_name.Get()->text == "<color=#3A3A3A>Neighbour</color>";
    }));
    // The first row opens expanded, its arrow turned a quarter down; the expand button folds it,
    // the arrow turning back over 0.3 s rather than jumping.
    const auto arrowAngle = [&] {
        const Quaternion turn =
            members[0]->_toggleIcon.Get()->Object().GetComponent<RectTransform>()->localRotation;
        return std::atan2(turn.z, turn.w) * 360.0f / 3.14159265f;
    };
    EXPECT_TRUE(Pump([&] { return std::abs(arrowAngle() + 90) < 0.5f; })) << arrowAngle();
    ASSERT_TRUE(Tap(members[0]->_toggleButton.Get()));
    EXPECT_TRUE(Pump([&] { return !members[0]->_isExpanded; }));
    const double foldedAt = engine->Time();
    bool midway = false;
    EXPECT_TRUE(Pump([&] {
        const float angle = arrowAngle();
        midway = midway || (angle < -10 && angle > -80);
        return std::abs(angle) < 0.5f;
    })) << arrowAngle();
    EXPECT_TRUE(midway) << "the arrow jumped";
    EXPECT_NEAR(engine->Time() - foldedAt, 0.3, 0.1);
    ASSERT_TRUE(Tap(details->_closeButton.Get()));
    ASSERT_NE(CurrentAs<UIWindowMail>(), nullptr) << Current();

    // Combat buffs: one row per bonus type of the report; the attacker's 15.7 % of type 13 shows
    // as a green +15 %.
    ASSERT_TRUE(Tap(battle->_troopBuffsButton.Get()));
    auto* buffs = CurrentAs<UIModalReportTroopBuffs>();
    ASSERT_NE(buffs, nullptr) << Current();
    EXPECT_EQ(buffs->Rows().size(), buffs->_reportBattle->AppliedBonuses.size());
    EXPECT_EQ(buffs->_attackerPlayerLabel.Get()->text, "<color=#008C00>Commander</color>");
    bool green = false;
    for (UIReportTroopBuffRowListing* bonus : buffs->Rows())
        green = green || bonus->_attackerValue.Get()->text == "<color=#008C00>+15%</color>";
    EXPECT_TRUE(green);
    // The attacker's commander with its portrait and talents; the defender had none.
    EXPECT_NE(buffs->_attackerCommanderButton.Get(), nullptr);
    EXPECT_NE(buffs->_attackerTalents.Get(), nullptr);
    EXPECT_EQ(buffs->_defenderCommanderButton.Get(), nullptr);
    EXPECT_EQ(buffs->_defenderTalents.Get(), nullptr);
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(buffs->_closeButton.Get()));
    ASSERT_NE(CurrentAs<UIWindowMail>(), nullptr) << Current();

    // The header's next button steps to the gathering group below, then to the scout in its own
    // view on the plain gradient; the previous button steps back to the same battle view.
    const auto shownName = [&] {
        const UIMailReportView* shown = host->ShownView();
        return shown != nullptr ? shown->Object().Name() : std::string("(none)");
    };
    ASSERT_TRUE(Tap(header->_nextButton.Get()));
    EXPECT_TRUE(Pump([&] { return shownName() == "ThreadGroup-Gather"; })) << shownName();
    ASSERT_TRUE(Tap(header->_nextButton.Get()));
    EXPECT_TRUE(Pump([&] { return shownName() == "ThreadReport-Scout"; })) << shownName();
    EXPECT_EQ(header->gradient, UIMailReportHeader::GradientType::Default);
    ASSERT_TRUE(Tap(header->_prevButton.Get()));
    EXPECT_TRUE(Pump([&] { return shownName() == "ThreadGroup-Gather"; })) << shownName();
    ASSERT_TRUE(Tap(header->_prevButton.Get()));
    EXPECT_TRUE(Pump([&] { return host->ShownView() == battle; })) << shownName();
    EXPECT_EQ(header->gradient, UIMailReportHeader::GradientType::Victory);

    // A battle in a kingdom this client does not know leaves the view showing the battle before.
    auto unknownKingdom = std::dynamic_pointer_cast<ReportBattle>(Game::Instance().MailThreads.Get(204));
    ASSERT_NE(unknownKingdom, nullptr);
    unknownKingdom->IsDefinedKingdom = false;
    for (const char* next : {"ThreadGroup-Gather", "ThreadReport-Scout", "ThreadReport-Attack"}) {
        ASSERT_TRUE(Tap(header->_nextButton.Get()));
        EXPECT_TRUE(Pump([&] { return shownName() == next; })) << shownName();
    }
    EXPECT_EQ(host->ShownView(), battle);
    EXPECT_EQ(battle->_currentReport->ThreadId, 204u) << "the view took the battle in";
    EXPECT_EQ(battle->_attackerHeader.Get()->_nameLabel.Get()->text, "<color=#008C00>Commander</color>");

    // Each side's header names that side's own position; the attacker's map button goes there.
    UIReportComponentBattlePlayerHeader* attackerHeader = battle->_attackerHeader.Get();
    EXPECT_EQ(attackerHeader->_coordsLabel.Get()->text,
              KingdomsHandler::GetDisplayCoordinatesWithKingdomString(6440, 486));
    EXPECT_EQ(battle->_defenderHeader.Get()->_coordsLabel.Get()->text,
              KingdomsHandler::GetDisplayCoordinatesWithKingdomString(6452, 498));
    ASSERT_TRUE(Tap(attackerHeader->_coordsButton.Get()));
    EXPECT_TRUE(Pump([] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        return grid != nullptr && grid->ViewCentre().x == 6440 * 192 && grid->ViewCentre().y == 486 * 96;
    }));
}

// The rows of a group view whose line underneath is wrong: each row of a day has one but the
// day's last, and a report row with a loot row under it leaves the line to its loot row.
std::string MisplacedSeparators(const UIMailGroupView& view) {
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

TEST_F(MailTapsTest, TheGatheringAndTradeGroupsShowTheirDaysAndADragAtTheBottomLoadsOlderReports) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    ASSERT_NE(WaitForRow(*mail, 201), nullptr);
    UIMailListing* row = RowOnTopOrAtTheBottom(*mail, 209);
    ASSERT_NE(row, nullptr);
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

TEST_F(MailTapsTest, ASystemMessagesRewardsAreCollectedFromItsView) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_EQ(mail->SelectedCategory(), Category::System);
    // The row of a system message, once it shows uncovered.
    const auto messageRow = [&](std::uint32_t id) {
        UIMailListing* found = nullptr;
        Pump([&] {
            for (RecyclingCellView* view : mail->MailListingView.Get()->_scroller.Get()->ActiveCellViews()) {
                auto* cell = dynamic_cast<UIMailListingCell*>(view);
                UIMailListing* row = cell ? cell->thread.Get() : nullptr;
                const auto* message =
                    row ? dynamic_cast<const MailThreadSystemMessage*>(row->_currentMailThread.get())
                        : nullptr;
                if (message != nullptr && message->Id == id && row->Object().ActiveInHierarchy() &&
                    OnTop(row->_button.Get()->Object()))
                    found = row;
            }
            return found != nullptr;
        });
        return found;
    };
    const auto shownText = [&] {
        return dynamic_cast<UIMailReportText*>(mail->MailReportView.Get()->ShownView());
    };
    UIMailListing* row = messageRow(801);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIMailReportText* view = nullptr;
    ASSERT_TRUE(
        Pump([&] { return (view = shownText()) != nullptr && view->_lootItems.Get()->ActiveSelf(); }));
    EXPECT_EQ(view->Object().Name(), "ThreadReport-SystemMessage");
    // The rewards in the items' cells.
    ASSERT_FALSE(view->_itemsComponent.Get()->Cells().empty());
    EXPECT_EQ(ItemCells(*view->_itemsComponent.Get()), view->_itemsComponent.Get()->Cells().size());
    ScaleButton* collect = view->_collectButton.Get();
    EXPECT_EQ(views::Caption(collect)->text, "Collect");
    EXPECT_EQ(collect->State(), ScaleButton::ButtonState::Enabled);
    EXPECT_EQ(LayoutProblems(), "");
    // The server's count of the first reward, two of which the message brings.
    const auto held = [&] {
        const JsonObject state = dev.State();
        const JsonObject* items = state.contains("items") ? state.at("items").if_object() : nullptr;
        const JsonNode* count = items != nullptr ? items->if_contains("1001") : nullptr;
        return count != nullptr ? count->to_number<std::int64_t>() : 0;
    };
    const std::int64_t before = held();
    ASSERT_TRUE(Tap(collect));
    EXPECT_TRUE(Pump([&] { return collect->State() == ScaleButton::ButtonState::Disabled; }));
    EXPECT_EQ(views::Caption(collect)->text, "Your rewards were collected.");
    EXPECT_EQ(Body(MailRequests::ClaimItemsRoute), R"({"messageId":801})");
    EXPECT_TRUE(Pump([&] { return held() == before + 2; })) << held() << " held, " << before << " before";

    // A reward this client may not claim: its button stays disabled and asks the server nothing.
    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    row = messageRow(805);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    ASSERT_TRUE(Pump([&] {
        view = shownText();
        return view != nullptr && view->_lootItems.Get()->ActiveSelf() &&
               view->_componentDescription.Get()->text == "Update to claim.";
    }));
    collect = view->_collectButton.Get();
    EXPECT_EQ(collect->State(), ScaleButton::ButtonState::Disabled);
    ASSERT_TRUE(Tap(collect));
    // The notice toast instead of a claim.
    EXPECT_TRUE(Pump([] {
        for (SceneObject* toast : UINotification::Instance()->Queued()) {
            const auto* notice = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (notice != nullptr && notice->_title && notice->_title->text == "Notice") return true;
        }
        return false;
    }));
    EXPECT_EQ(dev.Requests(MailRequests::ClaimItemsRoute).size(), 1u);
}

TEST_F(MailTapsTest, APurchaseAnInvitationAnExchangeAndAResearchShowTheirItemsInTheirOwnCells) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    // A row on top of its tab, or one below the view (`atTheBottom`), reached by a drag.
    const auto open = [&](Category tab, std::uint32_t threadId, const std::string& viewName,
                          bool atTheBottom = false) -> UIMailReportText* {
        if (mail->SelectedCategory() != tab && !TapTab(*mail, tab)) return nullptr;
        UIMailListing* row = atTheBottom ? RowAtTheBottom(*mail, threadId) : WaitForRowOnTop(*mail, threadId);
        if (row == nullptr || !Tap(row->_button.Get())) return nullptr;
        UIMailReportText* view = nullptr;
        Pump([&] {
            view = dynamic_cast<UIMailReportText*>(mail->MailReportView.Get()->ShownView());
            return view != nullptr && view->Object().Name() == viewName;
        });
        return view != nullptr && view->Object().Name() == viewName ? view : nullptr;
    };
    const auto back = [&] {
        return Tap(mail->_backButton.Get()) &&
               Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; });
    };
    const std::string item = Ports::Get<ItemCataloguePort>().GetItem(1001)->GetTitle();
    const std::string token = Ports::Get<ItemCataloguePort>().GetItem(1044)->GetTitle();

    // A purchase of 500 one-time gold and two items that brings its alliance a gift: a gold cell,
    // the items' cell, the gift's.
    UIMailReportText* view = open(Category::System, 321, "ThreadReport-PurchasePack");
    ASSERT_NE(view, nullptr) << Current();
    UIReportComponentItems* items = view->_itemsComponent.Get();
    ASSERT_TRUE(view->_lootItems.Get()->ActiveInHierarchy());
    EXPECT_EQ(items->Cells(), (std::vector<std::string>{"Gold x500", item + " x2", "Iron pack x1"}));
    EXPECT_EQ(ItemCells(*items), 3u);
    EXPECT_FALSE(view->_collectButton.Get()->Object().ActiveSelf());
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(back());

    // An accepted invitation: its gold and items under the castle level's title.
    view = open(Category::System, 324, "ThreadReport-AcceptedInvite");
    ASSERT_NE(view, nullptr) << Current();
    items = view->_itemsComponent.Get();
    EXPECT_EQ(items->Cells(), (std::vector<std::string>{"Gold x50", item + " x2"}));
    EXPECT_NE(items->_name.Get()->text.find('5'), std::string::npos) << items->_name.Get()->text;
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(back());

    // A shop event's exchanges: one row each, the token given beside the item received; an item
    // the catalogue does not know keeps its cell's unknown look.
    view = open(Category::System, 325, "ThreadReport-ShopEventExchange", true);
    ASSERT_NE(view, nullptr) << Current();
    EXPECT_FALSE(view->_lootItems.Get()->ActiveSelf());
    const std::vector<UIReportComponentExchangeItem*> exchanges = view->ExchangeRows();
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0]->Shown(), std::make_pair(token + " x3", item + " x3"));
    EXPECT_EQ(exchanges[1]->Shown(), std::make_pair(token + " x1", std::string("?")));
    EXPECT_NE(exchanges[0]->_template2.Get()->GetComponent<IItemCell>(), nullptr);
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(back());

    // An alliance research reached its level 2 of 3: its item of the research tree.
    // Below the tab's newer threads.
    view = open(Category::Alliance, 314, "ThreadReport-UnlockAllianceResearch", true);
    ASSERT_NE(view, nullptr) << Current();
    ASSERT_NE(view->_treeItem.Get(), nullptr);
    EXPECT_TRUE(view->_treeItemRoot.Get()->ActiveInHierarchy());
    SceneObject* progress = PlayerInput::Find(view->_treeItem.Get()->Object().Path() + "/Progress");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->GetComponent<Text>()->text, "2/3");
    EXPECT_EQ(LayoutProblems(), "");
}

TEST_F(MailTapsTest, ASystemMessagesLinkIsFollowedOnceAndItsTextCopied) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_EQ(mail->SelectedCategory(), Category::System);
    const auto description = [&]() -> UIReportComponentDescription* {
        UIMailReportView* view = mail->MailReportView.Get()->ShownView();
        return view != nullptr ? view->_description.Get() : nullptr;
    };
    const auto openMessage = [&](std::uint32_t id) -> UIReportComponentDescription* {
        if (mail->SelectedView != UIWindowMail::MailViewType::Listing) {
            if (!Tap(mail->_backButton.Get()) ||
                !Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }))
                return nullptr;
        }
        UIMailListing* row = SystemMessageRow(*mail, id);
        if (row == nullptr || !Tap(row->_button.Get())) return nullptr;
        UIReportComponentDescription* shown = nullptr;
        Pump([&] {
            shown = description();
            const auto* message =
                dynamic_cast<const MailThreadSystemMessage*>(mail->MailReportView.Get()->CurrentThread.get());
            return shown != nullptr && message != nullptr && message->Id == id &&
                   shown->_copyButton.Get()->Object().ActiveInHierarchy();
        });
        return shown;
    };

    // The link's row and its view show the "!" until the link is followed.
    UIMailListing* row = SystemMessageRow(*mail, 802);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(BadgeOf(row->_redDot.Get()), "!");
    UIReportComponentDescription* shown = openMessage(802);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->_text.Get()->text, "Read the latest dispatch.");
    ScaleButton* link = shown->_genericButton.Get();
    ASSERT_TRUE(link->Object().ActiveInHierarchy());
    EXPECT_EQ(BadgeOf(shown->_redDot.Get()), "!");
    EXPECT_FALSE(shown->_goToMapBtn.Get()->Object().ActiveInHierarchy());
    EXPECT_EQ(LayoutProblems(), "");

    // The copy button puts the text on the clipboard.
    Clipboard::Instance().SetText("");
    ASSERT_TRUE(Tap(shown->_copyButton.Get()));
    EXPECT_EQ(Clipboard::Instance().Text(), "Read the latest dispatch.");

    UrlOpener::Instance().Clear();
    ASSERT_TRUE(Tap(link));
    ASSERT_TRUE(Pump([] { return !UrlOpener::Instance().Opened().empty(); }));
    EXPECT_EQ(UrlOpener::Instance().Opened().front().rfind(
                  "https://www.ironhollow.example/news?campaign=dispatch", 0),
              0u)
        << UrlOpener::Instance().Opened().front();
    EXPECT_TRUE(Pump([&] { return BadgeOf(shown->_redDot.Get()).empty(); }));
    EXPECT_TRUE(Settings::Instance().HasKey(mail::report_views::LinkClickedKey(802)));
    // Back in the listing the row has no badge any more.
    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    row = SystemMessageRow(*mail, 802);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(BadgeOf(row->_redDot.Get()), "");
}

TEST_F(MailTapsTest, AWebShopLinkSignsInWithAFreshTokenAndARefusedTokenOpensNothing) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    UIMailListing* row = SystemMessageRow(*mail, 804);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIReportComponentDescription* shown = nullptr;
    ASSERT_TRUE(Pump([&] {
        UIMailReportView* view = mail->MailReportView.Get()->ShownView();
        shown = view != nullptr ? view->_description.Get() : nullptr;
        return shown != nullptr && shown->_genericButton.Get()->Object().ActiveInHierarchy();
    }));
    EXPECT_EQ(shown->_text.Get()->text, "Sign in to the web shop & see its offers.");
    EXPECT_EQ(LayoutProblems(), "");

    // No token kept: the server gives one, and the shop's address carries the name and token.
    store::WebShopTokens::Instance().ClearExpiry();
    store::WebShopTokens::Instance().ClearToken();
    UrlOpener::Instance().Clear();
    std::optional<testing::LogCapture> log(std::in_place);
    ASSERT_TRUE(Tap(shown->_genericButton.Get()));
    ASSERT_TRUE(Pump([] { return !UrlOpener::Instance().Opened().empty(); }));
    const std::string prefix = "https://www.ironhollow.example/webshop/signin?redirect=";
    const std::string opened = UrlOpener::Instance().Opened().front();
    ASSERT_EQ(opened.rfind(prefix, 0), 0u) << opened;
    std::string value = opened.substr(prefix.size());
    for (char& c : value) {
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    while (value.size() % 4 != 0) value += '=';
    EXPECT_EQ(crypto::ToString(crypto::Base64Decode(value)),
              "u=" + Game::Instance().m_User->Name + "&t=" + store::WebShopTokens::Instance().StoredToken());
    EXPECT_EQ(dev.Requests(store::WebShopTokens::kRoute).size(), 1u);
    ASSERT_TRUE(Pump([&] { return shown->_genericButton.Get()->interactable; }));
    // The log names where the link went, never the token nor the signed-in address.
    const std::string token = store::WebShopTokens::Instance().StoredToken();
    ASSERT_FALSE(token.empty());
    bool opening = false;
    for (const std::string& line : log->Messages()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find(opened.substr(prefix.size())), std::string::npos) << line;
        opening = opening || line.find("https://www.ironhollow.example") != std::string::npos;
    }
    EXPECT_TRUE(opening) << "the opened link is logged by its host";
    log.reset();

    // A refused token: nothing opens, and a toast says so.
    store::WebShopTokens::Instance().ClearExpiry();
    store::WebShopTokens::Instance().ClearToken();
    dev.Reply(store::WebShopTokens::kRoute, JsonObject{{"code", 500}});
    UrlOpener::Instance().Clear();
    ASSERT_TRUE(Tap(shown->_genericButton.Get()));
    EXPECT_TRUE(Pump([] {
        for (SceneObject* toast : UINotification::Instance()->Queued()) {
            const auto* notice = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (notice != nullptr && notice->_title && notice->_title->text == "Error") return true;
        }
        return false;
    }));
    EXPECT_EQ(dev.Requests(store::WebShopTokens::kRoute).size(), 2u);
    EXPECT_TRUE(UrlOpener::Instance().Opened().empty());
}

TEST_F(MailTapsTest, AScoutReportsDescriptionNamesTheTargetAndItsMapButtonGoesThere) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Reports));
    UIMailListing* row = WaitForRowOnTop(*mail, 202);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIReportComponentDescription* shown = nullptr;
    ASSERT_TRUE(Pump([&] {
        UIMailReportView* view = mail->MailReportView.Get()->ShownView();
        shown = view != nullptr ? view->_description.Get() : nullptr;
        return shown != nullptr && shown->_goToMapBtn.Get()->Object().ActiveInHierarchy();
    }));
    EXPECT_EQ(shown->_text.Get()->text.rfind(
                  "Your scouts came back with news of <b><noparse><</noparse>RNG>Ranger</b>.", 0),
              0u)
        << shown->_text.Get()->text;
    EXPECT_FALSE(shown->_copyButton.Get()->Object().ActiveInHierarchy());
    // Under it what the scouts saw: the buildings, the resources, the estimated troops by type
    // (no type icons), and the one reinforcing player.
    auto* scout = dynamic_cast<UIMailReportScout*>(mail->MailReportView.Get()->ShownView());
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout->_componentBuildings.Get()->Rows().size(), 3u);
    EXPECT_EQ(MisplacedRowLines(*scout->_componentBuildings.Get()->_content.Get()), "");
    EXPECT_EQ(scout->_componentResources.Get()->Cells().size(), 2u);
    const std::vector<UIReportComponentTroops*> lists = scout->TroopLists();
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.front()->_troopsCountLabel.Get()->text, "~ 1,200");
    EXPECT_EQ(lists.front()->Cells(),
              (std::vector<std::string>{"troop_infantry: ~ 800", "troop_cavalry: ~ 400"}));
    ASSERT_TRUE(scout->_componentReinforcingPlayers.Get()->Object().ActiveSelf());
    EXPECT_EQ(scout->_componentReinforcingPlayers.Get()->Rows(), (std::vector<std::string>{"Neighbour"}));
    // The defending commander's portrait and its talents at the scouted levels: the first at 3.
    UIReportComponentCommander* commander = scout->_componentCommander.Get();
    ASSERT_TRUE(commander->Object().ActiveSelf());
    EXPECT_NE(commander->_commanderButton.Get(), nullptr);
    ASSERT_NE(commander->_talents.Get(), nullptr);
    SceneObject* firstTalent = PlayerInput::Find(commander->_talents.Get()->Path() + "/Talent Slot 1/Level");
    ASSERT_NE(firstTalent, nullptr);
    EXPECT_EQ(firstTalent->GetComponent<Text>()->text, "3");
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(shown->_goToMapBtn.Get()));
    EXPECT_TRUE(Pump([] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        return grid != nullptr && grid->ViewCentre().x == 6458 * 192 && grid->ViewCentre().y == 504 * 96;
    }));
}

TEST_F(MailTapsTest, APendingGiftCountsDownAndIsTakenFromItsViewAfterARefusedAnswer) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapTab(*mail, Category::Alliance));
    UIMailListing* row = WaitForRowOnTop(*mail, 311);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIMailReportPendingBuyForAFriend* gift = nullptr;
    ASSERT_TRUE(Pump([&] {
        gift = dynamic_cast<UIMailReportPendingBuyForAFriend*>(mail->MailReportView.Get()->ShownView());
        return gift != nullptr && gift->Counting() && gift->_acceptButton.Get()->Object().ActiveInHierarchy();
    }));
    EXPECT_EQ(gift->Object().Name(), "ThreadReport-PendingBuyForAFriend");
    // The server's gift expires 90 s after the seeding: the time left shows in green.
    const std::string counting = gift->_giftStatus.Get()->text;
    EXPECT_EQ(counting.rfind("Expires in: <color=#008C00>", 0), 0u) << counting;
    // The gift in the items' cell.
    const std::vector<std::string> gifted = gift->_lootItems.Get()->Cells();
    ASSERT_EQ(gifted.size(), 1u);
    EXPECT_NE(gifted.front().find(" x1"), std::string::npos) << gifted.front();
    EXPECT_EQ(ItemCells(*gift->_lootItems.Get()), 1u);
    EXPECT_EQ(LayoutProblems(), "");

    // A refused answer keeps both buttons for another try.
    dev.Reply(MailRequests::ManageBuyForAFriendPackRoute, JsonObject{{"code", 500}});
    ASSERT_TRUE(Tap(gift->_declineButton.Get()));
    ASSERT_TRUE(Pump([&] { return dev.Requests(MailRequests::ManageBuyForAFriendPackRoute).size() == 1u; }));
    EXPECT_TRUE(Pump([&] {
        const SceneObject* loading = gift->_declineButton.Get()->LoadingIndicator.Get();
        return loading == nullptr || !loading->ActiveInHierarchy();
    }));
    EXPECT_TRUE(gift->_acceptButton.Get()->Object().ActiveInHierarchy());
    EXPECT_TRUE(gift->_declineButton.Get()->Object().ActiveInHierarchy());

    // Taken: the buttons go, the status says so, and the server holds the gift as accepted.
    ASSERT_TRUE(Tap(gift->_acceptButton.Get()));
    EXPECT_TRUE(Pump([&] {
        return !gift->_acceptButton.Get()->Object().ActiveInHierarchy() &&
               gift->_giftStatus.Get()->text == "<color=#008C00>Claimed</color>";
    })) << gift->_giftStatus.Get()->text;
    EXPECT_FALSE(gift->_declineButton.Get()->Object().ActiveInHierarchy());
    EXPECT_FALSE(gift->Counting());
    EXPECT_EQ(Body(MailRequests::ManageBuyForAFriendPackRoute, 1), R"({"threadId":311,"action":"accept"})");
    const JsonNode threads = StateAt({"mail", "threads"});
    ASSERT_TRUE(threads.is_array());
    std::string status = "(no gift)";
    for (const JsonNode& thread : threads.as_array())
        if (thread.at("threadId") == JsonNode(311)) status = thread.at("gift").as_string();
    EXPECT_EQ(status, "accepted");
    EXPECT_EQ(LayoutProblems(), "");
}

// The mail box with a store promotion among its system messages.
class MailPromotionTapsTest : public MailTapsTest {
  protected:
    ScopedFixtureFile promotion_{"mail-promotion.json", "mail-system-messages.json"};
};

TEST_F(MailPromotionTapsTest, APromotionsButtonOpensTheStoreOverTheMailBox) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    UIMailListing* row = SystemMessageRow(*mail, 807);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(BadgeOf(row->_redDot.Get()), "") << "a promotion has no link to follow";
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIReportComponentDescription* shown = nullptr;
    ASSERT_TRUE(Pump([&] {
        UIMailReportView* view = mail->MailReportView.Get()->ShownView();
        shown = view != nullptr ? view->_description.Get() : nullptr;
        return shown != nullptr && shown->_genericButton.Get()->Object().ActiveInHierarchy();
    }));
    EXPECT_EQ(shown->_text.Get()->text, "A new pack waits in the store.");
    EXPECT_EQ(shown->_genericButtonLabel.Get()->text, "Go to store");
    EXPECT_EQ(BadgeOf(shown->_redDot.Get()), "");
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(Tap(shown->_genericButton.Get()));
    EXPECT_TRUE(Pump([&] { return Current() == store_screens::Store; })) << Current();
    EXPECT_NE(UIWindowMail::Find(), nullptr) << "the mail box stays under the store";
    // The store's entry from the message reaches the server with the message's pack, in numbers.
    EXPECT_TRUE(Pump([&] { return !dev.Requests("city.trackingHandler.store").empty(); }));
    EXPECT_EQ(Body("city.trackingHandler.store"), R"({"systemMessage":1,"pack id":5001})");
}

// The alliance match's report names the opposing alliance by a link; a tap on it opens that
// alliance's profile as the server holds it.
TEST_F(MailMemberTapsTest, AnAllianceMatchsLinkOpensTheOpposingAlliancesProfile) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    if (mail->SelectedCategory() != Category::Alliance) {
        ASSERT_TRUE(TapTab(*mail, Category::Alliance));
    }
    UIMailListing* row = WaitForRowOnTop(*mail, 312);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Tap(row->_button.Get()));
    Text* text = nullptr;
    ASSERT_TRUE(Pump([&] {
        const UIMailReportView* view = mail->MailReportView.Get()->ShownView();
        const UIReportComponentDescription* description =
            view != nullptr ? view->_description.Get() : nullptr;
        text = description != nullptr ? description->_text.Get() : nullptr;
        return text != nullptr && text->text.find("<link=") != std::string::npos &&
               description->_hyperlink.Get()->Enabled();
    }));
    EXPECT_EQ(LayoutProblems(), "");
    const std::optional<Vector2> link = TextUtilities::LinkScreenPoint(*text, 0);
    ASSERT_TRUE(link) << text->text;
    ASSERT_TRUE(Pump([&] {
        for (const SceneObject* top = PlayerInput::TopmostAt(*link); top != nullptr; top = top->Parent())
            if (top == &text->Object()) return true;
        return false;
    })) << "on top of the link: "
        << (PlayerInput::TopmostAt(*link) ? PlayerInput::TopmostAt(*link)->Path() : "");
    InterfaceInput::Tap(*link);
    UIWindowAllianceProfile* profile = CurrentAs<UIWindowAllianceProfile>();
    ASSERT_NE(profile, nullptr) << Current();
    EXPECT_TRUE(Pump([&] { return profile->_alliance && profile->_alliance->ID == 77; }));
    EXPECT_EQ(Body("city.allianceHandler.getAllianceDetails"), R"({"id":77})");
}

TEST_F(MailMemberTapsTest, AMemberWritesToAnotherMemberAndARefusedLetterKeepsThePopupOpen) {
    UIModalComposeMail* compose = ComposeTo(2002);
    ASSERT_NE(compose, nullptr) << Current();
    EXPECT_EQ(compose->_toField.Get()->text(), "Ada Quill");
    EXPECT_FALSE(compose->_toField.Get()->interactable);
    // Empty fields: the send says so and sends nothing.
    ASSERT_TRUE(Tap(compose->_sendButton.Get()));
    EXPECT_TRUE(compose->_subjectPlaceholder.Get()->Object().ActiveInHierarchy());
    EXPECT_EQ(LayoutProblems(), "");
    ASSERT_TRUE(PlayerInput::Type(compose->_subjectField.Get()->Object(), "Supplies", false));
    ASSERT_TRUE(PlayerInput::Type(compose->_replyField.Get()->Object(), "Wagons leave at dawn", false));
    ASSERT_TRUE(Tap(compose->_sendButton.Get()));
    EXPECT_TRUE(Pump([&] { return Current() != UIModalComposeMail::kScreenName; })) << Current();
    EXPECT_EQ(Body(MailRequests::StartConversationRoute),
              R"({"recipientId":2002,"subject":"Supplies","body":"Wagons leave at dawn"})");
    const JsonNode delivered = StateAt({"mail", "delivered"});
    ASSERT_TRUE(delivered.is_array());
    ASSERT_EQ(delivered.as_array().size(), 1u);
    EXPECT_EQ(delivered.as_array()[0].at("to"), JsonNode(2002));

    // Mira Vale is no player the server delivers to: the popup stays with the typed letter.
    Screens()->HideAll();
    compose = ComposeTo(2001);
    ASSERT_NE(compose, nullptr) << Current();
    ASSERT_TRUE(PlayerInput::Type(compose->_subjectField.Get()->Object(), "Orders", false));
    ASSERT_TRUE(PlayerInput::Type(compose->_replyField.Get()->Object(), "Hold the ridge", false));
    ASSERT_TRUE(Tap(compose->_sendButton.Get()));
    EXPECT_TRUE(Pump([&] { return dev.Requests(MailRequests::StartConversationRoute).size() == 2; }));
    EXPECT_TRUE(Pump([&] { return !compose->Sending(); }));
    EXPECT_EQ(Current(), UIModalComposeMail::kScreenName);
    EXPECT_EQ(compose->_replyField.Get()->text(), "Hold the ridge");
    EXPECT_EQ(StateAt({"mail", "delivered"}).as_array().size(), 1u);
}

}  // namespace
}  // namespace bluegray::integration
