// The profile window's first tab: the shown player's avatar in its frame, name (with copy-name),
// power, kingdom, troops killed, alliance, wonder titles (a badge and the titles modal) and
// self-description; in a guest view the player options (mail, block) beneath the name. The own
// view opens the avatar picker from the avatar, the rename dialog from the name's edit button and
// the country choice from the country flag.
//
// Points of attention:
// - It fills from the window's shown profile whenever it becomes active and whenever the window
//   shows a new profile (Fill), so the latest Set is what it shows.
// - Names, tags and alliance names come from players: escaped before they meet rich text.
// Main thread only.
#pragma once

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;
class UIPlayerProfileDescription;
class UIPlayerProfilePlayerOptions;
class UIPlayerProfileTitle;

class UIPlayerProfileTab : public Component {
  public:
    Weak<Image> _avatar;
    Weak<Image> _frame;
    Weak<Button> _avatarButton;
    Weak<Text> _name;
    Weak<Button> _copyNameButton;
    Weak<Button> _changeNameButton;
    Weak<Button> _changeCountryButton;
    Weak<Image> _countryFlag;
    Weak<Text> _power;
    Weak<Text> _kingdom;
    Weak<Text> _troopsKilled;
    Weak<Text> _alliance;
    Weak<Image> _sideFlag;
    Weak<UIPlayerProfileTitle> _title;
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

    static UIPlayerProfileTab* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription refreshUser_;
    Subscription countryChanged_;
};

}  // namespace bluegray
