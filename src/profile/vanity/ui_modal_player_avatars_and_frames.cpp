/*
 * Lets the player browse avatars and frames in two tabs, preview an entry and apply it. Opening
 * resets to the avatars tab; the selected toggle then sets _type, rebuilds the grid and fills each
 * entry, and filling the worn entry also moves the preview to it. A tap goes from the entry
 * through onSelect to OnSelectEntry and on to ShowPreview, which rewires the single apply button
 * for that entry. The server's answer comes back as a user refresh, upon which the existing
 * entries are filled again without a rebuild. The grid and scroll helpers also serve the classic
 * avatar picker.
 */
#include "profile/vanity/ui_modal_player_avatars_and_frames.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/routine.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "profile/record/profile_operations.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using profile::vanity::Picker;
namespace vanity = profile::vanity;

// Shared by the column count, the content size and the scroll view built below, so that they
// agree. The classic picker passes the same 900 as a literal.
constexpr float kContentWidth = 900;
constexpr const char* kGreyscale = "grayscale";

PlayerSide OwnSide() {
    const auto& user = Game::Instance().m_User;
    return user ? user->PlayerSide : PlayerSide::None;
}
// Falls back to id 0 when no user is loaded, as WornFrame does.
std::int32_t WornAvatar() {
    const auto& user = Game::Instance().m_User;
    return user ? static_cast<std::int32_t>(user->Avatar) : 0;
}
std::int32_t WornFrame() {
    const auto& user = Game::Instance().m_User;
    return user ? static_cast<std::int32_t>(user->Frame) : 0;
}

// Clearing the material matters as much as setting it: the same entry is drawn again after a
// refresh and has to lose its grey once it is available.
void SetGreyscale(const Weak<Image>& image, bool grey) {
    if (Image* i = image.Get()) i->material = grey ? kGreyscale : std::string();
}

}  // namespace

// ---- an entry

void UIPlayerVanityItemListing::Draw(bool preview) {
    // The large preview is the same component as a list entry, so its button is switched off here
    // to keep it from answering taps.
    if (Button* button = _button.Get()) button->interactable = !preview;
    if (Image* picture = _picture.Get()) picture->spriteName = AvatarSprite;
    if (Image* frame = _frame.Get()) frame->spriteName = FrameSprite;
    // A preview is shown in full colour without the lock even when the entry is locked; the info
    // text tells the state instead.
    const bool locked = !preview && !IsAvailable;
    views::Show(_lock, locked);
    SetGreyscale(_picture, locked);
    SetGreyscale(_frame, locked);
    // In the list the border marks the worn entry. In the preview it is plain decoration: on for
    // an avatar, off for a frame.
    views::Show(_selectedBorder, preview ? !IsFrame : IsSelected);
    // This puts the glow on the worn frame; ShowPreview may move it afterwards through SetGlow. A
    // preview's own glow is left as Build made it, hidden.
    if (IsFrame && !preview) views::Show(_glow, IsSelected);
}

// Called on every listed frame in turn, so the glow leaves the old entry as it reaches the new
// one.
void UIPlayerVanityItemListing::SetGlow(std::int32_t previewedId) {
    views::Show(_glow, Idx == previewedId);
}

void UIPlayerVanityItemListing::OnEnable() {
    auto* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    // The tween can outlast the entry, for example when a tab change destroys the grid, so its end
    // callback holds the transform weakly.
    const Weak<RectTransform> held(rect);
    PunchScale(*rect, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1)->SetEase(Ease::OutCirc).OnComplete([held] {
        if (RectTransform* shown = held.Get()) shown->localScale = Vector3::One();
    });
}

