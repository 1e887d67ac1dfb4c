// An alliance's invitation answered from its letter, played by taps against the local server: the
// leader of the Iron Circle (closed to direct joining) has invited the player, who is in no
// alliance. The letter opens from the Personal tab with its accept and reject buttons. Accepting
// makes the player a member on the server and in the game, closes the mail, and the letter comes
// back as the alliance's welcome without the buttons; rejecting leaves the player outside, the
// server drops the invitation and the letter leaves the box.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "integration/city/city_taps_fixture.hpp"
#include "integration/support/devserver.hpp"
#include "mail/model/mail_conversation.hpp"
#include "mail/ui/ui_mail_conversation_view.hpp"
#include "mail/ui/ui_mail_listing_view.hpp"
#include "mail/ui/ui_window_mail.hpp"
#include "model/state/game.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

using Category = MailThread::ThreadCategoryDefinition;
using ConversationType = MailThreadConversation::ConversationTypes;

constexpr const char* kPlayerManagementRoute = "city.allianceHandler.playerManagement";
constexpr std::int32_t kInvitingAlliance = 79;
// The letter is the first thread the server files for the player.
constexpr std::uint32_t kLetterThread = 1000;

class MailInvitationTapsTest : public CityTapsTest {
  protected:
    // The invitation is in the server's world (put there after the base has cleared the world's
    // variants) before the player, who is in no alliance, logs in.
    MailInvitationTapsTest() {
        dev.Reset();
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }

    ScopedFixtureFile invitation_{"scenarios/alliance-invitation.json", "alliance-invitation.json"};

    ::testing::AssertionResult Tap(const ScaleButton* button) { return TapWhenReady(button); }

    UIWindowMail* OpenMail() { return OpenByTap<UIWindowMail>("Interface/Main UI/Bottom Menu/Mail"); }
    ::testing::AssertionResult TapPersonalTab(UIWindowMail& mail) {
        Toggle* tab = mail._tabs[static_cast<std::size_t>(Category::Personal) - 1].Get();
        if (mail.SelectedCategory() == Category::Personal) return ::testing::AssertionSuccess();
        if (tab == nullptr || !OnTop(tab->Object()) || !PlayerInput::TapIfReached(tab->Object()))
            return ::testing::AssertionFailure() << "the tab takes no tap";
        if (!Pump([&] { return mail.SelectedCategory() == Category::Personal; }))
            return ::testing::AssertionFailure() << "the tab was not selected";
        return ::testing::AssertionSuccess();
    }
    // The listing's row of that thread, shown and uncovered.
    static UIMailListing* ThreadRow(UIWindowMail& mail, std::uint32_t threadId) {
        for (RecyclingCellView* view : mail.MailListingView.Get()->_scroller.Get()->ActiveCellViews()) {
            auto* cell = dynamic_cast<UIMailListingCell*>(view);
            UIMailListing* row = cell ? cell->thread.Get() : nullptr;
            const auto* thread =
                row ? dynamic_cast<const MailThread*>(row->_currentMailThread.get()) : nullptr;
            if (thread != nullptr && thread->ThreadId == threadId && row->Object().ActiveInHierarchy())
                return row;
        }
        return nullptr;
    }
    UIMailListing* LetterRow(UIWindowMail& mail) {
        UIMailListing* row = nullptr;
        const bool shown = Pump([&] {
            row = ThreadRow(mail, kLetterThread);
            return row != nullptr && OnTop(row->_button.Get()->Object());
        });
        return shown ? row : nullptr;
    }
    static std::shared_ptr<MailThreadConversation> Letter(const UIMailListing& row) {
        return std::dynamic_pointer_cast<MailThreadConversation>(row._currentMailThread);
    }
    // The open letter's first message row, once the conversation view shows it.
    UIMailConversationListing* OpenLetter(UIWindowMail& mail, UIMailListing& row) {
        if (!Tap(row._button.Get())) return nullptr;
        UIMailConversationView* view = mail.MailConversationView.Get();
        UIMailConversationListing* message = nullptr;
        const bool shown = Pump([&] {
            if (!view->Object().ActiveInHierarchy()) return false;
            for (RecyclingCellView* cell : view->_scroller.Get()->ActiveCellViews())
                if ((message = dynamic_cast<UIMailConversationListing*>(cell)) != nullptr &&
                    message->Object().ActiveInHierarchy())
                    return true;
            return false;
        });
        return shown ? message : nullptr;
    }
    static bool ButtonsShown(const UIMailConversationListing& message) {
        const SceneObject* buttons = message._customButtonsCanvas.Get();
        return buttons != nullptr && buttons->ActiveInHierarchy();
    }
    // The server's record of the letter: its conversation type, or "gone".
    std::string ServerLetter() {
        const JsonNode threads = StateAt({"mail", "threads"});
        if (!threads.is_array()) return "(no state)";
        for (const JsonNode& thread : threads.as_array()) {
            if (thread.at("threadId") != JsonNode(kLetterThread)) continue;
            const JsonNode* type = thread.as_object().if_contains("conversationType");
            return type != nullptr && type->is_string() ? std::string(type->as_string()) : "(no type)";
        }
        return "gone";
    }
    // Whether the inviting alliance still holds the player's invitation on the server.
    bool ServerHoldsInvitation() {
        const JsonNode invites = StateAt({"alliances", std::to_string(kInvitingAlliance), "invites"});
        if (!invites.is_array()) return false;
        const std::uint64_t own = Game::Instance().m_User ? Game::Instance().m_User->Id : 0;
        for (const JsonNode& invite : invites.as_array())
            if (invite.at("id").to_number<std::uint64_t>() == own) return true;
        return false;
    }
    JsonNode ServerMembership() { return StateAt({"membership"}); }
    bool MailClosed() {
        return Pump([] { return UnsettledCurrent() != UIWindowMail::kScreenName; });
    }

