// The profile's operations and window in a main scene against a fake server: the requests' bodies
// and what each reply code does (only 200 succeeds), the own profile shown without a request, a
// refused guest fetch, a late reply for an earlier player, the description's save and its gate, and
// the quick profile's alliance line and invitation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/achievement_records.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/user.hpp"
#include "model/state/vip_state.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/widgets/controls.hpp"
#include "profile/ports/profile_modals.hpp"
#include "profile/ports/profile_windows.hpp"
#include "profile/profile_fixture.hpp"
#include "profile/record/profile_operations.hpp"
#include "profile/record/profile_requests.hpp"
#include "profile/window/ui_modal_player_profile.hpp"
#include "profile/window/ui_modal_player_titles.hpp"
#include "profile/window/ui_player_profile_description.hpp"
#include "profile/window/ui_player_profile_tab.hpp"
#include "profile/window/ui_window_player_profile.hpp"

namespace bluegray {
namespace {

using profile::ProfileOperations;
using profile::ProfileRequests;

// Two ways to fail: a code other than 200, and no code at all. The tests use both, so that a
// missing code is not taken for success.
constexpr const char* kRefused = R"({"code":500,"msg":{}})";
constexpr const char* kNoCode = R"({"msg":{}})";

class ProfileOperationsTest : public testing::ProfileSceneTest {};

// The login's buildings give the player's own profile the level of each castle (kind 1) the loader
// placed, in order; another kind, a damaged entry or a player without a profile change nothing.
TEST_F(ProfileOperationsTest, TheLoginsBuildingsGiveTheOwnProfileItsCastlesLevel) {
    // Every case starts from level 5, so a 5 afterwards means nothing was written, as for a castle
    // entry without a level. The damaged level [3] is skipped and reading goes on to the next
    // castle, giving 6. With two castles the later one wins: 3, then 7, leaves 7.
    const struct {
        const char* buildings;
        bool profile;
        std::int32_t level;
    } cases[] = {
        {R"([{"type": 1, "level": 9}, null, {"type": 4, "level": 2}])", true, 9},
        {R"([{"type": 4, "level": 2}, {"type": 1}])", true, 5},
        {R"([{"type": 1, "level": [3]}, {"type": 1, "level": 6}, 7])", true, 6},
        {R"([{"type": 1, "level": 3}, {"type": 1, "level": 7}])", true, 7},
        {R"([{"type": 1, "level": 9}])", false, 5},
    };
    User& user = *Game::Instance().m_User;
    // A second owner keeps the record alive while the last case takes it away from the user, so
    // its level can still be checked afterwards.
    const std::shared_ptr<PlayerProfile> own = user.PlayerProfile;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buildings);
        own->CastleLevel = 5;
        user.PlayerProfile = c.profile ? own : nullptr;
        LoginDataReaders::Instance().Read(
            LoginMessage::Player, boost::json::parse(std::string(R"({"buildings": )") + c.buildings + "}"));
        EXPECT_EQ(own->CastleLevel, c.level);
    }
    user.PlayerProfile = own;
}

