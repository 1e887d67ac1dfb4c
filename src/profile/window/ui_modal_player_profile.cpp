/*
 * Builds, fills and wires three nested views of a player: a quick-profile popup holds a header,
 * and the header holds a row of option buttons. Each Build creates the scene objects and keeps
 * weak handles to them, Awake hangs click handlers on those handles, and Set copies the profile
 * in, redraws and hands it down from popup to header to options. The handlers read the stored copy
 * at tap time, so another Set changes what a tap acts on without new listeners. The block state is
 * not taken from the profile: it is looked up in GameManager by player id, at Set and at each
 * block or unblock event.
 */
#include "profile/window/ui_modal_player_profile.hpp"

#include <memory>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/ports/mail_blocking.hpp"
#include "mail/ports/mail_windows.hpp"
#include "map/ports/map_alliance_port.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "profile/window/ui_modal_player_titles.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace profile {

std::string HeaderFrameSprite(bool newAvatarFrames, std::int32_t frame) {
    return newAvatarFrames ? "vanity_frame_" + std::to_string(frame) : "vanity_old_frame";
}

std::string SideFlagSprite(PlayerSide side) {
    return side == PlayerSide::North ? "wavy_union_flag" : "wavy_confederate_flag";
}

// Without a RemoteConfigManager in the scene the answer is false, so the header falls back to the
// old frame.
bool NewAvatarFramesOn() {
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    return remote != nullptr && remote->NewPlayerAvatarEnabled;
}

// The clipboard takes the name as passed in. The header passes the profile's own name rather than
// the label's escaped text, so a pasted name carries no escaping.
void CopyName(const Weak<Text>& nameLabel, const std::string& name) {
    Clipboard::Instance().SetText(name);
    if (Text* label = nameLabel.Get()) {
        // The tween's callbacks run over several frames and may outlive the label, so they hold it
        // weakly: the getter then answers 1 and the setter does nothing.
        const Weak<Text> held = nameLabel;
        const auto alpha = [held] { return held ? held->color.a : 1.0f; };
        const auto setAlpha = [held](float a) {
            if (Text* text = held.Get()) text->color.a = a;
        };
        // Starts from full alpha, even when the tap lands while an earlier blink has the label
        // dimmed.
        label->color.a = 1.0f;
        // Three yoyo legs of 0.2 s take alpha from 1 to 0.5, back to 1 and to 0.5 again. The odd
        // count ends dimmed, so a last tween on completion brings it back to 1; without it the
        // label would stay half faded.
        TweenTo(alpha, setAlpha, 0.5f, 0.2f)
            ->SetLoops(3, LoopType::Yoyo)
            .SetLink([held] { return static_cast<bool>(held); })
            .OnComplete([alpha, setAlpha, held] {
                TweenTo(alpha, setAlpha, 1.0f, 0.2f)->SetLink([held] { return static_cast<bool>(held); });
            });
    }
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("PlayerNameCopiedConfirmationTitle"),
                     texts::Term("PlayerNameCopiedConfirmationText"), "advisor_circle");
}

// The viewer's own alliance picks the wording. For a viewer in alliance 12 at rank 4, a player
// with no alliance gives the NotInAllianceErrorTitle term and an active invitation, while a player
// in "Wolves" with acronym "ABC" gives "ABC Wolves" and no invitation. A viewer with alliance id 0
// is never offered the invitation, whatever the rank.
QuickProfileAlliance QuickAlliance(const PlayerProfile& shown, std::int32_t ownAllianceId,
                                   std::int32_t ownRank) {
    QuickProfileAlliance line;
    // The name decides whether the player has an alliance, not the id. The test uses the raw name,
    // before escaping.
    const bool noAlliance = shown.AllianceName.empty();
    const std::string acronym = Utils::EscapeRichText(shown.AllianceAcronym);
    const std::string name = Utils::EscapeRichText(shown.AllianceName);
    line.opensAlliance = !noAlliance;
    if (ownAllianceId != 0) {
        line.inviteInteractable = shown.AllianceId != ownAllianceId && ownRank > 3 && noAlliance;
        line.text = noAlliance ? texts::Term("NotInAllianceErrorTitle")
                               : (acronym.empty() ? std::string() : acronym + " ") + name;
    } else if (noAlliance || shown.AllianceStatus.empty()) {
        line.text = texts::Term("NoAlliance");
    } else {
        // Only a viewer without an alliance sees the leading term, as in "Alliance: ABC Wolves".
        line.text = texts::Term("Alliance") + ": " + acronym + " " + name;
    }
    return line;
}

}  // namespace profile

