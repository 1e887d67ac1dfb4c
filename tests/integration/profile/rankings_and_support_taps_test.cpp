// The profile's rankings, support, about and referrals as a player meets them against the local
// server: the settings tab's rankings show each board's leader on both tabs, a board lists its rows
// with the player's own rank, and a row opens its player; the profile tab shows the player's ranks
// and opens a board; the support lists the server's questions and writes to support; the about
// links open as they stand; a friend's code is refused with the server's reasons and then taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/text/rich_text.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "mail/ports/mail_windows.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/standins/share_sheet.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/rankings/ui_rankings.hpp"
#include "profile/window/ui_modal_player_profile.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kScreens = "Interface/Canvas/Safe Area/Screens/";
// The paths below are built from this string while the program starts. Strings in one source file
// are initialised in the order they are written, so kWindow has to stay above kFaq, kAbout and
// kReferral.
const std::string kWindow = std::string(kScreens) + "Window - Player Profile";
const std::string kRankings = std::string(kScreens) + "Modal - Rankings/Body";
const std::string kList = std::string(kScreens) + "Modal - Rankings List/Body";
const std::string kFaq = kWindow + "/Sub Modals/Faq/Body";
const std::string kAbout = kWindow + "/Sub Modals/About/Body";
const std::string kReferral = kWindow + "/Sub Modals/Referral/Body";

