// The how-it-works help: the event page by scope, type and theme (terms read as their keys), the
// wheel's prizes with their chances, the shop event's rules, the fixed pages, and the modal reused
// between openings (one action per opening, the rows of the last page only, an unknown scope
// leaving the text).
#include "events/ui/how_it_works_pages.hpp"

#include <gtest/gtest.h>

#include "events/events_module.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/ui_modal_how_it_works.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/model/items_handler.hpp"
#include "model/state/shop_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "support/items_catalogue.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "term_keys_environment.hpp"
#include "ui/core/canvas_layer_port.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

namespace bluegray {
namespace {

namespace hiw = how_it_works;
using Scope = GameEvent::EventScope;

// Takes no type, because the pages and the modal receive it as a separate argument. That lets one
// event be tried with several types.
std::shared_ptr<GameEvent> HowEvent(Scope scope, EventTheme theme = EventTheme::Generic,
                                    std::string info = {}) {
    auto event = std::make_shared<GameEvent>();
    event->GameEventScope = scope;
    event->EventTheme = theme;
    event->AdditionalInfo = std::move(info);
    return event;
}

// Each row picks a page by scope, type, theme and additional info. Terms read as their keys, so
// the expected strings show which terms were joined and with which separators.
TEST(HowItWorksPages, TitleAndTextByScopeTypeAndTheme) {
    struct Case {
        Scope scope;
        const char* type;
        EventTheme theme;
        const char* info;
        const char* title;
        const char* textStart;  // empty: the text is empty
    };
    // Rows with the title KvkHowItWorksButton and an empty text are combinations without a page of
    // their own, such as a grind event with the Halloween theme. The neighbouring rows show how
    // narrow a match is: a player's grind event has a page for easter, and an alliance has one for
    // Veldtrek grind but not for Veldtrek tasks. For battlePass the NewPlayer theme changes the
    // title and leaves the text alone.
    const Case cases[] = {
        {Scope::None, "grind", EventTheme::Generic, "", "KvkHowItWorksButton", ""},
        {Scope::UserEvent, "piggyBank", EventTheme::Generic, "", "MightyGeneralEventInfoTitle",
         "MightyGeneralEventHowItWorksDescription1<br><br>MightyGeneralEventHowItWorksDescription2"},
        {Scope::UserEvent, "grind", EventTheme::Halloween, "", "KvkHowItWorksButton", ""},
        {Scope::UserEvent, "grind", EventTheme::easter, "", "GrindEasterInfoTitle",
         "GrindEasterInfoDescription"},
        {Scope::UserEvent, "battlePass", EventTheme::NewPlayer, "", "BattlePassEventTitleNewPlayer",
         "BattlePassInfoDescription"},
        {Scope::UserEvent, "battlePass", EventTheme::Generic, "", "BattlePassInfoTitle",
         "BattlePassInfoDescription"},
        {Scope::UserEvent, "tasks", EventTheme::Generic, "bingoEvent", "BingoTasksEventTitleGeneric",
         "BingoTasksEventDescriptionGeneric"},
        {Scope::UserEvent, "tasks", EventTheme::Christmas, "", "FiveDayTasksEventTitleChristmas",
         "FiveDayTasksEventDescriptionChristmas"},
        {Scope::UserEvent, "tasks", EventTheme::Generic, "", "FiveDayTasksEventTitle",
         "FiveDayTasksEventDescription"},
        {Scope::UserEvent, "tasks", EventTheme::Generic, "welcomeBackEvent", "ReturnTasksEventTitle",
         "ReturnTasksEventDescription"},
        {Scope::UserEvent, "", EventTheme::Generic, "", "KvkHowItWorksButton", ""},
        {Scope::AllianceEvent, "grind", EventTheme::Veldtrek, "", "GrindVeldtrekInfoTitle",
         "GrindVeldtrekInfoDescription"},
        {Scope::AllianceEvent, "tasks", EventTheme::Veldtrek, "", "KvkHowItWorksButton", ""},
        {Scope::KVKEvent, "", EventTheme::Generic, "", "KvkHowItWorksButton",
         "KvkHowItWorksDescription\n\n<b>KvkHowItWorksWinningKingdomTitle</"
         "b><br>KvkHowItWorksWinningKingdomDescription"
         "\n\n<b>KvkHowItWorksLeaderboardTitle</b><br>KvkHowItWorksLeaderboardsDescription\n\n"},
        {Scope::SuperWonder, "", EventTheme::Generic, "", "KvkHowItWorksButton",
         "<b>SuperWonderHowItWorksTitle</b><br>SuperWonderHowItWorksDescription\n\n"
         "<b>SuperWonderHowItWorksParticipationRequirementsTitle</b><br>"
         "SuperWonderHowItWorksParticipationRequirementsDescription1\n"
         "SuperWonderHowItWorksParticipationRequirementsDescription2\n\n"
         "<b>SuperWonderHowItWorksNotesTitle</b><br>SuperWonderHowItWorksNotesDescription<br>"},
        {Scope::Immigrate, "", EventTheme::Generic, "", "KvkHowItWorksButton",
         "<b>ImmigrateEventInfoTitle</b><br>\nImmigrateEventInfoText1\n\n"},
        {Scope::AvA, "ava", EventTheme::Generic, "", "KvkHowItWorksButton",
         "<b>AvaEventInfoTitle</b><br>AvaEventInfoParagraph0Text\n\n<b>AvaEventInfoParagraph1Title</b><br>"},
    };
    for (const Case& c : cases) {
        const hiw::Page page = hiw::EventPage(*HowEvent(c.scope, c.theme, c.info), c.type);
        EXPECT_EQ(page.title, c.title) << c.type << " " << static_cast<int>(c.scope);
        // Also holds for the rows with an empty text: an empty page still replaces what the modal
        // showed, unlike a page whose text is not set.
        EXPECT_TRUE(page.textSet);
        // An empty prefix would match any text, so rows that expect no text need an exact
        // comparison.
        if (std::string(c.textStart).empty()) {
            EXPECT_EQ(page.text, "") << c.type;
        } else {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test. Longer pages may go on after the part given in the table.
            EXPECT_EQ(page.text.rfind(c.textStart, 0), 0u) << page.text;
        }
    }
    // The table checks how this page starts; here its last paragraphs are checked as well. A text
    // shorter than the expected end would make substr throw, which also fails the test.
    const hiw::Page ava = hiw::EventPage(*HowEvent(Scope::AvA), "ava");
    const std::string end = "AvaEventInfoParagraph4Text<br>AvaEventInfoParagraph5Text<br>";
    EXPECT_EQ(ava.text.substr(ava.text.size() - end.size()), end);
    // A scope without a page still gets the default title but leaves textSet false, which tells
    // the modal to keep its present text.
    const hiw::Page unknown = hiw::EventPage(*HowEvent(Scope::BattleRoyaleEvent), "");
    EXPECT_FALSE(unknown.textSet);
    EXPECT_EQ(unknown.title, "KvkHowItWorksButton");
}

TEST(HowItWorksPages, FixedPages) {
    EXPECT_EQ(hiw::MiniWonderEvent().text,
              "MiniWondersEventInfoText1\n\nMiniWondersEventInfoText2\n\nMiniWondersEventInfoText3\n\n");
    EXPECT_EQ(hiw::MiniWonderEvent().title, "MiniWondersEventInfoTitle");
    EXPECT_EQ(hiw::CommandersLineUp().title, "UserProfileLineUp");
    EXPECT_EQ(hiw::FixedPage(hiw::ModalType::Monster, "")->text,
              "GuardianInfoPopupText1\n\nGuardianInfoPopupText2\n\n");
    // The Event type has no fixed page, so the result is an empty optional and a caller has to
    // test it before reading a page.
    EXPECT_EQ(hiw::FixedPage(hiw::ModalType::Event, ""), std::nullopt);
    // By default a term reads as its key, which holds no placeholder, so this one needs a real
    // text to show the name being put in. The map is shared between tests, hence the erase at the
    // end.
    testing::TermTexts()["RegularMiniWondersInfoPopupText2"] = "Hold {WonderName}";
    // The name is escaped before it goes into the text; otherwise its angle brackets would be read
    // as rich text markup.
    EXPECT_EQ(hiw::NormalMiniWonder("<Wonder>").text, "RegularMiniWondersInfoPopupText1\n\nHold " +
                                                          Utils::EscapeRichText("<Wonder>") +
                                                          "\n\nRegularMiniWondersInfoPopupText3\n\n");
    testing::TermTexts().erase("RegularMiniWondersInfoPopupText2");
}

// The catalogue is a member, so it exists before the constructor body fills the item details and
// is still there when the destructor body empties them. The modal is built after the scene and
// given one step before a test uses it.
class HowItWorksModalTest : public testing::SceneTest {
  protected:
    // The code under test reads the catalogue through its port.
    testing::ItemsCatalogue itemsCatalogue;
    HowItWorksModalTest() {
        // Two gold items serve as wheel prizes, and a common and a rare token serve the shop
        // rules. The ids 777 and 999 used by the tests are absent on purpose, to show what happens
        // to an item the catalogue does not know.
        ItemsHandler::Instance().ItemDetails(boost::json::parse(R"({
            "301": {"category": "gold", "quantity": 5}, "302": {"category": "gold", "quantity": 50},
            "501": {"category": "token", "type": "shop", "tokenRarity": "Common"},
            "502": {"category": "token", "type": "shop", "tokenRarity": "Rare"}})"));
        BuildScene<EventsModule>();
        modal = UIModalHowItWorks::Build(*SceneObject::Create("Parent"))->GetComponent<UIModalHowItWorks>();
        Steps(1);
    }
    // The items handler is a shared instance that outlives the test, so its details are emptied
    // for the next one.
    ~HowItWorksModalTest() override { ItemsHandler::Instance().ItemDetails(boost::json::parse("{}")); }

