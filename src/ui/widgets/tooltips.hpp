// The game's parts of the tooltips: the expiry countdown that the tooltip system's show step runs
// for tooltips that carry a date, the list of reward items inside a tooltip, and the older bubble of
// the widget layer with its own placement rule. Main thread only.
//
// Points of attention:
// - A "DynamicText" parameter that is not a date, or a date already past, hides the countdown line
//   instead of showing a wrong text. The date is the ISO 8601 form the item cells write
//   ("2026-03-01T12:00:00Z", "...+02:00"); one without an offset is the device's local time.
// - The countdown ticks at once and then every second against the server-corrected clock, and ends
//   when the tooltip's object goes inactive or is destroyed.
// - The bubble tries the four corners in a fixed order and takes the first whose whole bubble lies
//   inside the visible area (less 0.1 world units at the top and bottom); none fits: BottomRight.
// - The bubble closes itself as soon as the widget layer's selection moves to anything but the
//   bubble, and whenever the application pauses or resumes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/state/item_model.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/tooltip.hpp"

namespace bluegray {

class Camera;
class Text;
class TooltipManager;
class TooltipTrigger;
class Widget;
class WidgetLabel;
class WidgetSprite;
struct DisplayedTooltip;

// ---- the expiry countdown ----

inline constexpr const char* kDynamicTextField = "%DynamicText%";

// The show step: finds the "%DynamicText%" field and runs its countdown (see the header comment).
void RunExpiryCountdown(DisplayedTooltip& tooltip);

// On the tooltip manager's object: adds the countdown to the manager's show steps when it wakes.
class TooltipExpiryCountdown : public Component {
  protected:
    void Awake() override;
};

// ---- the item list ----

// A threshold reward of the daily tasks and the bingo widgets, as the item list reads it.
class IThresholdReward {
  public:
    virtual ~IThresholdReward() = default;
    // The catalogue id, 0 for a reward that is not an item.
    virtual int Id() const = 0;
    virtual int Amount() const = 0;
    virtual std::string GetRewardName() const = 0;
    virtual std::string GetRewardSprite() const = 0;
};

class TooltipTriggerItemsListingHelper : public Component, public ICopyRetargetable {
  public:
    enum class TooltipTypes : int {
        DailyTasks = 0,
        Vip = 1,
        TasksEvent = 2,
        WofEvent = 3,
        ChapterBook = 4,
        Achievements = 5
    };

    Weak<SceneObject> _content;
    // The cell template: an object with a component that is an IItemCell.
    Weak<SceneObject> _itemTemplate;
    Weak<Text> _title;
    Weak<Text> _description;
    TooltipTypes TooltipType = TooltipTypes::DailyTasks;

    void SetData(const std::vector<ItemModel>& items);
    void SetData(const std::vector<const IThresholdReward*>& rewards);
    // Elements {"id": ..., "amount": ...}; a missing or bad field reads as an empty id or 0.
    void SetData(const JsonArray& items);

    // The helper of that type inside a tooltip's container, or none.
    static TooltipTriggerItemsListingHelper* Find(const SceneObject& container, TooltipTypes type);

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    void OnDisable() override;

