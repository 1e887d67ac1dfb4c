// The mail box's alliance reports played by taps against the local server: a king's tax, an
// alliance match and its link to the opposing alliance's profile, an alliance ranking's donors
// and a pending gift taken from its view.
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

// The tax and the match are both drawn by UIMailReportText, which switches its resources component
// and its members layout on or off to suit the thread. The test therefore checks for each report
// both the part that must show and the part that must stay hidden.
TEST_F(MailTapsTest, AKingsTaxShowsItsResourcesAndAnAllianceMatchItsMembers) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    // The tax's row is looked for without tapping a tab first, so the box has to open on the
    // System category.
    ASSERT_EQ(mail->SelectedCategory(), Category::System);
    // Taps the thread's row and waits for its report. It gives null when the row isn't found or
    // can't be tapped, so callers assert on the result before using it.
    const auto open = [&](std::uint32_t threadId, bool atTheBottom) -> UIMailReportText* {
        UIMailListing* row = atTheBottom ? RowAtTheBottom(*mail, threadId) : WaitForRowOnTop(*mail, threadId);
        if (row == nullptr || !Tap(row->_button.Get())) return nullptr;
        UIMailReportText* view = nullptr;
        Pump([&] {
            view = dynamic_cast<UIMailReportText*>(mail->MailReportView.Get()->ShownView());
            // The cast gives null while the view holds nothing or something other than a single
            // thread, and the wait then goes on.
            const auto* shown =
                view != nullptr ? dynamic_cast<const MailThread*>(view->_current.get()) : nullptr;
            // The view's type alone can't tell the two reports apart, so the thread's id decides:
            // when 312 is opened after 306, a view still holding 306 doesn't end the wait.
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
    // The helper's text is compared with an empty string rather than tested as a flag, so a
    // failure prints the problems themselves.
    EXPECT_EQ(LayoutProblems(), "");

    // The match: its registered members under the opponent's link, a member row each in the
    // server's order, numbered from 1 without points; the player's own row is highlighted.
    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    // The category tab is tapped only after the listing has replaced the report, because the next
    // row is looked for in that listing.
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    ASSERT_TRUE(TapTab(*mail, Category::Alliance));
    UIMailReportText* match = open(312, false);
    ASSERT_NE(match, nullptr);
    ASSERT_TRUE(match->_membersLayout.Get()->ActiveSelf());
    std::vector<std::string> rows;
    for (SceneObject* child : match->_membersLayout.Get()->Children()) {
        const auto* member = child->GetComponent<UIComponentUserDisplay>();
        ASSERT_NE(member, nullptr);
        // One string per row joins rank, name, points in brackets and the highlight. A second row
        // with rank 2, name Commander, empty points and an active own-player background reads "2
        // Commander [] own".
        rows.push_back(member->_rank.Get()->text + " " + member->_name.Get()->text + " [" +
                       member->_points.Get()->text + "]" +
                       (member->_backgroundMyPlayer.Get()->ActiveSelf() ? " own" : ""));
        EXPECT_FALSE(member->_header.Get()->ActiveSelf());
    }
    // Comparing the whole list checks the number of rows, their order, the missing points and the
    // single highlight at once.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 Ranger []", "2 Commander [] own"}));
    EXPECT_FALSE(match->_componentResources.Get()->Object().ActiveSelf());
    EXPECT_TRUE(match->_description.Get()->_hyperlink.Get()->Enabled()) << "the opponent's link opens";
    EXPECT_EQ(LayoutProblems(), "");
    // A match that found no opponent tells its reason in the description alone.
    auto unmatched = std::dynamic_pointer_cast<ReportAvAMatchmaking>(Game::Instance().MailThreads.Get(312));
    ASSERT_NE(unmatched, nullptr);
    // The reason is written into the thread held by the game's own mail state, and the open view
    // is then drawn again directly, without another trip through the listing.
    unmatched->Reason = "notEnoughMembers";
    match->Set();
    EXPECT_FALSE(match->_membersLayout.Get()->ActiveSelf());
    // Hiding the layout isn't enough: the two member rows of the earlier drawing must also be gone
    // from it.
    EXPECT_EQ(match->_membersLayout.Get()->Children().size(), 0u);
}

TEST_F(MailTapsTest, AnAllianceRankingGroupsItsDonorsByTheirPrizes) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(OpenThread(*mail, Category::Alliance, 313, RowPlace::AtTheBottom));
    UMailReportAllianceDonations* ranking = nullptr;
    // The view can be the shown one before its groups are built, so the wait also asks for
    // sections that aren't empty.
    ASSERT_TRUE(Pump([&] {
        ranking = dynamic_cast<UMailReportAllianceDonations*>(mail->MailReportView.Get()->ShownView());
        return ranking != nullptr && !ranking->Sections().empty();
    }));
    // Ranks 1 to 3 share the first prize, 4 and 5 the second: two groups, numbered from the top.
    const std::vector<std::vector<std::string>> sections = ranking->Sections();
    // The sizes are asserted, not just expected, because the fixed indexes below rely on them:
    // entry 0 is the rank title, 1 the prizes and the donors start at 2, so sections[1][3] is the
    // second group's last donor, rank 5.
    ASSERT_EQ(sections.size(), 2u);
    ASSERT_EQ(sections[0].size(), 5u) << "rank, prizes, three donors";
    ASSERT_EQ(sections[1].size(), 4u) << "rank, prizes, two donors";
    EXPECT_EQ(sections[0][0], "<b>Prizes of rank group 1</b>");
    EXPECT_EQ(sections[1][0], "<b>Prizes of rank group 2</b>");
    EXPECT_EQ(sections[0][2], "1. Ranger  Points: <color=#3f9117>5,200</color>");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the donor's points open.
    EXPECT_EQ(sections[1][3].rfind("5. Neighbour", 0), 0u) << sections[1][3];
    EXPECT_NE(sections[0][1], sections[1][1]) << "each group names its own prizes";
    // Each group's prize in the items' own cell: the catalogue's 1001 for ranks 1-3, 1002 for 4-5;
    // its donors in values rows, a line under each but the last.
    const std::vector<UIReportComponentDonations*> groups = ranking->Groups();
    // Groups, sections and prizeIds are read with the same index below, so there must be exactly
    // two groups.
    ASSERT_EQ(groups.size(), 2u);
    const std::int32_t prizeIds[] = {1001, 1002};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::size_t cells = 0;
        // Only a living, active object that carries an item cell counts; expired references and
        // hidden objects are passed over.
        for (const Weak<SceneObject>& cell : groups[g]->_items)
            if (cell.Get() != nullptr && cell.Get()->ActiveSelf() && cell.Get()->GetComponent<IItemCell>())
                ++cells;
        EXPECT_EQ(cells, 1u) << g;
        const auto prize = Ports::Get<ItemCataloguePort>().GetItemConfig(prizeIds[g]);
        ASSERT_NE(prize, nullptr);
        // The section holds rich text, so the catalogue's title is escaped in the same way before
        // comparing; markup characters in a title would otherwise make the two differ.
        EXPECT_EQ(sections[g][1], Utils::EscapeRichText(prize->GetTitle()));
        EXPECT_EQ(MisplacedRowLines(*groups[g]->_playerContent.Get()), "") << g;
    }
    EXPECT_EQ(LayoutProblems(), "");
}

