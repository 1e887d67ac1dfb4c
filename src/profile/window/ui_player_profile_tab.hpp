// The profile window's first tab: the shown player's avatar in its frame, id, name (a tap copies
// it), power, kingdom, troops killed, castle level, VIP level, alliance (a button into its profile,
// with its flag and the player's rank), wonder titles (two badges, a count of the rest and the
// titles modal) and self-description; in a guest view the player options (mail, block) beneath the
// name. The own view opens the avatar picker from the avatar, the rename dialog from the name's
// edit button, the country choice from the country flag, the side choice from its button and the
// VIP screen from the VIP button, and shows the commanders' stamina bar.
//
// Points of attention:
// - It fills from the window's shown profile whenever it becomes active and whenever the window
//   shows a new profile (Fill), so the latest Set is what it shows. In the own view it fills again
//   on every push of the player's record or power and on every VIP refresh, reading the record's
//   power and the game's VIP state, so it never shows an older value than the header.
// - Names, tags and alliance names come from players: escaped before they meet rich text.
// - The name's colour (and the avatar's tint) marks the device's power user on every profile.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class PlayerProfile;
class SceneObject;
class Text;
class UIPlayerProfileDescription;
class UIPlayerProfilePlayerOptions;
class UIPlayerProfileTitle;

namespace profile {

// The count beside the two title badges: "+" and the titles beyond two, empty for two or fewer.
std::string ExtraTitlesText(std::size_t titles);
// The alliance line: "<TAG> name" (escaped for rich text), or the "NoAlliance" term outside one.
std::string AllianceLineText(const PlayerProfile& profile);
// The rank line: the rank's name (the "AllianceRank<n>Name" term) and the rank number in bold
// brackets; "-" outside an alliance, and the number alone for a rank outside 1 to 5.
std::string AllianceRankText(const PlayerProfile& profile);
// The castle level the tab shows: the own castle's as the city holds it, another player's as sent.
std::int32_t ShownCastleLevel(const PlayerProfile& profile, bool guest);

}  // namespace profile

class UIPlayerProfileTab : public Component {
  public:
    Weak<Image> _avatar;
    Weak<Image> _frame;
    Weak<Button> _avatarButton;
    Weak<Text> _id;
    Weak<Text> _name;
    Weak<Button> _nameButton;
    Weak<Button> _copyNameButton;
    Weak<Button> _changeNameButton;
    Weak<Button> _changeCountryButton;
    Weak<SceneObject> _changeCountryIndicator;
    Weak<Button> _changeSideButton;
    Weak<Image> _countryFlag;
    Weak<Button> _vipButton;
    Weak<Text> _vipLevel;
    Weak<SceneObject> _vipDisabledLook;
    Weak<SceneObject> _staminaBar;
    Weak<Text> _power;
    Weak<Text> _kingdom;
    Weak<Text> _troopsKilled;
    Weak<Text> _castleLevel;
    Weak<Button> _allianceButton;
    Weak<Image> _allianceFlag;
    Weak<Text> _alliance;
    Weak<Text> _allianceRank;
    Weak<SceneObject> _allianceButtonIcon;
    Weak<Image> _sideFlag;
    Weak<UIPlayerProfileTitle> _title;
    Weak<UIPlayerProfileTitle> _secondTitle;
    Weak<Button> _titlesButton;
    // Opens the achievements: the own wall, or the shown player's achievements.
    Weak<Button> _achievementsButton;
    Weak<Button> _rankingsButton;
    // The favourite achievement slots (the quests' row; none without them).
    Weak<SceneObject> _achievementPreview;
    Weak<Text> _moreTitles;
    Weak<UIPlayerProfileDescription> _description;
    Weak<UIPlayerProfilePlayerOptions> _options;

    void Fill();
    void SetTitles();
    void SetVipInfo();
    void CopyUsername();

    static UIPlayerProfileTab* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetPlayerInfo();
    void SetAlliance();
    Subscription refreshUser_;
    Subscription refreshPower_;
    Subscription vipData_;
    Subscription countryChanged_;
};

}  // namespace bluegray