// A refused fetch still calls back, with a null record, so a caller can tell that the request is
// over. The description change reports a pair instead: whether it succeeded, and the text the
// server sent back.
TEST_F(ProfileOperationsTest, TheFetchAndTheDescriptionSucceedOnlyOn200) {
    std::vector<std::shared_ptr<PlayerProfile>> fetched;
    for (const char* reply : {R"({"code":200,"msg":{"id":2,"name":"Rival"}})", kRefused, kNoCode}) {
        bool answered = false;
        ProfileOperations::GetPublicProfile(2, [&](std::shared_ptr<PlayerProfile> p) {
            answered = true;
            fetched.push_back(std::move(p));
        });
        Steps(1);
        EXPECT_EQ(Body(ProfileRequests::GetPublicProfileRoute), R"({"userId":2})");
        Answer(ProfileRequests::GetPublicProfileRoute, reply);
        EXPECT_TRUE(answered) << reply;
    }
    ASSERT_EQ(fetched.size(), 3u);
    ASSERT_NE(fetched[0], nullptr);
    EXPECT_EQ(fetched[0]->Name, "Rival");
    EXPECT_EQ(fetched[1], nullptr);
    EXPECT_EQ(fetched[2], nullptr);

    // A 200 without a description, or without any message body, is still a success with an empty
    // text. The description panel relies on this: it then stores what the player typed.
    const std::vector<std::pair<const char*, std::pair<bool, std::string>>> cases = {
        {R"({"code":200,"msg":{"description":"Held"}})", {true, "Held"}},
        {R"({"code":200,"msg":{}})", {true, ""}},
        {R"({"code":200})", {true, ""}},
        {kRefused, {false, ""}},
        {kNoCode, {false, ""}},
    };
    for (const auto& [reply, expected] : cases) {
        // The result starts empty so that a callback that never ran differs from one that reported
        // (false, "").
        std::optional<std::pair<bool, std::string>> result;
        ProfileOperations::ChangePublicProfileDescription("Held", [&](auto r) { result = r; });
        Steps(1);
        EXPECT_EQ(Body(ProfileRequests::ChangeDescriptionRoute), R"({"description":"Held"})");
        Answer(ProfileRequests::ChangeDescriptionRoute, reply);
        EXPECT_EQ(result, std::optional(expected)) << reply;
    }
}

// Unlike a refusal, a 200 whose body cannot be read as a profile does not reach the callback at
// all, not even with null. The id "two" is a string that holds no number, so the conversion fails
// before there is a record to hand over.
TEST_F(ProfileOperationsTest, AFetchThatDoesNotReadAsAProfileAnswersNothing) {
    bool answered = false;
    ProfileOperations::GetPublicProfile(2, [&](std::shared_ptr<PlayerProfile>) { answered = true; });
    Steps(1);
    Answer(ProfileRequests::GetPublicProfileRoute, R"({"code":200,"msg":{"id":"two"}})");
    EXPECT_FALSE(answered);
}

