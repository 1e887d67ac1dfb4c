// The player's profile as a player meets it in the running game against the local server: a tap on
// the HUD's avatar opens the own profile window, which passes the layout check; with a castle of
// level 10 its description is edited and saved by taps and typing and the server keeps it; the
// quick profile of another player opens that player's window from its button; and the server
// refuses an unknown player, an avatar and a frame the player does not own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "profile/country/ui_modal_set_country.hpp"
#include "profile/ports/profile_windows.hpp"
#include "profile/record/profile_operations.hpp"
#include "profile/record/profile_requests.hpp"
#include "profile/window/ui_modal_player_profile.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::integration {
namespace {

using profile::ProfileOperations;
using profile::ProfileRequests;

// Scene paths from the root of the interface. The tabs and the Sub Modals hang under kWindow, the
// profile's own fields under kTab. The own profile and a guest's use the same window, so a path
// alone does not tell whose profile is shown.
constexpr const char* kWindow = "Interface/Canvas/Safe Area/Screens/Window - Player Profile";
constexpr const char* kTab = "Interface/Canvas/Safe Area/Screens/Window - Player Profile/Profile";
constexpr const char* kQuick = "Interface/Canvas/Safe Area/Screens/Modal - Player Profile";

// Each test calls StartGame itself, which leaves a derived fixture room to exchange the server's
// files first. The helpers look at both ends: Profile reads what the server holds, the toasts and
// the texts what the player sees.
class ProfileReachedTest : public LoadedGameTest {
  protected:
    // Reads the server's state anew on each call, so it can be polled inside Pump until a change
    // has arrived.
    JsonNode Profile() const { return dev.State().at("publicProfile"); }
    // The descriptions of the toasts waiting or on screen.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        UINotification* toasts = UINotification::Instance();
        // Without a notification widget there are no toasts to read, and the answer is an empty
        // list. Below, an entry without a notification component or a description is passed over,
        // so the list can be shorter than the queue.
        if (toasts == nullptr) return texts;
        for (SceneObject* toast : toasts->Queued()) {
            const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item && item->_description) texts.push_back(item->_description->text);
        }
        return texts;
    }
    // Compares whole descriptions and looks through the entire queue, so a toast still waiting
    // behind another one counts as well.
    static bool ToastSays(const std::string& text) {
        const auto texts = Toasts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Erases the rename input as a player does and types `name` into it.
    static bool TypeName(const std::string& input, const std::string& name) {
        SceneObject* object = PlayerInput::Find(input);
        InputField* field = object != nullptr ? object->GetComponent<InputField>() : nullptr;
        // Typing the empty text changes nothing in the field; its result tells whether the field
        // takes input at all, and a refusal ends the helper before the erasing starts.
        if (field == nullptr || !PlayerInput::Type(input, "", false)) return false;
        while (!field->text().empty()) field->Backspace();
        // Typing adds to what the field already holds, so the old name has to be gone by now:
        // "rival" typed behind "Commander" would make 14 characters where the dialog counts to 12.
        return PlayerInput::Type(input, name, true);
    }
    // True once the window is the current screen. When the avatar cannot be tapped, the wait for
    // the window is skipped.
    bool OpenOwnProfileByTap() {
        return TapWhenReached("Interface/Main UI/User Header/Avatar") &&
               Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; });
    }
    // Runs an operation with a callback until it reports.
    std::optional<bool> Await(const std::function<void(ProfileOperations::Callback)>& start) {
        // Stays empty until the callback reports, which keeps "no answer" apart from "refused": an
        // empty optional equals neither true nor false, so a caller comparing with either one
        // fails if the operation never reports.
        std::optional<bool> result;
        start([&result](bool ok) { result = ok; });
        Pump([&] { return result.has_value(); });
        return result;
    }
};

