#include "profile/window/ui_player_profile_tab.hpp"

#include <string>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/ports/attribution_port.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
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
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIPlayerProfileTab::Awake() {
    const Weak<UIPlayerProfileTab> self(this);
    if (Button* copy = _copyNameButton.Get()) {
        copy->onClick.AddListener([self] {
            const auto& shown = UIWindowPlayerProfile::PlayerProfile;
            if (UIPlayerProfileTab* tab = self.Get(); tab != nullptr && shown)
                profile::CopyName(tab->_name, shown->Name);
        });
    }
    // The own avatar opens the picker (the classic one while the new frames are off).
    if (Button* avatar = _avatarButton.Get()) {
        avatar->onClick.AddListener([self] {
            UIPlayerProfileTab* tab = self.Get();
            if (tab == nullptr || UIWindowPlayerProfile::IsGuest) return;
            if (auto* window = tab->Object().GetComponentInParent<UIWindowPlayerProfile>())
                window->OpenModal(profile::NewAvatarFramesOn() ? PlayerProfileModal::PlayerAvatarAndFrames
                                                               : PlayerProfileModal::PlayerAvatar);
        });
    }
    if (Button* rename = _changeNameButton.Get()) {
        rename->onClick.AddListener([self] {
            UIPlayerProfileTab* tab = self.Get();
            if (tab == nullptr || UIWindowPlayerProfile::IsGuest) return;
            Ports::Get<GameControllerPort>().LogMetric("changePlayerName", {});
            if (auto* window = tab->Object().GetComponentInParent<UIWindowPlayerProfile>())
                window->OpenModal(PlayerProfileModal::PlayerName);
        });
    }
    if (Button* country = _changeCountryButton.Get()) {
        country->onClick.AddListener([] {
            if (UIWindowPlayerProfile::IsGuest) return;
            Ports::Get<AttributionPort>().TrackEvent("changeCountryFlag");
            UIModalSetCountry::OpenForPlayer();
        });
    }
    if (Button* achievements = _achievementsButton.Get()) {
        achievements->onClick.AddListener([] {
            const auto& shown = UIWindowPlayerProfile::PlayerProfile;
            if (UIWindowPlayerProfile::IsGuest) {
                if (!shown) return;
                if (GameManager* controller = GameManager::Instance())
                    controller->LogMetric("tapOnAchievementWallGuestButton",
                                          JsonObject{{"guestPlayerId", shown->Id}});
                Ports::Get<QuestsPort>().OpenAchievements(true, AchievementsScreen::Default, shown);
            } else {
                Ports::Get<GameControllerPort>().LogMetric("tapOnAchievementWallOwnerButton", {});
                Ports::Get<QuestsPort>().OpenAchievements(false, AchievementsScreen::Wall, nullptr);
            }
        });
    }
    if (Button* rankingsButton = _rankingsButton.Get()) {
        rankingsButton->onClick.AddListener([] {
            Ports::Get<GameControllerPort>().LogMetric("tapRankingsButton", {{"location", "playerProfile"}});
            rankings::UIModalRankings::Open();
        });
    }
    if (Button* titles = _titlesButton.Get()) {
        titles->onClick.AddListener([] {
            const auto& shown = UIWindowPlayerProfile::PlayerProfile;
            if (shown) UIModalPlayerTitles::Open(shown->Name, shown->Titles);
        });
    }
}

void UIPlayerProfileTab::OnEnable() {
    const Weak<UIPlayerProfileTab> self(this);
    refreshUser_ = GameManager::OnRefreshUser.Subscribe([self] {
        UIPlayerProfileTab* tab = self.Get();
        if (tab != nullptr && !UIWindowPlayerProfile::IsGuest) tab->Fill();
    });
    // The own flag follows a choice the server took, as every player flag display does.
    countryChanged_ = GameManagerEvents::UpdateUserCountry.Subscribe([self](const std::string& code) {
        UIPlayerProfileTab* tab = self.Get();
        if (tab == nullptr || UIWindowPlayerProfile::IsGuest) return;
        if (Image* flag = tab->_countryFlag.Get()) flag->spriteName = code;
    });
    Fill();
}

void UIPlayerProfileTab::OnDisable() {
    refreshUser_ = {};
    countryChanged_ = {};
}

