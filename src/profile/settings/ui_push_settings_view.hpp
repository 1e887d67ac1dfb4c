// The push-notification settings of the older widget kit: a table of sections, one per group of
// kinds, each a collapsible header (CollapsableGridHeader) over its rows; a row offers its kind's
// three choices (off, text, text and sound) as toggles of which one is on. The view is rebuilt
// from Game::PushSettings each time it shows and sends the changed kinds when it closes.
//
// Points of attention:
// - The first section starts open, the others folded; each header below the first hangs 10 under
//   the one above it.
// - Closing sends every kind changed since the login, also when none is (an empty object), but
//   nothing when the view had no items or the game is shutting down.
// - The kit has no toggle groups: a row keeps its three toggles exclusive itself.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/state/neighbour_records.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "ui/widget_layer/collapsable_grid_header.hpp"

namespace bluegray {

class SceneObject;
class WidgetButton;
class WidgetGrid;
class WidgetLabel;
class WidgetScrollView;
class WidgetTable;
class WidgetToggle;

namespace profile_settings {

class UIPushSettingsItem : public Component, public ICopyRetargetable {
  public:
    Weak<WidgetLabel> title, description;
    Weak<WidgetButton> button;
    Weak<WidgetToggle> offToggle, textToggle, textAndSoundToggle;
    std::shared_ptr<PushSettingsItem> PushSettingItem;

    // Keeps the item, shows the title and the item's choice; the description is not used.
    void Set(std::shared_ptr<PushSettingsItem> item, const std::string& titleText,
             const std::string& descriptionText);
    // The item's value from the toggles: 1 for text plus 2 for text and sound.
    void ToggleSettingsChanged();

    // A row template (inactive) under `parent`.
    static UIPushSettingsItem* Build(SceneObject& parent);
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    void Awake() override;

  private:
    void Choose(WidgetToggle* chosen);
    bool setting_ = false;
};

class UIPushSettingsCategory : public Component, public ICollapsableCategory, public ICopyRetargetable {
  public:
    Weak<SceneObject> rowTemplate;
    Weak<WidgetGrid> grid;
    Weak<WidgetLabel> titleLabel;
    Weak<WidgetScrollView> scrollView;
    Weak<SceneObject> FirstRow, LastRowObject;
    std::vector<std::shared_ptr<PushSettingsItem>> items;

    void Set(std::vector<std::shared_ptr<PushSettingsItem>> sectionItems, const std::string& titleText);
    void ClearItems() override;
    void AddItems() override;
    SceneObject* AddRow(const std::shared_ptr<PushSettingsItem>& item);
    SceneObject* GridObject() const override;
    SceneObject* LastRow() const override { return LastRowObject.Get(); }
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    // The header's tap folds or opens its own section.
    void Awake() override;
};

class UIPushSettingsView : public Component {
  public:
    Weak<SceneObject> headerTemplate;
    Weak<WidgetTable> table;
    Weak<WidgetScrollView> scrollView;
    Weak<WidgetLabel> titleLabel;
    std::vector<Weak<SceneObject>> sections;
    std::vector<std::shared_ptr<PushSettingsItem>> allPushSettingsItems;

    void UpdateDisplay(std::vector<std::shared_ptr<PushSettingsItem>> list);
    void CleanView();
    SceneObject* AddCategory(const SceneObject& headerPrefab);
    int RefreshAnchors();

    // The view (inactive) under `parent`, with its header and row templates.
    static UIPushSettingsView* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace profile_settings
}  // namespace bluegray
