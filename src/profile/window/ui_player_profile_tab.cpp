/*
 * Builds and fills the profile tab for whichever player the window shows, either the own player or
 * another one in a guest view. Build lays out the widgets and keeps weak handles to them, Awake
 * wires the taps, and OnEnable subscribes to the pushes and fills at once. The tab keeps no copy
 * of the profile or the guest flag: handlers and fills read the window's static PlayerProfile and
 * IsGuest at that moment, so one tab serves both views. Fill is the way into drawing; it checks
 * the profile for null before it calls the Set methods, two of which rely on that check.
 */
#include "profile/window/ui_player_profile_tab.hpp"

#include <memory>
#include <string>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "hud/ports/hud_stamina_bar.hpp"
#include "items/ports/attribution_port.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/country/ui_modal_set_country.hpp"
#include "profile/rankings/ui_rankings.hpp"
#include "profile/window/ui_modal_player_profile.hpp"
#include "profile/window/ui_modal_player_titles.hpp"
#include "profile/window/ui_player_profile_description.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace profile {

std::string ExtraTitlesText(std::size_t titles) {
    // Checked before the subtraction, since the count is unsigned and 1 - 2 would wrap to a huge
    // number. Two titles give an empty text, five give "+3".
    if (titles <= 2) return {};
    return "+" + Utils::FormatNumber(static_cast<std::int64_t>(titles - 2));
}

std::string AllianceLineText(const PlayerProfile& profile) {
    // An alliance id of 0 means no alliance, and the name and acronym are not read then. With the
    // acronym "ABC" and the name "Wolves" the line reads "<ABC> Wolves" on screen.
    if (profile.AllianceId == 0) return texts::Term("NoAlliance");
    // The tag's brackets are text, not markup: the whole line is escaped.
    return Utils::EscapeRichText("<" + profile.AllianceAcronym + "> " + profile.AllianceName);
}

std::string AllianceRankText(const PlayerProfile& profile) {
    // Returned before the rank is read, so a rank left on a player without an alliance does not
    // show.
    if (profile.AllianceId == 0) return "-";
    // The rank names of ranks 1 to 5, translated as the tab is drawn (the game's table of them is
    // filled before the translations arrive, and would read empty).
    const std::int32_t rank = profile.AllianceRank;
    // The range check keeps keys without a rank name from being looked up: rank 3 asks for
    // "AllianceRank3Name", while 0 or 6 leaves the name empty.
    const std::string name =
        rank >= 1 && rank <= 5 ? texts::Term("AllianceRank" + std::to_string(rank) + "Name") : std::string();
    // The bold tags are meant as markup, so this text must reach the label unescaped. That holds
    // because only a term and a number go into it, nothing typed by a player.
    return name + " <b>[" + std::to_string(rank) + "]</b>";
}

// The own castle's level as the city holds it now (the profile's copy is taken when the buildings
// list is read, and misses the upgrades finished since); another player's as the server sent it.
std::int32_t ShownCastleLevel(const PlayerProfile& profile, bool guest) {
    constexpr std::int32_t kCastleType = 1;
    if (!guest) {
        // The first castle in the list decides. Null entries are passed over, and when the list
        // holds no castle, for instance while it is still empty, the profile's own copy serves
        // after the loop.
        for (const auto& building : Game::Instance().m_Buildings) {
            if (building && building->Type() == kCastleType) return building->Level();
        }
    }
    return profile.CastleLevel;
}

}  // namespace profile