  private:
    // Empties the list and shows it when `count` is above 0.
    void Prepare(std::size_t count);
    class IItemCell* AddCell();
};

// ---- reward tooltips ----

// On a control whose tooltip lists reward items: the items ({"id", "amount"} elements) that fill
// the list of `type` in the shown copy of the trigger's style.
class TooltipRewardItems : public Component {
  public:
    TooltipTriggerItemsListingHelper::TooltipTypes type =
        TooltipTriggerItemsListingHelper::TooltipTypes::TasksEvent;
    JsonArray items;
    // Rewards that are not all items (a threshold's event-pass points among its items): when there
    // are any, the list shows these, in order, instead of `items`.
    std::vector<std::shared_ptr<const IThresholdReward>> rewards;
};

// The show step: fills the shown tooltip's list from the asking control's TooltipRewardItems.
void FillTooltipRewardItems(DisplayedTooltip& tooltip);

// On the tooltip manager's object: adds the reward list fill to the manager's show steps.
class TooltipRewardLists : public Component {
  protected:
    void Awake() override;
};

// A tooltip style (inactive, under `parent`) with the title "%Title%" over a list of `type` whose
// cells are the item cells (three to a row, at most 320 wide); `withBody` adds the text
// "%BodyText%" between the title and the list.
SceneObject* BuildRewardsTooltipStyle(SceneObject& parent,
                                      TooltipTriggerItemsListingHelper::TooltipTypes type,
                                      bool withBody = false);

// ---- text tooltips that code opens ----

// The widest a text tooltip's texts may be.
inline constexpr float kTextTooltipWidth = 300;

// The tooltip trigger of `control`, added when it has none.
TooltipTrigger& TooltipTriggerOn(SceneObject& control);
// Sets up `control`'s trigger (added when it has none) as a text tooltip that code opens: the
// style `styleName`, placed at `position` and `alignment` beside the control, not blocking the
// screen, its texts at most kTextTooltipWidth wide, staying open until hidden. The texts are the
// caller's. Returns the trigger.
TooltipTrigger& SetTextTooltipOptions(SceneObject& control, const std::string& styleName,
                                      TooltipPosition position,
                                      TooltipAlignment alignment = TooltipAlignment::Middle);

// Gives `control` its rewards tooltip: the trigger (added on first use) with `style` and `title`
// (the term "Rewards" when empty), and the items its list shows. Returns the trigger.
TooltipTrigger& SetRewardsTooltip(SceneObject& control, const Weak<SceneObject>& style,
                                  TooltipTriggerItemsListingHelper::TooltipTypes type, const JsonArray& items,
                                  const std::string& title = {});

// ---- the widget-layer bubble ----

// What can fill the bubble: items and store products.
class ITooltipData {
  public:
    virtual ~ITooltipData() = default;
    virtual std::string GetTooltipTitle() const = 0;
    virtual std::string GetTooltipDescription() const = 0;
    virtual std::string GetStoreTypeDisplay() const = 0;
};

// Where the bubble's pointer sits.
enum class TooltipOrientation : int { None = 0, BottomLeft = 1, TopLeft = 2, BottomRight = 3, TopRight = 4 };

struct TooltipPlacement {
    TooltipOrientation orientation = TooltipOrientation::BottomRight;
    Vector3 centre{};
    const char* sprite = "bottom_right_pointer";
};

// The bubble of `size` (world units) for a point `position` and a button offset, inside `bounds`.
TooltipPlacement PlaceTooltip(Vector3 position, Vector2 size, Vector2 offset, Rect bounds);
const char* TooltipSprite(TooltipOrientation orientation);

class UITooltipModal : public Component {
  public:
    static constexpr int kWidth = 275;
    static constexpr int kLocalisedTextWidth = 300;
    static constexpr int kPaddingHeight = 60;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kVerticalMargin = 0.1f;

    Weak<WidgetSprite> sprite;
    Weak<WidgetLabel> titleLabel;
    Weak<WidgetLabel> descriptionLabel;
    Weak<Widget> widget;
    // The widget layer's camera and root height, which give the visible area.
    Weak<Camera> widgetCamera;
    int rootManualHeight = 1080;

    bool initialized = false;
    float rootScale = 0;
    Rect screenBounds{};

    void Show(Vector3 position, const ITooltipData& data, Vector3 buttonSize);
    void ShowLocalisedText(Vector3 position, const std::string& title, const std::string& description);
    void ShowItemSetDescriptionTooltip(Vector3 position, const ITooltipData& data, Vector3 buttonSize,
                                       const std::string& description);
    void UpdateDescription(const std::string& description);
    void Hide();

    TooltipOrientation Orientation() const { return orientation_; }
    SceneObject* SelectedObject() const { return selectedObject.Get(); }

  protected:
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

  private:
    void ComputeScreenBounds();
    void Open(Vector3 position, const std::string& title, const std::string& description, int width,
              Vector3 buttonSize);
    static Routine WatchSelection(Weak<UITooltipModal> self);

    Weak<SceneObject> selectedObject;
    TooltipOrientation orientation_ = TooltipOrientation::None;
    RoutineHandle watch_;
};

}  // namespace bluegray
