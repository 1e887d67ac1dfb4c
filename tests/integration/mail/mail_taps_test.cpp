// The mail box played by taps against the local server: the bottom menu's mail button opens it on
// the tab with the most unread threads with every tab's dot; a conversation opens from its row, is
// marked read on the server, and a typed reply comes back as the server's message; the window's
// back button returns to the listing; in selection mode two reports are deleted and a conversation
// is added to the favourites; drags load older messages and threads. A member writes to another
// member from the alliance's member list: the letter reaches the server and the popup closes, and a
// letter the server refuses keeps the popup open with its text.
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
#include "mail/model/mail_conversation.hpp"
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
#include "ui/toast_texts.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::integration {
namespace {

// Each row shows its picture: the sender's portrait in its frame for a player's conversation, the
// alliance's picture for the alliance's, the portrait of the player's side for the game's letters;
// a row handed to another thread never keeps the last one's.
TEST_F(MailTapsTest, EachRowShowsItsSendersPortraitOrItsPicture) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_EQ(mail->SelectedCategory(), Category::System);
    UIMailListing* letter = SystemMessageRow(*mail, 801);
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->_avatarHolder.Get()->ActiveSelf());
    EXPECT_EQ(letter->_playerAvatar.Get()->spriteName, "1_avatar_0");
    EXPECT_EQ(letter->_playerFrame.Get()->spriteName, "vanity_old_frame");
    EXPECT_FALSE(letter->_mailIcon.Get()->ActiveSelf());

    struct Case {
        Category tab;
        std::uint32_t threadId;
        const char* avatar;  // none: the row shows its picture instead
        const char* frame;
        const char* icon;
        bool multiple;  // the plate of a conversation of many messages
    };
    // The test world fetches no remote flags: the older avatar frame holds.
    const std::vector<Case> cases = {
        {Category::Personal, 101, "2_avatar_4", "vanity_old_frame", nullptr, false},
        {Category::Alliance, 102, nullptr, nullptr, "alliance_icon", true},
        {Category::Personal, 101, "2_avatar_4", "vanity_old_frame", nullptr, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(TapTab(*mail, c.tab)) << c.threadId;
        UIMailListing* row = WaitForRowOnTop(*mail, c.threadId);
        ASSERT_NE(row, nullptr) << c.threadId;
        EXPECT_EQ(row->_avatarHolder.Get()->ActiveSelf(), c.avatar != nullptr) << c.threadId;
        EXPECT_EQ(row->_mailIcon.Get()->ActiveSelf(), c.icon != nullptr) << c.threadId;
        if (c.avatar != nullptr) {
            EXPECT_EQ(row->_playerAvatar.Get()->spriteName, c.avatar) << c.threadId;
            EXPECT_EQ(row->_playerFrame.Get()->spriteName, c.frame) << c.threadId;
        } else {
            EXPECT_EQ(row->_mailIcon.Get()->GetComponent<Image>()->spriteName, c.icon) << c.threadId;
        }
        EXPECT_EQ(row->_multipleMessageBg.Get()->ActiveSelf(), c.multiple) << c.threadId;
        EXPECT_EQ(LayoutProblems(), "") << c.threadId;
    }

    // The listing shows its top again after a thread: the Personal tab dragged to its bottom, its
    // last conversation opened and closed.
    ScrollRect* scroll = mail->MailListingView.Get()->_scrollRect.Get();
    ASSERT_TRUE(PlayerInput::Drag(scroll->Object(), {0, 6000}));
    ASSERT_TRUE(Pump([&] { return scroll->verticalNormalizedPosition() < 0.5f; }));
    UIMailListing* lower = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (RecyclingCellView* view : mail->MailListingView.Get()->_scroller.Get()->ActiveCellViews()) {
            auto* cell = dynamic_cast<UIMailListingCell*>(view);
            UIMailListing* listed = cell ? cell->thread.Get() : nullptr;
            if (listed != nullptr && listed->Object().ActiveInHierarchy() &&
                listed->_currentThreadIndex > 5 && OnTop(listed->_button.Get()->Object()))
                lower = listed;
        }
        return lower != nullptr;
    }));
    ASSERT_TRUE(Tap(lower->_button.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView != UIWindowMail::MailViewType::Listing; }));
    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    EXPECT_TRUE(Pump([&] { return scroll->verticalNormalizedPosition() > 0.99f; }))
        << scroll->verticalNormalizedPosition();
    EXPECT_NE(WaitForRowOnTop(*mail, 101), nullptr);
}