UIPlayerVanityItemListing* UIPlayerVanityItemListing::Build(SceneObject& parent, const std::string& name,
                                                            float size, bool frame) {
    using namespace views;
    Button* button = MakeButton(name, &parent, {size, size}, {}, "");
    // An entry is made of pictures only, so the button's empty caption is hidden.
    Caption(button)->Object().SetActive(false);
    SceneObject& root = button->Object();
    root.GetComponent<Image>()->spriteName = "vanity_entry_background";
    auto* entry = root.AddComponent<UIPlayerVanityItemListing>();
    entry->_button = Weak<Button>(button);
    // Entries are made while the picker shows (no copies of them are made): wired here.
    const Weak<UIPlayerVanityItemListing> self(entry);
    // onSelect is looked up at the moment of the tap, which lets RebuildVanityGrid assign it after
    // Build has returned. The two large previews are given none.
    button->onClick.AddListener([self] {
        UIPlayerVanityItemListing* listed = self.Get();
        if (listed != nullptr && listed->onSelect) listed->onSelect(*listed);
    });
    entry->IsFrame = frame;
    // Only frame entries get a glow and a frame picture. For avatars those handles stay empty, and
    // the drawing code passes over them.
    if (frame) {
        SceneObject* glow = &Picture("Glow", &root, {size, size}, {}, "vanity_frame_glow")->Object();
        glow->SetActive(false);
        entry->_glow = Weak<SceneObject>(glow);
    }
    entry->_picture = Weak<Image>(Picture("Picture", &root, {size * 0.8f, size * 0.8f}, {}));
    if (frame) entry->_frame = Weak<Image>(Picture("Frame", &root, {size * 0.95f, size * 0.95f}, {}));
    SceneObject* selected = &Picture("Selected", &root, {size, size}, {}, "vanity_selected_border")->Object();
    selected->SetActive(false);
    entry->_selectedBorder = Weak<SceneObject>(selected);
    // The lock sits in the lower right corner: for a size of 240 it is 84 wide and centred at (72,
    // -72), so its edge at 114 stays inside the half width of 120.
    SceneObject* lock =
        &Picture("Lock", &root, {size * 0.35f, size * 0.35f}, {size * 0.3f, -size * 0.3f}, "lock_icon")
             ->Object();
    lock->SetActive(false);
    entry->_lock = Weak<SceneObject>(lock);
    return entry;
}

// ---- the picker

std::string UIModalPlayerAvatarsAndFrames::AvatarTermBase(std::int32_t avatarId, PlayerSide side) {
    const std::string theme(ItemVanityAvatar::VanityName(ItemVanityAvatar::GetVanityFromAvatarId(avatarId)));
    // A double-sided avatar has one set of texts for all players, keyed with side 3 whatever side
    // is passed in. ShowPreview appends "Title" or "Description" to the base.
    if (ItemVanityAvatar::IsDoubleSided(avatarId)) return fmt::format("{}Side3Avatar{}", theme, avatarId);
    return fmt::format("{}Side{}Avatar{}", theme, static_cast<std::int32_t>(side), avatarId);
}

std::string UIModalPlayerAvatarsAndFrames::FrameTermBase(std::int32_t frameId) {
    // Frame 4 gives "VanityFrame4", and its title is then looked up as "VanityFrame4Title".
    return fmt::format("VanityFrame{}", frameId);
}

void UIModalPlayerAvatarsAndFrames::Awake() {
    const Weak<UIModalPlayerAvatarsAndFrames> self(this);
    for (const Weak<Toggle>& weak : {_avatarsToggle, _framesToggle}) {
        if (Toggle* toggle = weak.Get()) {
            toggle->onValueChanged.AddListener([self](bool on) {
                UIModalPlayerAvatarsAndFrames* picker = self.Get();
                // A tab switch changes two toggles, one going off and one going on. Acting only on
                // the one that goes on keeps the grid from being rebuilt, and the metric sent,
                // twice.
                if (picker != nullptr && on) picker->OnSelectTab();
            });
        }
    }
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            if (UIModalPlayerAvatarsAndFrames* picker = self.Get()) picker->CloseModal();
        });
    }
}

void UIModalPlayerAvatarsAndFrames::OnEnable() {
    const Weak<UIModalPlayerAvatarsAndFrames> self(this);
    refresh_ = GameManager::OnRefreshUser.Subscribe([self] {
        if (UIModalPlayerAvatarsAndFrames* picker = self.Get()) picker->UpdateLists();
    });
    Set();
}

void UIModalPlayerAvatarsAndFrames::OnDisable() {
    // A hidden picker no longer follows refreshes; the next OnEnable subscribes again and rebuilds
    // everything through Set.
    refresh_ = {};
}

void UIModalPlayerAvatarsAndFrames::CloseModal() {
    // The object is only hidden, not destroyed, so its wiring is there for the next opening.
    Object().SetActive(false);
}

void UIModalPlayerAvatarsAndFrames::Set() {
    // The interface atlas may have been handed over since the last opening.
    catalogue_.Forget();
    // Has to be set before SetTabs, which derives both toggles from it.
    _type = PlayerVanityType::Avatars;
    views::SetText(_title, texts::Term("SelectUserAvatarAndFrames"));
    SetTabs();
}

