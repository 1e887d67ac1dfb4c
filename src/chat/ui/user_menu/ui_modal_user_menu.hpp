// The user menu: a small popup about another player, with their avatar and name and the social
// actions on them (profile, alliance profile, invite, mail, copy the chat line, block or unblock).
// The chat opens it from a sender's avatar. Main thread only.
//
// Points of attention:
// - Names and tags are shown escaped; the tag of a name written "<ABC>Bob" with no tag given is
//   read from the name for the block action, and the name is shown unchanged.
// - The block and unblock buttons follow the blocked players while the menu shows.
#pragma once

#include <cstdint>
#include <string>

#include "chat/model/chat_message.hpp"
#include "foundation/text/player_side.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class Text;

namespace chat {

struct UserMenuData {
    std::int32_t AvatarId = 0;
    std::int32_t FrameId = 0;
    std::string AllianceAcronym;
    std::string UserName;
    std::uint64_t UserId = 0;
    bluegray::PlayerSide PlayerSide = bluegray::PlayerSide::None;
    std::string AllianceStatus;
    std::int32_t AllianceId = 0;
    bool IsMembersStats = false;
    std::string TextToCopy;
    std::string AllianceName;

    static UserMenuData FromMessage(const ChatMessage& message);
    // The tag, a blank and the name; without a tag the name as it stands, and the tag is read from
    // the "<...>" in front of it (kept in AllianceAcronym).
    std::string GetDisplayName();
};

// Which of the menu's buttons show and work, for the viewer and the player shown.
struct UserMenuButtons {
    bool copy = false;
    bool block = false;
    bool unblock = false;
    bool invite = false;
    bool allianceProfile = false;
    std::string allianceLabel;
};
UserMenuButtons UserMenuButtonsFor(const UserMenuData& data, std::uint64_t viewerId,
                                   std::int32_t viewerAllianceId, const std::string& viewerAcronym,
                                   std::int32_t viewerRank, bool blocked);

class UIModalUserMenu final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Modal - User Menu";
    static SceneObject* Build(SceneObject& parent);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Set(UserMenuData userData);
    void HandleButtons();
    // Joining the shown player's alliance, and applying to it: each goes back one window first.
    // No button of the menu offers them.
    void JoinAlliance();
    void ApplyToAlliance();

    Weak<Image> _avatar;
    Weak<Text> _name;
    Weak<Text> _openAllianceProfileLabel;
    Weak<Button> _openAllianceProfile;
    Weak<Button> _invite;
    Weak<Button> _sendMail;
    Weak<Button> _copy;
    Weak<Button> _profile;
    Weak<Button> _blockButton;
    Weak<Button> _unblockButton;
    Weak<Button> _close;
    UserMenuData _userData;
    std::int32_t _allianceId = 0;

  private:
    void CopyMessage();
    void Close();
    Subscription blocked_;
    Subscription unblocked_;
};

// Opens the menu over the current screen for the sender of the message.
void OpenUserMenu(const ChatMessage& message);

}  // namespace chat
}  // namespace bluegray