// The helpers come in two kinds. ColourAt, ScaleAt and ToastSays read the present moment and cope
// with a missing object, while Punches, WaitForText and the Open helpers run the game until
// something holds. A reader put inside Pump becomes a wait.
class ProfileBoardsTapsTest : public LoadedGameTest {
  protected:
    // The localization origin is set in the callback given to MakeRoot, before Start runs, so the
    // game has it from its first step. The result is true once the city is reached; the taps on
    // the avatar depend on that.
    bool StartAndLoad() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
        return Pump([] { return LoadedGame::OnTheCity(); });
    }
    // An object that is missing or carries no Text gives a default Color instead of a null access,
    // so the function can be polled before the object exists.
    static Color ColourAt(const std::string& path) {
        const SceneObject* object = PlayerInput::Find(path);
        const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->color : Color{};
    }
    // Accepts a range, because the colour is caught while it is changing. {0, 0.5, 0} counts as
    // green, while white {1, 1, 1} does not, since its red and blue are too high.
    static bool Greening(Color c) { return c.g > 0.3f && c.r < 0.5f && c.b < 0.5f; }
    // Stricter on the other channels than Greening: {0.5, 0, 0} passes, but an orange such as
    // {0.8, 0.4, 0} fails on its green.
    static bool Reddening(Color c) { return c.r > 0.3f && c.g < 0.1f && c.b < 0.1f; }
    // Alpha is part of the comparison, so black text that is still partly transparent does not
    // count as back to normal.
    static bool Black(Color c) { return c == Color{0, 0, 0, 1}; }
    // Reads the horizontal scale alone. A missing object gives 0, which can never meet the second
    // wait in Punches, where exactly 1 is needed.
    static float ScaleAt(const std::string& path) {
        const SceneObject* object = PlayerInput::Find(path);
        const RectTransform* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
        return rect != nullptr ? rect->localScale.x : 0;
    }
    // A punch as the object shows: its scale leaves 1 and comes back to exactly 1.
    bool Punches(const std::string& path) {
        // The order matters: the right-hand wait begins after the left one has seen the scale away
        // from 1. With the second wait alone, an object that never moved would pass at once. Call
        // it as soon as the object shows, or the movement may already be over.
        return Pump([&] { return ScaleAt(path) != 1; }) && Pump([&] { return ScaleAt(path) == 1; });
    }
    // Compares the whole text, markup included, so a caller has to spell out the bold tags it
    // expects.
    bool WaitForText(const std::string& path, const std::string& text) {
        return Pump([&] { return TextAt(path) == text; });
    }
    // Looks for a part of the text among the toasts queued at this moment and does not wait. Where
    // the toast follows a server reply, call it inside Pump.
    static bool ToastSays(const std::string& text) {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find(text) != std::string::npos) return true;
        return false;
    }
    ::testing::AssertionResult OpenOwnProfile() {
        if (!TapWhenReached("Interface/Main UI/User Header/Avatar"))
            return ::testing::AssertionFailure() << "the avatar takes no tap";
        // The paths used next lie under this window, so the helper waits until it is the current
        // screen. A failure names the screen that was current instead.
        if (!Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; }))
            return ::testing::AssertionFailure() << "no profile window: " << Current();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult OpenSettingsEntry(const std::string& entry) {
        // A failure from the first step is handed on with its own message, so the test's output
        // tells which tap was missed. The route starts at the city's avatar; once the window is
        // open, tests tap its settings entries directly.
        if (auto opened = OpenOwnProfile(); !opened) return opened;
        if (!TapWhenReached(kWindow + "/Settings Tab"))
            return ::testing::AssertionFailure() << "no settings tab";
        // The entry's name completes the path: "Support" gives kWindow + "/Settings/Support".
        // Success means the entry took the tap; waiting for what it opens is left to the caller.
        if (!TapWhenReached(kWindow + "/Settings/" + entry))
            return ::testing::AssertionFailure() << "the settings' " << entry << " takes no tap";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ProfileBoardsTapsTest, TheRankingsShowTheLeadersOfBothTabsAndABoardOpensItsPlayers) {
    ASSERT_TRUE(StartAndLoad());
    ASSERT_TRUE(OpenSettingsEntry("Rankings"));
    ASSERT_TRUE(Pump([] { return Current() == rankings::UIModalRankings::kScreenName; })) << Current();
    const std::string power = kRankings + "/Power/Description";
    // The name with its tag in angle brackets goes through the escaping, while the bold tags
    // around the number are real markup and stay outside the call.
    ASSERT_TRUE(WaitForText(power, Utils::EscapeRichText("<IRN>Marshal") + "   <b>9,200,000</b>"))
        << TextAt(power);
    EXPECT_EQ(TextAt(kRankings + "/Title"), "Rankings");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Rankings"), "");

    // The alliances' leaders come from the same reply; their monsters board has no leader.
    const std::size_t leadersAsked = dev.Requests("city.leaderboardHandler.getLeaderboards").size();
    ASSERT_TRUE(TapWhenReached(kRankings + "/Alliances Tab"));
    EXPECT_TRUE(WaitForText(power, Utils::EscapeRichText("<IRN>Iron Circle") + "   <b>41,000,000</b>"))
        << TextAt(power);
    EXPECT_EQ(TextAt(kRankings + "/Monsters Killed/Description"), "Not ranked");
    // The count was taken before the tab was tapped, so a tab that fetched the leaders again would
    // fail here even though its texts are right.
    EXPECT_EQ(dev.Requests("city.leaderboardHandler.getLeaderboards").size(), leadersAsked);
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Rankings"), "");

    // An alliances' board: no row is the player's, whose alliance is none.
    ASSERT_TRUE(TapWhenReached(kRankings + "/Power"));
    // A board opened from the rankings shows its list inside the same modal, hence a path under
    // kRankings. The profile tab's tiles open a separate screen, whose list lies under kList.
    const std::string rows = kRankings + "/Rankings List/Rows/Content/";
    // The third row is awaited first; the title, the rank and the flag below are then read without
    // further waiting.
    ASSERT_TRUE(Pump([&] { return Shown(rows + "Cell 2"); }));
    EXPECT_EQ(TextAt(kRankings + "/Title"), "Alliance Power");
    EXPECT_EQ(TextAt(kRankings + "/Rankings List/Player Rank"), "Not ranked");
    const SceneObject* flag = PlayerInput::Find(rows + "Cell 2/Flag");
    const Image* flagImage = flag != nullptr ? flag->GetComponent<Image>() : nullptr;
    ASSERT_NE(flagImage, nullptr);
    EXPECT_EQ(flagImage->spriteName, "XX") << "Oak Wardens has no country";
    // back() is the latest request. The body is compared as a whole string, so an added field
    // would fail as well as a wrong type.
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.leaderboardHandler.getLeaderboard").back()),
              R"({"type":"alliancesByPower"})");

    // Back, the players' tab and their power board: the player's own row and rank.
    ASSERT_TRUE(TapWhenReached(kRankings + "/Back"));
    // The tabs are tapped after the list has gone from the screen, since the list and the tabs
    // belong to the same modal.
    ASSERT_TRUE(Pump([] { return !Shown(kRankings + "/Rankings List"); }));
    ASSERT_TRUE(TapWhenReached(kRankings + "/Players Tab"));
    // Seeing the players' leader again shows that the tab has switched. Tapping Power before that
    // could open the alliances' board once more.
    ASSERT_TRUE(WaitForText(power, Utils::EscapeRichText("<IRN>Marshal") + "   <b>9,200,000</b>"));
    ASSERT_TRUE(TapWhenReached(kRankings + "/Power"));
    // Waits for the rank and not for a row: the alliances' board used the same row paths, so a
    // visible row would not tell which board is showing. That board's rank text was "Not ranked".
    ASSERT_TRUE(WaitForText(kRankings + "/Rankings List/Player Rank", "My rank: 7"))
        << TextAt(kRankings + "/Rankings List/Player Rank");
    ASSERT_TRUE(Pump([&] { return Shown(rows + "Cell 11"); }));
    // Cells are numbered from 0, so rank 7 stands in Cell 6. Cell 5, rank 6, is checked too, to
    // catch a mark that is one row off.
    EXPECT_TRUE(Shown(rows + "Cell 6/Mine"));
    EXPECT_FALSE(Shown(rows + "Cell 5/Mine"));
    EXPECT_EQ(TextAt(rows + "Cell 1/Name"), Utils::EscapeRichText("<RV>Rival"));
    EXPECT_EQ(TextAt(rows + "Cell 1/Value"), "8,790,000");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Rankings"), "");

    // A player's row opens the quick profile of that player, named without the tag.
    ASSERT_TRUE(TapWhenReached(rows + "Cell 1"));
    ASSERT_TRUE(Pump([] { return Current() == UIModalPlayerProfile::kScreenName; })) << Current();
    const auto* quick = FindObjectOfType<UIModalPlayerProfile>();
    ASSERT_NE(quick, nullptr);
    // Cell 1 is the second row, Rival's. The id shows that the tap carried the right player, and
    // the name and the alliance's tag, joined in the row, arrive as separate fields.
    EXPECT_EQ(quick->_profile.Id, 2u);
    EXPECT_EQ(quick->_profile.Name, "Rival");
    EXPECT_EQ(quick->_profile.AllianceAcronym, "RV");
}