// Sets the toggles silently and then calls OnSelectTab itself. With notification the listeners
// from Awake could run it as well, and an opening would rebuild and log more than once.
void UIModalPlayerAvatarsAndFrames::SetTabs() {
    if (Toggle* avatars = _avatarsToggle.Get())
        avatars->SetIsOnWithoutNotify(_type == PlayerVanityType::Avatars);
    if (Toggle* frames = _framesToggle.Get()) frames->SetIsOnWithoutNotify(_type == PlayerVanityType::Frames);
    OnSelectTab();
}

// Works from the toggles, not from _type. If both are on, frames wins because it is tested second;
// if neither is on, the current list stays.
void UIModalPlayerAvatarsAndFrames::OnSelectTab() {
    Toggle* active = nullptr;
    if (_avatarsToggle && _avatarsToggle->isOn()) active = _avatarsToggle.Get();
    if (_framesToggle && _framesToggle->isOn()) active = _framesToggle.Get();
    if (active == nullptr) return;
    Utils::ScaleTarget(active->graphic ? *active->graphic.Get() : active->Object());
    // _type must be right before the tab is filled, since SetAvatarPreview ignores calls made
    // while another tab is current.
    _type = active == _framesToggle.Get() ? PlayerVanityType::Frames : PlayerVanityType::Avatars;
    if (_type == PlayerVanityType::Frames) {
        SetFrameTabData();
    } else {
        SetAvatarTabData();
    }
    Ports::Get<GameControllerPort>().LogMetric(
        "tapOnPlayerAvatarAndFramesTabButton",
        {{"tab", _type == PlayerVanityType::Frames ? "frames" : "avatars"}});
}

std::vector<Weak<UIPlayerVanityItemListing>> RebuildVanityGrid(
    RectTransform& content, const std::vector<std::int32_t>& ids, float cell, float spacing, bool frames,
    const std::function<void(UIPlayerVanityItemListing&)>& onSelect) {
    // Hiding an old entry first takes it off the screen regardless of when its destruction takes
    // effect.
    for (SceneObject* child : content.Object().Children()) {
        child->SetActive(false);
        Destroy(child);
    }
    std::vector<Weak<UIPlayerVanityItemListing>> entries;
    // Leaves room for a gap on both outer sides: cells of 240 with gaps of 60 give (900 - 60) /
    // 300 = 2.8, so 2 columns; frames at 210 and 80 give 820 / 290, also 2. The minimum of 1 keeps
    // the divisions below from dividing by zero when a cell is too wide.
    const int columns = std::max(1, static_cast<int>((kContentWidth - spacing) / (cell + spacing)));
    const float rowHeight = cell + spacing;
    // Rounds up, so a partly filled last row counts: 5 ids in 2 columns give (5 + 1) / 2 = 3 rows.
    const int rows = (static_cast<int>(ids.size()) + columns - 1) / columns;
    // Three rows of 240 with gaps of 60 give 60 + 300 * 3 = 960, one gap above each row and one
    // below the last. Without ids only the single gap remains.
    const float height = std::max(1.0f, spacing + rowHeight * static_cast<float>(rows));
    content.sizeDelta = {kContentWidth, height};
    content.anchoredPosition = {content.anchoredPosition.x, 0};
    const float rowWidth = static_cast<float>(columns) * cell + static_cast<float>(columns - 1) * spacing;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const std::string name = std::string(frames ? "Frame " : "Avatar ") + std::to_string(ids[i]);
        UIPlayerVanityItemListing* entry =
            UIPlayerVanityItemListing::Build(content.Object(), name, cell, frames);
        if (auto* rect = entry->Object().GetComponent<RectTransform>()) {
            // Positions are measured from the content's centre with y pointing up. For the 5 ids
            // above, the row width is 540, so the columns stand at x -150 and 150, and the rows at
            // y 300, 0 and -300.
            rect->anchoredPosition = {
                -rowWidth / 2 + cell / 2 + static_cast<float>(column) * (cell + spacing),
                height / 2 - spacing - cell / 2 - static_cast<float>(row) * rowHeight};
        }
        // Build leaves the id and handler unset. Sprites and state are still missing here too, so
        // the caller has to fill and draw each returned entry.
        entry->Idx = ids[i];
        entry->onSelect = onSelect;
        entries.emplace_back(entry);
    }
    return entries;
}