TEST_F(ProfileReachedTest, TheHudsAvatarOpensTheOwnProfileWithoutAnEditBelowCastleTen) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenOwnProfileByTap()) << Current();
    EXPECT_TRUE(Pump([] { return TextAt(std::string(kTab) + "/Name") == "Commander"; }))
        << TextAt(std::string(kTab) + "/Name");
    // The window serves both the own profile and a guest's; this flag tells them apart.
    EXPECT_FALSE(UIWindowPlayerProfile::IsGuest);
    EXPECT_TRUE(dev.Requests(ProfileRequests::GetPublicProfileRoute).empty())
        << "the own profile needs no request";
    // The header reads the castle's kingdom as the map numbers it, and the power the HUD reads.
    const auto& user = Game::Instance().m_User;
    // Stops the test here if there is no user, since the checks that follow dereference it.
    ASSERT_TRUE(user);
    EXPECT_EQ(TextAt(std::string(kTab) + "/Kingdom"),
              texts::Term("Kingdom") + ": " + Utils::FormatNumber(user->DisplayKingdomId()));
    // Keeps the comparison above from passing on an unset kingdom, where the label and the model
    // would both say 0.
    EXPECT_NE(user->DisplayKingdomId(), 0);
    EXPECT_EQ(TextAt(std::string(kTab) + "/Power"),
              texts::Term("Power") + ": " + Utils::FormatNumber(Game::Instance().m_User->Power));
    // The fixture's castle is of level 8: the description is shown, not offered for editing.
    EXPECT_FALSE(Shown(std::string(kTab) + "/Description/Edit"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Player Profile"), "");
    // Closing the window leaves the game running, and the counters below are read from the model
    // without any screen.
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Close"));
    EXPECT_TRUE(Pump([] { return Current() != UIWindowPlayerProfile::kScreenName; }));

    // The server's kill totals replace the game's; the profile's troops killed stays as loaded.
    const std::uint32_t shownKilled = Game::Instance().m_User->PlayerProfile->TroopsKilled;
    ASSERT_GE(dev.Push("onRefreshCounters", JsonObject{{"troopsKilled", 4321}, {"monstersKilled", 12}}), 1);
    EXPECT_TRUE(Pump([] {
        return Game::Instance().m_TotalTroopsKilled == 4321 && Game::Instance().m_TotalMonstersKilled == 12;
    })) << Game::Instance().m_TotalTroopsKilled;
    // The push carried 4321 for the game's total. The profile is compared with its own value from
    // before the push, so the check does not depend on the fixture's number.
    EXPECT_EQ(Game::Instance().m_User->PlayerProfile->TroopsKilled, shownKilled);
}

// Puts the veteran scenario in the place of the server's profiles file. As a member it is in place
// before the test's body runs, and so before StartGame brings the game up.
class VeteranProfileReachedTest : public ProfileReachedTest {
  protected:
    ScopedFixtureFile veteran_{"scenarios/profile-veteran.json", "profiles.json"};
};

TEST_F(VeteranProfileReachedTest, TheDescriptionIsEditedAndSavedByTaps) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenOwnProfileByTap()) << Current();
    const std::string description = std::string(kTab) + "/Description";
    // The edit button is what the scenario's castle makes the difference for: with the default
    // fixture the same path is not shown.
    ASSERT_TRUE(Pump([&] { return Shown(description + "/Edit"); }));
    ASSERT_TRUE(TapWhenReached(description + "/Edit"));
    ASSERT_TRUE(Pump([&] { return Shown(description + "/Editor/Input"); }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Player Profile"), "");
    // The text begins with a space because it is added to the description already in the editor;
    // the saved text below is the old sentence followed by this one.
    ASSERT_TRUE(PlayerInput::Type(description + "/Editor/Input", " Riding north.", false));
    ASSERT_TRUE(TapWhenReached(description + "/Save"));
    const std::string saved = "Holding the ford since spring. Riding north.";
    // The save is followed from the server's record to the label in the window. Once the label
    // shows the new text, the model and the closed editor are checked without another wait.
    EXPECT_TRUE(Pump([&] { return Profile().at("description") == JsonNode(saved); }))
        << boost::json::serialize(Profile());
    EXPECT_TRUE(Pump([&] { return TextAt(description + "/Idle/Text") == saved; }))
        << TextAt(description + "/Idle/Text");
    EXPECT_EQ(Game::Instance().m_User->PlayerProfile->Description, saved);
    EXPECT_FALSE(Shown(description + "/Editor"));
}

TEST_F(ProfileReachedTest, TheClassicPickerChangesTheAvatarWithOneTap) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenOwnProfileByTap()) << Current();
    // The remote configuration is out of reach here, so the new frames stay off.
    ASSERT_TRUE(TapWhenReached(std::string(kTab) + "/Avatar"));
    // With the frames off, the avatar opens the PlayerAvatar sub modal; with them on, the test
    // after this one finds PlayerAvatarAndFrames in its place.
    const std::string picker = std::string(kWindow) + "/Sub Modals/PlayerAvatar";
    ASSERT_TRUE(Pump([&] { return Shown(picker + "/Body/Entries/Content/Avatar 5"); }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/PlayerAvatar"), "");
    // Opening the picker is reported to the server on a route of its own, apart from the request
    // that changes the avatar.
    EXPECT_TRUE(Pump([&] { return dev.Requests("city.trackingHandler.changePlayerAvatar").size() == 1; }))
        << "the avatar's tap counts";
    // Avatar 8 needs its vanity item.
    ASSERT_TRUE(TapWhenReached(picker + "/Body/Entries/Content/Avatar 8"));
    // Reaching this entry also shows that the tap on the locked avatar left the picker open. Here
    // a tap on an entry is the whole choice, with no Apply after it.
    ASSERT_TRUE(TapWhenReached(picker + "/Body/Entries/Content/Avatar 5"));
    EXPECT_TRUE(Pump([&] { return Profile().at("avatarId") == JsonNode(5); }))
        << boost::json::serialize(Profile());
    EXPECT_TRUE(Pump([&] { return !Shown(picker); })) << "a change the server took closes the picker";
    EXPECT_EQ(static_cast<int>(Game::Instance().m_User->Avatar), 5);
    // Counted after the picker has closed: a request for avatar 8 would have made it two.
    EXPECT_TRUE(dev.Requests(ProfileRequests::ChangePlayerAvatarRoute).size() == 1)
        << "the locked one sent nothing";
}

TEST_F(ProfileReachedTest, AFrameAndAnAvatarArePickedByTaps) {
    StartGame();
    ASSERT_TRUE(Loaded());
    // The remote configuration's flag as it stands once fetched.
    if (auto* remote = FindObjectOfType<RemoteConfigManager>()) remote->NewPlayerAvatarEnabled = true;
    ASSERT_TRUE(OpenOwnProfileByTap()) << Current();
    ASSERT_TRUE(TapWhenReached(std::string(kTab) + "/Avatar"));
    // This picker works in two steps, unlike the classic one: a tap on an entry fills the preview,
    // and the preview's Apply sends the change. The two tabs share one Entries list and one
    // preview.
    const std::string picker = std::string(kWindow) + "/Sub Modals/PlayerAvatarAndFrames/Body";
    ASSERT_TRUE(Pump([&] { return Shown(picker + "/Entries/Content/Avatar 5"); }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/PlayerAvatarAndFrames"), "");

    // Frame 2 is the fixture inventory's vanity frame; frame 3 is locked.
    ASSERT_TRUE(TapWhenReached(picker + "/Frames Tab"));
    ASSERT_TRUE(Pump([&] { return Shown(picker + "/Entries/Content/Frame 3"); }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/PlayerAvatarAndFrames"), "");
    ASSERT_TRUE(TapWhenReached(picker + "/Entries/Content/Frame 3"));
    // A locked frame can be looked at but offers no Apply. The same path is shown for frame 2
    // right after, so its absence here is due to the lock and not to a wrong path.
    EXPECT_FALSE(Shown(picker + "/Preview/Apply"));
    ASSERT_TRUE(TapWhenReached(picker + "/Entries/Content/Frame 2"));
    ASSERT_TRUE(Pump([&] { return Shown(picker + "/Preview/Apply"); }))
        << TextAt(picker + "/Preview/Preview Title") << " / " << TextAt(picker + "/Preview/Info");
    // Apply sends the previewed frame: frameId becomes 2 at the server, and once the answer is in,
    // the button goes and the model holds the same frame.
    ASSERT_TRUE(TapWhenReached(picker + "/Preview/Apply"));
    EXPECT_TRUE(Pump([&] { return Profile().at("frameId") == JsonNode(2); }))
        << boost::json::serialize(Profile());
    EXPECT_TRUE(Pump([&] { return !Shown(picker + "/Preview/Apply"); })) << "the worn frame offers no apply";
    EXPECT_EQ(static_cast<int>(Game::Instance().m_User->Frame), 2);

    // Apply went away with the worn frame, so when it shows again below it belongs to the newly
    // picked avatar.
    ASSERT_TRUE(TapWhenReached(picker + "/Avatars Tab"));
    ASSERT_TRUE(Pump([&] { return Shown(picker + "/Entries/Content/Avatar 5"); }));
    ASSERT_TRUE(TapWhenReached(picker + "/Entries/Content/Avatar 5"));
    ASSERT_TRUE(Pump([&] { return Shown(picker + "/Preview/Apply"); }));
    ASSERT_TRUE(TapWhenReached(picker + "/Preview/Apply"));
    EXPECT_TRUE(Pump([&] { return Profile().at("avatarId") == JsonNode(5); }))
        << boost::json::serialize(Profile());
    // Waited for, because the server's record can change before its answer has reached the model.
    EXPECT_TRUE(Pump([] { return static_cast<int>(Game::Instance().m_User->Avatar) == 5; }));
    // The change's toast lies over the close button until it has gone.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(picker + "/Close"); }, std::chrono::seconds(30)));
    EXPECT_TRUE(Pump([&] { return !Shown(picker); }));
    EXPECT_TRUE(Pump([] { return TextAt(std::string(kTab) + "/Name") == "Commander"; }));
}

// The fixture inventory holds one rename item and less than 1,000 gold; the store sells the item for
// 500.
TEST_F(ProfileReachedTest, TheNameIsChangedWithTheItemThenBoughtAndThenRefusedForGold) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenOwnProfileByTap()) << Current();
    ASSERT_TRUE(TapWhenReached(std::string(kTab) + "/Change Name"));
    const std::string modal = std::string(kWindow) + "/Sub Modals/PlayerName/Body";
    ASSERT_TRUE(Pump([&] { return Shown(modal + "/Use"); }));
    // The dialog shows one of two buttons: Use while the player holds a rename item, Get And Use
    // when it has to be bought.
    EXPECT_FALSE(Shown(modal + "/Get And Use"));
    // The length of the name in the field against its limit: "Commander" has 9 characters of 12.
    EXPECT_EQ(TextAt(modal + "/Length"), "9/12");
    EXPECT_EQ(SettledLayoutProblemsUnder("/PlayerName"), "");
    // The unchanged name sends nothing.
    ASSERT_TRUE(TapWhenReached(modal + "/Use"));
    EXPECT_TRUE(Pump([] { return ToastSays(texts::Term("ChangeNameErrorMessageDifferent")); }));

    // Another player's name, in another letter case, is refused by the server; the item stays.
    ASSERT_TRUE(TypeName(modal + "/Input", "rival"));
    ASSERT_TRUE(TapWhenReached(modal + "/Use"));
    ASSERT_TRUE(Pump([] { return ToastSays(texts::Term("NameTakenDescription")); }));
    EXPECT_TRUE(Pump([] { return ToastSays(texts::Term("ChangeNameErrorMessage")); }));
    EXPECT_TRUE(Shown(modal)) << "a refused name keeps the dialog open";
    // The refusal took nothing: the one item 1014 is still there, and the rename that follows
    // depends on it.
    EXPECT_EQ(dev.State().at("items").at("1014"), JsonNode(1));

    ASSERT_TRUE(TypeName(modal + "/Input", "Bluecoat"));
    EXPECT_EQ(TextAt(modal + "/Length"), "8/12");
    ASSERT_TRUE(TapWhenReached(modal + "/Use"));
    // The accepted name is followed through the dialog, the model and the window's label before
    // the server's record is compared.
    EXPECT_TRUE(Pump([&] { return !Shown(modal); })) << "the rename closes the dialog";
    EXPECT_TRUE(Pump([] { return Game::Instance().m_User->Name == "Bluecoat"; }));
    EXPECT_TRUE(Pump([] { return TextAt(std::string(kTab) + "/Name") == "Bluecoat"; }));
    EXPECT_EQ(Profile().at("name"), JsonNode("Bluecoat"));
    // The refused name also went out on this route, so the successful rename is the last entry.
    // The check for an empty list protects back().
    const JsonArray uses = dev.Requests("city.cityHandler.useItem");
    ASSERT_FALSE(uses.empty());
    EXPECT_EQ(boost::json::serialize(uses.back()), R"({"id":"1014","amount":1,"name":"Bluecoat"})");

    // Without the item the store's copy is bought and used in the same request.
    ASSERT_TRUE(TapWhenReached(std::string(kTab) + "/Change Name"));
    ASSERT_TRUE(Pump([&] { return Shown(modal + "/Get And Use"); }));
    EXPECT_EQ(TextAt(modal + "/Get And Use/Price"), "500");
    EXPECT_EQ(SettledLayoutProblemsUnder("/PlayerName"), "");
    ASSERT_TRUE(TypeName(modal + "/Input", "Greycoat"));
    // Noted before the tap, since the purchase takes 500 from it. The comparison below is then
    // with the player's own amount and not with a number from the fixture.
    const std::uint32_t gold = Game::Instance().m_GoldAmount;
    ASSERT_TRUE(TapWhenReached(modal + "/Get And Use"));
    EXPECT_TRUE(Pump([] { return Game::Instance().m_User->Name == "Greycoat"; }));
    // The purchase is the same request as the use of a held item, with spendGold added at the end.
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.useItem").back()),
              R"({"id":"1014","amount":1,"name":"Greycoat","spendGold":true})");

    // Less than the price left: the go-to-store offer opens and nothing is sent.
    ASSERT_TRUE(Pump([&] { return Game::Instance().m_GoldAmount == gold - 500; }))
        << Game::Instance().m_GoldAmount;
    // Makes sure that the next try really lacks the gold. Starting below 1,000, one purchase
    // leaves less than the price: 900, for example, would leave 400.
    ASSERT_LT(Game::Instance().m_GoldAmount, 500u);
    ASSERT_TRUE(TapWhenReached(std::string(kTab) + "/Change Name"));
    ASSERT_TRUE(Pump([&] { return Shown(modal + "/Get And Use"); }));
    ASSERT_TRUE(TypeName(modal + "/Input", "Redcoat"));
    ASSERT_TRUE(TapWhenReached(modal + "/Get And Use"));
    // The popup's screen name can go on after these words, so the test is for a prefix: rfind from
    // position 0 matches at the start or not at all.
    EXPECT_TRUE(Pump([] { return Current().rfind("General Popup", 0) == 0; })) << Current();
    // "rival", "Bluecoat" and "Greycoat" were sent. The unchanged "Commander" and the unaffordable
    // "Redcoat" were stopped in the game.
    EXPECT_EQ(dev.Requests("city.cityHandler.useItem").size(), 3u) << "the refused name, the two renames";
    EXPECT_EQ(Game::Instance().m_User->Name, "Greycoat");
}

// The picker button of a commander in the line-up tab, or none.
SceneObject* LineUpPickerButton(std::uint32_t id) {
    // The list is there once the picker has opened. Until then the result is null, so a test can
    // poll this function before it taps.
    SceneObject* content =
        PlayerInput::Find(std::string(kWindow) + "/LineUp/Commander Popup/Commanders/Content");
    if (content == nullptr) return nullptr;
    for (SceneObject* child : content->Children()) {
        // Matches by the attached commander's id and not by position, so the order of the list
        // does not matter. Children without a button or without a commander are passed over.
        const auto* button = child->GetComponent<CommanderPopupButton>();
        if (button != nullptr && button->AttachedCommander && button->AttachedCommander->CommanderID == id)
            return child;
    }
    return nullptr;
}

// The fixture's own line-up: commanders 7 and 8 in slots 1 and 2; commander 12 is owned too.
TEST_F(ProfileReachedTest, TheLineUpIsSetAndSavedByTapsAndAGuestsIsShown) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenOwnProfileByTap()) << Current();
    const std::string tab = std::string(kWindow) + "/LineUp";
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/LineUp Tab"));
    ASSERT_TRUE(Pump([&] { return Shown(tab + "/Slot 1/Info") && Shown(tab + "/Slot 2/Info"); }));
    EXPECT_TRUE(Shown(tab + "/Slot 3/Empty"));
    // Each slot loads its commander's portrait for the player's side.
    {
        const auto seven = CommandersHandler::Instance().GetCommander(7);
        ASSERT_NE(seven, nullptr);
        // The portrait's path depends on the player's side, so it is asked from the commander and
        // not written out here.
        const std::string portrait = seven->LargeImagePathWithSide(Game::Instance().m_User->GetPlayerSide());
        SceneObject* picture = PlayerInput::Find(tab + "/Slot 1/Picture");
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(Pump([&] {
            // The sprite's name alone is not enough: the portrait counts as shown when its alpha
            // is above 0 too.
            const Image* image = picture->GetComponent<Image>();
            return image->spriteName == portrait && image->color.a > 0;
        })) << picture->GetComponent<Image>()->spriteName;
    }
    // One button plays both parts: it reads "Set" while the line-up is only shown, and "Save"
    // while the commander popup is open for choosing.
    EXPECT_EQ(TextAt(tab + "/Action/Text"), "Set");
    EXPECT_FALSE(Shown(tab + "/Commander Popup"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Player Profile"), "");

    // Set, the third commander, Save: three need no question.
    ASSERT_TRUE(TapWhenReached(tab + "/Action"));
    ASSERT_TRUE(Pump([] { return LineUpPickerButton(12) != nullptr; }));
    EXPECT_EQ(TextAt(tab + "/Action/Text"), "Save");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Player Profile"), "");
    // Looks the button up again on each try and taps it as soon as it can be reached. The wait for
    // a non-null button above makes the dereference sound.
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(*LineUpPickerButton(12)); }));
    ASSERT_TRUE(Pump([&] { return Shown(tab + "/Slot 3/Info"); }));
    ASSERT_TRUE(TapWhenReached(tab + "/Action"));
    ASSERT_TRUE(Pump([&] { return dev.Requests(ProfileRequests::ChangeCommanderLineUpRoute).size() == 1; }));
    // The keys are slot numbers and the values commander ids: 12 went into slot 3, the free one,
    // and 7 and 8 kept their places.
    EXPECT_EQ(boost::json::serialize(dev.Requests(ProfileRequests::ChangeCommanderLineUpRoute).back()),
              R"({"commanders":{"1":7,"2":8,"3":12}})");
    EXPECT_EQ(TextAt(tab + "/Action/Text"), "Set");

    // Commander 7 let go: the save asks first and the others move up.
    ASSERT_TRUE(TapWhenReached(tab + "/Action"));
    // Commander 7 is already in the line-up, so a tap on its button takes it out and leaves slot 1
    // empty; the slots close up in the saved body, not on the tap.
    ASSERT_TRUE(Pump([] { return LineUpPickerButton(7) != nullptr; }));
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(*LineUpPickerButton(7)); }));
    ASSERT_TRUE(Pump([&] { return Shown(tab + "/Slot 1/Empty"); }));
    ASSERT_TRUE(TapWhenReached(tab + "/Action"));
    ASSERT_TRUE(Pump([] { return Current().rfind("General Popup", 0) == 0; })) << Current();
    // The path is built from the current screen's name, which is why the popup has to be the
    // current screen first. The request goes out after Ok.
    ASSERT_TRUE(TapWhenReached("Interface/Canvas/Safe Area/Screens/" + Current() + "/Body/Buttons/Ok"));
    ASSERT_TRUE(Pump([&] { return dev.Requests(ProfileRequests::ChangeCommanderLineUpRoute).size() == 2; }));
    // With slot 1 empty, 8 moves from slot 2 to 1 and 12 from slot 3 to 2, so the body has no gap.
    EXPECT_EQ(boost::json::serialize(dev.Requests(ProfileRequests::ChangeCommanderLineUpRoute).back()),
              R"({"commanders":{"1":8,"2":12}})");
    // The server stores the line-up as a list in which favorite is the slot, starting from 1, and
    // adds each commander's level and rank, which the request did not carry.
    EXPECT_EQ(
        boost::json::serialize(Profile().at("lineUp")),
        R"([{"commanderId":8,"level":3,"rank":1,"favorite":1},{"commanderId":12,"level":1,"rank":1,"favorite":2}])");

    // Rival's line-up: slots 1 and 3, with the levels the server gives, and no button. Opened while
    // the own window is still the current screen.
    ASSERT_TRUE(Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; })) << Current();
    profile_windows::OpenWindowPlayerProfile(2, std::nullopt);
    // The own window was already the current screen, so the screen's name cannot show that the
    // guest has arrived; the flag and the guest's name can.
    ASSERT_TRUE(Pump([] {
        return UIWindowPlayerProfile::IsGuest && TextAt(std::string(kTab) + "/Name") == "Rival";
    })) << UIWindowPlayerProfile::IsGuest
        << " " << TextAt(std::string(kTab) + "/Name") << " " << Current() << " "
        << boost::json::serialize(dev.Requests("city.profileHandler.getPublicProfile"));
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/LineUp Tab"));
    ASSERT_TRUE(Pump([&] { return Shown(tab + "/Slot 1/Info") && Shown(tab + "/Slot 3/Info"); }));
    // The own line-up now fills slots 1 and 2, so an empty slot 2 beside a filled slot 3 can only
    // be Rival's.
    EXPECT_TRUE(Shown(tab + "/Slot 2/Empty"));
    // The label may hold more than the number, so the level is searched for in it.
    EXPECT_NE(TextAt(tab + "/Slot 1/Info/Level").find("20"), std::string::npos)
        << TextAt(tab + "/Slot 1/Info/Level");
    EXPECT_FALSE(Shown(tab + "/Action"));
    // The line-up has a request of its own, apart from the public profile, and names the player
    // whose line-up is wanted.
    EXPECT_EQ(boost::json::serialize(dev.Requests(ProfileRequests::GetCommanderLineUpRoute).back()),
              R"({"userId":2})");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Player Profile"), "");

    // The line-up's help page, and back to Rival's line-up.
    ASSERT_TRUE(TapWhenReached(tab + "/How It Works"));
    ASSERT_TRUE(Pump([] { return Current() == "Modal - How It Works"; })) << Current();
    constexpr const char* kHelp = "Interface/Canvas/Safe Area/Screens/Modal - How It Works/Body";
    EXPECT_EQ(TextAt(std::string(kHelp) + "/Title"), texts::Term("UserProfileLineUp"));
    ASSERT_TRUE(TapWhenReached(std::string(kHelp) + "/Close"));
    ASSERT_TRUE(Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; })) << Current();
    // Slot 3 is empty in the own line-up, so its commander shows that closing the help page
    // returned to the guest's.
    EXPECT_TRUE(Shown(tab + "/Slot 3/Info"));
}