TEST_F(ProfileBoardsTapsTest, TheProfileShowsThePlayersRanksAndOpensABoardFromThem) {
    ASSERT_TRUE(StartAndLoad());
    ASSERT_TRUE(OpenOwnProfile());
    const std::string section = kWindow + "/Profile/Player Rankings/";
    ASSERT_TRUE(WaitForText(section + "Power/Description", "<b>#7</b>"))
        << TextAt(section + "Power/Description");
    EXPECT_EQ(TextAt(section + "Monsters Killed/Description"), "<b>#7</b>");
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.profileHandler.getPlayerRankings").back()),
              R"({"userId":1001})");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Player Profile"), "");

    ASSERT_TRUE(TapWhenReached(section + "Troops Killed"));
    // This is the list's own screen, not the rankings modal, so closing it leads straight back to
    // the profile window.
    ASSERT_TRUE(Pump([] { return Current() == rankings::UIModalRankingsList::kScreenName; })) << Current();
    ASSERT_TRUE(WaitForText(kList + "/Rankings List/Player Rank", "My rank: 7"));
    EXPECT_EQ(TextAt(kList + "/Title"), "Players Troops Killed");
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.leaderboardHandler.getLeaderboard").back()),
              R"({"type":"playersByTroopsKilled"})");
    // getLeaderboard, for one board, and getLeaderboards, for the leaders, are different routes.
    // This test has opened a single board so far, so the count is exactly 1.
    EXPECT_EQ(dev.Requests("city.leaderboardHandler.getLeaderboard").size(), 1u) << "one request a board";
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Rankings List"), "");
    ASSERT_TRUE(TapWhenReached(kList + "/Close"));
    EXPECT_TRUE(Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; })) << Current();

    // The settings' rankings show the boards' leaders; back on the profile tab, its tiles show the
    // player's ranks again, not the leaders.
    ASSERT_TRUE(TapWhenReached(kWindow + "/Settings Tab"));
    ASSERT_TRUE(TapWhenReached(kWindow + "/Settings/Rankings"));
    ASSERT_TRUE(WaitForText(kRankings + "/Power/Description",
                            Utils::EscapeRichText("<IRN>Marshal") + "   <b>9,200,000</b>"))
        << TextAt(kRankings + "/Power/Description");
    ASSERT_TRUE(TapWhenReached(kRankings + "/Close"));
    ASSERT_TRUE(Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; })) << Current();
    ASSERT_TRUE(TapWhenReached(kWindow + "/PlayerProfile Tab"));
    ASSERT_TRUE(Pump([&] { return Shown(section + "Power/Description"); }));
    // Lets the game run on before the tiles are read. Waiting for "#7" would succeed at its first
    // appearance and miss leaders written over it a little later.
    engine->Step(30);
    EXPECT_EQ(TextAt(section + "Power/Description"), "<b>#7</b>");
    EXPECT_EQ(TextAt(section + "Monsters Killed/Description"), "<b>#7</b>");
}

