// "Modal - Saved Bookmarks": the list of the player's saved bookmarks under four tabs (all,
// favourites, friends, enemies), one row each with go-to, copy, edit and delete, the empty-list
// note and, while the capacity can still grow, the footer that offers bookmark slots.
//
// Points of attention:
// - The list fills itself when shown (the map HUD only shows it) and again at every
//   OnUpdateSavedBookmarks while shown; OnSavedBookmarks is not followed.
// - The all tab lists by category, each category in save order; the others in save order.
// - Names come from the player and are escaped before they reach the rows' rich text.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "map/ports/map_windows.hpp"
#include "model/state/map_tools_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class RectTransform;
class Text;
class Toggle;

// One row of the list.
class UIBookmarkItem final : public Component {
  public:
    Weak<Text> _name;
    Weak<Text> _coordinates;
    Weak<Image> _categoryImage;
    Weak<Image> _categoryBackground;
    Weak<Button> _goTo;
    Weak<Button> _copy;
    Weak<Button> _edit;
    Weak<Button> _delete;

    // Makes a row under `parent` at `y` (from the content's top).
    static UIBookmarkItem* Create(SceneObject& parent, float y);
    void Set(std::shared_ptr<Bookmark> bookmark);
    const std::shared_ptr<Bookmark>& Item() const { return _bookmark; }

    void OnDelete();
    void OnEdit();
    void OnGoTo();
    void OnCopy();

  private:
    std::shared_ptr<Bookmark> _bookmark;
    GridVector _position;
};

class UIModalSavedBookmarks final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = map_screens::SavedBookmarks;
    static constexpr float kRowHeight = 180;

    // The tabs in the order all, favourites, friends, enemies.
    std::vector<Weak<Toggle>> _tabs;
    Weak<Text> _allTabLabel;
    Weak<RectTransform> _content;
    Weak<SceneObject> _emptyNote;
    Weak<SceneObject> _footer;
    Weak<Button> _addButton;
    Weak<Button> _close;

    static SceneObject* Build(SceneObject& parent);

    void Set();
    void OnTabChanged();
    void OnAddSlots();

    Bookmark::AvatarType SelectedTab() const { return _selectedTab; }
    std::vector<UIBookmarkItem*> Rows() const;

  protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

  private:
    Bookmark::AvatarType _selectedTab = Bookmark::AvatarType::None;
    Subscription _updates;
};

}  // namespace bluegray