    // Opens the letter from the mail box and checks it as an invitation: the row, the accept and
    // reject buttons, the server holding the invitation.
    UIMailConversationListing* OpenInvitation(UIWindowMail*& mail) {
        mail = OpenMail();
        if (mail == nullptr) {
            ADD_FAILURE() << "the mail did not open: " << Current();
            return nullptr;
        }
        if (const auto tapped = TapPersonalTab(*mail); !tapped) {
            ADD_FAILURE() << tapped.message();
            return nullptr;
        }
        UIMailListing* row = LetterRow(*mail);
        if (row == nullptr) {
            std::string rows;
            for (RecyclingCellView* view : mail->MailListingView.Get()->_scroller.Get()->ActiveCellViews()) {
                auto* cell = dynamic_cast<UIMailListingCell*>(view);
                UIMailListing* shown = cell ? cell->thread.Get() : nullptr;
                const auto* thread =
                    shown ? dynamic_cast<const MailThread*>(shown->_currentMailThread.get()) : nullptr;
                if (thread != nullptr) rows += std::to_string(thread->ThreadId) + " ";
            }
            ADD_FAILURE() << "no letter row; the server's letter: " << ServerLetter()
                          << "; held by the game: " << Game::Instance().MailThreads.Contains(kLetterThread)
                          << "; rows: " << rows;
            return nullptr;
        }
        const auto letter = Letter(*row);
        EXPECT_TRUE(letter && letter->ConversationDetails->Type == ConversationType::Invite);
        EXPECT_EQ(letter ? letter->ConversationDetails->AllianceId : 0, kInvitingAlliance);
        EXPECT_EQ(row->_title.Get()->text, letter ? letter->GetTitle() : "");
        EXPECT_TRUE(ServerHoldsInvitation());
        UIMailConversationListing* message = OpenLetter(*mail, *row);
        if (message == nullptr) {
            ADD_FAILURE() << "the letter did not open";
            return nullptr;
        }
        EXPECT_TRUE(ButtonsShown(*message));
        EXPECT_EQ(LayoutProblems(), "");
        return message;
    }
};

TEST_F(MailInvitationTapsTest, AnAcceptedInvitationMakesThePlayerAMemberAndItsLetterTheWelcome) {
    UIWindowMail* mail = nullptr;
    UIMailConversationListing* message = OpenInvitation(mail);
    ASSERT_NE(message, nullptr) << Current();

    ASSERT_TRUE(Tap(message->_acceptButton.Get()));
    EXPECT_TRUE(Pump([&] { return !dev.Requests(kPlayerManagementRoute).empty(); }));
    EXPECT_EQ(Body(kPlayerManagementRoute), R"({"action":"accept","allianceId":79})");
    // The server made the player a member and the game learnt it; every screen closed.
    EXPECT_TRUE(Pump([&] {
        const JsonNode membership = ServerMembership();
        return membership.is_object() && membership.at("id") == JsonNode(kInvitingAlliance);
    })) << boost::json::serialize(ServerMembership());
    EXPECT_TRUE(Pump([] {
        const auto& user = Game::Instance().m_User;
        return user && user->AllianceId == kInvitingAlliance;
    }));
    EXPECT_FALSE(ServerHoldsInvitation());
    EXPECT_EQ(ServerLetter(), "welcome");
    EXPECT_TRUE(MailClosed()) << Current();

    // The letter comes back as the alliance's welcome, with no buttons to answer it again.
    mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapPersonalTab(*mail));
    UIMailListing* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        row = LetterRow(*mail);
        const auto letter = row ? Letter(*row) : nullptr;
        return letter && letter->ConversationDetails->Type == ConversationType::Welcome;
    }));
    EXPECT_EQ(row->_title.Get()->text, Letter(*row)->GetTitle());
    UIMailConversationListing* welcome = OpenLetter(*mail, *row);
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(ButtonsShown(*welcome));
    EXPECT_EQ(LayoutProblems(), "");
}

TEST_F(MailInvitationTapsTest, ARejectedInvitationLeavesThePlayerOutsideAndItsLetterLeavesTheBox) {
    UIWindowMail* mail = nullptr;
    UIMailConversationListing* message = OpenInvitation(mail);
    ASSERT_NE(message, nullptr) << Current();

    ASSERT_TRUE(Tap(message->_rejectButton.Get()));
    EXPECT_TRUE(Pump([&] { return !dev.Requests(kPlayerManagementRoute).empty(); }));
    EXPECT_EQ(Body(kPlayerManagementRoute), R"({"action":"reject","allianceId":79})");
    EXPECT_TRUE(Pump([&] { return !ServerHoldsInvitation(); }));
    EXPECT_TRUE(ServerMembership().is_null()) << boost::json::serialize(ServerMembership());
    EXPECT_EQ(ServerLetter(), "gone");
    EXPECT_TRUE(MailClosed()) << Current();
    EXPECT_FALSE(Game::Instance().m_User->IsInAlliance());

    // The box opens again without the letter; the player's other conversation is still there.
    mail = OpenMail();
    ASSERT_NE(mail, nullptr) << Current();
    ASSERT_TRUE(TapPersonalTab(*mail));
    EXPECT_TRUE(Pump([&] {
        return ThreadRow(*mail, 101) != nullptr && ThreadRow(*mail, kLetterThread) == nullptr;
    })) << "the listing the server sent again";
    EXPECT_FALSE(Game::Instance().MailThreads.Contains(kLetterThread));
}

}  // namespace
}  // namespace bluegray::integration