namespace {

// For metrics without parameters; taps that send a location or a type call the port themselves.
void Metric(const char* name) {
    Ports::Get<GameControllerPort>().LogMetric(name, {});
}

// Looked up anew on each call, so a changed flag shows at the next fill. Without a config object
// the device counts as an ordinary one.
bool DeviceHasPowerUser() {
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    return remote != nullptr && remote->IsPowerUser;
}

// The avatar is the change-avatar button's own picture, whose colour the button sets from its state
// colours on every press, release and interactable change. The tint is therefore laid on each state
// colour (the plain states times the tint), so it lasts through the button's changes of state.
void TintAvatarButton(Button& button, const Color& tint) {
    // The products start from a fresh default block and not from the button's current colours.
    // Fill runs many times, and multiplying the current colours would darken them further on each
    // run and never bring them back once the tint is white again.
    const ColorBlock plain;
    const auto times = [&tint](const Color& c) {
        return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    };
    // Multiplied channel by channel: a grey of 0.8 under the green tint {0, 1, 0, 1} becomes {0,
    // 0.8, 0} with its alpha kept, and a white tint leaves the plain colour as it is.
    button.colors.normalColor = times(plain.normalColor);
    button.colors.highlightedColor = times(plain.highlightedColor);
    button.colors.pressedColor = times(plain.pressedColor);
    button.colors.selectedColor = times(plain.selectedColor);
    button.colors.disabledColor = times(plain.disabledColor);
    // Hands the button the value it already has: the call is made for the sake of the new colours,
    // and whether the button can be tapped does not change.
    button.SetInteractable(button.interactable);
}

}  // namespace

// Listeners that need the tab hold it weakly and look it up on each tap, so one that outlives the
// tab leaves it alone. The guest checks sit inside the listeners and not around the wiring,
// because the same tab can show the own profile at one time and another player's later.
void UIPlayerProfileTab::Awake() {
    const Weak<UIPlayerProfileTab> self(this);
    // Passes over a button that is not there, so a missing widget does not stop the rest of the
    // wiring.
    const auto on = [](const Weak<Button>& button, std::function<void()> action) {
        if (Button* b = button.Get()) b->onClick.AddListener(std::move(action));
    };
    on(_copyNameButton, [self] {
        Metric("_copyNameOnButton");
        if (UIPlayerProfileTab* tab = self.Get()) tab->CopyUsername();
    });
    // Does the same as the copy button; the two differ only in the metric, which tells the ways of
    // copying apart.
    on(_nameButton, [self] {
        Metric("_copyNameOnNameTap");
        if (UIPlayerProfileTab* tab = self.Get()) tab->CopyUsername();
    });
    // The own avatar opens the picker (the classic one while the new frames are off).
    on(_avatarButton, [self] {
        UIPlayerProfileTab* tab = self.Get();
        if (tab == nullptr || UIWindowPlayerProfile::IsGuest) return;
        Metric("changePlayerAvatar");
        // The window is found by walking up from the tab at the time of the tap, so the tab needs
        // no stored link to it. Without a window above it the tap is logged and nothing opens.
        if (auto* window = tab->Object().GetComponentInParent<UIWindowPlayerProfile>())
            window->OpenModal(profile::NewAvatarFramesOn() ? PlayerProfileModal::PlayerAvatarAndFrames
                                                           : PlayerProfileModal::PlayerAvatar);
    });
    on(_changeNameButton, [self] {
        UIPlayerProfileTab* tab = self.Get();
        if (tab == nullptr || UIWindowPlayerProfile::IsGuest) return;
        Metric("changePlayerName");
        if (auto* window = tab->Object().GetComponentInParent<UIWindowPlayerProfile>())
            window->OpenModal(PlayerProfileModal::PlayerName);
    });
    on(_changeCountryButton, [] {
        // Fill already makes this button untappable in a guest view; the check here keeps the own
        // country from being changed from another player's profile whatever state the button is
        // in.
        if (UIWindowPlayerProfile::IsGuest) return;
        // The country modal's opener logs the "changeCountryFlag" metric.
        Ports::Get<AttributionPort>().TrackEvent("changeCountryFlag");
        UIModalSetCountry::OpenForPlayer();
    });
    on(_changeSideButton, [] {
        if (UIWindowPlayerProfile::IsGuest) return;
        Ports::Get<GameControllerPort>().LogMetric("showChooseSide",
                                                   {{"location", "playerProfile"}, {"type", "modal"}});
        if (ScreenManager* screens = ScreenManager::Find()) screens->Show("Choose Player Side - Modal");
    });
    on(_vipButton, [] {
        if (UIWindowPlayerProfile::IsGuest) return;
        Ports::Get<GameControllerPort>().LogMetric("tapVipButton", {{"location", "playerProfile"}});
        if (ScreenManager* screens = ScreenManager::Find()) screens->HideAllAndShow(store_screens::Vip);
    });
    on(_allianceButton, [] {
        Metric("tapAllianceProfileButton");
        // The tap is logged before the alliance is checked, so taps on the "no alliance" line
        // count too, though they open nothing.
        const auto& shown = UIWindowPlayerProfile::PlayerProfile;
        if (shown && shown->AllianceId != 0)
            Ports::Get<AlliancePort>().OpenAllianceProfile(shown->AllianceId, false);
    });
    on(_achievementsButton, [] {
        const auto& shown = UIWindowPlayerProfile::PlayerProfile;
        // The guest branch needs the profile for the metric's player id and passes it on to the
        // screen, so it does nothing until there is one. The own branch passes null and asks for
        // the wall, and therefore does not depend on a filled profile.
        if (UIWindowPlayerProfile::IsGuest) {
            if (!shown) return;
            if (GameManager* controller = GameManager::Instance())
                controller->LogMetric("tapOnAchievementWallGuestButton",
                                      JsonObject{{"guestPlayerId", shown->Id}});
            Ports::Get<QuestsPort>().OpenAchievements(true, AchievementsScreen::Default, shown);
        } else {
            Metric("tapOnAchievementWallOwnerButton");
            Ports::Get<QuestsPort>().OpenAchievements(false, AchievementsScreen::Wall, nullptr);
        }
    });
    on(_rankingsButton, [] {
        Ports::Get<GameControllerPort>().LogMetric("tapRankingsButton", {{"location", "playerProfile"}});
        rankings::UIModalRankings::Open();
    });
    on(_titlesButton, [self] {
        // The modal gets the full list of titles, including the two already on the badges.
        const auto& shown = UIWindowPlayerProfile::PlayerProfile;
        const UIPlayerProfileTab* tab = self.Get();
        // The modal is headed by the name as the tab shows it.
        if (shown && tab != nullptr)
            UIModalPlayerTitles::Open(tab->_name ? tab->_name.Get()->text : shown->Name, shown->Titles);
    });
}