void UIPlayerProfileTab::Fill() {
    const auto& shown = UIWindowPlayerProfile::PlayerProfile;
    if (!shown) return;
    const PlayerProfile& profile = *shown;
    if (Image* avatar = _avatar.Get())
        avatar->spriteName =
            Utils::GetAvatarIconName(static_cast<int>(profile.PlayerSide), static_cast<int>(profile.Avatar));
    if (Image* frame = _frame.Get())
        frame->spriteName = profile::HeaderFrameSprite(profile::NewAvatarFramesOn(),
                                                       static_cast<std::int32_t>(profile.Frame));
    if (Image* flag = _sideFlag.Get()) flag->spriteName = profile::SideFlagSprite(profile.PlayerSide);
    views::SetText(_name, Utils::EscapeRichText(profile.Name));
    views::Show(_changeNameButton, !UIWindowPlayerProfile::IsGuest);
    if (Image* flag = _countryFlag.Get())
        flag->spriteName = profile.PlayerCountryCode.empty() ? std::string("XX") : profile.PlayerCountryCode;
    views::SetInteractable(_changeCountryButton, !UIWindowPlayerProfile::IsGuest);
    views::SetText(_power, texts::Term("Power") + ": " + Utils::FormatNumber(profile.Power));
    views::SetText(_kingdom,
                   texts::Term("Kingdom") + ": " +
                       Utils::FormatNumber(KingdomsHandler::GetDisplayKingdomId(profile.PlayerKingdomId)));
    views::SetText(_troopsKilled, texts::Term("TroopsKilled") + ": " +
                                      Utils::FormatNumber(static_cast<std::int64_t>(profile.TroopsKilled)));
    views::SetText(_alliance, profile.AllianceId == 0
                                  ? texts::Term("NoAlliance")
                                  : "[" + Utils::EscapeRichText(profile.AllianceAcronym) + "] " +
                                        Utils::EscapeRichText(profile.AllianceName));

    const bool hasTitles = !profile.Titles.empty();
    views::Show(_title, hasTitles);
    views::Show(_titlesButton, hasTitles);
    if (hasTitles) {
        if (UIPlayerProfileTitle* badge = _title.Get())
            badge->Set(profile.Titles[0].first, profile.Titles[0].second);
    }
    const std::size_t more = hasTitles ? profile.Titles.size() - 1 : 0;
    views::Show(_moreTitles, more > 0);
    if (more > 0) views::SetText(_moreTitles, "+" + std::to_string(more));

    if (UIPlayerProfilePlayerOptions* options = _options.Get()) {
        options->Object().SetActive(UIWindowPlayerProfile::IsGuest);
        if (UIWindowPlayerProfile::IsGuest) options->Set(profile, false, true);
    }
    if (UIPlayerProfileDescription* description = _description.Get()) description->Set();
    if (SceneObject* preview = _achievementPreview.Get())
        Ports::Get<QuestsPort>().SetAchievementPreview(*preview, UIWindowPlayerProfile::IsGuest, shown);
}

UIPlayerProfileTab* UIPlayerProfileTab::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Profile", &parent, {1080, 1500}, {0, -110});
    auto* tab = root->AddComponent<UIPlayerProfileTab>();
    Button* avatar = MakeButton("Avatar", root, {240, 240}, {-370, 560}, "");
    Caption(avatar)->Object().SetActive(false);
    tab->_avatarButton = Weak<Button>(avatar);
    tab->_avatar = Weak<Image>(avatar->Object().GetComponent<Image>());
    tab->_frame = Weak<Image>(Picture("Frame", &avatar->Object(), {260, 260}, {}));
    tab->_sideFlag = Weak<Image>(Picture("Side Flag", root, {90, 60}, {-170, 650}));
    Button* country = MakeButton("Change Country", root, {80, 56}, {-200, 580}, "");
    Caption(country)->Object().SetActive(false);
    tab->_changeCountryButton = Weak<Button>(country);
    tab->_countryFlag = Weak<Image>(country->Object().GetComponent<Image>());
    Text* name = Label("Name", root, {380, 70}, {60, 650}, 38);
    name->enableAutoSizing = true;
    name->fontSizeMin = 20;
    name->fontSizeMax = 38;
    tab->_name = Weak<Text>(name);
    tab->_copyNameButton =
        Weak<Button>(MakeButton<ScaleButton>("Copy Name", root, {120, 70}, {450, 650}, TermKey{"Copy"}, 24));
    tab->_changeNameButton = Weak<Button>(
        MakeButton<ScaleButton>("Change Name", root, {110, 70}, {320, 650}, TermKey{"Edit"}, 24));
    tab->_power = Weak<Text>(Label("Power", root, {600, 50}, {170, 580}, 28));
    tab->_kingdom = Weak<Text>(Label("Kingdom", root, {600, 50}, {170, 525}, 28));
    tab->_troopsKilled = Weak<Text>(Label("Troops Killed", root, {600, 50}, {170, 470}, 28));
    tab->_alliance = Weak<Text>(Label("Alliance", root, {900, 50}, {0, 380}, 28));

    tab->_title = Weak<UIPlayerProfileTitle>(UIPlayerProfileTitle::Build(*root, "Title", -200, 290));
    tab->_moreTitles = Weak<Text>(Label("More Titles", root, {90, 60}, {0, 290}, 28));
    tab->_titlesButton =
        Weak<Button>(MakeButton("Titles Button", root, {260, 80}, {250, 290}, TermKey{"PlayerTitles"}, 26));
    tab->_achievementsButton = Weak<Button>(
        MakeButton<ScaleButton>("Achievements", root, {360, 80}, {200, -400}, TermKey{"Achievements"}, 28));
    tab->_rankingsButton = Weak<Button>(
        MakeButton<ScaleButton>("Rankings", root, {360, 80}, {-200, -400}, TermKey{"Rankings"}, 28));
    rankings::UITabContentRankings::Build(*root, {0, -680});
    tab->_options = Weak<UIPlayerProfilePlayerOptions>(UIPlayerProfilePlayerOptions::Build(*root, 180));
    tab->_achievementPreview =
        Weak<SceneObject>(Ports::Get<QuestsPort>().BuildAchievementPreview(*root, 0, -520));

    // From the top down: the description, the two buttons, the favourite achievements and the ranks.
    UIPlayerProfileDescription* description = UIPlayerProfileDescription::Build(*root, 960, 420);
    if (auto* rect = description->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {0, -130};
    tab->_description = Weak<UIPlayerProfileDescription>(description);
    return tab;
}

}  // namespace bluegray
