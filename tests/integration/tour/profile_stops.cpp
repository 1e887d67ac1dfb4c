// The profile's tour stops: the own profile window as the HUD's avatar opens it, another player's
// profile tab with two titles, VIP and an alliance, the own window's pickers,
// the rename dialog, the line-up with its picker, the account tab and its settings (the game options
// and their views, the coupons, the social links, the support, about and referrals); the rankings
// with a board, and one board's list; the language drawer on its game and its chat languages;
// the quick profile and the titles of the fixture's other player as a ranking row and the profile tab open
// them; the older kit's coupon panel with a redeemed and a refused code.
#include <optional>
#include <string>

#include "integration/tour/tour_stops.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "profile/ports/profile_windows.hpp"
#include "profile/rankings/ui_rankings.hpp"
#include "profile/settings/ui_coupon.hpp"
#include "profile/settings/ui_drawer_change_language.hpp"
#include "profile/settings/ui_widget_panel_screens.hpp"
#include "profile/window/ui_modal_player_profile.hpp"
#include "profile/window/ui_modal_player_titles.hpp"
#include "profile/window/ui_window_player_profile.hpp"

namespace bluegray::integration::tour {
namespace {

// Builds a new record on each call. The titles are assigned after construction because the
// constructor call does not take them. The quick profile stop passes the whole record on, the
// titles stop only its name and titles.
PlayerProfile Rival() {
    PlayerProfile rival(User::FrameType::Type2, User::AvatarType::Type4, "RV", "Rival", 2, PlayerSide::South,
                        "open", 2, "Rivals");
    rival.Titles = {{12, 1}, {12, 10}};
    return rival;
}

// Paths here are relative to the root object of the current screen. The helpers add the rest:
// PickerShows turns this one into "Sub Modals/PlayerAvatar/Body/Entries/Content".
const std::string kClassic = "Sub Modals/PlayerAvatar";
// Prefix for the option views: with "/Main/Music" added it gives "Sub
// Modals/Options/Body/Main/Music". Main, Push Notifications, Chat Settings and Blocked Users are
// siblings under it.
const std::string kOptions = "Sub Modals/Options/Body";

// Looks `path` up under the current screen's root. A missing manager, screen or object each turns
// into a null that is passed down the chain, so the answer is a plain false and the test can be
// asked before the screen exists.
bool ShownInCurrent(const std::string& path) {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    const SceneObject* object = current != nullptr ? current->Object().Find(path) : nullptr;
    // Existing is not enough: the object and its parents must be active, so a part that sits in a
    // hidden tab or dialog does not count.
    return object != nullptr && object->ActiveInHierarchy();
}

// A text of the current screen that shows something (a reply has filled it).
bool TextFilledInCurrent(const std::string& path) {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    const SceneObject* object = current != nullptr ? current->Object().Find(path) : nullptr;
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    // `text` can only be set when `object` was found, so the null test on `text` must stay first:
    // it also covers the use of `object` after it. An active label with an empty string still
    // counts as not filled.
    return text != nullptr && object->ActiveInHierarchy() && !text->text.empty();
}

// The settings tab's game options, as its button opens them.
bool OpenTheOptions() {
    // The tab is tapped first because the options button lies on its page. If the first tap fails,
    // the second is not tried and the caller gets false.
    return TapInCurrent("Settings Tab") && TapInCurrent("Settings/Options");
}

// The language drawer with its buttons made.
bool DrawerShows(const char* panel) {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    // `panel` is the drawer's child to look in, so "Game Languages" gives "Game
    // Languages/Content". The conversion to std::string is needed, since two C strings cannot be
    // joined with +.
    const SceneObject* content =
        current != nullptr ? current->Object().Find(std::string(panel) + "/Content") : nullptr;
    // The screen's name alone cannot tell the game languages from the chat languages, as both are
    // panels of one drawer. The active content with at least one child settles which list is up.
    return CurrentIs(profile_settings::UIDrawerChangeLanguage::kScreenName) && content != nullptr &&
           content->ActiveInHierarchy() && !content->Children().empty();
}
// The newer picker's root. It has the same "/Body/Entries/Content" below it as kClassic, which is
// why PickerShows serves both.
const std::string kPicker = "Sub Modals/PlayerAvatarAndFrames";

// A picker over the own profile, its entries made.
bool PickerShows(const std::string& picker) {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    const SceneObject* entries =
        current != nullptr ? current->Object().Find(picker + "/Body/Entries/Content") : nullptr;
    // An open picker whose entry list is still empty counts as not shown.
    return entries != nullptr && entries->ActiveInHierarchy() && !entries->Children().empty();
}

// A part of a sub-dialog over the own profile, shown.
bool SubModalShows(const std::string& part) {
    const ScreenManager* screens = ScreenManager::Find();
    const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
    // `part` is a path from the screen's root, not from "Sub Modals", so the line-up stops can
    // pass "LineUp/Slot 1" as well.
    const SceneObject* shown = current != nullptr ? current->Object().Find(part) : nullptr;
    return shown != nullptr && shown->ActiveInHierarchy();
}

// The own avatar tapped with the remote flag of the new frames as it is fetched (on) or as it
// stands while the remote configuration is out of reach (off).
bool TapTheAvatar(bool newFrames) {
    // The flag must be written before the tap, as it decides which of the two pickers the stop
    // then expects: kClassic for false, kPicker for true. It keeps its value afterwards, so each
    // avatar stop sets it anew. With no RemoteConfigManager in the scene the tap goes ahead with
    // nothing set.
    if (auto* remote = FindObjectOfType<RemoteConfigManager>()) remote->NewPlayerAvatarEnabled = newFrames;
    return TapInCurrent("Profile/Avatar");
}

// The older coupon panel of the current screen, or none.
profile_settings::UICoupon* OlderCouponPanel() {
    const ScreenManager* screens = ScreenManager::Find();
    // The cast gives null both for a missing current screen and for a screen of another type, so
    // callers have to check for null.
    const auto* host = screens != nullptr
                           ? dynamic_cast<const profile_settings::UICouponScreen*>(screens->Current.Get())
                           : nullptr;
    return host != nullptr ? host->Panel() : nullptr;
}

// A code typed into the older coupon panel and sent by its verify button, by taps.
bool RedeemInTheOlderPanel(const std::string& code) {
    profile_settings::UICoupon* panel = OlderCouponPanel();
    WidgetInput* input = panel != nullptr ? panel->codeInput.Get() : nullptr;
    WidgetButton* verify = panel != nullptr ? panel->verifyButton.Get() : nullptr;
    // The order matters: tap the field, type the code, then tap the verify button. The first step
    // that fails ends the chain. True means only that the input went through; the reply is judged
    // by OlderCouponStatusShows.
    return input != nullptr && verify != nullptr && PlayerInput::TapIfReached(input->Object()) &&
           input->TypeText(code) && PlayerInput::TapIfReached(verify->Object());
}

// The older panel's status shows `term`, faded in.
bool OlderCouponStatusShows(const char* term) {
    const profile_settings::UICoupon* panel = OlderCouponPanel();
    const WidgetLabel* label = panel != nullptr ? panel->statusLabel.Get() : nullptr;
    // The comparison is with the translated text of `term`, not the term itself. The code field
    // must be empty too, so a matching status does not count while the typed code still stands in
    // the field.
    return label != nullptr && label->text == texts::Term(term) && panel->codeInput.Get()->Value().empty();
}

}  // namespace

// Building the list opens nothing. Each entry holds a screen name, a pair of functions (one to
// open, one to tell whether it is shown) and the further states of that screen, each with its own
// pair. The lambdas capture nothing and read the path constants only when they run.
std::vector<ScreenStops> ProfileStops() {
    return {
        {UIWindowPlayerProfile::kScreenName,
         {[] {
              // Id 0 stands for the player's own profile. The open function returns true whatever
              // happens, so only the test after it tells whether the window came up.
              profile_windows::OpenWindowPlayerProfile(0, std::nullopt);
              return true;
          },
          [] { return CurrentIs(UIWindowPlayerProfile::kScreenName); }},
         {{"another player's profile tab with titles, VIP and alliance",
           [] {
               profile_windows::OpenWindowPlayerProfile(2, std::nullopt);
               return true;
           },
           [] {
               // The own and the guest profile share one screen name, so IsGuest separates them.
               // "Title 2" being active shows that the second title is there too, and the level
               // and rank must hold text, not just be visible.
               return UIWindowPlayerProfile::IsGuest && ShownInCurrent("Profile/Title 2") &&
                      ShownInCurrent("Profile/VIP") && TextFilledInCurrent("Profile/VIP/Level") &&
                      ShownInCurrent("Profile/Alliance Button/Flag") &&
                      TextFilledInCurrent("Profile/Alliance Button/Rank");
           },
           {},
           {}},
          {"the classic avatar picker",
           [] { return TapTheAvatar(false); },
           [] { return PickerShows(kClassic); },
           {},
           {}},
          {"the avatar and frame picker",
           [] { return TapTheAvatar(true); },
           [] { return PickerShows(kPicker); },
           {},
           {}},
          {"the picker's frames",
           [] { return TapTheAvatar(true) && TapInCurrent(kPicker + "/Body/Frames Tab"); },
           [] { return PickerShows(kPicker); },
           {},
           {}},
          {"the rename dialog",
           [] { return TapInCurrent("Profile/Change Name"); },
           [] { return SubModalShows("Sub Modals/PlayerName/Body/Input"); },
           {},
           {}},
          {"the line-up tab",
           [] { return TapInCurrent("LineUp Tab"); },
           [] { return SubModalShows("LineUp/Slot 1"); },
           {},
           {}},
          {"the line-up picker",
           [] { return TapInCurrent("LineUp Tab") && TapInCurrent("LineUp/Action"); },
           [] { return SubModalShows("LineUp/Commander Popup"); },
           {},
           {}},
          {"the account tab",
           [] { return TapInCurrent("Account Tab"); },
           [] {
               // The account window is not a child of the profile window, so it is looked up by
               // its full path from the scene's root instead of through ShownInCurrent.
               const SceneObject* account =
                   PlayerInput::Find("Interface/Canvas/Safe Area/Screens/Account Window");
               return account != nullptr && account->ActiveInHierarchy();
           },
           {},
           {}},
          {"the settings tab",
           [] { return TapInCurrent("Settings Tab"); },
           [] { return ShownInCurrent("Settings/Options"); },
           {},
           {}},
          {"the game options",
           [] { return OpenTheOptions(); },
           [] { return ShownInCurrent(kOptions + "/Main/Music"); },
           {},
           {}},
          {"the options' push notifications",
           [] {
               // Three levels deep: the options, the notifications page, then the header of the
               // first group. The test looks for that group's switches, so the page with the group
               // still folded does not pass.
               return OpenTheOptions() && TapInCurrent(kOptions + "/Main/Push Notifications") &&
                      TapInCurrent(kOptions + "/Push Notifications/Scroll View/Content/Group 1/Header");
           },
           [] {
               return ShownInCurrent(kOptions + "/Push Notifications/Scroll View/Content/Group 1/Switches");
           },
           {},
           {}},
          {"the options' chat bubbles",
           [] { return OpenTheOptions() && TapInCurrent(kOptions + "/Main/Personalize"); },
           [] { return ShownInCurrent(kOptions + "/Chat Settings/Scroll View/Content/Default"); },
           {},
           {}},
          {"the options' blocked players",
           [] { return OpenTheOptions() && TapInCurrent(kOptions + "/Main/Blocked Users"); },
           [] { return ShownInCurrent(kOptions + "/Blocked Users"); },
           {},
           {}},
          {"the coupons",
           [] {
               // The flag is set before the settings tab is tapped, so the page already finds it
               // on when its coupon button is looked for.
               if (auto* remote = FindObjectOfType<RemoteConfigManager>()) remote->RedeemCoupon = true;
               return TapInCurrent("Settings Tab") && TapInCurrent("Settings/Redeem Coupon");
           },
           [] { return ShownInCurrent("Sub Modals/RedeemCoupon/Body/Input"); },
           {},
           {}},
          {"the social links",
           [] { return TapInCurrent("Settings Tab") && TapInCurrent("Settings/Social Links"); },
           [] { return ShownInCurrent("Sub Modals/SocialLinks/Body/Scroll View/Content/discord/Claim"); },
           {},
           {}},
          {"the support's questions",
           [] { return TapInCurrent("Settings Tab") && TapInCurrent("Settings/Support"); },
           [] { return ShownInCurrent("Sub Modals/Faq/Body/Scroll View/Content/Question 2"); },
           {},
           {}},
          {"the about",
           [] { return TapInCurrent("Settings Tab") && TapInCurrent("Settings/About"); },
           [] { return ShownInCurrent("Sub Modals/About/Body/Version"); },
           {},
           {}},
          {"the referral's code",
           [] { return TapInCurrent("Settings Tab") && TapInCurrent("Settings/Referrals"); },
           [] { return ShownInCurrent("Sub Modals/Referral/Body/Info/Verify Form"); },
           {},
           {}},
          {"the referral's players",
           [] {
               // The referral dialog is opened first and its second tab tapped after that, since
               // the tab's path lies inside the dialog.
               return TapInCurrent("Settings Tab") && TapInCurrent("Settings/Referrals") &&
                      TapInCurrent("Sub Modals/Referral/Body/Referrals Tab");
           },
           [] { return ShownInCurrent("Sub Modals/Referral/Body/Referrals/Scroll View/Content/Referral 2"); },
           {},
           {}}}},
        {rankings::UIModalRankings::kScreenName,
         {[] {
              rankings::UIModalRankings::Open();
              return true;
          },
          [] {
              // The screen being current is not enough: the power board's description must also
              // have received its text.
              return CurrentIs(rankings::UIModalRankings::kScreenName) &&
                     TextFilledInCurrent("Body/Power/Description");
          }},
         {{"a board",
           [] { return TapInCurrent("Body/Power"); },
           [] { return ShownInCurrent("Body/Rankings List/Rows/Content/Cell 11"); },
           {},
           {}}}},
        {rankings::UIModalRankingsList::kScreenName,
         {[] {
              // Goes straight to the players' list by power, without passing through the rankings
              // screen. The test then waits for the same row as the "a board" state above.
              rankings::OpenModalRankingsList(rankings::kPlayers, rankings::RankingsFilterType::ByPower);
              return true;
          },
          [] { return ShownInCurrent("Body/Rankings List/Rows/Content/Cell 11"); }},
         {}},
        {UIModalPlayerProfile::kScreenName,
         {[] {
              // The quick profile is given a complete record, whereas the guest window above is
              // opened by id alone.
              profile_windows::OpenModalPlayerProfile(Rival());
              return true;
          },
          [] { return CurrentIs(UIModalPlayerProfile::kScreenName); }},
         {}},
        {profile_settings::UIDrawerChangeLanguage::kScreenName,
         {[] {
              profile_settings::UIDrawerChangeLanguage::ShowGameLanguages();
              return true;
          },
          [] { return DrawerShows("Game Languages"); }},
         {{"the chat languages",
           [] {
               profile_settings::UIDrawerChangeLanguage::ShowChatLanguages();
               return true;
           },
           [] { return DrawerShows("Chat Languages"); },
           {},
           {}}}},
        // The older kit's coupon panel: a code the server accepts (its gold row), and one it refuses.
        {profile_settings::UICouponScreen::kScreenName,
         {},
         {{"a redeemed code's rewards",
           [] { return RedeemInTheOlderPanel("SPRING24"); },
           [] {
               // The status test must come first: it is true only when the panel exists, which
               // makes the dereference on the next line valid.
               return OlderCouponStatusShows("CouponRewardsReceived") &&
                      !OlderCouponPanel()->RewardRows().empty();
           },
           {},
           {}},
          {"a refused code",
           [] { return RedeemInTheOlderPanel("GONE24"); },
           [] { return OlderCouponStatusShows("CouponError"); },
           {},
           {}}}},
        {UIModalPlayerTitles::kScreenName,
         {[] {
              // The record is kept in a local so that the name and the titles come from the same
              // object.
              const PlayerProfile rival = Rival();
              UIModalPlayerTitles::Open(rival.Name, rival.Titles);
              return true;
          },
          [] { return CurrentIs(UIModalPlayerTitles::kScreenName); }},
         {}},
    };
}

// Constructing this object at start-up hands the function over under the name "profile"; nothing
// else here refers to ProfileStops, so the file has to be linked in for its stops to appear. It
// stands last, after the path constants, which are therefore initialised before it.
const StopsRegistration kProfileStopsJoin("profile", &ProfileStops);

}  // namespace bluegray::integration::tour
