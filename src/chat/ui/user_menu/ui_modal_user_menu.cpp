/*
 * Builds the popup, keeps the data of the player it shows and decides which actions on that player
 * are offered. OpenUserMenu copies what it needs out of a chat message, shows the screen and
 * passes the data to Set, which fills the name and avatar and refreshes the buttons. The choice of
 * buttons is a plain function of the data and the viewer, and HandleButtons applies it to the
 * widgets. It runs again at each showing, after each Set and at every block or unblock event. The
 * click handlers are wired once and read the stored data when pressed.
 */
#include "chat/ui/user_menu/ui_modal_user_menu.hpp"

#include <utility>

#include "alliance/ports/alliance_invitation_port.hpp"
#include "chat/model/chat_blocked.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/ports/profile_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/ports/mail_blocking.hpp"
#include "mail/ports/mail_windows.hpp"
#include "map/ports/map_alliance_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::chat {
namespace {

// The text between the leftmost "<" followed by a ">" with no ")" in between and the last such ">".
std::string TagInName(const std::string& name) {
    // A ")" ends the scan for one opening sign and the search goes on from the next one. The last
    // ">" before that end wins, so the text found may itself hold a ">".
    for (std::size_t open = name.find('<'); open != std::string::npos; open = name.find('<', open + 1)) {
        std::size_t best = std::string::npos;
        for (std::size_t i = open + 1; i < name.size() && name[i] != ')'; ++i) {
            if (name[i] == '>') best = i;
        }
        if (best != std::string::npos) return name.substr(open + 1, best - open - 1);
    }
    return {};
}

// A part that is not there is passed over, so the other buttons still get their handlers.
void Listen(const Weak<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

void Show(const Weak<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->Object().SetActive(shown);
}

}  // namespace

// A message without a body gives an empty TextToCopy, which later hides the copy button.
// IsMembersStats is not filled from the message and keeps its default.
UserMenuData UserMenuData::FromMessage(const ChatMessage& message) {
    UserMenuData data;
    data.AvatarId = message.AvatarId;
    data.FrameId = message.FrameId;
    // The message's tag is "<ABC>"; the menu keeps the bare tag.
    std::string tag = message.SenderAcronym;
    // The size test comes first because front and back must not be called on an empty string. A
    // five-character tag loses its two signs and keeps three characters; a bare pair of signs
    // becomes empty and then counts as no tag.
    if (tag.size() >= 2 && tag.front() == '<' && tag.back() == '>') tag = tag.substr(1, tag.size() - 2);
    data.AllianceAcronym = tag;
    data.UserName = message.SenderName;
    data.UserId = message.PlayerId;
    data.PlayerSide = message.PlayerSide;
    data.AllianceStatus = message.AllianceStatus;
    data.AllianceId = message.AllianceId;
    data.TextToCopy = message.Body.value_or(std::string());
    data.AllianceName = message.AllianceName;
    return data;
}

// Changes the data as well as reading it: with no tag given, the one found in the name is stored,
// while the name is returned as it was. A later call would then find a tag and put it in front, so
// Set calls this once for the data it takes in.
std::string UserMenuData::GetDisplayName() {
    if (!AllianceAcronym.empty()) return AllianceAcronym + " " + UserName;
    AllianceAcronym = TagInName(UserName);
    return UserName;
}

// Works on its arguments and the localized terms alone. An alliance id of 0 means a viewer without
// an alliance. What an early return leaves out keeps its default of false.
UserMenuButtons UserMenuButtonsFor(const UserMenuData& data, std::uint64_t viewerId,
                                   std::int32_t viewerAllianceId, const std::string& viewerAcronym,
                                   std::int32_t viewerRank, bool blocked) {
    UserMenuButtons buttons;
    buttons.copy = !data.TextToCopy.empty();
    const bool self = viewerId == data.UserId;
    // At most one of block and unblock is true, and neither for the viewer's own entry. Build
    // relies on this when it puts both buttons in the same place.
    buttons.block = !blocked && !self;
    buttons.unblock = blocked && !self;
    const std::string& tag = data.AllianceAcronym;
    if (viewerAllianceId != 0) {
        // Once the shown tag is empty, the comparison only asks that the viewer's own tag is not.
        // A viewer of rank 4 with the tag "ABC" may invite a player without a tag; at rank 3 the
        // button stays off.
        buttons.invite = tag.empty() && tag != viewerAcronym && viewerRank > 3;
        buttons.allianceProfile = !tag.empty();
        if (tag.empty()) {
            buttons.allianceLabel = texts::Term("NotInAllianceErrorTitle");
            return buttons;
        }
    } else {
        // A viewer without an alliance needs the shown player's status as well as the tag before
        // the profile is offered, while for a viewer in an alliance the tag is enough.
        if (tag.empty() || data.AllianceStatus.empty()) {
            buttons.allianceLabel = texts::Term("NoAlliance");
            return buttons;
        }
        buttons.allianceProfile = true;
    }
    // The tag and alliance name are typed by players, so they are escaped; the localized term
    // stays outside the escape.
    buttons.allianceLabel =
        texts::Term("Alliance") + ": " + Utils::EscapeRichText(tag + " " + data.AllianceName);
    return buttons;
}

// The handlers capture the menu and not the data, so one wiring serves every player that Set later
// stores.
void UIModalUserMenu::Awake() {
    SimpleTweenScreen::Awake();
    Listen(_openAllianceProfile,
           [this] { Ports::Get<AlliancePort>().OpenAllianceProfile(_allianceId, false); });
    Listen(_sendMail,
           [this] { mail_windows::OpenComposeMail(DestinationUser(_userData.UserId, _userData.UserName)); });
    Listen(_copy, [this] { CopyMessage(); });
    // The quick profile of the player, made of what the message carries.
    Listen(_profile, [this] {
        Ports::Get<ProfilePort>().OpenModalPlayerProfile(
            PlayerProfile(static_cast<User::FrameType>(_userData.FrameId),
                          static_cast<User::AvatarType>(_userData.AvatarId), _userData.AllianceAcronym,
                          _userData.UserName, _userData.UserId, _userData.PlayerSide,
                          _userData.AllianceStatus, _userData.AllianceId, _userData.AllianceName));
    });
    Listen(_blockButton, [this] {
        mail_blocking::BlockUser(_userData.AllianceAcronym, _userData.UserName, _userData.UserId);
    });
    Listen(_unblockButton, [this] { mail_blocking::UnblockUser(_userData.UserId); });
    // The alliance asks the server to invite the shown player and tells the player how it went; the
    // menu has done its part and closes.
    Listen(_invite, [this] {
        Ports::Get<MapAlliancePort>().InviteToAlliance(_userData.UserId);
        Close();
    });
    Listen(_close, [this] { Close(); });
}

// The first call catches up with blocks made while the menu was hidden. The events' user id is
// ignored because HandleButtons looks up the shown player's state itself.
void UIModalUserMenu::OnEnable() {
    HandleButtons();
    blocked_ = GameManagerEvents::BlockUserEvent.Subscribe([this](std::uint64_t) { HandleButtons(); });
    unblocked_ = GameManagerEvents::UnblockUserEvent.Subscribe([this](std::uint64_t) { HandleButtons(); });
}

// Assigning empty subscriptions ends the listening, so no event refreshes a hidden menu. Both
// block buttons stay off until HandleButtons decides again.
void UIModalUserMenu::OnDisable() {
    blocked_ = Subscription();
    unblocked_ = Subscription();
    Show(_blockButton, false);
    Show(_unblockButton, false);
}

void UIModalUserMenu::Set(UserMenuData userData) {
    _userData = std::move(userData);
    // The alliance profile opens the shown player's alliance.
    _allianceId = _userData.AllianceId;
    // Must come before HandleButtons: a tag found in the name is stored in _userData here, and the
    // invite and alliance buttons depend on it.
    const std::string name = _userData.GetDisplayName();
    if (Text* label = _name.Get()) label->text = Utils::EscapeRichText(name);
    if (Image* avatar = _avatar.Get()) {
        bluegray::PlayerSide side = _userData.PlayerSide;
        const User* viewer = Game::Instance().m_User.get();
        // A player whose side is unknown is drawn with the viewer's side, since the icon name is
        // made from a side and an avatar id.
        if (side == bluegray::PlayerSide::None && viewer != nullptr) side = viewer->PlayerSide;
        avatar->spriteName = Utils::GetAvatarIconName(static_cast<int>(side), _userData.AvatarId);
    }
    HandleButtons();
}

// With no user loaded, the viewer counts as id 0 with no alliance and rank 0, so invite is off.
// Copy, block and unblock are hidden when they do not apply; invite and alliance profile keep
// their place and only stop responding.
void UIModalUserMenu::HandleButtons() {
    const User* viewer = Game::Instance().m_User.get();
    const UserMenuButtons buttons = UserMenuButtonsFor(
        _userData, viewer != nullptr ? viewer->Id : 0, viewer != nullptr ? viewer->AllianceId : 0,
        viewer != nullptr ? viewer->AllianceAcronym : std::string(),
        viewer != nullptr ? viewer->AllianceRank : 0, IsSenderBlocked(_userData.UserId));
    Show(_copy, buttons.copy);
    Show(_blockButton, buttons.block);
    Show(_unblockButton, buttons.unblock);
    views::SetInteractable(_invite, buttons.invite);
    views::SetInteractable(_openAllianceProfile, buttons.allianceProfile);
    if (Text* label = _openAllianceProfileLabel.Get()) label->text = buttons.allianceLabel;
}

void UIModalUserMenu::JoinAlliance() {
    UIWindow::GoBack();
    Ports::Get<AllianceInvitationPort>().JoinAlliance(_userData.AllianceId);
}

void UIModalUserMenu::ApplyToAlliance() {
    UIWindow::GoBack();
    // The application goes to the shown player's alliance, which Set keeps as the menu's own.
    Ports::Get<AllianceInvitationPort>().PlayerAllianceActions("apply", _allianceId);
}

void UIModalUserMenu::CopyMessage() {
    // The clipboard gets the body as the message carried it, neither cut nor escaped as in the
    // chat row.
    Clipboard::Instance().SetText(_userData.TextToCopy);
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("ConfirmationGetItemTitle"),
                     texts::Term("CoordinatesCopiedConfirmationTitle"), "advisor_circle");
}