TEST_F(ProfileOperationsTest, AvatarAndFrameChangesSetTheRecordOnlyWhenTheServerTookThem) {
    // The starting values differ from the 5 and 3 sent below, so the final checks can only pass if
    // the replies changed them.
    Own().Avatar = User::AvatarType::Type2;
    Own().Frame = User::FrameType::Type1;
    int refreshes = 0;
    // The subscription object is kept for the whole test, because the counter needs it alive to
    // see the refreshes.
    const Subscription refresh = GameManager::OnRefreshUser.Subscribe([&] { ++refreshes; });
    struct Case {
        bool avatar;
        const char* reply;
        bool ok;
        const char* toast;
    };
    // Each kind of change is refused first and accepted second. A toast is recorded as title and
    // text around a bar, so the leading blank means that these toasts have no title.
    const std::vector<Case> cases = {
        {true, kRefused, false, " | SelectUserAvatarApplyError"},
        {true, R"({"code":200,"msg":{}})", true, " | SelectUserAvatarApplySuccess"},
        {false, kNoCode, false, " | SelectUserFrameApplyError"},
        {false, R"({"code":200,"msg":{}})", true, " | SelectUserFrameApplySuccess"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        std::optional<bool> result;
        // The count is taken before each request, so every case is judged by its own difference:
        // one refresh for a success, none for a failure.
        const int refreshesBefore = refreshes;
        const auto callback = [&](bool ok) { result = ok; };
        if (c.avatar) {
            ProfileOperations::ChangeUserAvatar(5, callback);
        } else {
            ProfileOperations::ChangeUserFrame(3, callback);
        }
        Steps(1);
        const char* route =
            c.avatar ? ProfileRequests::ChangePlayerAvatarRoute : ProfileRequests::ChangePlayerFrameRoute;
        EXPECT_EQ(Body(route), c.avatar ? R"({"avatarId":5})" : R"({"frameId":3})");
        Answer(route, c.reply);
        EXPECT_EQ(result, c.ok);
        EXPECT_EQ(Toasts().back(), c.toast);
        EXPECT_EQ(refreshes - refreshesBefore, c.ok ? 1 : 0);
    }
    EXPECT_EQ(static_cast<int>(Own().Avatar), 5);
    // The user and the profile record each hold an avatar and a frame. A success has to set both
    // copies, or the profile window would show the old picture.
    EXPECT_EQ(static_cast<int>(Own().PlayerProfile->Avatar), 5);
    EXPECT_EQ(static_cast<int>(Own().Frame), 3);
    EXPECT_EQ(static_cast<int>(Own().PlayerProfile->Frame), 3);
    // Four requests leave two entries, so the refused ones were not tracked.
    EXPECT_EQ(services.tracked, (std::vector<std::string>{"changePlayerAvatar", "changePlayerFrame"}));
    ASSERT_EQ(profileController.Count("changeUserFrame"), 1u) << "only the frame's success is counted";
    // The frame id goes up as a number.
    ASSERT_FALSE(profileController.valueMetrics.empty());
    EXPECT_EQ(profileController.valueMetrics.back(),
              (std::pair<std::string, std::string>{"changeUserFrame", R"({"frameId":3})"}));
}

TEST_F(ProfileOperationsTest, APickersFailedChangeShowsTheGenericErrorFirst) {
    const std::size_t before = Toasts().size();
    // The operation runs the caller's callback before it shows its own toast. With this callback a
    // failure therefore gives two toasts, the generic one first, and the checks below fix that
    // order.
    ProfileOperations::ChangeUserAvatar(8, &ProfileOperations::OnUpdateFinished);
    Steps(1);
    Answer(ProfileRequests::ChangePlayerAvatarRoute, kRefused);
    const auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), before + 2);
    EXPECT_EQ(toasts[before], "Error | Error");
    EXPECT_EQ(toasts[before + 1], " | SelectUserAvatarApplyError");
    EXPECT_EQ(static_cast<int>(Own().Avatar), 0);
}

// ---- the window

class ProfileWindowTest : public testing::ProfileSceneTest {
  protected:
    // Opening takes a few steps, so the window is looked up only after them. The result is null
    // when another screen is current, which is why callers check it first. An id of 0 stands for
    // the player's own profile.
    UIWindowPlayerProfile* Open(std::uint64_t userId) {
        profile_windows::OpenWindowPlayerProfile(userId, std::nullopt);
        Steps(3);
        return Window();
    }
    static UIWindowPlayerProfile* Window() {
        return dynamic_cast<UIWindowPlayerProfile*>(Screens() ? Screens()->Current.Get() : nullptr);
    }
    // The name is put into the JSON text without escaping, so it must not contain quotes or
    // backslashes.
    static std::string Reply(std::uint64_t id, const char* name) {
        return R"({"code":200,"msg":{"id":)" + std::to_string(id) + R"(,"name":")" + name + R"("}})";
    }
};

TEST_F(ProfileWindowTest, TheOwnProfileShowsWithoutARequest) {
    // Both 0 and the logged-in player's own id, 1001, must lead to the own profile. Hiding all
    // screens at the end of a round makes the second id open the window afresh.
    for (const std::uint64_t id : {std::uint64_t{0}, std::uint64_t{1001}}) {
        UIWindowPlayerProfile* window = Open(id);
        ASSERT_NE(window, nullptr) << CurrentScreen();
        // Comparing shared pointers compares addresses, so an equal copy would fail here. Sharing
        // the object means that a change made through the window is at once a change to the
        // player's record.
        EXPECT_EQ(UIWindowPlayerProfile::PlayerProfile, Own().PlayerProfile)
            << "the very object the record owns";
        EXPECT_FALSE(UIWindowPlayerProfile::IsGuest);
        EXPECT_TRUE(Sent(ProfileRequests::GetPublicProfileRoute).empty());
        EXPECT_EQ(window->ActiveTab(), std::optional(PlayerProfileTab::PlayerProfile));
        Screens()->HideAll();
        Steps(3);
    }
}