    // Puts each text of a row in brackets and joins them, so a prize row reads like "[name x
    // 2][5%]" and an empty value still shows as "[]".
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> rows;
        for (SceneObject* row : modal->Rows()) {
            std::string line;
            for (const Text* text : row->GetComponentsInChildren<Text>()) line += "[" + text->text + "]";
            rows.push_back(line);
        }
        return rows;
    }

    UIModalHowItWorks* modal = nullptr;
};

TEST_F(HowItWorksModalTest, TheWheelsPrizesWithTheirChancesAndASecondOpeningRunsOneAction) {
    ASSERT_NE(modal, nullptr);
    // Prizes and chances are joined by slot: slot 1 gives item 301 its 5%, slot 3 gives item 302
    // its 25%, and slot 2 has no chance listed. The rows follow the order of the items, not of the
    // slots or the chances.
    auto wheel = std::make_shared<UserGameEvent>(boost::json::parse(R"({"id": 9, "type": "wheelOfFortune",
        "wheel": {"items": [{"item": {"id": 301, "amount": 2}, "slotId": 1}, {"item": {"id": 302, "amount": 5}, "slotId": 3},
                            {"item": {"id": 777, "amount": 1}, "slotId": 2}],
                  "chances": {"3": 25, "1": 5}}})"));
    int runs = 0;
    modal->Set(
        wheel, "wheelOfFortune", [&runs] { ++runs; }, "Go");
    // Opened again with the same arguments and no step between, so rows or click actions left over
    // from the first opening would show up as doubles below.
    modal->Set(
        wheel, "wheelOfFortune", [&runs] { ++runs; }, "Go");
    Steps(1);
    EXPECT_EQ(modal->_title->text, "WheelOfFortuneEventTitle");
    EXPECT_EQ(modal->_content->text, "WheelOfFortuneInfoDescription");
    EXPECT_TRUE(modal->_contentHolder->ActiveSelf());
    const std::vector<std::string> rows = RowTexts();
    // One heading and three prizes make four rows; rows kept from the first opening would raise
    // the count.
    ASSERT_EQ(rows.size(), 4u) << "the second opening cleared the first one's rows";
    EXPECT_EQ(rows[0], "[WheelOfFortuneChances]");
    EXPECT_NE(rows[1].find(" x 2][5%]"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find(" x 5][25%]"), std::string::npos) << rows[2];
    EXPECT_EQ(rows[3], "[777 x 1][]")
        << "a prize the catalogue lacks shows its id, a slot without a chance no value";
    ASSERT_TRUE(modal->_button->Object().ActiveSelf());
    EXPECT_EQ(modal->_buttonLabel->text, "Go");
    // A single click has to raise the counter by one. If the second opening had added its action
    // to the first one's, it would read 2.
    modal->_button->onClick.Invoke();
    EXPECT_EQ(runs, 1) << "one action per opening";

    // Without an action the button hides; a page of another type hides the rows.
    modal->Set(HowEvent(Scope::KVKEvent), "", {}, "");
    Steps(1);
    EXPECT_FALSE(modal->_button->Object().ActiveSelf());
    EXPECT_FALSE(modal->_contentHolder->ActiveSelf());
    EXPECT_TRUE(modal->Rows().empty());
    // An unknown scope leaves the text as it was.
    const std::string kvk = modal->_content->text;
    modal->Set(HowEvent(Scope::BattleRoyaleEvent), "", {}, "");
    EXPECT_EQ(modal->_content->text, kvk);
    EXPECT_EQ(modal->_title->text, "KvkHowItWorksButton");
    // A wheel event that is no player event: the title, the text and an empty, visible container.
    auto plain = HowEvent(Scope::UserEvent);
    // The type alone makes the prize container visible; the rows need the wheel's data, which this
    // plain event does not carry.
    modal->Set(plain, "wheelOfFortune", {}, "");
    Steps(1);
    EXPECT_TRUE(modal->_contentHolder->ActiveSelf());
    EXPECT_TRUE(modal->Rows().empty());
}

// The help opens over windows that keep the widget layer's history, whose back key goes back there:
// the help's own close button answers the key, once, and the current screen hides.
TEST_F(HowItWorksModalTest, TheBackKeyPressesTheCloseButtonOnce) {
    // Stands in for the canvas layer and counts the calls that hide the current screen.
    struct HowHides final : CanvasLayerPort {
        int hides = 0;
        void Hide() override { ++hides; }
    } canvas;
    // Declared after the canvas it refers to, so it is destroyed first and the port does not
    // outlive its target.
    testing::ScopedPort<CanvasLayerPort> port(canvas);
    int closes = 0;
    modal->_closeButton->onClick.AddPersistentListener([&closes] { ++closes; });
    // The key is held for one step and then released for two more, so a close that repeated after
    // the release would be counted too.
    KeyInput::SetKey(Key::Escape, true);
    Steps(1);
    KeyInput::SetKey(Key::Escape, false);
    Steps(2);
    EXPECT_EQ(closes, 1);
    // A lower bound: the test fixes how often the close button is pressed, not how often the
    // screen is told to hide.
    EXPECT_GE(canvas.hides, 1);
}

TEST_F(HowItWorksModalTest, TheStoresTwoFixedPagesShowTheirParagraphs) {
    modal->SetConversionPath();
    EXPECT_EQ(modal->_content->text.find("ConversionPathInfo1"), 0u) << modal->_content->text;
    EXPECT_NE(modal->_content->text.find("ConversionPathInfo2"), std::string::npos);
    // Called on the same open modal, to show that the second page replaces the first one's text
    // instead of adding to it.
    modal->SetEventStorePack();
    for (const char* term : {"RechargeRewardsInfo1", "RechargeRewardsInfo4"})
        EXPECT_NE(modal->_content->text.find(term), std::string::npos) << modal->_content->text;
    EXPECT_EQ(modal->_content->text.find("ConversionPath"), std::string::npos) << "the earlier page is gone";
    EXPECT_FALSE(modal->_button->Object().ActiveSelf());
}

TEST_F(HowItWorksModalTest, TheShopRulesNameTheTokensAndTheSources) {
    auto shop = std::make_shared<ShopEvent>();
    shop->GameEventScope = Scope::ShopEvent;
    // The unknown token 999 comes first, to show that it is passed over and the common and rare
    // tokens behind it are still found.
    shop->TokenIDs = {999, 501, 502};
    shop->Sources = {"defeatMonster", "gather"};
    shop->ReinforceWonderCommons = 3;
    shop->ReinforceWonderRares = 1;
    shop->ReinforceWonderHours = 1.5f;
    // Replaces the last rule's term so the numbers become visible: 3 commons, 1 rare and 1.5 hours
    // give "3/1 every 1.5 h". The hours keep their fraction.
    testing::TermTexts()["ShopEventInfoEventSchedule"] =
        "{AMOUNT_COMMON}/{AMOUNT_RARE} every {AMOUNT_HOUR} h";
    const std::string rules = hiw::GetEventShopRules(*shop);
    testing::TermTexts().erase("ShopEventInfoEventSchedule");
    EXPECT_EQ(rules.rfind("ShopEventInfoRule1\n\nShopEventInfoRule2\n\n", 0), 0u) << rules;
    // The two sources differ in their term: "defeatMonster" reads one ending in Dynamic, while
    // "gather" reads its plain source term.
    EXPECT_NE(rules.find("▶ ShopEventInfoSourceDefeatMonsterDynamic\n\n"), std::string::npos) << rules;
    EXPECT_NE(rules.find("▶ ShopEventInfoSourceGather\n\n"), std::string::npos) << rules;
    // The expected schedule is 15 characters long, so this compares the end of the rules and shows
    // that nothing follows the schedule.
    EXPECT_EQ(rules.substr(rules.size() - 15), "3/1 every 1.5 h");

    // The rules need both a common and a rare token. With the common one alone the whole text is
    // empty, not just the lines that name tokens.
    shop->TokenIDs = {501};
    EXPECT_EQ(hiw::GetEventShopRules(*shop), "") << "no rare token";
    const hiw::Page page = hiw::EventPage(*shop, "shop");
    EXPECT_EQ(page.title, "ShopEventInfoRulesHeader");
    // The page adds its own line breaks around the rules, so empty rules still leave two of them
    // and the text is not an empty string.
    EXPECT_EQ(page.text, "\n\n");
}

}  // namespace
}  // namespace bluegray
