/*
 * Taps links in rich text and checks where they lead: an alliance profile, the map, a store tab,
 * another window or a web address. The base fixture puts one recorder behind four ports and keeps
 * a neutral screen current, so a test can compare the ordered calls and the screen reached. The
 * derived fixture swaps the window hyperlink for the web opener on the same text. Further tests
 * cover malformed links, location names that may become metric names, escaping of names chosen by
 * players, and what reaches the log.
 */
#include "ui/widgets/open_canvas_ui_window_hyperlink.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "canvas_ui_test_scene.hpp"
#include "foundation/engine/log_capture.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/client_context.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/rich_text.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/open_url_on_click.hpp"

namespace bluegray {
namespace {

using Calls = std::vector<std::string>;

// Looks for a part of a message, so a test can name the piece that matters. It also serves the
// opposite check, that a word appears in none of the captured messages.
bool Logged(const testing::LogCapture& log, std::string_view part) {
    for (const std::string& message : log.Messages()) {
        if (message.find(part) != std::string::npos) return true;
    }
    return false;
}

// One object stands behind four ports so that their calls share one list. This makes the order
// across ports testable, such as a metric being logged before the profile opens.
struct Recorder : AlliancePort, MapPort, StorePort, GameControllerPort {
    Calls calls;
    void OpenAllianceProfile(std::int32_t id, bool openMembers) override {
        calls.push_back("profile " + std::to_string(id) + (openMembers ? " members" : ""));
    }
    // As the alliance shows its window.
    Task<> ShowAllianceWindow() override {
        calls.push_back("alliance window");
        // Shows a registered screen for real, so a test can see the alliance window become current
        // as well as the recorded call.
        co_await ScreenManager::Instance()->LoadAndShowScreen<BaseScreen>("Window - Alliance", false);
    }
    void GoToMapCoordinates(int x, int y, int k) override {
        calls.push_back("map k" + std::to_string(k) + " x" + std::to_string(x) + " y" + std::to_string(y));
    }
    void SetStoreTab(StoreSection section) override {
        calls.push_back("store tab " + std::to_string(static_cast<int>(section)));
    }
    // Text is printed bare here, so a value of 42 could be text or a number. In LogMetricValues
    // the same text would appear in quotes.
    void LogMetric(const std::string& name, const MetricParameters& parameters) override {
        std::string line = "metric " + name;
        for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
        calls.push_back(line);
    }
    // Each value as its JSON text: a number bare, a text in quotes.
    void LogMetricValues(const std::string& name, const boost::json::object& parameters) override {
        std::string line = "metric " + name;
        for (const auto& member : parameters)
            line += " " + std::string(member.key()) + "=" + boost::json::serialize(member.value());
        calls.push_back(line);
    }
};

class HyperlinkTest : public testing::CanvasUiTest {
  protected:
    // Ports are provided and screens added before the manager and the link component start.
    // "Other" is shown last as a neutral screen: a link that opens no window leaves it current.
    // The URL opener and crash reporter are shared instances, so entries from earlier tests are
    // cleared.
    HyperlinkTest() {
        Ports::Provide<AlliancePort>(recorder_);
        Ports::Provide<MapPort>(recorder_);
        Ports::Provide<StorePort>(recorder_);
        Ports::Provide<GameControllerPort>(recorder_);
        for (const char* name : {"Window - Alliance", OpenCanvasUIWindowHyperlink::kEventsWindow,
                                 OpenCanvasUIWindowHyperlink::kBoostersWindow,
                                 OpenCanvasUIWindowHyperlink::kStoreWindow, "Other"}) {
            AddScreen(name);
        }
        StartManager();
        SceneObject* object = MakeRect("Report", canvas_, {1000, 400});
        text_ = object->AddComponent<Text>();
        link_ = object->AddComponent<OpenCanvasUIWindowHyperlink>();
        Tick();
        manager_->Show("Other");
        Tick();
        UrlOpener::Instance().Clear();
        CrashReporter::Instance().Clear();
    }
    // The recorder is a member and dies with the fixture, so each port has to be withdrawn before
    // that. The user is held by the shared game object and would otherwise stay on for the next
    // test.
    ~HyperlinkTest() override {
        Ports::Withdraw<AlliancePort>(recorder_);
        Ports::Withdraw<MapPort>(recorder_);
        Ports::Withdraw<StorePort>(recorder_);
        ServiceLocator::Unregister<BaseScreen>();
        Ports::Withdraw<GameControllerPort>(recorder_);
        Game::Instance().m_User.reset();
    }
    // An alliance id of 0 means no alliance. The member's 9 differs from the 42 in the links, so
    // "profile 42" proves that the id came from the link and not from the player.
    void Member(bool inAlliance) {
        auto user = std::make_shared<User>();
        user->AllianceId = inAlliance ? 9 : 0;
        Game::Instance().m_User = user;
    }
    // Taps link `index` of the text as a player would; the screen manager then ticks.
    void TapLink(int index = 0) {
        // The point comes from the text's own layout, so a tap still lands on the link when the
        // wording before it changes.
        const std::optional<Vector2> at = TextUtilities::LinkScreenPoint(*text_, index);
        ASSERT_TRUE(at.has_value());
        system_->PointerDown(*at);
        system_->PointerUp(*at);
        Tick(2);
    }
    // Returns the recorded calls and leaves an empty list, so each check sees what happened since
    // the last one.
    Calls Take() { return std::exchange(recorder_.calls, {}); }