TEST_F(ProfileWindowTest, ARefusedGuestFetchShowsTheErrorAndCloses) {
    UIWindowPlayerProfile* window = Open(2);
    ASSERT_NE(window, nullptr) << CurrentScreen();
    // The guest flag is already set while the fetch is still waiting for its reply.
    EXPECT_TRUE(UIWindowPlayerProfile::IsGuest);
    Answer(ProfileRequests::GetPublicProfileRoute, kRefused);
    Steps(3);
    EXPECT_EQ(Toasts().back(), "Error | PleaseTryAgainLater");
    EXPECT_NE(CurrentScreen(), UIWindowPlayerProfile::kScreenName);
}

TEST_F(ProfileWindowTest, AReplyForAnEarlierPlayerIsDropped) {
    UIWindowPlayerProfile* window = Open(2);
    ASSERT_NE(window, nullptr);
    // The window is pointed at another player while the first request is still open, so two
    // requests are now waiting.
    window->Set(3005);
    Steps(1);
    // The replies come in reverse: request 1, for player 3005, is answered first, and request 0,
    // for player 2, second. The late one must neither replace Marshal nor close the window.
    AnswerNth(ProfileRequests::GetPublicProfileRoute, 1, Reply(3005, "Marshal"));
    AnswerNth(ProfileRequests::GetPublicProfileRoute, 0, Reply(2, "Rival"));
    ASSERT_NE(UIWindowPlayerProfile::PlayerProfile, nullptr);
    EXPECT_EQ(UIWindowPlayerProfile::PlayerProfile->Name, "Marshal");
    EXPECT_EQ(CurrentScreen(), UIWindowPlayerProfile::kScreenName);
}

TEST_F(ProfileWindowTest, AGuestSeesOnlyTheTabsVisibleForGuests) {
    UIWindowPlayerProfile* window = Open(2);
    ASSERT_NE(window, nullptr);
    Answer(ProfileRequests::GetPublicProfileRoute, Reply(2, "Rival"));
    // A tab's enum value is also its index in the window's tab array, so reordering one without
    // the other would test the wrong toggle. Active in the hierarchy means that the parents must
    // be active as well.
    const auto shown = [window](PlayerProfileTab tab) {
        const Toggle* toggle = window->_tabs[static_cast<std::size_t>(tab)].Toggle.Get();
        return toggle != nullptr && toggle->Object().ActiveInHierarchy();
    };
    EXPECT_TRUE(shown(PlayerProfileTab::PlayerProfile));
    EXPECT_FALSE(shown(PlayerProfileTab::Account));
    // The same open window is switched from the guest to the own profile, and the hidden tab must
    // come back without reopening.
    window->Set(0);
    EXPECT_TRUE(shown(PlayerProfileTab::Account));
}

TEST_F(ProfileWindowTest, TheDescriptionEditIsOfferedOnTheOwnProfileFromCastleLevelTen) {
    // The columns are guest, castle level and whether editing is offered. Level 9 is just too low
    // and 10 is enough, while a guest view refuses even at 17.
    const std::vector<std::tuple<bool, int, bool>> cases = {
        {false, 9, false}, {false, 10, true}, {true, 17, false}};
    for (const auto& [guest, level, editable] : cases) {
        Own().PlayerProfile->CastleLevel = level;
        UIWindowPlayerProfile::IsGuest = guest;
        EXPECT_EQ(UIPlayerProfileDescription::CanEdit(), editable) << "guest " << guest << " level " << level;
    }
    // The flag is static and outlives this window and this test, so it is put back by hand.
    UIWindowPlayerProfile::IsGuest = false;
}

