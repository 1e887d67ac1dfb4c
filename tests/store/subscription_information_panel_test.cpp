// The subscription information panel on each platform store: its information text and links, and
// what unsubscribing does (on the phone maker's store a message that says where; elsewhere a
// dialog whose confirmation opens the shown subscription's own management page).
#include "store/ui/subscriptions/ui_subscription_information.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "model/config/config_tables.hpp"
#include "model/state/game.hpp"
#include "model/state/subscription_record.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/ui/subscriptions/ui_active_auto_renewable_subscription.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {
namespace {

// A catalogue of `store` holding the research subscription, renewing, with or without a
// management page of its own.
std::string Catalogue(const std::string& store, const std::string& page) {
    // The object is left open here so that the management page can be added as an optional key;
    // the return statement closes it. With an empty page the key is absent, not present with an
    // empty value. Both arguments are pasted in unescaped, so they must not contain quotes or
    // backslashes.
    std::string subscription = R"({"active": true, "autoRenewing": true)";
    if (!page.empty()) subscription += R"(, "managementUrl": ")" + page + "\"";
    return R"({"store": ")" + store + R"(", "products": [{"productId": "bg.sub.research", "subscription": )" +
           subscription + "}}]}";
}

// The shown subscription is found by joining three sources: the record carries pack 812, the
// game's store packs tie 812 to bg.sub.research, and the catalogue lists that product id. If one
// of these values changes, the others must follow.
class SubscriptionInformationPanelTest : public ::testing::Test {
  protected:
    SubscriptionInformationPanelTest() {
        // Returns each key unchanged, so the tests can search the panel's text for term keys
        // without depending on a translation.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game::Instance().GameStorePacks.push_back({"bg.sub.research", 812, true});
        auto record = std::make_shared<store::Subscription>();
        record->PackId = 812;
        // The expiry is set from the server clock, 36 hours ahead, so the subscription is still
        // running whatever the date of the test run.
        record->ExpireDate = Clock::ServerNow() + std::chrono::hours(36);
        record->PerksJsonArray = boost::json::array{"secondResearch"};
        held = record;
        SceneObject* root = SceneObject::Create("Store");
        root->AddComponent<RectTransform>();
        panel = UISubscriptionInformation::Build(*root);
        // Popups and opened links are recorded in shared objects, and the tests count their
        // entries; anything left from earlier would spoil those counts.
        NativePopups::Instance().Clear();
        UrlOpener::Instance().Clear();
    }
    ~SubscriptionInformationPanelTest() override {
        Game::Instance().GameStorePacks.clear();
        InAppStore::Instance().Reset();
        NativePopups::Instance().Clear();
        UrlOpener::Instance().Clear();
    }
    // The record is set before the panel is shown. The tests also load the catalogue first, since
    // the state, the info text and the links checked afterwards depend on the store and product it
    // names.
    void ShowHeld() {
        panel->Set(held);
        panel->Show();
    }
    std::string Info() const { return panel->_subscribeInformationText->text; }

    Engine engine;
    std::shared_ptr<store::Subscription> held;
    UISubscriptionInformation* panel = nullptr;
};

TEST_F(SubscriptionInformationPanelTest, OnThePhoneMakersStoreUnsubscribingOnlySaysWhere) {
    ASSERT_TRUE(InAppStore::Instance().LoadText(Catalogue("ios", "")));
    ShowHeld();
    EXPECT_EQ(panel->_state, SubscriptionProductState::Subscribed);
    EXPECT_NE(Info().find("autoRenewableSubscriptionResearchInfoTextiOS"), std::string::npos) << Info();
    // The link to manage subscriptions belongs to the other store's text; here the user is told
    // where to go by the message alone.
    EXPECT_EQ(Info().find("Manage subscriptions"), std::string::npos) << Info();

    panel->_unsubscribeButton->Press();
    ASSERT_EQ(NativePopups::Instance().Open().size(), 1u);
    EXPECT_EQ(NativePopups::Instance().Open()[0].message, "autoRenewableSubscriptionUnsubscribeInfoiOS");
    EXPECT_EQ(NativePopups::Instance().Open()[0].buttons, std::vector<std::string>{"Ok"});
    // Even after the message is answered no link may open, so the empty list is checked after the
    // answer and not before it.
    NativePopups::Instance().Answer(0);
    EXPECT_TRUE(UrlOpener::Instance().Opened().empty());
}