void ResetScrollRectContentPosition(Component& host, ScrollRect* scroll) {
    if (scroll == nullptr) return;
    scroll->SetEnabled(false);
    if (RectTransform* content = scroll->content.Get()) content->anchoredPosition.y = 0;
    // The handle is passed as a parameter, not captured: parameters are copied into the
    // coroutine's frame, whereas captures live in the lambda object, which is gone by the time the
    // wait ends. Being weak, it also covers a scroll view destroyed during the wait.
    host.StartRoutine([](Weak<ScrollRect> held) -> Routine {
        co_await WaitSeconds{0.3};
        if (ScrollRect* view = held.Get()) view->SetEnabled(true);
    }(Weak<ScrollRect>(scroll)));
}

void UIModalPlayerAvatarsAndFrames::Rebuild(const std::vector<std::int32_t>& ids, float cell, float spacing,
                                            bool frames) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const Weak<UIModalPlayerAvatarsAndFrames> self(this);
    // Replaces the handles to the entries just destroyed, so later loops over _entries see the new
    // grid only.
    _entries =
        RebuildVanityGrid(*content, ids, cell, spacing, frames, [self](UIPlayerVanityItemListing& entry) {
            if (UIModalPlayerAvatarsAndFrames* picker = self.Get()) picker->OnSelectEntry(entry);
        });
    ResetScrollRectContentPosition(*this, _scroll.Get());
}

void UIModalPlayerAvatarsAndFrames::SetAvatarTabData() {
    // The picker's own cache is handed in, so sorted sprites can be reused across tab changes
    // until Set forgets them.
    const std::vector<std::int32_t> ids = vanity::AvatarIds(vanity::InterfaceAtlasSprites(), OwnSide(),
                                                            vanity::Picker::AvatarsAndFrames, catalogue_);
    Rebuild(ids, 240, 60, false);
    for (const auto& weak : _entries) {
        if (UIPlayerVanityItemListing* entry = weak.Get()) SetAvatarDataForListing(*entry);
    }
}

void UIModalPlayerAvatarsAndFrames::SetFrameTabData() {
    Rebuild(vanity::FrameIds(vanity::InterfaceAtlasSprites()), 210, 80, true);
    bool worn = false;
    for (const auto& weak : _entries) {
        if (UIPlayerVanityItemListing* entry = weak.Get()) {
            SetFrameDataForListing(*entry);
            worn = worn || entry->IsSelected;
        }
    }
    // Only after the loop is it known that no listed frame is worn. The first one is then
    // previewed so that the preview does not keep showing an avatar on the frames tab.
    if (!worn && !_entries.empty() && _entries.front()) SetFramePreview(*_entries.front().Get());
}

void UIModalPlayerAvatarsAndFrames::SetAvatarDataForListing(UIPlayerVanityItemListing& entry) {
    const PlayerSide side = OwnSide();
    entry.IsSelected = entry.Idx == WornAvatar();
    entry.IsAvailable = vanity::IsAvatarAvailable(entry.Idx, side, Picker::AvatarsAndFrames);
    entry.AvatarSprite = vanity::PickerAvatarSprite(entry.Idx, side, Picker::AvatarsAndFrames);
    entry.Draw(false);
    // Comes after the fields are filled, because the preview copies them from the entry.
    if (entry.IsSelected) SetAvatarPreview(entry);
}

void UIModalPlayerAvatarsAndFrames::SetFrameDataForListing(UIPlayerVanityItemListing& entry) {
    entry.IsSelected = entry.Idx == WornFrame();
    entry.IsAvailable = vanity::IsFrameAvailable(entry.Idx);
    entry.FrameSprite = vanity::FrameSprite(entry.Idx);
    // Each frame is drawn around the avatar the player wears now, so a refresh has to renew this
    // sprite as well.
    entry.AvatarSprite = Utils::GetAvatarIconName(static_cast<int>(OwnSide()), WornAvatar());
    entry.Draw(false);
    if (entry.IsSelected) SetFramePreview(entry);
}

// Availability is not asked here: a locked entry can be previewed, and ShowPreview then withholds
// the apply button. The side rule holds for avatars only.
void UIModalPlayerAvatarsAndFrames::OnSelectEntry(UIPlayerVanityItemListing& entry) {
    if (entry.IsFrame) {
        SetFramePreview(entry);
        return;
    }
    if (vanity::SideAllowsAvatar(OwnSide(), entry.Idx)) {
        SetAvatarPreview(entry);
        return;
    }
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("ChangePlayerSideWindowTitle"), texts::Term("UnlockMoreAvatarsInfo"),
                     "_empty");
}