// The country flag beside the name opens the country choice; a row sets the player's country.
TEST_F(ProfileReachedTest, TheCountryIsChosenFromTheProfilesFlag) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenOwnProfileByTap()) << Current();
    ASSERT_TRUE(TapWhenReached(std::string(kTab) + "/Change Country"));
    ASSERT_TRUE(Pump([] { return Current() == UIModalSetCountry::kScreenName; })) << Current();
    // The tap on the flag is reported to the server once, whether or not a country is chosen
    // afterwards.
    EXPECT_TRUE(Pump([&] { return dev.Requests("city.trackingHandler.changeCountryFlag").size() == 1; }));
    constexpr const char* kList = "Interface/Canvas/Safe Area/Screens/Modal - Set Country/Body/Countries";
    ASSERT_TRUE(Pump([&] { return Shown(std::string(kList) + "/Content/Cell 1"); }));
    EXPECT_EQ(TextAt(std::string(kList) + "/Content/Cell 1/Name"), "United Arab Emirates");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Set Country"), "");
    // Only the rows on screen are made.
    const SceneObject* content = PlayerInput::Find(std::string(kList) + "/Content");
    ASSERT_NE(content, nullptr);
    // The list makes rows for what is visible, so a test can address the first cells directly,
    // while a country further down would need scrolling first.
    EXPECT_LT(content->Children().size(), 20u);

    // Alliance requests may have been made before this point, so the test counts one more than now
    // and not a fixed total.
    const std::size_t alliancesAsked = dev.Requests("city.cityHandler.getAlliance").size();
    ASSERT_TRUE(TapWhenReached(std::string(kList) + "/Content/Cell 1"));
    EXPECT_TRUE(Pump([&] {
        return dev.Requests("city.cityHandler.getAlliance").size() == alliancesAsked + 1;
    })) << "the player's alliance is fetched after a player's choice too";
    // Cell 1, the United Arab Emirates, has the code AE. The same code is expected in the server's
    // record, the model, the request and the flag's sprite.
    EXPECT_TRUE(Pump([&] { return Profile().at("countryCode") == JsonNode("AE"); }))
        << boost::json::serialize(Profile());
    EXPECT_TRUE(Pump([] { return Game::Instance().m_User->CountryCode == "AE"; }));
    EXPECT_TRUE(Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; })) << Current();
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.setCountryCode").back()),
              R"({"code":"AE"})");
    // The profile's own flag follows the choice the server took.
    EXPECT_TRUE(Pump([] {
        const SceneObject* flag = PlayerInput::Find(std::string(kTab) + "/Change Country");
        const Image* image = flag != nullptr ? flag->GetComponent<Image>() : nullptr;
        return image != nullptr && image->spriteName == "AE";
    }));

    // Outside an alliance there is no alliance flag to choose.
    Ports::Get<AllianceFlagPort>().ShowAllianceFlagSelector(std::make_shared<Alliance>());
    EXPECT_TRUE(Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; })) << Current();
}

