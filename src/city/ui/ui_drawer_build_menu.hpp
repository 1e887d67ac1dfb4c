// The build menu ("Drawer - Build Menu"): the drawer that slides up when an empty city tile is
// tapped and lists the building kinds that may be built there, each with its picture, name, short
// description, and a warning while its construction requirements are not met. Choosing one opens
// the construction requirements window for it. Beside it, the statistics block of the building
// details window ("Content View - Building Stats"): what the storehouse protects, or the
// production and capacity of the building's resource.
//
// Points of attention:
// - SetData rebuilds the entries at the end of the frame, so the entries of an earlier tile are
//   gone before the new ones come.
// - Each entry checks its requirements at once and then every second while it is enabled.
// - During the game tutorial the backdrop does not close the drawer and the list does not scroll.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class ScaleButton;
class ScrollRect;
class Text;
class UIBuildMenuItem;
class UICityTileComponent;
class UIComponentDynamicValuesRow;

class UIDrawerBuildMenu final : public MoveUpTweenScreen {
  public:
    static constexpr const char* kScreenName = city_screens::BuildMenu;
    // The building kind chosen last; the requirements window of a new building and the
    // construction operations read it.
    static inline std::int32_t SelectedBuildingId = 0;

    Weak<ScrollRect> _scroller;
    Weak<UIBuildMenuItem> _menuItemPrefab;
    Weak<Button> _barrier;
    static constexpr std::array<std::int32_t, 9> _urbanBuildings = {10, 12, 5, 11, 4, 13, 14, 16, 17};
    static constexpr std::array<std::int32_t, 4> _ruralBuildings = {6, 7, 9, 8};

    // The registered drawer of the screen manager, or none.
    static UIDrawerBuildMenu* Find();

    void SetData(const UICityTileComponent& tile);
    // The older widget layer's entry: the list for the tile whose button was pressed last (an urban
    // one when that button's object is tagged "Urban", else a rural one).
    void SetData();
    void SetUrbanBuildings();
    void SetRuralBuildings();
    void AddChild(std::int32_t buildingId, bool isUrban);
    void CloseView();
    void OnEnableGameTutorial(bool isOn);

    // The entries under the scroll content, in order.
    std::vector<UIBuildMenuItem*> Items() const;

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void RemoveItems();
    void StartFill(std::int32_t tileType);
    Subscription tutorialActive_;
    static Routine FillAtEndOfFrame(Weak<UIDrawerBuildMenu> self, std::int32_t tileType);
};

class UIBuildMenuItem final : public Component, public ICopyRetargetable {
  public:
    UIBuildMenuItem() = default;
    // A copy keeps the template's references; its requirement check starts with its own Set.
    UIBuildMenuItem(const UIBuildMenuItem& other)
        : Component(other),
          ICopyRetargetable(other),
          _buildingIcon(other._buildingIcon),
          _buildingName(other._buildingName),
          _buildingDescription(other._buildingDescription),
          _warningDescription(other._warningDescription),
          _button(other._button) {}
    UIBuildMenuItem& operator=(const UIBuildMenuItem&) = delete;

    Weak<Image> _buildingIcon;
    Weak<Text> _buildingName;
    Weak<Text> _buildingDescription;
    Weak<Text> _warningDescription;
    Weak<ScaleButton> _button;

    ScaleButton* Button() const { return _button.Get(); }
    std::int32_t BuildingId() const { return _buildingId; }
    bool IsUrban() const { return _isUrban; }

    void Set(std::int32_t buildingId, bool isUrban);
    void SetIcon();
    void CheckRequirements(long notUsed);
    void OpenBuildingDetails();

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    void Awake() override;

  private:
    std::int32_t _buildingId = 0;
    bool _isUrban = false;
    Subscription _requirementObservable;
};

class UIBuildingStats final : public BaseScreen {
  public:
    static constexpr const char* kScreenName = city_screens::BuildingStats;

    Weak<Text> _title;
    Weak<SceneObject> _statsGroup;
    Weak<UIComponentDynamicValuesRow> _statPrefab;

    void Set();
    void AddStat(const std::string& text, const std::string& value, const std::string& icon);
    void AddStat(const std::string& text, float value);
    static std::uint32_t GetVaultCapacity(std::int32_t resourceType, std::int32_t level);

    std::vector<UIComponentDynamicValuesRow*> Rows() const;

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    UIComponentDynamicValuesRow* AddRow();
    void RemoveRows();
    std::vector<Weak<SceneObject>> rows_;
};

}  // namespace bluegray