TEST_F(ProfileWindowTest, SavingTheDescriptionStoresTheTextTheServerTook) {
    // The level has to be set before the window opens, so that the edit button is active when the
    // test looks for it.
    Own().PlayerProfile->CastleLevel = 10;
    ASSERT_NE(Open(0), nullptr);
    auto* panel = FindObjectOfType<UIPlayerProfileDescription>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->_editButton->Object().ActiveInHierarchy());
    panel->EditDescription();

    // Markup only: nothing is sent and the editor stays open.
    panel->SaveDescription("[b][-]");
    Steps(1);
    EXPECT_TRUE(Sent(ProfileRequests::ChangeDescriptionRoute).empty());
    EXPECT_EQ(panel->_state, UIPlayerProfileDescription::InputFieldState::Edit);

    struct Case {
        const char* typed;
        const char* reply;
        const char* sent;
        const char* stored;
        UIPlayerProfileDescription::InputFieldState state;
    };
    using S = UIPlayerProfileDescription::InputFieldState;
    // The cases run in order on one record. Markup is removed before sending, so "[b]Hold[/b]"
    // goes out as "Hold"; the refusal stores nothing and leaves the editor open. A success without
    // a text stores the typed one. When the server sends its own version, that one wins: "Ford" is
    // typed and "Ford!" is stored.
    const std::vector<Case> cases = {
        {"[b]Hold[/b]", kRefused, R"({"description":"Hold"})", "", S::Edit},
        {"Hold", R"({"code":200,"msg":{}})", R"({"description":"Hold"})", "Hold", S::Idle},
        {"Ford", R"({"code":200,"msg":{"description":"Ford!"}})", R"({"description":"Ford"})", "Ford!",
         S::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A success puts the panel back to idle, so editing has to be started again for the next
        // case. After the refusal it is called on an editor that is still open.
        panel->EditDescription();
        panel->SaveDescription(c.typed);
        Steps(1);
        EXPECT_EQ(Body(ProfileRequests::ChangeDescriptionRoute), c.sent);
        Answer(ProfileRequests::ChangeDescriptionRoute, c.reply);
        EXPECT_EQ(Own().PlayerProfile->Description, c.stored);
        EXPECT_EQ(panel->_state, c.state);
    }
    EXPECT_EQ(panel->_descriptionLabel->text, "Ford!");
}

TEST_F(ProfileWindowTest, TheCharacterCountKeepsItsValueWhenTheInputIsCleared) {
    Own().PlayerProfile->CastleLevel = 10;
    ASSERT_NE(Open(0), nullptr);
    auto* panel = FindObjectOfType<UIPlayerProfileDescription>();
    ASSERT_NE(panel, nullptr);
    // The colour tag is not counted, and the accented letter counts once although it takes two
    // bytes in UTF-8. That leaves 2 of 300.
    panel->OnUpdateCharacterCount("[FF0000]Hé");
    EXPECT_EQ(panel->_characterCountLabel->text, "2 / 300");
    panel->OnUpdateCharacterCount("");
    EXPECT_EQ(panel->_characterCountLabel->text, "2 / 300");
}

