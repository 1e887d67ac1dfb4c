/*
 * Shows the avatars of the player's side in a grid and sends a tapped one to the server as the new
 * avatar. Each showing rebuilds the grid, fills and draws its entries, and subscribes to user
 * refreshes until the picker is hidden. A tap changes nothing on screen by itself: the refresh
 * that follows an accepted change redraws the entries and hides the picker. The grid, its entries
 * and the scroll reset are shared with the avatar and frame picker.
 */
#include "profile/vanity/ui_modal_player_avatar.hpp"

#include <string>

#include "core/game/game_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/record/profile_operations.hpp"
#include "profile/vanity/avatar_catalogue.hpp"
#include "profile/vanity/ui_modal_player_avatars_and_frames.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace vanity = profile::vanity;

PlayerSide ClassicSide() {
    const auto& user = Game::Instance().m_User;
    return user ? user->PlayerSide : PlayerSide::None;
}

void ClassicToast(const char* title, const char* text) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), texts::Term(text), "_empty");
}

}  // namespace

// The listener holds a weak handle, so a click that comes after the picker is gone does nothing.
void UIModalPlayerAvatar::Awake() {
    const Weak<UIModalPlayerAvatar> self(this);
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            if (UIModalPlayerAvatar* picker = self.Get()) picker->Object().SetActive(false);
        });
    }
}

// The subscription lasts only while the picker shows; a refresh during that time closes it through
// UpdateAvatarList.
void UIModalPlayerAvatar::OnEnable() {
    SetData();
    ResetScrollRectContentPosition(*this, _scroll.Get());
    const Weak<UIModalPlayerAvatar> self(this);
    refresh_ = GameManager::OnRefreshUser.Subscribe([self] {
        if (UIModalPlayerAvatar* picker = self.Get()) picker->UpdateAvatarList();
    });
}

void UIModalPlayerAvatar::OnDisable() {
    refresh_ = {};
}

void UIModalPlayerAvatar::SetData() {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const std::vector<std::int32_t> ids =
        vanity::AvatarIds(vanity::InterfaceAtlasSprites(), ClassicSide(), vanity::Picker::Classic);
    const Weak<UIModalPlayerAvatar> self(this);
    // With cells of 240 and gaps of 60 the shared grid comes out at two columns. The entries it
    // returns have an id and a tap handler but no sprites yet, hence the loop below.
    _entries = RebuildVanityGrid(*content, ids, 240, 60, false, [self](UIPlayerVanityItemListing& entry) {
        if (UIModalPlayerAvatar* picker = self.Get()) picker->OnChooseAvatar(entry);
    });
    for (const auto& weak : _entries) {
        if (UIPlayerVanityItemListing* entry = weak.Get()) SetAvatarData(*entry);
    }
}

// Fills the fields first and draws last, because Draw reads them. It is used both after a rebuild
// and on a refresh, so it must set each field that can change.
void UIModalPlayerAvatar::SetAvatarData(UIPlayerVanityItemListing& entry) {
    const auto& user = Game::Instance().m_User;
    const PlayerSide side = ClassicSide();
    // With no user loaded, no entry is marked as worn.
    entry.IsSelected = user && entry.Idx == static_cast<std::int32_t>(user->Avatar);
    entry.IsAvailable = vanity::IsAvatarAvailable(entry.Idx, side, vanity::Picker::Classic);
    // Side value 2 and id 8 give "2_avatar_8".
    entry.AvatarSprite =
        std::to_string(static_cast<std::int32_t>(side)) + "_avatar_" + std::to_string(entry.Idx);
    entry.Draw(false);
}

// The side is tested before availability, so an avatar that fails both tests shows the toast about
// changing sides. Availability is the value stored when the entry was last filled, not a fresh
// lookup.
void UIModalPlayerAvatar::OnChooseAvatar(const UIPlayerVanityItemListing& entry) {
    if (!vanity::SideAllowsAvatar(ClassicSide(), entry.Idx)) {
        ClassicToast("ChangePlayerSideWindowTitle", "UnlockMoreAvatarsInfo");
        return;
    }
    if (!entry.IsAvailable) {
        ClassicToast("AvatarLockedPopupTitle", "AvatarLockedPopupText");
        return;
    }
    profile::ProfileOperations::ChangeUserAvatar(entry.Idx, &profile::ProfileOperations::OnUpdateFinished);
}

void UIModalPlayerAvatar::UpdateAvatarList() {
    for (const auto& weak : _entries) {
        if (UIPlayerVanityItemListing* entry = weak.Get()) SetAvatarData(*entry);
    }
    // Hiding comes last: it leads to OnDisable, which drops the subscription this call arrived
    // through.
    Object().SetActive(false);
}

UIPlayerVanityItemListing* UIModalPlayerAvatar::Entry(std::int32_t id) const {
    for (const auto& weak : _entries) {
        if (UIPlayerVanityItemListing* entry = weak.Get(); entry != nullptr && entry->Idx == id) return entry;
    }
    return nullptr;
}

SceneObject* UIModalPlayerAvatar::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("PlayerAvatar", &parent);
    // The object stays inactive while it is wired, because Awake and OnEnable read _closeButton,
    // _content and _scroll, which are set only after AddComponent.
    root->SetActive(false);
    // The shade takes the touches meant for the window beneath: the dialog lies over all of it.
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    SceneObject* body = MakeRect("Body", root, {1040, 1500}, {0, -40});
    body->AddComponent<Image>()->spriteName = "popup_background";
    auto* picker = root->AddComponent<UIModalPlayerAvatar>();
    Text* title = Label("Title", body, {760, 80}, {0, 690}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "SelectUserAvatar");
    picker->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {450, 690}, "X"));
    // The content width of 900 has to match kContentWidth, which RebuildVanityGrid uses to lay out
    // the entries.
    ScrollRect* scroll = MakeVerticalScroll("Entries", body, {960, 1280}, {0, -60}, 900);
    scroll->horizontal = false;
    picker->_content = scroll->content;
    picker->_scroll = Weak<ScrollRect>(scroll);
    return root;
}

}  // namespace bluegray
