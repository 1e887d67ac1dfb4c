// The compact views of a player: the header (name, avatar in its frame, side flag, copy-name, the
// player options), the player options (open the full profile, write mail; the block button only
// where a view asks for it), and "Modal - Player Profile", the quick profile a ranking row, a chat
// line or a member row opens with the few values it carries: the header, the alliance line, the
// invitation to the own alliance and the titles.
//
// Points of attention:
// - Names, tags and alliance names come from players: they are escaped before they meet rich text.
// - The invitation is offered only by a viewer of alliance rank 4 or above to a player in no alliance.
// - The quick profile keeps its own copy of the row's values; the row may be recycled meanwhile.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "model/state/user.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "profile/ports/profile_windows.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;

namespace profile {

// The frame as a header draws it: "vanity_frame_<n>" with the new frames on, else "vanity_old_frame".
std::string HeaderFrameSprite(bool newAvatarFrames, std::int32_t frame);
// "wavy_union_flag" for the North, else "wavy_confederate_flag".
std::string SideFlagSprite(PlayerSide side);
// Whether the remote "newPlayerAvatarFrames" flag is on.
bool NewAvatarFramesOn();
// The name copied to the clipboard, its label blinking, and the confirmation toast.
void CopyName(const Weak<Text>& nameLabel, const std::string& name);

// The quick profile's alliance line and invitation for the viewer (own alliance id and rank).
struct QuickProfileAlliance {
    std::string text;
    bool opensAlliance = false;
    bool inviteInteractable = false;
};
QuickProfileAlliance QuickAlliance(const PlayerProfile& shown, std::int32_t ownAllianceId,
                                   std::int32_t ownRank);

}  // namespace profile

class UIPlayerProfilePlayerOptions : public Component {
  public:
    Weak<Button> _openProfileButton;
    Weak<Button> _sendMailButton;
    Weak<Button> _blockButton;
    Weak<Image> _blockImage;
    Weak<Text> _blockText;
    PlayerProfile _profile;
    bool _blocked = false;

    void Set(const PlayerProfile& profile, bool showProfileButton = true, bool showBlockButton = false);
    void SetBlockedStatus(std::uint64_t ignored = 0);

    static UIPlayerProfilePlayerOptions* Build(SceneObject& parent, float y);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Subscription blocked_, unblocked_;
};

class UIPlayerHeader : public Component {
  public:
    Weak<Text> _name;
    Weak<Button> _nameButton;
    Weak<Image> _avatar;
    Weak<Image> _frame;
    Weak<Button> _avatarButton;
    Weak<Image> _sideFlag;
    Weak<Button> _copyNameButton;
    Weak<UIPlayerProfilePlayerOptions> _options;
    PlayerProfile _profile;

    void Set(const PlayerProfile& profile);
    void OpenProfile();

    static UIPlayerHeader* Build(SceneObject& parent, float y);

  protected:
    void Awake() override;
};

class UIModalPlayerProfile : public SimpleTweenScreen, public UIModalPlayerProfileSetup {
  public:
    static constexpr const char* kScreenName = "Modal - Player Profile";
    static constexpr float kTitlesTop = -170;

    Weak<UIPlayerHeader> _header;
    Weak<Text> _allianceText;
    Weak<Button> _allianceButton;
    Weak<Button> _inviteButton;
    Weak<SceneObject> _titlesContainer;
    Weak<Button> _closeButton;
    PlayerProfile _profile;

    void Set(const PlayerProfile& profile) override;
    void Invite();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
};

}  // namespace bluegray