// Copies the entry into the large preview of its kind, then sets the texts, the apply button and
// the info line to match. Without a preview widget it stops early and leaves previewedId_ and the
// texts as they were.
void UIModalPlayerAvatarsAndFrames::ShowPreview(const UIPlayerVanityItemListing& entry, bool frame) {
    views::Show(_avatarPreview, !frame);
    views::Show(_framePreview, frame);
    UIPlayerVanityItemListing* preview = frame ? _framePreview.Get() : _avatarPreview.Get();
    if (preview == nullptr) return;
    preview->Idx = entry.Idx;
    preview->IsAvailable = entry.IsAvailable;
    preview->IsSelected = entry.IsSelected;
    preview->AvatarSprite =
        frame ? Utils::GetAvatarIconName(static_cast<int>(OwnSide()), WornAvatar()) : entry.AvatarSprite;
    preview->FrameSprite = entry.FrameSprite;
    preview->Draw(true);
    previewedId_ = entry.Idx;

    const std::string base = frame ? FrameTermBase(entry.Idx) : AvatarTermBase(entry.Idx, OwnSide());
    views::SetText(_previewTitle, texts::Term(base + "Title"));
    views::SetText(_previewDescription, texts::Term(base + "Description"));
    // Either the apply button or the info line shows, not both: the info below is empty in just
    // the case where apply is true.
    const bool apply = !entry.IsSelected && entry.IsAvailable;
    views::Show(_applyButton, apply);
    views::SetText(_applyCaption, texts::Term(frame ? "SelectUserFrameApply" : "SelectUserAvatarApply"));
    if (Button* button = _applyButton.Get()) {
        // The one button serves whichever entry is previewed. Without removing the old listener, a
        // tap would also send the change for entries previewed before.
        button->onClick.RemoveAllListeners();
        // The id is copied out because the entry may be destroyed by a tab change while the
        // listener lives on.
        const std::int32_t id = entry.Idx;
        button->onClick.AddListener([frame, id] {
            if (frame) {
                profile::ProfileOperations::ChangeUserFrame(id,
                                                            &profile::ProfileOperations::OnUpdateFinished);
            } else {
                profile::ProfileOperations::ChangeUserAvatar(id,
                                                             &profile::ProfileOperations::OnUpdateFinished);
            }
        });
    }
    const char* info = nullptr;
    // Worn is tested before locked, so a worn entry reads as in use even if it counts as
    // unavailable.
    if (entry.IsSelected) {
        info = frame ? "SelectUserFrameInUse" : "SelectUserAvatarInUse";
    } else if (!entry.IsAvailable) {
        info = frame ? "SelectUserFrameApplyLocked" : "SelectUserAvatarApplyLocked";
    }
    views::Show(_info, info != nullptr);
    if (info != nullptr) views::SetText(_info, texts::Term(info));
    // Moves the glow to the previewed frame; the border stays on the worn one, so the two can mark
    // different entries.
    if (frame) {
        for (const auto& weak : _entries) {
            if (UIPlayerVanityItemListing* listed = weak.Get()) listed->SetGlow(entry.Idx);
        }
    }
}

void UIModalPlayerAvatarsAndFrames::SetAvatarPreview(const UIPlayerVanityItemListing& entry) {
    // Keeps avatar data from taking over the preview while the frames tab is current.
    if (_type != PlayerVanityType::Avatars) return;
    ShowPreview(entry, false);
}

void UIModalPlayerAvatarsAndFrames::SetFramePreview(const UIPlayerVanityItemListing& entry) {
    ShowPreview(entry, true);
}

// Refills the entries in place, so their order and the scroll position stay. When the worn entry
// is reached it becomes the preview again, which hides the apply button after an accepted change.
void UIModalPlayerAvatarsAndFrames::UpdateLists() {
    for (const auto& weak : _entries) {
        UIPlayerVanityItemListing* entry = weak.Get();
        if (entry == nullptr) continue;
        if (_type == PlayerVanityType::Avatars && !entry->IsFrame) SetAvatarDataForListing(*entry);
        if (_type == PlayerVanityType::Frames && entry->IsFrame) SetFrameDataForListing(*entry);
    }
}