TEST_F(ProfileReachedTest, TheQuickProfileOpensTheGuestsWindow) {
    StartGame();
    ASSERT_TRUE(Loaded());
    // The values a ranking row carries.
    profile_windows::OpenModalPlayerProfile(PlayerProfile(User::FrameType::Type2, User::AvatarType::Type4,
                                                          "RV", "Rival", 2, PlayerSide::South, "open", 2,
                                                          "Rivals"));
    ASSERT_TRUE(Pump([] { return Current() == UIModalPlayerProfile::kScreenName; })) << Current();
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Player Profile"), "");
    // The quick profile was filled from the record passed in above; its button leads on to the
    // full window.
    ASSERT_TRUE(TapWhenReached(std::string(kQuick) + "/Body/Player Header/Player Options/Open Profile"));
    ASSERT_TRUE(Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; })) << Current();
    EXPECT_TRUE(Pump([] { return TextAt(std::string(kTab) + "/Name") == "Rival"; }))
        << TextAt(std::string(kTab) + "/Name");
    EXPECT_TRUE(UIWindowPlayerProfile::IsGuest);
    // The window asks the server for the player by id, here the 2 that the record carried.
    EXPECT_EQ(boost::json::serialize(dev.Requests(ProfileRequests::GetPublicProfileRoute).back()),
              R"({"userId":2})");
    EXPECT_FALSE(Shown(std::string(kWindow) + "/Account Tab")) << "a guest sees no account";
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Player Profile"), "");
}