// The subscriptions last from here to OnDisable, so a hidden tab is not redrawn by pushes. The
// Fill at the end makes up for whatever changed while the tab was off.
void UIPlayerProfileTab::OnEnable() {
    const Weak<UIPlayerProfileTab> self(this);
    // Shared by the record and the power push. Both concern the own player, so a guest view
    // ignores them and keeps showing the other player.
    const auto refill = [self] {
        UIPlayerProfileTab* tab = self.Get();
        if (tab != nullptr && !UIWindowPlayerProfile::IsGuest) tab->Fill();
    };
    // The own view follows the player's record as the server pushes it: the record itself, its
    // power (pushed alone) and the VIP state.
    refreshUser_ = GameManager::OnRefreshUser.Subscribe(refill);
    refreshPower_ = Response::UpdatePower().Subscribe(refill);
    // A VIP refresh redraws the VIP button alone and leaves the rest of the tab as it stands.
    vipData_ = GameManagerEvents::UpdateVipData.Subscribe([self] {
        UIPlayerProfileTab* tab = self.Get();
        if (tab != nullptr && !UIWindowPlayerProfile::IsGuest) tab->SetVipInfo();
    });
    // The own flag follows a choice the server took, as every player flag display does.
    countryChanged_ = GameManagerEvents::UpdateUserCountry.Subscribe([self](const std::string& code) {
        UIPlayerProfileTab* tab = self.Get();
        if (tab == nullptr || UIWindowPlayerProfile::IsGuest) return;
        // The code comes from the event itself, so the flag changes without a full refill and
        // without reading the profile.
        if (Image* flag = tab->_countryFlag.Get()) flag->spriteName = code;
    });
    Fill();
}

