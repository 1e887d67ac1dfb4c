// The mail box's System tab and notices played by taps against the local server: the notices of
// the System and Alliance tabs open from their rows, purchases and event tokens are listed and the
// reports the server files later are pushed into the open tab, a system message's rewards are
// collected, its items show in their own cells, its link is followed once, a web shop link signs in
// with a fresh token, and a promotion's button opens the store over the mail box.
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
#include "ui/toast_texts.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::integration {
namespace {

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
        240);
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
    // The missing rare token leaves no run of blanks before "received".
    EXPECT_EQ(tokens->_title.Get()->text, "25 Common token received");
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
        if (std::string_view(f.kind) == "bundle") {
            // Until the bundle's asset has come its row reads "Loading...".
            bool loading = false;
            for (int drags = 0; drags < 3 && !loading; ++drags) {
                ASSERT_TRUE(PlayerInput::Drag(scroll->Object(), {0, -6000}));
                loading = Pump(
                    [&] {
                        row = RowOf(*mail, threadId);
                        return row != nullptr && row->_title.Get()->text == "Loading..." &&
                               row->_subtitle.Get()->text.empty();
                    },
                    std::chrono::seconds(2));
            }
            EXPECT_TRUE(loading) << (row ? row->_title.Get()->text : "no row");
        }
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
    // The server refuses to mark this message read: the player is told, and it stays unread.
    ASSERT_TRUE(Tap(mail->_backButton.Get()));
    ASSERT_TRUE(Pump([&] { return mail->SelectedView == UIWindowMail::MailViewType::Listing; }));
    row = messageRow(805);
    ASSERT_NE(row, nullptr);
    dev.Reply(MailRequests::ReadSystemMessageRoute, JsonObject{{"code", 500}, {"msg", "busy"}});
    ASSERT_TRUE(Tap(row->_button.Get()));
    ASSERT_TRUE(Pump([&] {
        view = shownText();
        return view != nullptr && view->_lootItems.Get()->ActiveSelf() &&
               view->_componentDescription.Get()->text == "Update to claim.";
    }));
    EXPECT_TRUE(Pump([] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast == "Error | We encountered a problem while reading this message") return true;
        return false;
    })) << ::testing::PrintToString(testing::QueuedToastTexts());
    const auto* unread =
        dynamic_cast<const MailThreadSystemMessage*>(mail->MailReportView.Get()->CurrentThread.get());
    ASSERT_NE(unread, nullptr);
    EXPECT_FALSE(unread->IsRead);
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

}  // namespace
}  // namespace bluegray::integration