    Recorder recorder_;
    Text* text_ = nullptr;
    OpenCanvasUIWindowHyperlink* link_ = nullptr;
};

// Parameters follow the link's name. A location puts its name at the front of the metric, as
// "mail" does in mailOpenBoosters; without one no metric is sent. Where there is one, the metric
// comes before the action. For a player outside an alliance the profile link leads to the alliance
// window instead, with a different metric. A value for openMembers other than "true" counts as
// false here, as the "nope" row shows.
TEST_F(HyperlinkTest, EachLinkOpensItsPlaceAndLogsItsMetric) {
    const struct {
        const char* id;
        bool member;
        const char* screen;  // the current screen afterwards
        Calls calls;
    } cases[] = {
        {"Alliance Profile?allianceId=42?location=mail?openMembers=true",
         true,
         "Other",
         {"metric mailOpenAllianceProfile allianceId=42", "profile 42 members"}},
        {"Alliance Profile?allianceId=42?location=mail?openMembers=nope",
         true,
         "Other",
         {"metric mailOpenAllianceProfile allianceId=42", "profile 42"}},
        {"Alliance Profile?allianceId=42?location=mail?openMembers=true",
         false,
         "Window - Alliance",
         {"metric mailOpenAllianceSearch", "alliance window"}},
        {"Alliance Profile?allianceId=42", true, "Other", {"profile 42"}},
        {"Alliance Profile?allianceId=42", false, "Window - Alliance", {"alliance window"}},
        {"Window - Store?location=welcomeBackLetterTapShowMessage",
         true,
         "Window - Store",
         {"metric welcomeBackLetterTapShowMessageOpenStore", "store tab 2"}},
        {"Window - Store?location=goldpacks",
         true,
         "Window - Store",
         {"metric goldpacksOpenStore", "store tab 1"}},
        {"openMap?kingdom=12&x=100&y=250", true, "Other", {"map k12 x100 y250"}},
        {"Window - Events", true, "Window - Events", {}},
        {"Window - Events?location=welcomeBack", true, "Window - Events", {"metric welcomeBackOpenEvents"}},
        {"Window - Boosters?location=mail", true, "Window - Boosters", {"metric mailOpenBoosters"}},
    };
    for (const auto& c : cases) {
        Member(c.member);
        // Returns to the neutral screen, so the name checked below can't be left over from the row
        // before.
        manager_->HideAllAndShow("Other");
        Tick();
        text_->text = std::string("Look <link=") + c.id + "><u>here</u></link> now";
        TapLink();
        EXPECT_EQ(Take(), c.calls) << c.id;
        EXPECT_EQ(CurrentName(), c.screen) << c.id;
    }
}

// Each row must leave the current screen alone. A bad alliance id stops the tap before its metric
// is sent, although the location is valid. Map numbers have to be plain digits, so 1e3 fails, and
// so does a missing y. An unknown store location is a fine metric name, so the metric goes out
// before the lookup of the tab fails.
TEST_F(HyperlinkTest, BadNumbersAndStoreLinksEndTheTapWithAnError) {
    Member(true);
    const struct {
        const char* id;
        Calls calls;
    } cases[] = {
        {"Alliance Profile?allianceId=abc?location=mail?openMembers=true", {}},
        {"openMap?kingdom=12&x=1e3&y=250", {}},
        {"openMap?kingdom=12&x=100", {}},
        {"Window - Store", {}},
        {"Window - Store?location=nowhere", {"metric nowhereOpenStore"}},
        // A failed store link leaves the later map marker untested (its location, with blanks, "?"
        // and "&", sends no metric either).
        {"Window - Store?location=nowhere openMap?kingdom=1&x=2&y=3", {}},
    };
    for (const auto& c : cases) {
        manager_->HideAllAndShow("Other");
        Tick();
        text_->text = std::string("<link=") + c.id + ">go</link>";
        TapLink();
        EXPECT_EQ(Take(), c.calls) << c.id;
        EXPECT_EQ(CurrentName(), "Other") << c.id;
    }
}

// Accepted names have 1 to 40 characters: 40 pass, 41 and an empty text do not. The accepted rows
// use letters, digits and underscores; a dot, slash, blank, line break or non-ASCII letter is
// refused.
TEST_F(HyperlinkTest, OnlyPlainLocationsBecomeMetricNames) {
    Member(true);
    const struct {
        std::string location;
        bool accepted;
    } cases[] = {
        {"mail", true},
        {"welcome_Back_2", true},
        {std::string(40, 'a'), true},
        {std::string(41, 'a'), false},
        {"", false},
        {"mail.evil", false},
        {"../admin", false},
        {"a b", false},
        {"mail\nX", false},
        {"m\xC3\xA4il", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenCanvasUIWindowHyperlink::IsAcceptedLocation(c.location), c.accepted) << c.location;
        // Called directly, so odd characters reach the check without first passing through the
        // markup. A refused location just sends no metric.
        link_->OpenLink("Window - Boosters?location=" + c.location);
        const Calls expected = c.accepted ? Calls{"metric " + c.location + "OpenBoosters"} : Calls{};
        EXPECT_EQ(Take(), expected) << c.location;
    }
}

TEST_F(HyperlinkTest, ATapOutsideTheLinkDoesNothing) {
    Member(true);
    text_->text = "Go <link=openMap?kingdom=1&x=2&y=3>there</link>";
    const Vector2 start = *TextUtilities::LinkScreenPoint(*text_, 0);
    // Moves left from the link by two half font sizes; at a font size of 20 that is 20 * 0.5 * 2 =
    // 20 pixels.
    system_->PointerDown(start - Vector2{text_->fontSize * 0.5f * 2, 0});  // on "Go"
    system_->PointerUp(start - Vector2{text_->fontSize * 0.5f * 2, 0});
    Tick();
    EXPECT_TRUE(Take().empty());
    // Tapping the link itself afterwards proves that it was live, so the empty list above was due
    // to the place of the touch.
    TapLink();
    EXPECT_EQ(Take(), Calls{"map k1 x2 y3"});
}

// Names may contain markup, which must appear as typed and not take effect. The name here tries to
// close the link and open a store link of its own. Finding one link, and landing at the alliance
// window on a tap, shows that the builder's own target held.
TEST_F(HyperlinkTest, MarkupBuildersEscapeWhatPlayersNamed) {
    Member(false);
    text_->text =
        HyperlinkMarkup::AllianceProfile(42, "<b>", "Raiders</link><link=Window - Store?location=x>");
    const ParsedRichText shown = ParseRichText(text_->text);
    EXPECT_EQ(shown.visible, "<<b>> Raiders</link><link=Window - Store?location=x>");
    ASSERT_EQ(shown.links.size(), 1u);
    TapLink();
    EXPECT_EQ(CurrentName(), "Window - Alliance");
    EXPECT_EQ(Take(), Calls{"alliance window"});

    text_->text = HyperlinkMarkup::OpenMap(3, 10, 20, "[3:10 <i>]");
    EXPECT_EQ(ParseRichText(text_->text).visible, "[3:10 <i>]");
    // Membership is switched on before the map link is tapped. The call then carries the builder's
    // numbers in the order given: kingdom 3, x 10, y 20.
    Member(true);
    TapLink();
    EXPECT_EQ(Take(), Calls{"map k3 x10 y20"});
}

class WebLinkTest : public HyperlinkTest {
  protected:
    // Puts the web opener on the same text object and disables the window hyperlink, so a tap has
    // one component to answer it. The first product field supplies the game's own web address,
    // against which links are compared.
    WebLinkTest() {
        ClientContext::SetProductInfoSource([] {
            return ProductInfo{"https://www.ironhollow.example", "", "", "", ""};
        });
        ClientContext::SetPlayerInfoSource([] { return PlayerInfo{"Ann", "1"}; });
        url_ = text_->Object().AddComponent<OpenURLOnClick>();
        link_->SetEnabled(false);
        Tick();
    }
    // Both sources are global and would go on feeding these values to later tests, so they are set
    // back to empty.
    ~WebLinkTest() override {
        ClientContext::SetProductInfoSource({});
        ClientContext::SetPlayerInfoSource({});
    }
    OpenURLOnClick* url_ = nullptr;
};

// The game's own host gets an extra `auto` parameter, joined with "&" when the address already has
// a query. Another https host is opened unchanged. Other schemes, an address without a scheme, and
// hosts written with a backslash or "@" are refused. Each address carries the word SECRET, so one
// search shows whether a query leaked into the log.
TEST_F(WebLinkTest, OnlyHttpsAddressesOpenAndNoQueryIsLogged) {
    const struct {
        const char* address;
        const char* opened;  // empty: refused
    } cases[] = {
        {"https://www.ironhollow.example/news?token=SECRET",
         "https://www.ironhollow.example/news?token=SECRET&auto=u%3DQW5u"},
        {"https://elsewhere.example/a?token=SECRET", "https://elsewhere.example/a?token=SECRET"},
        {"http://elsewhere.example/a?token=SECRET", ""},
        {"javascript:alert('SECRET')", ""},
        {"file:///etc/passwd?SECRET", ""},
        {"intent://scan/#Intent;scheme=SECRET;end", ""},
        {"www.ironhollow.example/?SECRET", ""},
        // A host that a browser could read otherwise: refused, never opened with the name.
        {R"(https://evil.example\@www.ironhollow.example/?SECRET)", ""},
        {"https://www.ironhollow.example@evil.example/?SECRET", ""},
    };
    // Created before the loop, so it captures the messages of each refused and each opened
    // address.
    testing::LogCapture log;
    for (const auto& c : cases) {
        UrlOpener::Instance().Clear();
        text_->text = std::string("<link=\"") + c.address + "\">open</link>";
        TapLink();
        const std::vector<std::string> opened = UrlOpener::Instance().Opened();
        // Tests the first character, so an empty text marks a refusal; a null pointer is not
        // allowed in the table.
        if (*c.opened) {
            EXPECT_EQ(opened, std::vector<std::string>{c.opened}) << c.address;
        } else {
            EXPECT_TRUE(opened.empty()) << c.address;
        }
    }
    EXPECT_TRUE(Logged(log, "\"http://elsewhere.example\" was not opened"));
    EXPECT_TRUE(Logged(log, "\"file://\" was not opened"));
    EXPECT_FALSE(Logged(log, "SECRET"));
    // Crash records are kept apart from the log and could carry an address too, so they are
    // searched for the same word.
    for (const auto& record : CrashReporter::Instance().Records())
        EXPECT_EQ(record.text.find("SECRET"), std::string::npos);
}

// OnClick() gets no position and relies on the camera's last touch, so each Press() has to come
// before it. With no query in the address, the extra parameter is joined with "?".
TEST_F(WebLinkTest, AWidgetLabelOpensTheAddressUnderTheLastTouch) {
    SceneObject* object = SceneObject::Create("Terms");
    auto* label = object->AddComponent<WidgetLabel>();
    label->SetDimensions(600, 100);
    label->text =
        "Read the [url=https://www.ironhollow.example/terms]terms[/url] or [url=http://x.example]this[/url]";
    auto* opener = object->AddComponent<OpenURLOnClick>();
    SceneObject* cameraObject = SceneObject::Create("WidgetCamera");
    auto* camera = cameraObject->AddComponent<WidgetCameraInput>();

    const Vector2 terms = *label->UrlScreenPoint(0);
    camera->Press(terms.x, terms.y);
    opener->OnClick();
    EXPECT_EQ(UrlOpener::Instance().Opened(),
              std::vector<std::string>{"https://www.ironhollow.example/terms?auto=u%3DQW5u"});

    UrlOpener::Instance().Clear();
    const Vector2 other = *label->UrlScreenPoint(1);
    camera->Press(other.x, other.y);
    opener->OnClick();
    // 200 to the left of the first link is plain text. The list was cleared once before both
    // clicks, so the check below covers the refused http link and this miss together.
    camera->Press(terms.x - 200, terms.y);  // on "Read"
    opener->OnClick();
    EXPECT_TRUE(UrlOpener::Instance().Opened().empty());
}

// This button passes its address on untouched. The host is the one that gains the `auto` parameter
// in the link tests, so its absence here is the point.
TEST_F(WebLinkTest, TheUrlButtonOpensItsAddressAsItIs) {
    auto* button = SceneObject::Create("Privacy")->AddComponent<OpenUrlButton>();
    button->url = "https://www.ironhollow.example/privacy";
    button->OnClick();
    EXPECT_EQ(UrlOpener::Instance().Opened(),
              std::vector<std::string>{"https://www.ironhollow.example/privacy"});
}

}  // namespace
}  // namespace bluegray