void UIPlayerProfileTab::OnDisable() {
    // Assigning an empty Subscription lets go of the old one and so ends the listening; OnEnable
    // makes new ones.
    refreshUser_ = {};
    refreshPower_ = {};
    vipData_ = {};
    countryChanged_ = {};
}

void UIPlayerProfileTab::CopyUsername() {
    const auto& shown = UIWindowPlayerProfile::PlayerProfile;
    // Takes the name from the profile and not from the label, whose text SetPlayerInfo has escaped
    // and which could differ from what the player typed.
    if (shown) profile::CopyName(_name, shown->Name);
}

// Reads the shown profile without a null check, so it may be called only once Fill has made sure
// there is one.
void UIPlayerProfileTab::SetPlayerInfo() {
    const PlayerProfile& profile = *UIWindowPlayerProfile::PlayerProfile;
    if (Image* avatar = _avatar.Get())
        avatar->spriteName =
            Utils::GetAvatarIconName(static_cast<int>(profile.PlayerSide), static_cast<int>(profile.Avatar));
    if (Image* frame = _frame.Get())
        frame->spriteName = profile::HeaderFrameSprite(profile::NewAvatarFramesOn(),
                                                       static_cast<std::int32_t>(profile.Frame));
    if (Image* flag = _sideFlag.Get()) flag->spriteName = profile::SideFlagSprite(profile.PlayerSide);
    views::SetText(_name, Utils::EscapeRichText(profile.Name));
    // An empty country code falls back to the sprite "XX", so the flag does not keep the picture
    // of the player shown before.
    if (Image* flag = _countryFlag.Get())
        flag->spriteName = profile.PlayerCountryCode.empty() ? std::string("XX") : profile.PlayerCountryCode;
}

void UIPlayerProfileTab::SetTitles() {
    // Works from the number of titles: none hides the button and both badges, one shows the first
    // badge, and three show both badges with "+1" beside them.
    const auto& shown = UIWindowPlayerProfile::PlayerProfile;
    if (!shown) return;
    const auto& titles = shown->Titles;
    views::Show(_titlesButton, !titles.empty());
    views::SetInteractable(_titlesButton, !titles.empty());
    views::Show(_title, !titles.empty());
    views::Show(_secondTitle, titles.size() > 1);
    // The size is tested again next to the indexing, because hiding a badge does not make
    // titles[0] or titles[1] valid.
    if (UIPlayerProfileTitle* badge = _title.Get(); badge != nullptr && !titles.empty())
        badge->Set(titles[0].first, titles[0].second);
    if (UIPlayerProfileTitle* badge = _secondTitle.Get(); badge != nullptr && titles.size() > 1)
        badge->Set(titles[1].first, titles[1].second);
    views::Show(_moreTitles, titles.size() > 2);
    views::SetText(_moreTitles, profile::ExtraTitlesText(titles.size()));
}

void UIPlayerProfileTab::SetVipInfo() {
    const auto& shown = UIWindowPlayerProfile::PlayerProfile;
    // Checked here as well as in Fill, because the VIP event calls this method directly and may
    // come before a profile is shown.
    if (!shown) return;
    std::int32_t level = shown->VipState.first;
    bool active = shown->VipState.second;
    // Another player's level and active flag come as a pair in the profile. The own ones are read
    // from the game state, and while that has no VIP record the button shows level 0 in its
    // inactive look.
    if (!UIWindowPlayerProfile::IsGuest) {
        const auto& vip = Game::Instance().VipState;
        level = vip ? vip->Level : 0;
        active = vip && vip->IsActive;
    }
    views::SetText(_vipLevel, std::to_string(level));
    views::SetInteractable(_vipButton, !UIWindowPlayerProfile::IsGuest);
    views::Show(_vipDisabledLook, !active);
}