TEST_F(ProfileWindowTest, SubDialogsAreMadeOncePerKindAndClosedWithTheWindow) {
    UIWindowPlayerProfile* window = Open(0);
    ASSERT_NE(window, nullptr);
    UIModalsPlayerProfileWrapper* host = window->_modals.Get();
    int made = 0;
    // The template is replaced by one that counts its calls, which shows whether the host builds a
    // dialog or reuses the one it has.
    host->_templates[PlayerProfileModal::About] = [&made](SceneObject& parent) {
        ++made;
        return SceneObject::Create("about", &parent);
    };
    window->OpenModal(PlayerProfileModal::About);
    window->OpenModal(PlayerProfileModal::About);
    window->OpenModal(PlayerProfileModal::Profile);  // no dialog
    EXPECT_EQ(made, 1);
    SceneObject* about = host->Cached(PlayerProfileModal::About);
    ASSERT_NE(about, nullptr);
    // The template names its object "about", but the host renames it after the dialog's kind.
    EXPECT_EQ(about->Name(), "About");
    Screens()->Hide();
    Steps(3);
    // Closing the window switches the dialog off without destroying it, so the pointer stays valid
    // and the next window can show the same object. The count is still 1 after the second opening.
    EXPECT_FALSE(about->ActiveSelf());
    Open(0)->OpenModal(PlayerProfileModal::About);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(about->ActiveSelf());
}

// ---- the quick profile

TEST(QuickProfileAllianceTest, TheLineAndTheInvitationFollowTheViewersAlliance) {
    // This test has no fixture, so it installs the term lookup itself and has to remove it at the
    // end.
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    const auto quick = [](std::string acronym, std::string name, std::int32_t id, std::string status) {
        return PlayerProfile(User::FrameType::None, User::AvatarType::None, std::move(acronym), "P", 9,
                             PlayerSide::North, std::move(status), id, std::move(name));
    };
    struct Case {
        PlayerProfile shown;
        std::int32_t ownAlliance, ownRank;
        const char* text;
        bool invite;
    };
    // The invitation needs a shown player without an alliance and a viewer of sufficient rank: 4
    // is enough, 3 is not. For a viewer without an alliance the status decides the text: empty
    // gives "NoAlliance", "open" names the alliance. An empty acronym leaves no leading blank.
    // Each opening angle bracket in the names is wrapped in noparse, so player text cannot act as
    // markup.
    const std::vector<Case> cases = {
        {quick("", "", 0, ""), 5, 4, "NotInAllianceErrorTitle", true},
        {quick("", "", 0, ""), 5, 3, "NotInAllianceErrorTitle", false},
        {quick("RV", "Rivals", 7, "open"), 5, 5, "RV Rivals", false},
        {quick("", "Rivals", 7, "open"), 5, 5, "Rivals", false},
        {quick("RV", "Rivals", 7, ""), 0, 0, "NoAlliance", false},
        {quick("RV", "Rivals", 7, "open"), 0, 0, "Alliance: RV Rivals", false},
        {quick("<b>", "R<i>", 7, "open"), 5, 5, "<noparse><</noparse>b> R<noparse><</noparse>i>", false},
    };
    for (const Case& c : cases) {
        const profile::QuickProfileAlliance line = profile::QuickAlliance(c.shown, c.ownAlliance, c.ownRank);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.inviteInteractable, c.invite) << c.text;
        // Whether the line can be clicked depends on the alliance name alone. It opens the
        // alliance even in the case where the text reads "NoAlliance".
        EXPECT_EQ(line.opensAlliance, !c.shown.AllianceName.empty()) << c.text;
    }
    texts::SetTermLookup({});
}

TEST_F(ProfileWindowTest, TheQuickProfileHidesItsOwnPlayersButtonsAndShowsTitles) {
    PlayerProfile guest(User::FrameType::None, User::AvatarType::None, "RV", "Rival", 2, PlayerSide::South,
                        "open", 7, "Rivals");
    // The nine-value constructor leaves the titles empty, so they are added by hand. The modal
    // then makes one child object for each.
    guest.Titles = {{12, 1}, {12, 10}};
    profile_windows::OpenModalPlayerProfile(guest);
    auto* modal = Current<UIModalPlayerProfile>();
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    UIPlayerProfilePlayerOptions* options = modal->_header->_options.Get();
    EXPECT_TRUE(options->_sendMailButton->Object().ActiveSelf());
    EXPECT_TRUE(options->_openProfileButton->Object().ActiveSelf());
    EXPECT_FALSE(options->_blockButton->Object().ActiveSelf());
    EXPECT_EQ(modal->_titlesContainer->Children().size(), 2u);

    // The same modal is filled again with the own record, so everything the guest switched on has
    // to be switched off, including the container of the old titles.
    modal->Set(*Own().PlayerProfile);
    EXPECT_FALSE(options->_sendMailButton->Object().ActiveSelf());
    EXPECT_FALSE(options->_openProfileButton->Object().ActiveSelf());
    EXPECT_FALSE(modal->_titlesContainer->ActiveSelf());
}