TEST_F(SubscriptionInformationPanelTest, ElsewhereTheConfirmationOpensTheShownSubscriptionsPage) {
    struct Case {
        std::string namedPage;
        std::string opened;
    };
    const Case cases[] = {
        {"https://store.example/research", "https://store.example/research"},
        // No page of its own: the store's page of this very product.
        {"", "https://play.google.com/store/account/subscriptions?sku=bg.sub.research&package="},
    };
    // Both rows use the same panel, so each starts with cleared records and ends with the panel
    // hidden; the second catalogue has to take effect when the panel is shown again.
    for (const Case& c : cases) {
        ASSERT_TRUE(InAppStore::Instance().LoadText(Catalogue("android", c.namedPage)));
        UrlOpener::Instance().Clear();
        NativePopups::Instance().Clear();
        ShowHeld();
        EXPECT_EQ(panel->_state, SubscriptionProductState::Subscribed);
        EXPECT_NE(Info().find("autoRenewableSubscriptionResearchInfoTextAndroid"), std::string::npos);
        // Compares the link up to its first ampersand. The second row is thus checked as far as
        // "sku=bg.sub.research"; the first has no ampersand, find gives npos, and substr keeps the
        // whole address.
        EXPECT_NE(Info().find("<link=" + c.opened.substr(0, c.opened.find('&'))), std::string::npos)
            << Info();
        EXPECT_NE(Info().find("Manage subscriptions"), std::string::npos);

        panel->_unsubscribeButton->Press();
        ASSERT_EQ(NativePopups::Instance().Open().size(), 1u);
        EXPECT_EQ(NativePopups::Instance().Open()[0].buttons.size(), 2u);
        // Answers go by button index: 1 cancels and 0 confirms. Cancelling comes first, so the
        // single opened link counted later must come from the second press.
        NativePopups::Instance().Answer(1);  // cancelled: nothing opens
        EXPECT_TRUE(UrlOpener::Instance().Opened().empty());
        panel->_unsubscribeButton->Press();
        NativePopups::Instance().Answer(0);
        ASSERT_EQ(UrlOpener::Instance().Opened().size(), 1u);
        // rfind from position 0 that returns 0 means "starts with". The expected address of the
        // second row ends at "package=", so whatever follows it is left open.
        EXPECT_EQ(UrlOpener::Instance().Opened()[0].rfind(c.opened, 0), 0u)
            << UrlOpener::Instance().Opened()[0];
        panel->Hide();
    }
}

// The older kit's row of a held subscription: its name is the special title's text, and its
// show-more button takes a press that changes nothing.
TEST(ActiveAutoRenewableSubscriptionRowTest, TheRowNamesTheSubscriptionByItsSpecialTitle) {
    Engine engine;
    // The prefix shows that the title went through the lookup: a row that copied SpecialTitle
    // directly would lack "term ".
    texts::SetTermLookup([](std::string_view key, bool) { return "term " + std::string(key); });
    SceneObject* root = SceneObject::Create("Row");
    // The label is added to the same object before the row component, and the row is expected to
    // hold exactly this label as its uIWidget.
    root->AddComponent<WidgetLabel>();
    auto* row = root->AddComponent<UIActiveAutoRenewableSubscription>();
    auto* name = SceneObject::Create("Name", root)->AddComponent<WidgetLabel>();
    auto* more = SceneObject::Create("Show More", root)->AddComponent<WidgetButton>();
    row->name = Weak<WidgetLabel>(name);
    row->showMoreButton = Weak<WidgetButton>(more);
    auto record = std::make_shared<store::Subscription>();
    record->SpecialTitle = "secondBuilderSubscription";
    row->Set(record);
    EXPECT_EQ(name->text, "term secondBuilderSubscription");
    EXPECT_EQ(row->subscription, record);
    EXPECT_EQ(row->uIWidget.Get(), root->GetComponent<WidgetLabel>()) << "the widget it sits on";
    // The count catches a handler that was never attached as well as one attached twice.
    ASSERT_EQ(more->onClick.size(), 1u);
    more->OnClick();
    EXPECT_EQ(name->text, "term secondBuilderSubscription");
    // The lookup is shared by the whole process, so the prefixing function is taken out again at
    // the end.
    texts::SetTermLookup({});
}

}  // namespace
}  // namespace bluegray