// A chat sender's menu (a tap on the name) opens that player's quick profile, its button the guest's window,
// whose block button blocks the player through the mail's confirmation and request.
TEST_F(ProfileReachedTest, AChatSendersQuickProfileLeadsToTheWindowThatBlocksThem) {
    // Set before the start, so that the game comes up on a portrait screen of this size.
    Screen::SetSize(1080, 1920);
    StartGame();
    ASSERT_TRUE(Loaded());
    constexpr const char* kChat = "Interface/Canvas/Safe Area/Screens/Window - Chat";
    ASSERT_TRUE(TapWhenReached("Interface/Main UI/Chat Preview"));
    ASSERT_TRUE(TapWhenReached(std::string(kChat) + "/Tabs/Kingdom"));
    ASSERT_TRUE(TapWhenReached(std::string(kChat) + "/Screens/Kingdom/Scroll View/Content/40001/Sender"));
    constexpr const char* kUserMenu = "Interface/Canvas/Safe Area/Screens/Modal - User Menu";
    // The sender's name is checked on each screen along the way, the menu, the quick profile and
    // the window, so that the block at the end falls on the player whose message was tapped.
    ASSERT_TRUE(Pump([] { return TextAt(std::string(kUserMenu) + "/Body/Name") == "Neighbour"; }));
    ASSERT_TRUE(TapWhenReached(std::string(kUserMenu) + "/Body/Profile"));

    ASSERT_TRUE(Pump([] { return Current() == UIModalPlayerProfile::kScreenName; })) << Current();
    EXPECT_TRUE(Pump([] {
        return TextAt(std::string(kQuick) + "/Body/Player Header/Name/Text") == "Neighbour";
    })) << TextAt(std::string(kQuick) + "/Body/Player Header/Name/Text");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Player Profile"), "");
    ASSERT_TRUE(TapWhenReached(std::string(kQuick) + "/Body/Player Header/Player Options/Open Profile"));
    ASSERT_TRUE(Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; })) << Current();
    // Waits for the guest's name before looking for buttons that must be absent; until it shows,
    // the window may not have been filled for this player.
    ASSERT_TRUE(Pump([] { return TextAt(std::string(kTab) + "/Name") == "Neighbour"; }));
    EXPECT_FALSE(Shown(std::string(kTab) + "/Change Name")) << "a guest's name is not the viewer's to change";

    const std::string block = std::string(kTab) + "/Player Options/Block";
    ASSERT_TRUE(Pump([&] { return Shown(block); }));
    EXPECT_NE(TextAt(block + "/Text").find(texts::Term("BlockUser")), std::string::npos);
    ASSERT_TRUE(TapWhenReached(block));
    ASSERT_TRUE(Pump([] { return Current().rfind("General Popup", 0) == 0; })) << Current();
    ASSERT_TRUE(TapWhenReached("Interface/Canvas/Safe Area/Screens/" + Current() + "/Body/Buttons/Ok"));
    EXPECT_TRUE(Pump([&] {
        // A local copy of the state, because the pointer below points into it. Before the first
        // block the key may be missing, and the null result then just makes Pump try again.
        const JsonNode mail = dev.State().at("mail");
        const JsonNode* blocked = mail.as_object().if_contains("blockedUsers");
        return blocked != nullptr && boost::json::serialize(*blocked).find("2002") != std::string::npos;
    })) << boost::json::serialize(dev.State().at("mail"));
    EXPECT_TRUE(Pump([&] {
        // The button's label follows the server's answer and now offers the opposite action.
        return TextAt(block + "/Text").find(texts::Term("UnblockUser")) != std::string::npos;
    })) << TextAt(block + "/Text");
}