TEST_F(MailTapsTest, TheMailBoxOpensFromTheHudAndAConversationIsReadAndAnswered) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    // Three unread system messages outnumber the one conversation and the two reports.
    EXPECT_EQ(mail->SelectedCategory(), Category::System);
    // The title names the tab it opened on and follows each tab tapped.
    EXPECT_EQ(mail->_title.Get()->text, "System");
    EXPECT_TRUE(Pump([&] {
        return DotOf(*mail, Category::Personal) == "1" && DotOf(*mail, Category::Reports) == "2" &&
               DotOf(*mail, Category::System) == "3" && DotOf(*mail, Category::Alliance).empty();
    })) << DotOf(*mail, Category::Personal)
        << " " << DotOf(*mail, Category::Reports) << " " << DotOf(*mail, Category::System);
    EXPECT_TRUE(Pump([&] { return !dev.Requests(MailRequests::GetThreadsRoute).empty(); }));
    EXPECT_EQ(Body(MailRequests::GetThreadsRoute), R"({"type":"SYSTEM"})");
    EXPECT_EQ(LayoutProblems(), "");

    // The tapped tab presses in as it is chosen.
    Toggle* personal = mail->_tabs[static_cast<std::size_t>(Category::Personal) - 1].Get();
    ASSERT_NE(personal->graphic.Get(), nullptr);
    const RectTransform* pressed = personal->graphic.Get()->GetComponent<RectTransform>();
    ASSERT_NE(pressed, nullptr);
    bool pressedIn = false;
    ASSERT_TRUE(OnTop(personal->Object()) && PlayerInput::TapIfReached(personal->Object()));
    pressedIn = pressed->localScale.x < 1.0f;
    EXPECT_TRUE(Pump([&] {
        pressedIn = pressedIn || pressed->localScale.x < 1.0f;
        return pressedIn && pressed->localScale.x == 1.0f && mail->SelectedCategory() == Category::Personal;
    })) << pressed->localScale.x;
    EXPECT_EQ(mail->_title.Get()->text, "Personal");
    UIMailListing* row = WaitForRow(*mail, 101);
    ASSERT_NE(row, nullptr);
    // The Personal tab lists the player's conversations, not the system messages.
    for (RecyclingCellView* view : mail->MailListingView.Get()->_scroller.Get()->ActiveCellViews()) {
        auto* cell = dynamic_cast<UIMailListingCell*>(view);
        const UIMailListing* listed = cell ? cell->thread.Get() : nullptr;
        if (listed == nullptr || !listed->Object().ActiveInHierarchy()) continue;
        EXPECT_EQ(dynamic_cast<const MailThreadSystemMessage*>(listed->_currentMailThread.get()), nullptr)
            << listed->_title.Get()->text;
    }
    EXPECT_EQ(row->_title.Get()->text, "A word about the river crossing");
    ASSERT_TRUE(Tap(row->_button.Get()));
    UIMailConversationView* conversation = mail->MailConversationView.Get();
    ASSERT_TRUE(Pump([&] { return conversation->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(conversation->_countLabel.Get()->text, "2");
    // The first unread message, the second, pops once in view and settles at its size.
    RectTransform* unreadRow = nullptr;
    bool popped = false;
    EXPECT_TRUE(Pump([&] {
        if (unreadRow == nullptr)
            if (RecyclingCellView* row = conversation->_scroller.Get()->GetCellViewAtDataIndex(1))
                unreadRow = row->Object().GetComponent<RectTransform>();
        if (unreadRow == nullptr) return false;
        popped = popped || unreadRow->localScale.x != 1.0f;
        return popped && unreadRow->localScale.x == 1.0f;
    }));
    // The header shows the last sender's portrait; each message its own sender's, in the older
    // frame while the test world fetches no remote flags.
    EXPECT_TRUE(conversation->_avatarHolder.Get()->ActiveSelf());
    EXPECT_FALSE(conversation->_icon.Get()->ActiveSelf());
    EXPECT_EQ(conversation->_avatar.Get()->spriteName, "2_avatar_4");
    EXPECT_EQ(conversation->_frame.Get()->spriteName, "vanity_old_frame");
    std::vector<std::string> portraits;
    for (RecyclingCellView* view : conversation->_scroller.Get()->ActiveCellViews()) {
        auto* message = dynamic_cast<UIMailConversationListing*>(view);
        if (message == nullptr || !message->Object().ActiveInHierarchy()) continue;
        EXPECT_TRUE(message->_avatarHolder.Get()->ActiveSelf());
        EXPECT_FALSE(message->_icon.Get()->ActiveSelf());
        portraits.push_back(message->_avatar.Get()->spriteName);
    }
    std::sort(portraits.begin(), portraits.end());
    EXPECT_EQ(portraits, (std::vector<std::string>{"1_avatar_0", "2_avatar_4"}));
    // Read on the server half a second after it opened; the personal dot follows the server's push.
    EXPECT_TRUE(Pump([&] { return ServerThread(101) == "read"; })) << ServerThread(101);
    EXPECT_EQ(Body(MailRequests::ReadThreadsRoute), R"({"ids":[101]})");
    // Its messages turn read with it: the listing no longer counts one unread.
    EXPECT_TRUE(
        Pump([&] { return conversation->CurrentMailThreadConversation->GetUnreadMessagesCount() == 0; }));
    EXPECT_TRUE(Pump([&] { return DotOf(*mail, Category::Personal).empty(); }))
        << DotOf(*mail, Category::Personal);
    EXPECT_EQ(LayoutProblems(), "");

    // The controls' translate action (no button offers it) turns each message shown to its second
    // body area, which holds the body as written.
    UIMailControls* controls = mail->MailControls.Get();
    controls->OnTranslate();
    std::size_t translated = 0;
    for (RecyclingCellView* view : conversation->_scroller.Get()->ActiveCellViews()) {
        auto* message = dynamic_cast<UIMailConversationListing*>(view);
        if (message == nullptr || !message->Object().ActiveInHierarchy()) continue;
        EXPECT_TRUE(message->_translatedBodyHolder.Get()->ActiveSelf());
        EXPECT_EQ(message->_translatedBody.Get()->text, message->_body.Get()->text);
        ++translated;
    }
    EXPECT_EQ(translated, 2u);

    // A reply typed in the field comes back as the conversation's third message.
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
    EXPECT_EQ(mail->_title.Get()->text, "Reports");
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
    EXPECT_TRUE(Pump([&] { return UnsettledCurrent() != UIWindowMail::kScreenName; })) << Current();
}

// A read mark the server refuses is told; the conversation and its messages stay unread, and the
// next opening asks again and reads them.
TEST_F(MailTapsTest, ARefusedReadMarkIsToldAndTheNextOpeningReadsTheConversation) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    dev.Reply(MailRequests::ReadThreadsRoute, JsonObject{{"code", 500}, {"msg", "busy"}});
    ASSERT_TRUE(OpenThread(*mail, Category::Personal, 101));
    UIMailConversationView* conversation = mail->MailConversationView.Get();
    EXPECT_TRUE(Pump([] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast == "Error | We encountered a problem while reading thread") return true;
        return false;
    })) << ::testing::PrintToString(testing::QueuedToastTexts());
    const auto opened = conversation->CurrentMailThreadConversation;
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->IsRead);
    EXPECT_EQ(opened->GetUnreadMessagesCount(), 1);
    EXPECT_EQ(ServerThread(101), "new");

    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    ASSERT_TRUE(OpenThread(*mail, Category::Personal, 101));
    EXPECT_TRUE(Pump([&] { return ServerThread(101) == "read"; })) << ServerThread(101);
    EXPECT_EQ(dev.Requests(MailRequests::ReadThreadsRoute).size(), 2u);
    // The one open now is read, and so is the listing's.
    EXPECT_TRUE(Pump([&] {
        const auto& reopened = conversation->CurrentMailThreadConversation;
        const auto* stored = Game::Instance().MailThreads.Find(101);
        const auto* listed = stored ? dynamic_cast<const MailThreadConversation*>(stored->get()) : nullptr;
        return reopened && reopened->IsRead && reopened->GetUnreadMessagesCount() == 0 && listed != nullptr &&
               listed->IsRead && listed->GetUnreadMessagesCount() == 0;
    }));
}

