// The avatar and frame picker, the profile window's sub-dialog PlayerAvatarAndFrames: two tabs
// (avatars, frames) of the pictures the interface atlas holds, each entry locked (greyed, with a
// lock) when the player may not wear it, marked when worn; a tap previews the entry with its name,
// description and state, and the apply button of an available entry not worn changes it.
//
// Points of attention:
// - Every opening starts on the avatars tab and rebuilds the entries; every tab change rebuilds
//   that tab's. The owned items are read then, not again on a refresh.
// - After a change the server took (GameManager::OnRefreshUser) the entries are drawn again and
//   the preview moves to the worn one; a refused change leaves everything as it was.
// - A player without a side previews only the avatars below 2; the others show a toast.
// - The tab metric is sent at each opening and each tab change.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "profile/vanity/avatar_catalogue.hpp"

namespace bluegray {

class Button;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;
class UIModalPlayerAvatarsAndFrames;

// One entry of either picker (an avatar, or a frame around the worn avatar).
class UIPlayerVanityItemListing : public Component {
  public:
    Weak<Image> _picture;  // the avatar
    Weak<Image> _frame;    // the frame (frames only)
    Weak<SceneObject> _selectedBorder;
    Weak<SceneObject> _lock;
    Weak<SceneObject> _glow;  // frames only
    Weak<Button> _button;
    std::int32_t Idx = 0;
    bool IsAvailable = false;
    bool IsSelected = false;
    std::string AvatarSprite;
    std::string FrameSprite;
    bool IsFrame = false;
    std::function<void(UIPlayerVanityItemListing&)> onSelect;  // the picker's answer to a tap

    // Draws the entry as it stands in the list (or, `preview`, as the large preview).
    void Draw(bool preview);
    void SetGlow(std::int32_t previewedId);

    static UIPlayerVanityItemListing* Build(SceneObject& parent, const std::string& name, float size,
                                            bool frame);

  protected:
    // Every showing punches the entry's scale once (0.1, 0.2 s), back to 1 at the end.
    void OnEnable() override;
};

// Destroys the entries under `content`, then makes one per id in a grid of `cell` squares `spacing`
// apart, rows from the top; the entries' taps go to `onSelect`.
std::vector<Weak<UIPlayerVanityItemListing>> RebuildVanityGrid(
    RectTransform& content, const std::vector<std::int32_t>& ids, float cell, float spacing, bool frames,
    const std::function<void(UIPlayerVanityItemListing&)>& onSelect);

// After a rebuild of a picker's grid: the scroll view is off for 0.3 s (a drag or a fling started
// on the old entries ends there) with its content back at the top; the timer runs on `host`.
void ResetScrollRectContentPosition(Component& host, ScrollRect* scroll);

class UIModalPlayerAvatarsAndFrames : public Component {
  public:
    enum class PlayerVanityType { Avatars = 0, Frames = 1 };

    Weak<Text> _title;
    Weak<Button> _closeButton;
    Weak<ScrollRect> _scroll;
    Weak<RectTransform> _content;
    Weak<ToggleGroup> _tabs;
    Weak<Toggle> _avatarsToggle;
    Weak<Toggle> _framesToggle;
    Weak<UIPlayerVanityItemListing> _avatarPreview;
    Weak<UIPlayerVanityItemListing> _framePreview;
    Weak<Text> _previewTitle;
    Weak<Text> _previewDescription;
    Weak<Text> _info;
    Weak<Button> _applyButton;
    Weak<Text> _applyCaption;
    PlayerVanityType _type = PlayerVanityType::Avatars;
    std::vector<Weak<UIPlayerVanityItemListing>> _entries;

    void Set();
    void SetTabs();
    void OnSelectTab();
    void SetAvatarTabData();
    void SetFrameTabData();
    void SetAvatarDataForListing(UIPlayerVanityItemListing& entry);
    void SetFrameDataForListing(UIPlayerVanityItemListing& entry);
    void OnSelectEntry(UIPlayerVanityItemListing& entry);
    void SetAvatarPreview(const UIPlayerVanityItemListing& entry);
    void SetFramePreview(const UIPlayerVanityItemListing& entry);
    void UpdateLists();
    void CloseModal();
    // The entry of that id in the shown tab, or none.
    UIPlayerVanityItemListing* Entry(std::int32_t id) const;
    std::int32_t PreviewedId() const { return previewedId_; }

    // The picker's object under the profile window's sub-dialog host.
    static SceneObject* Build(SceneObject& parent);

    // The term keys of an avatar's title and description, and of a frame's.
    static std::string AvatarTermBase(std::int32_t avatarId, PlayerSide side);
    static std::string FrameTermBase(std::int32_t frameId);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Rebuild(const std::vector<std::int32_t>& ids, float cell, float spacing, bool frames);
    void ShowPreview(const UIPlayerVanityItemListing& entry, bool frame);
    Subscription refresh_;
    std::int32_t previewedId_ = -1;
    profile::vanity::SortedSpriteCache catalogue_;
};

}  // namespace bluegray