TEST_F(MailTapsTest, APendingGiftCountsDownAndIsTakenFromItsViewAfterARefusedAnswer) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(OpenThread(*mail, Category::Alliance, 311));
    UIMailReportPendingBuyForAFriend* gift = nullptr;
    // Showing the view isn't enough: the countdown must be running and the accept button visible
    // before the status text and the buttons are checked.
    ASSERT_TRUE(Pump([&] {
        gift = dynamic_cast<UIMailReportPendingBuyForAFriend*>(mail->MailReportView.Get()->ShownView());
        return gift != nullptr && gift->Counting() && gift->_acceptButton.Get()->Object().ActiveInHierarchy();
    }));
    EXPECT_EQ(gift->Object().Name(), "ThreadReport-PendingBuyForAFriend");
    // The server's gift expires 90 s after the seeding: the time left shows in green.
    const std::string counting = gift->_giftStatus.Get()->text;
    // Only the label and its colour are compared, since the time after them changes as the
    // countdown runs. The text was copied beforehand, so the failure message shows exactly what
    // was checked.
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
    // The request reaching the server doesn't mean that its answer was handled. The button's
    // loading indicator being gone, or never made, marks that point; checked earlier, the buttons
    // could still be visible merely because nothing had happened yet.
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
    // Index 1 is the second request on this route; index 0 is the refused decline.
    EXPECT_EQ(Body(MailRequests::ManageBuyForAFriendPackRoute, 1), R"({"threadId":311,"action":"accept"})");
    const JsonNode threads = StateAt({"mail", "threads"});
    ASSERT_TRUE(threads.is_array());
    // This starting value stays if the thread isn't in the server's state, so the comparison below
    // then fails with a readable text.
    std::string status = "(no gift)";
    // The gift field is read only from thread 311, so the other threads don't need to have one.
    for (const JsonNode& thread : threads.as_array())
        if (thread.at("threadId") == JsonNode(311)) status = thread.at("gift").as_string();
    EXPECT_EQ(status, "accepted");
    EXPECT_EQ(LayoutProblems(), "");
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
        // The report is ready once its text contains a link tag and the hyperlink component is
        // enabled. A text that isn't null implies a description that isn't null, so the last call
        // can't go through a null pointer.
        return text != nullptr && text->text.find("<link=") != std::string::npos &&
               description->_hyperlink.Get()->Enabled();
    }));
    EXPECT_EQ(LayoutProblems(), "");
    // The link is only a stretch of the text, so its own screen point is needed; a tap aimed at
    // the text object as a whole could miss it. Index 0 is the first link.
    const std::optional<Vector2> link = TextUtilities::LinkScreenPoint(*text, 0);
    ASSERT_TRUE(link) << text->text;
    // The tap below goes to a bare screen point, so this first makes sure that the text would
    // receive it. The topmost object may be a child of the text, hence the climb through the
    // parents; reaching the root without meeting the text means something else lies on top, and
    // the wait goes on.
    ASSERT_TRUE(Pump([&] {
        for (const SceneObject* top = PlayerInput::TopmostAt(*link); top != nullptr; top = top->Parent())
            if (top == &text->Object()) return true;
        return false;
    })) << "on top of the link: "
        << (PlayerInput::TopmostAt(*link) ? PlayerInput::TopmostAt(*link)->Path() : "");
    InterfaceInput::Tap(*link);
    UIWindowAllianceProfile* profile = CurrentAs<UIWindowAllianceProfile>();
    ASSERT_NE(profile, nullptr) << Current();
    // The window can be current before the alliance's details arrive, so the pointer is tested
    // before the id on every pass.
    EXPECT_TRUE(Pump([&] { return profile->_alliance && profile->_alliance->ID == 77; }));
    // The id 77 in the request shows that the link carried the opposing alliance's id to the
    // server.
    EXPECT_EQ(Body("city.allianceHandler.getAllianceDetails"), R"({"id":77})");
}

}  // namespace
}  // namespace bluegray::integration
