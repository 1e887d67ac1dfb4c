// The skins tab of the castle window: the default look and the player's castle skins as a list,
// the chosen one previewed with its name, bonuses and duration, and the button that applies it
// through the server. Each entry shows its picture (grey while none is owned), its owned amount
// and whether it is the chosen or the active one.
//
// Points of attention:
// - The entries are built each time the tab is enabled; disabling stops the time-left timer and
//   forgets the selection.
// - The entry states and the apply button change on selection only: after a successful apply the
//   entries keep their states until another entry is chosen or the tab is opened again.
// - A timed skin in use is replaced only after a warning popup.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Image;
class ItemCastleSkin;
class RectTransform;
class ScrollRectEnsureVisible;
class Sequence;
class Text;
class UIComponentDynamicValuesRow;

class UIComponentCastleSkin final : public Component, public ICopyRetargetable {
  public:
    enum class SkinState : std::int32_t { Idle = 0, Selected = 1, Active = 2 };

    Weak<Text> _duration;  // optional
    Weak<Text> _count;     // inside its badge, the count's parent
    Weak<Image> _image;
    Weak<SceneObject> _selectedIndicator;
    Weak<SceneObject> _activeIndicator;
    Weak<Button> _button;
    std::int32_t Index = 0;

    UIComponentCastleSkin() = default;
    UIComponentCastleSkin(const UIComponentCastleSkin& other);
    UIComponentCastleSkin& operator=(const UIComponentCastleSkin&) = delete;

    void Set(std::shared_ptr<ItemCastleSkin> item, std::int32_t index, SkinState state);
    // Repeats the last Set.
    void Set();
    void SetState(SkinState state);
    // Active when the skin in use is this entry's, else Selected or Idle.
    void SetState(bool isSelected);
    // The default look, or a skin the player owns.
    bool IsAvailable() const;
    const std::shared_ptr<ItemCastleSkin>& GetItem() const { return _item; }
    SkinState GetState() const { return _state; }
    void SetAction(std::function<void(UIComponentCastleSkin*)> callback);
    // A timed skin's owned amount drops by one; a permanent one is kept.
    void Consume();

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    void Awake() override;

  private:
    std::shared_ptr<ItemCastleSkin> _item;
    SkinState _state = SkinState::Idle;
    std::function<void(UIComponentCastleSkin*)> action_;
};

class UICastleSkinBonus final : public Component, public ICopyRetargetable {
  public:
    Weak<Text> _bonusValue;
    Weak<Image> _bonusIcon;

    void Set(const std::string& value, Color valueColor, std::int32_t bonusType);
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
};

class UIViewCastleSkins final : public Component {
  public:
    Weak<Image> _castleImage;
    Weak<RectTransform> _castlePreview;
    Weak<RectTransform> _castlePreviewOffset;
    Weak<RectTransform> _bonuses;
    Weak<Text> _title;
    Weak<Image> _durationBackground;
    Weak<Text> _duration;
    Weak<Text> _bonusesTitle;
    Weak<Button> _applyButton;
    Weak<ScrollRectEnsureVisible> _skinsScrollRectEnsureVisible;
    Weak<SceneObject> _skinsGroup;
    Weak<UIComponentCastleSkin> _skinPrefab;
    Weak<SceneObject> _bonusesGroup;
    Weak<UIComponentDynamicValuesRow> _bonusPrefab;
    Weak<UICastleSkinBonus> _newBonusPrefab;
    Weak<Button> _previousButton;  // optional
    Weak<Button> _nextButton;      // optional
    bool _isNewInterface = true;

    void Set();
    void PopulateSkinsList();
    void AddCastleSkin(std::shared_ptr<ItemCastleSkin> item);
    void SetCastleSkinInfo();
    void AnimateImage(const std::string& spriteName);
    void PopulateBonuses();
    void SetDuration();
    void UpdateTimer(std::int64_t tick);
    void OnSelectSkin(UIComponentCastleSkin* entry);
    void OnPreviousSkin();
    void OnNextSkin();
    void OnApplySkinButton();
    void OnApplySkinFinished(bool successful);
    void SetApplyButton(bool state);

    UIComponentCastleSkin* SelectedSkin() const { return _selectedSkin.Get(); }
    const std::vector<Weak<UIComponentCastleSkin>>& Skins() const { return _skins; }
    // The bonus rows shown, in order.
    std::vector<SceneObject*> BonusRows() const;

    // The tab's content under `parent`.
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static Routine CenterOnSelectedSkin(Weak<UIViewCastleSkins> self);
    void ClearBonuses();
    void SelectAt(std::size_t index);

    Weak<UIComponentCastleSkin> _selectedSkin;
    std::vector<Weak<UIComponentCastleSkin>> _skins;
    std::shared_ptr<ItemCastleSkin> _selectedSkinItem;
    Subscription _timerObservable;
    std::shared_ptr<Sequence> _sequence;
    std::int32_t _skinIndex = 0;
    std::vector<Weak<SceneObject>> bonusRows_;
};

}  // namespace bluegray