void UIModalUserMenu::Close() {
    if (ScreenManager* screens = screenManager.Get()) screens->Hide();
}

SceneObject* UIModalUserMenu::Build(SceneObject& parent) {
    using namespace views;
    auto* menu = BuildPopupRoot<UIModalUserMenu>(parent);
    SceneObject* root = &menu->Object();
    SceneObject* shade = Stretched("Background", root);
    shade->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    SceneObject* body = MakeRect("Body", root, {900, 1000});
    body->AddComponent<Image>()->spriteName = "popup_background";
    menu->_close = Weak<Button>(MakeButton("Close", body, {100, 100}, {380, 430}, "X"));
    // This picture only stands until Set puts in the shown player's avatar.
    menu->_avatar = Weak<Image>(Picture("Avatar", body, {200, 200}, {0, 300}, "0_avatar_1"));
    Text* name = Label("Name", body, {760, 70}, {0, 150}, 40);
    name->alignment = Text::Alignment::Center;
    name->enableAutoSizing = true;
    name->fontSizeMax = 40;
    menu->_name = Weak<Text>(name);
    Text* allianceLabel = Label("Alliance Label", body, {760, 50}, {0, 80}, 28);
    allianceLabel->alignment = Text::Alignment::Center;
    allianceLabel->enableAutoSizing = true;
    allianceLabel->fontSizeMax = 28;
    menu->_openAllianceProfileLabel = Weak<Text>(allianceLabel);
    menu->_profile = Weak<Button>(MakeButton("Profile", body, {380, 110}, {-200, -30}, TermKey{"Profile"}));
    menu->_openAllianceProfile =
        Weak<Button>(MakeButton("Alliance Profile", body, {380, 110}, {200, -30}, TermKey{"Alliance"}));
    menu->_sendMail = Weak<Button>(MakeButton("Mail", body, {380, 110}, {-200, -160}, TermKey{"Mail"}));
    menu->_invite = Weak<Button>(MakeButton("Invite", body, {380, 110}, {200, -160}, TermKey{"Invite"}));
    menu->_copy = Weak<Button>(MakeButton("Copy", body, {380, 110}, {-200, -290}, TermKey{"Copy"}));
    menu->_blockButton =
        Weak<Button>(MakeButton("Block", body, {380, 110}, {200, -290}, TermKey{"BlockUser"}));
    // Same size and position as the block button, since the two are never shown together.
    menu->_unblockButton =
        Weak<Button>(MakeButton("Unblock", body, {380, 110}, {200, -290}, TermKey{"UnblockUser"}));
    return root;
}

void OpenUserMenu(const ChatMessage& message) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    const UserMenuData data = UserMenuData::FromMessage(message);
    BaseScreen* shown = screens->Show(UIModalUserMenu::kScreenName);
    // Set follows Show, so its refresh replaces whatever OnEnable worked out from the data of an
    // earlier opening. The cast gives null for a missing screen or one of another type, and then
    // nothing is filled.
    if (auto* menu = dynamic_cast<UIModalUserMenu*>(shown)) menu->Set(data);
}

}  // namespace bluegray::chat