// The profile tab as a guest's profile fills it: the two title badges and the count of the rest,
// the alliance line and the rank, the VIP level with its disabled look, and none of the own
// player's buttons; then the own view, its VIP level from the game's VIP state.
TEST_F(ProfileWindowTest, TheProfileTabShowsTitlesAllianceAndVipAsTheProfileHasThem) {
    struct Case {
        const char* titles;
        bool second;
        const char* more;
    };
    // The tab has room for two badges and counts what is left: five titles give 5 - 2 = "+3". With
    // exactly two nothing is left, so the counter is hidden and its text is empty.
    const std::vector<Case> cases = {
        {R"([{"k":12,"titleId":1}])", false, ""},
        {R"([{"k":12,"titleId":1},{"k":12,"titleId":10}])", true, ""},
        {R"([{"k":12,"titleId":1},{"k":12,"titleId":10},{"k":7,"titleId":2},{"k":7,"titleId":3},{"k":8,"titleId":4}])",
         true, "+3"},
    };
    for (const Case& c : cases) {
        UIWindowPlayerProfile* window = Open(2);
        ASSERT_NE(window, nullptr);
        Answer(ProfileRequests::GetPublicProfileRoute,
               std::string(R"({"code":200,"msg":{"id":2,"name":"Rival","titles":)") + c.titles +
                   R"(,"alliance":{"id":2,"name":"Rivals","rank":4,"acronym":"RV","countryCode":"GB"}}})");
        Steps(2);
        auto* tab = window->_tabs[0].TabContent.Get()->GetComponent<UIPlayerProfileTab>();
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->_title->Object().ActiveSelf()) << c.titles;
        EXPECT_EQ(tab->_secondTitle->Object().ActiveSelf(), c.second) << c.titles;
        EXPECT_EQ(tab->_moreTitles->Object().ActiveSelf(), std::string(c.more) != "") << c.titles;
        EXPECT_EQ(tab->_moreTitles->text, c.more) << c.titles;
        // The rank's number is part of the term key and is also shown in brackets after the name.
        EXPECT_EQ(tab->_allianceRank->text, "AllianceRank4Name <b>[4]</b>");
        // The acronym stands in angle brackets, which rich text would take for a tag, so the
        // expected text goes through the same escaping.
        EXPECT_EQ(tab->_alliance->text, Utils::EscapeRichText("<RV> Rivals"));
        EXPECT_TRUE(tab->_allianceFlag->Object().ActiveSelf());
        EXPECT_EQ(tab->_allianceFlag->spriteName, "GB");
        EXPECT_EQ(tab->_id->text, "ID: 2");
        // No VIP data: level -1, greyed, and no button of the own player's.
        EXPECT_EQ(tab->_vipLevel->text, "-1");
        EXPECT_TRUE(tab->_vipDisabledLook->ActiveSelf());
        EXPECT_FALSE(tab->_vipButton->interactable);
        EXPECT_FALSE(tab->_staminaBar->ActiveSelf());
        EXPECT_FALSE(tab->_changeSideButton->Object().ActiveSelf());
        EXPECT_FALSE(tab->_changeCountryIndicator->ActiveSelf());
        // The window is closed after each round so that the next case opens it anew and sends its
        // own request.
        Screens()->HideAll();
        Steps(3);
    }

    auto vip = std::make_shared<VIPState>();
    vip->Level = 7;
    vip->IsActive = true;
    // The state has to be in place before the window opens. Its level 7 must show even though this
    // test never puts a VIP level into the player's own record.
    Game::Instance().VipState = vip;
    UIWindowPlayerProfile* window = Open(0);
    ASSERT_NE(window, nullptr);
    auto* tab = window->_tabs[0].TabContent.Get()->GetComponent<UIPlayerProfileTab>();
    EXPECT_EQ(tab->_vipLevel->text, "7");
    EXPECT_FALSE(tab->_vipDisabledLook->ActiveSelf());
    EXPECT_TRUE(tab->_vipButton->interactable);
    EXPECT_TRUE(tab->_staminaBar->ActiveSelf());
    EXPECT_TRUE(tab->_changeSideButton->Object().ActiveSelf());
    EXPECT_FALSE(tab->_titlesButton->Object().ActiveSelf()) << "the own player holds no title";
    // Without an alliance the rank is a dash and the flag is hidden, so nothing stays behind from
    // the guest shown before.
    EXPECT_EQ(tab->_alliance->text, "NoAlliance");
    EXPECT_EQ(tab->_allianceRank->text, "-");
    EXPECT_FALSE(tab->_allianceFlag->Object().ActiveSelf());
    // The fixture's teardown clears the user but not the VIP state, so the test removes it itself.
    // The achievements test below does the same with its data.
    Game::Instance().VipState = nullptr;
}