TEST_F(ProfileReachedTest, TheServerRefusesAnUnknownPlayerAndUnownedLooks) {
    StartGame();
    ASSERT_TRUE(Loaded());
    // Empty until the callback runs, then false for a null profile, so a missing answer is told
    // apart from an unknown player.
    std::optional<bool> fetched;
    ProfileOperations::GetPublicProfile(999,
                                        [&](std::shared_ptr<PlayerProfile> p) { fetched = p != nullptr; });
    ASSERT_TRUE(Pump([&] { return fetched.has_value(); }));
    EXPECT_FALSE(*fetched);

    // The operations are called directly because taps on a locked frame or avatar send no request;
    // this way the refusal comes from the server. Frame 3 and avatar 8 are not owned, while frame
    // 2 and avatar 5 are and are accepted below.
    EXPECT_EQ(Await([](auto cb) { ProfileOperations::ChangeUserFrame(3, cb); }), false);
    EXPECT_EQ(Await([](auto cb) { ProfileOperations::ChangeUserAvatar(8, cb); }), false);
    // The refused change left the model at the fixture's avatar, 2.
    EXPECT_EQ(static_cast<int>(Game::Instance().m_User->Avatar), 2);
    EXPECT_EQ(Await([](auto cb) { ProfileOperations::ChangeUserFrame(2, cb); }), true);
    EXPECT_EQ(Await([](auto cb) { ProfileOperations::ChangeUserAvatar(5, cb); }), true);
    // No wait is needed here: Await returned after the operation had reported its success.
    EXPECT_EQ(Profile().at("frameId"), JsonNode(2));
    EXPECT_EQ(Profile().at("avatarId"), JsonNode(5));
    EXPECT_EQ(static_cast<int>(Game::Instance().m_User->Frame), 2);
}

}  // namespace
}  // namespace bluegray::integration