TEST_F(ProfileBoardsTapsTest, TheSupportListsTheAnsweredQuestionsAndTheAboutLinksOpenAsTheyStand) {
    ASSERT_TRUE(StartAndLoad());
    // The opener is shared through Instance, so addresses kept from earlier would satisfy the wait
    // for a non-empty list below.
    UrlOpener::Instance().Clear();
    ASSERT_TRUE(OpenSettingsEntry("Support"));
    const std::string content = kFaq + "/Scroll View/Content/";
    // That a row is missing can be judged once the list is built, so the second question is
    // awaited before the third is checked.
    ASSERT_TRUE(Pump([&] { return Shown(content + "Question 2"); }));
    EXPECT_FALSE(Shown(content + "Question 3")) << "the question without an answer has no row";
    EXPECT_EQ(TextAt(content + "Question 2/Question/Text"), "How do I join an alliance?");
    EXPECT_FALSE(Shown(content + "Question 1/Answer"));
    ASSERT_TRUE(TapWhenReached(content + "Question 1/Question"));
    // Read straight after the tap without Pump: the answer has to be open by the time the tap
    // helper returns. The second tap on the same question closes it again.
    EXPECT_TRUE(Shown(content + "Question 1/Answer"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Faq"), "");
    ASSERT_TRUE(TapWhenReached(content + "Question 1/Question"));
    EXPECT_FALSE(Shown(content + "Question 1/Answer"));

    ASSERT_TRUE(TapWhenReached(kFaq + "/Report Bug"));
    ASSERT_TRUE(Pump([] { return !UrlOpener::Instance().Opened().empty(); }));
    const std::string mail = UrlOpener::Instance().Opened().back();
    // rfind with position 0 can match at the very start alone, which makes this a test for the
    // prefix.
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u) << mail;
    // The subject must be percent-encoded, so "Report a bug" becomes "Report%20a%20bug". The
    // closing & requires a further field after it.
    EXPECT_NE(mail.find("?subject=Report%20a%20bug&"), std::string::npos) << mail;

    // Closed and opened again: the list is asked for again and built anew.
    ASSERT_TRUE(TapWhenReached(kFaq + "/Close"));
    ASSERT_TRUE(Pump([] { return !Shown(kFaq); }));
    // The window stayed on its settings tab under the dialog, so the entry is tapped directly;
    // OpenSettingsEntry would begin with the avatar again.
    ASSERT_TRUE(TapWhenReached(kWindow + "/Settings/Support"));
    ASSERT_TRUE(Pump([&] { return Shown(content + "Question 2"); }));
    EXPECT_FALSE(Shown(content + "Question 3"));
    // One request for each of the two openings.
    EXPECT_EQ(dev.Requests("city.cityHandler.getFaq").size(), 2u);
    ASSERT_TRUE(TapWhenReached(kFaq + "/Close"));
    ASSERT_TRUE(Pump([] { return !Shown(kFaq); }));

    ASSERT_TRUE(TapWhenReached(kWindow + "/Settings/About"));
    ASSERT_TRUE(Pump([] { return Shown(kAbout + "/Version"); }));
    // Checks the beginning only, which leaves whatever follows the plus sign free to differ
    // between builds.
    EXPECT_EQ(TextAt(kAbout + "/Version").rfind("Version: 0.1.0 (1)+", 0), 0u) << TextAt(kAbout + "/Version");
    EXPECT_EQ(SettledLayoutProblemsUnder("/About"), "");
    // The mail address from the bug report is still recorded. Without clearing it, the size would
    // be 2 after the first link, and the comparison would fail.
    UrlOpener::Instance().Clear();
    ASSERT_TRUE(TapWhenReached(kAbout + "/Privacy Policy"));
    ASSERT_TRUE(TapWhenReached(kAbout + "/Website"));
    ASSERT_TRUE(Pump([] { return UrlOpener::Instance().Opened().size() == 2; }));
    // Nothing of the player rides along, not even to the product's own website.
    EXPECT_EQ(UrlOpener::Instance().Opened(),
              (std::vector<std::string>{"https://www.ironhollow.example/privacy",
                                        "https://www.ironhollow.example"}));
}

TEST_F(ProfileBoardsTapsTest, AFriendsCodeIsRefusedForTheServersReasonsAndThenTaken) {
    ASSERT_TRUE(StartAndLoad());
    ASSERT_TRUE(OpenSettingsEntry("Referrals"));
    ASSERT_TRUE(Pump([] { return Shown(kReferral + "/Info/Verify Form"); }));
    EXPECT_EQ(TextAt(kReferral + "/Info/Own Code Box/Own Code"), "CMDR1001");
    const std::string verify = kReferral + "/Info/Verify Form/Verify";
    const std::string input = kReferral + "/Info/Verify Form/Friend Code";
    // Looks the button up anew at each call and takes a missing one as not interactable, so it can
    // be asked before and after the code is typed.
    const auto interactable = [&] {
        const SceneObject* object = PlayerInput::Find(verify);
        const Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
        return button != nullptr && button->interactable;
    };
    // No code has been typed yet, so the button must be off; in the loop below a typed code turns
    // it on.
    EXPECT_FALSE(interactable());
    // The server's term table may still be on its way: the dialog renews the text when it lands.
    EXPECT_TRUE(Pump([] {
        return TextAt(kReferral + "/Info/Verify Form/Description").find("600 Gold") != std::string::npos;
    })) << TextAt(kReferral + "/Info/Verify Form/Description");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Referral"), "");

    // The three toasts have different texts, so one left over from an earlier round cannot satisfy
    // a later one.
    const struct {
        const char* code;
        const char* toast;
    } kRefused[] = {
        {"CMDR1001", "You cannot enter your own code."},
        {"NOSUCH", "This code is not valid."},
        {"FULL4002", "This player has invited as many friends as allowed."},
    };
    for (const auto& c : kRefused) {
        SceneObject* object = PlayerInput::Find(input);
        ASSERT_NE(object, nullptr);
        auto* field = object->GetComponent<InputField>();
        // A refused code stays in the field, so it is deleted character by character before the
        // next one is typed. The second round would otherwise start with "CMDR1001" still there.
        ASSERT_TRUE(PlayerInput::Type(input, "", false));
        while (!field->text().empty()) field->Backspace();
        ASSERT_TRUE(PlayerInput::Type(input, c.code, true));
        EXPECT_TRUE(interactable());
        // Taken before the tap and compared with asked + 1 after the toast. Even the player's own
        // code has to go to the server once, and no code may go twice.
        const std::size_t asked = dev.Requests("city.facebookHandler.setReferrer").size();
        ASSERT_TRUE(TapWhenReached(verify));
        EXPECT_TRUE(Pump([&] { return ToastSays(c.toast); })) << c.code;
        EXPECT_EQ(dev.Requests("city.facebookHandler.setReferrer").size(), asked + 1);
        EXPECT_EQ(field->text(), c.code) << "a refused code stays";
        const std::string typed = input + "/Text";
        EXPECT_TRUE(Pump([&] { return Reddening(ColourAt(typed)); })) << c.code;
        // Besides checking that the colour returns, this wait ends the round on black, so the next
        // round's wait for red cannot be met by this round's flash.
        EXPECT_TRUE(Pump([&] { return Black(ColourAt(typed)); })) << c.code;
    }

    SceneObject* object = PlayerInput::Find(input);
    auto* field = object->GetComponent<InputField>();
    // The last refused code, "FULL4002", is still in the field and has to go before the valid one
    // is typed.
    ASSERT_TRUE(PlayerInput::Type(input, "", false));
    while (!field->text().empty()) field->Backspace();
    ASSERT_TRUE(PlayerInput::Type(input, "RIVAL0002", true));
    ASSERT_TRUE(TapWhenReached(verify));
    // The taken code turns green first; only then is it cleared and the referrer's card shown.
    ASSERT_TRUE(Pump([&] { return Greening(ColourAt(input + "/Text")); }));
    // Read while the text is still green: neither the card nor the cleared field may come before
    // the colour has been seen.
    EXPECT_FALSE(Shown(kReferral + "/Info/Referrer"));
    EXPECT_EQ(field->text(), "RIVAL0002");
    ASSERT_TRUE(Pump([] { return Shown(kReferral + "/Info/Referrer"); }));
    EXPECT_TRUE(field->text().empty());
    // Follows directly on the card's appearance, because the scale has to be caught while it is
    // away from 1.
    EXPECT_TRUE(Punches(kReferral + "/Info/Referrer/Card"));
    EXPECT_TRUE(ToastSays("The code was accepted."));
    EXPECT_FALSE(Shown(kReferral + "/Info/Verify Form"));
    EXPECT_EQ(TextAt(kReferral + "/Info/Referrer/Card/Name"), Utils::EscapeRichText("<RV>Rival"));
    EXPECT_EQ(TextAt(kReferral + "/Info/Referrer/Card/Description"), "Castle Level: 12");
    // Asks the server's own state, so a card drawn without the referrer being stored would fail.
    // Id 2 is Rival, the same player as in the rankings test.
    EXPECT_EQ(dev.State().at("boards").at("referrer").at("id").as_int64(), 2);
    EXPECT_EQ(SettledLayoutProblemsUnder("/Referral"), "");

    // The players who used the own code.
    ASSERT_TRUE(TapWhenReached(kReferral + "/Referrals Tab"));
    const std::string rows = kReferral + "/Referrals/Scroll View/Content/";
    // The second row is awaited before either row is read, so the checks on Referral 1 and
    // Referral 2 need no waits of their own.
    ASSERT_TRUE(Pump([&] { return Shown(rows + "Referral 2"); }));
    EXPECT_TRUE(Punches(rows + "Referral 2"));
    EXPECT_EQ(TextAt(rows + "Referral 2/Name"), Utils::EscapeRichText("<BGR>Ranger7"));
    EXPECT_EQ(TextAt(rows + "Referral 1/Description"), "Castle Level: 6");
    EXPECT_TRUE(Shown(rows + "Referral 1/Border"));
    EXPECT_FALSE(Shown(rows + "Referral 2/Border"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Referral"), "");

    // A referred player's row writes to that player.
    ASSERT_TRUE(TapWhenReached(rows + "Referral 1"));
    EXPECT_TRUE(Pump([] { return Current() == mail_screens::ComposeMail; })) << Current();
}

TEST_F(ProfileBoardsTapsTest, TheOwnCodeIsCopiedAndSharedWithTheInvitationText) {
    ASSERT_TRUE(StartAndLoad());
    // The share sheet is shared through Instance too. The later check expects exactly one request,
    // so requests from earlier tests must not count.
    ShareSheet::Instance().Clear();
    Clipboard::Instance().SetText("");
    ASSERT_TRUE(OpenSettingsEntry("Referrals"));
    const std::string own = kReferral + "/Info/Own Code Box/Own Code";
    ASSERT_TRUE(WaitForText(own, "CMDR1001"));
    EXPECT_TRUE(Punches(kReferral + "/Info"));

    ASSERT_TRUE(TapWhenReached(kReferral + "/Info/Copy"));
    // No wait here: the code must be on the clipboard when the tap helper returns. The colour
    // change that follows is waited for, as it runs over time.
    EXPECT_EQ(Clipboard::Instance().Text(), "CMDR1001");
    EXPECT_TRUE(Pump([&] { return Greening(ColourAt(own)); }));
    EXPECT_TRUE(Pump([&] { return Black(ColourAt(own)); }));

    ASSERT_TRUE(TapWhenReached(kReferral + "/Info/Share"));
    // Asserted rather than expected, because front() below is undefined on an empty list.
    ASSERT_EQ(ShareSheet::Instance().Shared().size(), 1u);
    // The whole request is compared. Fields not set here keep their defaults, so the share must
    // leave those at their defaults as well.
    ShareRequest expected;
    expected.text = "Join me in the war! Enter my code CMDR1001 and get 100 Gold.";
    expected.type = "text/html";
    expected.withChooser = true;
    EXPECT_EQ(ShareSheet::Instance().Shared().front(), expected)
        << ShareSheet::Instance().Shared().front().text;
    EXPECT_EQ(SettledLayoutProblemsUnder("/Referral"), "");
}

TEST_F(ProfileBoardsTapsTest, TheReferralRewardsListTheTablesLevels) {
    ASSERT_TRUE(StartAndLoad());
    ASSERT_TRUE(OpenSettingsEntry("Referrals"));
    // OpenSettingsEntry returns as soon as the entry is tapped, so this tap also has to wait for
    // the referral dialog to bring its button within reach.
    ASSERT_TRUE(TapWhenReached(kReferral + "/Info/Rewards"));
    EXPECT_TRUE(Pump([] { return Current() == "Modal - Event Rewards"; })) << Current();
}

}  // namespace
}  // namespace bluegray::integration