void UIPlayerProfileTab::SetAlliance() {
    // Like SetPlayerInfo, counts on Fill having checked the profile.
    const PlayerProfile& profile = *UIWindowPlayerProfile::PlayerProfile;
    const bool member = profile.AllianceId != 0;
    views::Show(_allianceFlag, member);
    views::Show(_allianceButtonIcon, member);
    // Outside an alliance the old sprite stays in place, which does not show since the flag was
    // hidden above.
    if (Image* flag = _allianceFlag.Get(); flag != nullptr && member)
        flag->spriteName =
            profile.AllianceCountryCode.empty() ? std::string("XX") : profile.AllianceCountryCode;
    views::SetText(_alliance, profile::AllianceLineText(profile));
    views::SetText(_allianceRank, profile::AllianceRankText(profile));
}

void UIPlayerProfileTab::Fill() {
    // The own profile is the player's record's: brought up to its latest power and VIP state.
    if (!UIWindowPlayerProfile::IsGuest && UIWindowPlayerProfile::PlayerProfile)
        UIWindowPlayerProfile::OwnProfile();
    const auto& shown = UIWindowPlayerProfile::PlayerProfile;
    if (!shown) return;
    const PlayerProfile& profile = *shown;
    const bool guest = UIWindowPlayerProfile::IsGuest;
    views::Show(_staminaBar, !guest);
    // The options are set up only for another player; in the own view they are merely hidden.
    if (UIPlayerProfilePlayerOptions* options = _options.Get()) {
        options->Object().SetActive(guest);
        if (guest) options->Set(profile, false, true);
    }
    views::SetText(_id, "ID: " + std::to_string(profile.Id));
    const bool power = DeviceHasPowerUser();
    // Set on each fill in both directions, so the name goes back to its usual colour when the flag
    // is gone.
    if (Text* name = _name.Get()) name->color = power ? Color{0, 1, 0, 1} : Utils::HexToColor("FFE288");
    const Color tint = power ? Color{0, 1, 0, 1} : Color::White();
    if (Image* avatar = _avatar.Get()) avatar->color = tint;
    // The button gets the tint too, because it would otherwise overwrite the picture's colour at
    // its next change of state.
    if (Button* avatarButton = _avatarButton.Get()) TintAvatarButton(*avatarButton, tint);
    SetPlayerInfo();
    SetTitles();
    views::Show(_changeSideButton, !guest);
    views::Show(_changeNameButton, !guest);
    SetVipInfo();
    // In a guest view the avatar and the flag stay visible as pictures and only stop taking taps,
    // whereas the side and name buttons are hidden.
    views::SetInteractable(_avatarButton, !guest);
    views::SetInteractable(_changeCountryButton, !guest);
    views::Show(_changeCountryIndicator, !guest);
    views::SetText(_power, texts::Term("Power") + ": " + Utils::FormatNumber(profile.Power));
    views::SetText(_troopsKilled, texts::Term("TroopsKilled") + ": " +
                                      Utils::FormatNumber(static_cast<std::int64_t>(profile.TroopsKilled)));
    views::SetText(
        _castleLevel,
        texts::Term("Castle") + ": " +
            Utils::FormatNumber(static_cast<std::int64_t>(profile::ShownCastleLevel(profile, guest))));
    if (UIPlayerProfileDescription* description = _description.Get()) description->Set();
    // Shows the display id that KingdomsHandler gives for the kingdom, not the id stored in the
    // profile.
    views::SetText(_kingdom,
                   texts::Term("Kingdom") + ": " +
                       Utils::FormatNumber(KingdomsHandler::GetDisplayKingdomId(profile.PlayerKingdomId)));
    SetAlliance();
    // Comes last and is skipped when BuildAchievementPreview gave no object.
    if (SceneObject* preview = _achievementPreview.Get())
        Ports::Get<QuestsPort>().SetAchievementPreview(*preview, guest, shown);
}