TEST_F(MailTapsTest, AConversationDraggedDownAtItsTopLoadsItsOlderMessages) {
    UIWindowMail* mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(OpenThread(*mail, Category::Alliance, 102));
    UIMailConversationView* conversation = mail->MailConversationView.Get();
    ASSERT_TRUE(Pump([&] { return conversation->Object().ActiveInHierarchy(); }));
    // The thread list brought its ten newest messages; a drag down at the top asks for the rest.
    EXPECT_EQ(conversation->_countLabel.Get()->text, "10");
    // An alliance conversation shows the alliance's picture in its header, no portrait.
    EXPECT_TRUE(conversation->_icon.Get()->ActiveSelf());
    EXPECT_FALSE(conversation->_avatarHolder.Get()->ActiveSelf());
    ScrollRect* scroll = conversation->_scrollRect.Get();
    // A read conversation of at most ten messages goes to its newest half a second after opening.
    EXPECT_TRUE(Pump([&] { return scroll->verticalNormalizedPosition() < 0.01f; }))
        << scroll->verticalNormalizedPosition();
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
    EXPECT_TRUE(Pump([&] { return UnsettledCurrent() != UIModalComposeMail::kScreenName; })) << Current();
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
    EXPECT_EQ(UnsettledCurrent(), UIModalComposeMail::kScreenName);
    EXPECT_EQ(compose->_replyField.Get()->text(), "Hold the ridge");
    EXPECT_EQ(StateAt({"mail", "delivered"}).as_array().size(), 1u);
}

}  // namespace
}  // namespace bluegray::integration