// Searches the list only; the large preview with the same id is not returned.
UIPlayerVanityItemListing* UIModalPlayerAvatarsAndFrames::Entry(std::int32_t id) const {
    for (const auto& weak : _entries) {
        if (UIPlayerVanityItemListing* entry = weak.Get(); entry != nullptr && entry->Idx == id) return entry;
    }
    return nullptr;
}

SceneObject* UIModalPlayerAvatarsAndFrames::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("PlayerAvatarAndFrames", &parent);
    // Inactive until shown, because Awake and OnEnable need the handles that are set further down,
    // after AddComponent.
    root->SetActive(false);
    // The shade takes the touches meant for the window beneath: the dialog lies over all of it.
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    SceneObject* body = MakeRect("Body", root, {1040, 1700}, {0, -40});
    body->AddComponent<Image>()->spriteName = "popup_background";
    auto* picker = root->AddComponent<UIModalPlayerAvatarsAndFrames>();
    Text* title = Label("Title", body, {760, 80}, {0, 790}, 40);
    title->alignment = Text::Alignment::Center;
    picker->_title = Weak<Text>(title);
    picker->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {450, 790}, "X"));

    // The preview: the large entry, its name and description, its state and the apply button.
    SceneObject* preview = MakeRect("Preview", body, {1000, 440}, {0, 520});
    UIPlayerVanityItemListing* avatarPreview =
        UIPlayerVanityItemListing::Build(*preview, "Avatar Preview", 300, false);
    UIPlayerVanityItemListing* framePreview =
        UIPlayerVanityItemListing::Build(*preview, "Frame Preview", 300, true);
    // Both previews share one spot, and ShowPreview switches between them.
    for (UIPlayerVanityItemListing* entry : {avatarPreview, framePreview}) {
        if (auto* rect = entry->Object().GetComponent<RectTransform>()) rect->anchoredPosition = {-320, 40};
    }
    framePreview->Object().SetActive(false);
    picker->_avatarPreview = Weak<UIPlayerVanityItemListing>(avatarPreview);
    picker->_framePreview = Weak<UIPlayerVanityItemListing>(framePreview);
    Text* previewTitle = Label("Preview Title", preview, {560, 60}, {180, 170}, 34);
    // Titles are translated and vary in length, so the text may shrink from 34 down to 18 to fit
    // its box.
    previewTitle->enableAutoSizing = true;
    previewTitle->fontSizeMin = 18;
    previewTitle->fontSizeMax = 34;
    picker->_previewTitle = Weak<Text>(previewTitle);
    Text* description = Label("Preview Description", preview, {560, 170}, {180, 40}, 24);
    description->enableAutoSizing = true;
    description->fontSizeMin = 14;
    description->fontSizeMax = 24;
    picker->_previewDescription = Weak<Text>(description);
    picker->_info = Weak<Text>(Label("Info", preview, {560, 50}, {180, -90}, 26));
    // The caption is left empty because ShowPreview writes it for an avatar or a frame, and the
    // button stays hidden until an entry can be applied.
    Button* apply = MakeButton<ScaleButton>("Apply", preview, {320, 100}, {180, -170}, "", 30);
    picker->_applyButton = Weak<Button>(apply);
    picker->_applyCaption = Weak<Text>(Caption(apply));
    apply->Object().SetActive(false);

    // The group makes the two tabs exclude each other, which OnSelectTab counts on when it looks
    // for the active one.
    auto* group = root->AddComponent<ToggleGroup>();
    picker->_tabs = Weak<ToggleGroup>(group);
    Toggle* avatars =
        MakeToggle("Avatars Tab", body, {300, 90}, {-160, 230}, TermKey{"SelectUserAvatarsTab"});
    Toggle* frames = MakeToggle("Frames Tab", body, {300, 90}, {160, 230}, TermKey{"SelectUserFramesTab"});
    avatars->SetGroup(group);
    frames->SetGroup(group);
    avatars->SetIsOnWithoutNotify(true);
    picker->_avatarsToggle = Weak<Toggle>(avatars);
    picker->_framesToggle = Weak<Toggle>(frames);

    // The grid sets its content to the same width, so the columns stay centred in the view.
    ScrollRect* scroll = MakeVerticalScroll("Entries", body, {960, 1000}, {0, -330}, kContentWidth);
    scroll->horizontal = false;
    picker->_scroll = Weak<ScrollRect>(scroll);
    picker->_content = scroll->content;
    return root;
}

}  // namespace bluegray