UIPlayerProfileTab* UIPlayerProfileTab::Build(SceneObject& parent) {
    using namespace views;
    // The positions below are relative to this root, which is placed 110 units down from its
    // parent's anchor.
    SceneObject* root = MakeRect("Profile", &parent, {1080, 1500}, {0, -110});
    auto* tab = root->AddComponent<UIPlayerProfileTab>();
    Button* avatar = MakeButton("Avatar", root, {240, 240}, {-370, 560}, "");
    // The button is its picture, so the caption that MakeButton adds is switched off; the country,
    // VIP and alliance buttons do the same.
    Caption(avatar)->Object().SetActive(false);
    tab->_avatarButton = Weak<Button>(avatar);
    // This is the button's own Image and not a child, which is why Fill has to tint the button's
    // state colours as well.
    tab->_avatar = Weak<Image>(avatar->Object().GetComponent<Image>());
    // A child of the avatar, so it moves with it; at 260 against 240 it reaches 10 units beyond
    // the picture on each side.
    tab->_frame = Weak<Image>(Picture("Frame", &avatar->Object(), {260, 260}, {}));
    tab->_id = Weak<Text>(Label("ID", root, {260, 40}, {-370, 410}, 24));
    tab->_sideFlag = Weak<Image>(Picture("Side Flag", root, {90, 60}, {-170, 650}));
    Button* country = MakeButton("Change Country", root, {80, 56}, {-200, 580}, "");
    Caption(country)->Object().SetActive(false);
    tab->_changeCountryButton = Weak<Button>(country);
    tab->_countryFlag = Weak<Image>(country->Object().GetComponent<Image>());
    tab->_changeCountryIndicator = Weak<SceneObject>(
        &Picture("Indicator", &country->Object(), {28, 28}, {34, -22}, "edit_icon")->Object());
    // The name is its own button: a tap copies it.
    Text* name = Label("Name", root, {380, 70}, {60, 650}, 38);
    name->enableAutoSizing = true;
    name->fontSizeMin = 20;
    name->fontSizeMax = 38;
    // Lets the label take taps, without which the Button added to it below would not be reached.
    name->raycastTarget = true;
    tab->_name = Weak<Text>(name);
    tab->_nameButton = Weak<Button>(name->Object().AddComponent<Button>());
    tab->_copyNameButton =
        Weak<Button>(MakeButton<ScaleButton>("Copy Name", root, {120, 70}, {450, 650}, TermKey{"Copy"}, 24));
    tab->_changeNameButton = Weak<Button>(
        MakeButton<ScaleButton>("Change Name", root, {110, 70}, {320, 650}, TermKey{"Edit"}, 24));
    tab->_power = Weak<Text>(Label("Power", root, {400, 50}, {70, 580}, 28));
    tab->_kingdom = Weak<Text>(Label("Kingdom", root, {400, 50}, {70, 525}, 28));
    tab->_troopsKilled = Weak<Text>(Label("Troops Killed", root, {400, 50}, {70, 470}, 28));
    tab->_castleLevel = Weak<Text>(Label("Castle Level", root, {400, 50}, {70, 415}, 28));

    // The VIP level on its button, greyed while VIP is inactive; the side choice beneath it.
    Button* vip = MakeButton<ScaleButton>("VIP", root, {200, 80}, {400, 560}, "");
    Caption(vip)->Object().SetActive(false);
    tab->_vipDisabledLook = Weak<SceneObject>(
        &Picture("Disabled Look", &vip->Object(), {200, 80}, {}, "button_disabled")->Object());
    // Read without a null check because the picture was made in the statement before.
    tab->_vipDisabledLook.Get()->GetComponent<Image>()->color = Color{0.35f, 0.35f, 0.35f, 1};
    Localize(Label("Caption", &vip->Object(), {90, 60}, {-45, 0}, 28), "VipDialogTitle");
    tab->_vipLevel = Weak<Text>(Label("Level", &vip->Object(), {80, 60}, {55, 0}, 30));
    tab->_vipButton = Weak<Button>(vip);
    tab->_changeSideButton = Weak<Button>(MakeButton<ScaleButton>(
        "Change Side", root, {200, 80}, {400, 450}, TermKey{"ChangePlayerSideWindowTitle"}, 22));

    // The alliance: flag, "<TAG> name", the player's rank and the button's arrow; a tap opens it.
    Button* alliance = MakeButton("Alliance Button", root, {960, 80}, {0, 330}, "");
    Caption(alliance)->Object().SetActive(false);
    tab->_allianceButton = Weak<Button>(alliance);
    tab->_allianceFlag = Weak<Image>(Picture("Flag", &alliance->Object(), {70, 46}, {-420, 0}));
    Text* allianceName = Label("Alliance", &alliance->Object(), {520, 60}, {-90, 0}, 28);
    allianceName->enableAutoSizing = true;
    allianceName->fontSizeMin = 18;
    allianceName->fontSizeMax = 28;
    tab->_alliance = Weak<Text>(allianceName);
    tab->_allianceRank = Weak<Text>(Label("Rank", &alliance->Object(), {240, 60}, {280, 0}, 26));
    tab->_allianceButtonIcon =
        Weak<SceneObject>(&Picture("Icon", &alliance->Object(), {40, 40}, {440, 0}, "arrow_right")->Object());

    // Badges, count and button share the height 240 and run from left to right, so a player with
    // one title leaves the middle of the row empty.
    tab->_title = Weak<UIPlayerProfileTitle>(UIPlayerProfileTitle::Build(*root, "Title", -330, 240));
    tab->_secondTitle = Weak<UIPlayerProfileTitle>(UIPlayerProfileTitle::Build(*root, "Title 2", -20, 240));
    tab->_moreTitles = Weak<Text>(Label("More Titles", root, {90, 60}, {190, 240}, 28));
    tab->_titlesButton =
        Weak<Button>(MakeButton("Titles Button", root, {240, 80}, {370, 240}, TermKey{"PlayerTitles"}, 26));
    tab->_staminaBar = Weak<SceneObject>(hud_stamina_bar::BuildCopy(*root, {-330, 150}));
    tab->_achievementsButton = Weak<Button>(
        MakeButton<ScaleButton>("Achievements", root, {360, 80}, {200, -400}, TermKey{"Achievements"}, 28));
    tab->_rankingsButton = Weak<Button>(
        MakeButton<ScaleButton>("Rankings", root, {360, 80}, {-200, -400}, TermKey{"Rankings"}, 28));
    rankings::UITabContentRankings::Build(*root, {0, -680});
    tab->_options = Weak<UIPlayerProfilePlayerOptions>(UIPlayerProfilePlayerOptions::Build(*root, 150));
    tab->_achievementPreview =
        Weak<SceneObject>(Ports::Get<QuestsPort>().BuildAchievementPreview(*root, 0, -520));

    // From the top down: the description, the two buttons, the favourite achievements and the ranks.
    UIPlayerProfileDescription* description = UIPlayerProfileDescription::Build(*root, 960, 420);
    // Build gives the description its size but not its place in this tab, so the place is set
    // here. Taken about its centre, 420 units around -130 reach from 80 down to -340, above the
    // two buttons at -400.
    if (auto* rect = description->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, -130};
    tab->_description = Weak<UIPlayerProfileDescription>(description);
    return tab;
}

}  // namespace bluegray