namespace {

// A handle that is empty or whose button is gone gets no listener and no error, so the button
// handles must be assigned before Awake runs.
void OnClick(const Weak<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

// 0 stands for no user loaded. Any profile with a non-zero id then counts as another player.
std::uint64_t OwnId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

}  // namespace

// ---- the player options

void UIPlayerProfilePlayerOptions::Awake() {
    // Listeners capture a weak handle to the component, not a raw pointer, so a tap that comes
    // after its destruction finds nothing and returns.
    const Weak<UIPlayerProfilePlayerOptions> self(this);
    OnClick(_openProfileButton, [self] {
        if (UIPlayerProfilePlayerOptions* options = self.Get())
            profile_windows::OpenWindowPlayerProfile(options->_profile.Id, std::nullopt);
    });
    OnClick(_sendMailButton, [self] {
        if (UIPlayerProfilePlayerOptions* options = self.Get())
            mail_windows::OpenComposeMail(DestinationUser(options->_profile.Id, options->_profile.Name));
    });
    // Both ask the player first; the mail's block events then turn the button.
    OnClick(_blockButton, [self] {
        UIPlayerProfilePlayerOptions* options = self.Get();
        if (options == nullptr) return;
        const PlayerProfile& shown = options->_profile;
        // _blocked is the state the label was last drawn from, so the tap asks for what the button
        // reads. It is not flipped here, since the player may still decline.
        if (options->_blocked) {
            mail_blocking::UnblockUser(shown.Id);
        } else {
            mail_blocking::BlockUser(shown.AllianceAcronym, shown.Name, shown.Id);
        }
    });
}

// Both events share one handler, because SetBlockedStatus looks the state up again instead of
// inferring it from the event. A change made while the component is disabled shows at the next Set
// or event.
void UIPlayerProfilePlayerOptions::OnEnable() {
    const Weak<UIPlayerProfilePlayerOptions> self(this);
    const auto refresh = [self](std::uint64_t id) {
        if (UIPlayerProfilePlayerOptions* options = self.Get()) options->SetBlockedStatus(id);
    };
    blocked_ = GameManagerEvents::BlockUserEvent.Subscribe(refresh);
    unblocked_ = GameManagerEvents::UnblockUserEvent.Subscribe(refresh);
}

// Empty subscriptions replace the held ones, so a disabled view stops listening; OnEnable
// subscribes anew.
void UIPlayerProfilePlayerOptions::OnDisable() {
    blocked_ = {};
    unblocked_ = {};
}

void UIPlayerProfilePlayerOptions::Set(const PlayerProfile& profile, bool showProfileButton,
                                       bool showBlockButton) {
    // Stored before SetBlockedStatus below, which looks up the id of this copy.
    _profile = profile;
    // Mail and open-profile are kept from the player's own profile whatever the caller passes. The
    // block button follows the caller's flag alone.
    const bool other = profile.Id != OwnId();
    views::Show(_blockButton, showBlockButton);
    views::Show(_sendMailButton, other);
    views::Show(_openProfileButton, showProfileButton && other);
    SetBlockedStatus();
}

// The events pass an id, but the check is always for the profile on show, so an event about
// another player just redraws the same state.
void UIPlayerProfilePlayerOptions::SetBlockedStatus(std::uint64_t /*ignored*/) {
    // HasInstance is asked first so that a missing GameManager reads as not blocked.
    const GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    _blocked = controller != nullptr && controller->blockedUsers.Contains(_profile.Id);
    // One hex string feeds both the image tint and the rich-text tag, so icon and caption change
    // colour together.
    const std::string colour = _blocked ? "FFAD5D" : "FFF4AD";
    if (Image* image = _blockImage.Get()) image->color = Utils::HexToColor(colour);
    views::SetText(_blockText, "<color=#" + colour + ">" +
                                   texts::Term(_blocked ? "UnblockUser" : "BlockUser") + "</color> ");
}

UIPlayerProfilePlayerOptions* UIPlayerProfilePlayerOptions::Build(SceneObject& parent, float y) {
    using namespace views;
    SceneObject* root = MakeRect("Player Options", &parent, {900, 110}, {0, y});
    auto* options = root->AddComponent<UIPlayerProfilePlayerOptions>();
    options->_openProfileButton = Weak<Button>(
        MakeButton("Open Profile", root, {280, 100}, {-300, 0}, TermKey{"OpenPlayerProfile"}, 26));
    options->_sendMailButton =
        Weak<Button>(MakeButton("Send Mail", root, {280, 100}, {0, 0}, TermKey{"SendMessage"}, 26));
    // Made without a caption: SetBlockedStatus writes the block or unblock term on the first Set.
    Button* block = MakeButton("Block", root, {280, 100}, {300, 0}, "", 26);
    options->_blockButton = Weak<Button>(block);
    options->_blockImage = Weak<Image>(block->Object().GetComponent<Image>());
    options->_blockText = Weak<Text>(Caption(block));
    // Hidden until a Set asks for it. The header passes false, so it stays hidden there.
    block->Object().SetActive(false);
    return options;
}

// ---- the header

void UIPlayerHeader::Awake() {
    const Weak<UIPlayerHeader> self(this);
    const auto open = [self] {
        if (UIPlayerHeader* header = self.Get()) header->OpenProfile();
    };
    OnClick(_nameButton, open);
    OnClick(_avatarButton, open);
    OnClick(_copyNameButton, [self] {
        if (UIPlayerHeader* header = self.Get()) profile::CopyName(header->_name, header->_profile.Name);
    });
}

void UIPlayerHeader::Set(const PlayerProfile& profile) {
    _profile = profile;
    // The open-profile button is asked for here, yet the options still hide it when the profile is
    // the player's own.
    if (UIPlayerProfilePlayerOptions* options = _options.Get()) options->Set(profile, true, false);
    views::SetText(_name, Utils::EscapeRichText(profile.Name));
    if (Image* avatar = _avatar.Get())
        avatar->spriteName =
            Utils::GetAvatarIconName(static_cast<int>(profile.PlayerSide), static_cast<int>(profile.Avatar));
    // The flag is read again at each Set, so a changed remote value shows the next time a profile
    // is set, not before.
    if (Image* frame = _frame.Get())
        frame->spriteName = profile::HeaderFrameSprite(profile::NewAvatarFramesOn(),
                                                       static_cast<std::int32_t>(profile.Frame));
    if (Image* flag = _sideFlag.Get()) flag->spriteName = profile::SideFlagSprite(profile.PlayerSide);
}

void UIPlayerHeader::OpenProfile() {
    profile_windows::OpenWindowPlayerProfile(_profile.Id, std::nullopt);
}

UIPlayerHeader* UIPlayerHeader::Build(SceneObject& parent, float y) {
    using namespace views;
    SceneObject* root = MakeRect("Player Header", &parent, {900, 360}, {0, y});
    auto* header = root->AddComponent<UIPlayerHeader>();
    Button* avatar = MakeButton("Avatar", root, {200, 200}, {-330, 60}, "");
    // The avatar is a button only to be tappable; its caption is switched off so no text lies over
    // the picture.
    Caption(avatar)->Object().SetActive(false);
    header->_avatarButton = Weak<Button>(avatar);
    header->_avatar = Weak<Image>(avatar->Object().GetComponent<Image>());
    // A child of the avatar and 20 units larger, so it moves with the avatar and overhangs it by
    // 10 on each side.
    header->_frame = Weak<Image>(Picture("Frame", &avatar->Object(), {220, 220}, {}));
    header->_sideFlag = Weak<Image>(Picture("Side Flag", root, {90, 60}, {-120, 120}));
    Button* name = MakeButton("Name", root, {420, 80}, {130, 120}, "", 34);
    name->Object().GetComponent<Image>()->color = Color{0.15f, 0.15f, 0.2f, 1.0f};
    header->_nameButton = Weak<Button>(name);
    // The name label is the name button's own caption, so the blink in CopyName plays on the
    // button's text.
    header->_name = Weak<Text>(Caption(name));
    header->_copyNameButton =
        Weak<Button>(MakeButton<ScaleButton>("Copy Name", root, {110, 80}, {400, 120}, TermKey{"Copy"}, 24));
    header->_options = Weak<UIPlayerProfilePlayerOptions>(UIPlayerProfilePlayerOptions::Build(*root, -120));
    return header;
}

// ---- the quick profile

void UIModalPlayerProfile::Awake() {
    SimpleTweenScreen::Awake();
    const Weak<UIModalPlayerProfile> self(this);
    OnClick(_inviteButton, [self] {
        if (UIModalPlayerProfile* modal = self.Get()) modal->Invite();
    });
    OnClick(_allianceButton, [self] {
        UIModalPlayerProfile* modal = self.Get();
        // Repeats at tap time, on the stored profile, the test that made the button interactable
        // in Set.
        if (modal != nullptr && !modal->_profile.AllianceName.empty())
            Ports::Get<AlliancePort>().OpenAllianceProfile(modal->_profile.AllianceId, false);
    });
    OnClick(_closeButton, [self] {
        UIModalPlayerProfile* modal = self.Get();
        if (ScreenManager* screens = modal != nullptr ? modal->screenManager.Get() : nullptr) screens->Hide();
    });
}

void UIModalPlayerProfile::Set(const PlayerProfile& profile) {
    _profile = profile;
    if (UIPlayerHeader* header = _header.Get()) header->Set(profile);
    // No user loaded counts as alliance 0 and rank 0, which leaves the invitation off.
    const auto& user = Game::Instance().m_User;
    const profile::QuickProfileAlliance line =
        profile::QuickAlliance(profile, user ? user->AllianceId : 0, user ? user->AllianceRank : 0);
    views::SetText(_allianceText, line.text);
    views::SetInteractable(_allianceButton, line.opensAlliance);
    views::SetInteractable(_inviteButton, line.inviteInteractable);

    SceneObject* container = _titlesContainer.Get();
    if (container == nullptr) return;
    // An empty list only hides the container. Badges of an earlier Set stay under it and are
    // cleared when a profile with titles comes.
    container->SetActive(!profile.Titles.empty());
    if (profile.Titles.empty()) return;
    for (SceneObject* child : container->Children()) {
        // Hidden before it is destroyed, so an old badge cannot show among the new ones even if
        // its removal comes later.
        child->SetActive(false);
        Destroy(child);
    }
    // Two badges to a row.
    for (std::size_t i = 0; i < profile.Titles.size(); ++i) {
        // With a badge of 300 by 70, x is -160 or 160 and rows lie 80 apart: titles 0 and 1 sit at
        // y 150, titles 2 and 3 at y 70. The integer division i / 2 gives the row and must happen
        // before the cast to float.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (UIPlayerProfileTitle::kWidth / 2 + 10);
        const float y = 150 - static_cast<float>(i / 2) * (UIPlayerProfileTitle::kHeight + 10);
        UIPlayerProfileTitle::Build(*container, "Title " + std::to_string(i), x, y)
            ->Set(profile.Titles[i].first, profile.Titles[i].second);
    }
}

// The popup hides in the same tap, without waiting for the outcome of the invitation.
void UIModalPlayerProfile::Invite() {
    Ports::Get<MapAlliancePort>().InviteToAlliance(_profile.Id);
    if (ScreenManager* screens = screenManager.Get()) screens->Hide();
}

SceneObject* UIModalPlayerProfile::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* body = nullptr;
    auto* modal = BuildPopupFrame<UIModalPlayerProfile>(parent, body, {1000, 1100});
    modal->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {430, 480}, "X"));
    modal->_header = Weak<UIPlayerHeader>(UIPlayerHeader::Build(*body, 250));
    Button* alliance = MakeButton("Alliance", body, {800, 90}, {0, 0}, "", 30);
    modal->_allianceButton = Weak<Button>(alliance);
    modal->_allianceText = Weak<Text>(Caption(alliance));
    modal->_inviteButton =
        Weak<Button>(MakeButton("Invite", body, {360, 100}, {0, -110}, TermKey{"InviteToAlliance"}, 28));
    // kTitlesTop is the top edge of the box, so a height of 400 puts its centre at -170 - 200 =
    // -370.
    SceneObject* titles = MakeRect("Titles", body, {900, 400}, {0, kTitlesTop - 200});
    titles->SetActive(false);
    modal->_titlesContainer = Weak<SceneObject>(titles);
    return &modal->Object();
}

}  // namespace bluegray