// The settings tab's marker: shown while an achievement chest waits to be collected (without any
// social link to claim), and it follows the achievements' notification while the window is open.
TEST_F(ProfileWindowTest, TheSettingsMarkerCountsWaitingAchievementRewards) {
    auto data = std::make_shared<AchievementsData>();
    // 100 points are above the threshold of 50, so its chest is reached but not yet collected.
    data->SetTotalPoints(100);
    data->TotalAchievementThresholds.push_back(std::make_shared<AchievementThreshold>(50, JsonNode{}));
    Game::Instance().m_AchievementsData = data;
    UIWindowPlayerProfile* window = Open(0);
    ASSERT_NE(window, nullptr);
    window->_tabs[3].Toggle.Get()->SetIsOn(true);
    Steps(1);
    EXPECT_TRUE(window->_settingsMarker->ActiveSelf());
    data->TotalAchievementThresholds.front()->UpdateStatus();
    // The window stays open, and the marker is checked right after the notification, with no step
    // in between: the handler has to update it directly.
    GameManagerEvents::OnRefreshAchievementNotifications.Invoke();
    EXPECT_FALSE(window->_settingsMarker->ActiveSelf()) << "the chest is collected";
    Game::Instance().m_AchievementsData = nullptr;
}

// The castle level of the tab: the own castle as the city holds it now (upgrades finished after the
// buildings list was read), another player's as the server sent it, the record's without a castle.
TEST(ProfileTabTextsTest, TheOwnCastleLevelIsTheCitysAndAGuestsTheRecords) {
    PlayerProfile record;
    record.CastleLevel = 8;
    // This is a reference to the game's own building list, so the castle placed in slot 0 is seen
    // by the function under test and has to be taken out again at the end.
    auto& buildings = Game::Instance().m_Buildings;
    EXPECT_EQ(profile::ShownCastleLevel(record, false), 8) << "no castle in the city yet";
    auto castle = std::make_shared<Building>(1, 0);
    castle->Level(10);
    buildings[0] = castle;
    // The city's 10 wins over the record's 8 for the own player. The guest flag, the second
    // argument, makes the function ignore the city, as that castle belongs to the viewer and not
    // to the player shown.
    EXPECT_EQ(profile::ShownCastleLevel(record, false), 10);
    EXPECT_EQ(profile::ShownCastleLevel(record, true), 8);
    buildings[0] = nullptr;
}

}  // namespace
}  // namespace bluegray
