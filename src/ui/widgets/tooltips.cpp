/*
 * Fills and places tooltips of two kinds. On the canvas layer, components add show steps to the
 * tooltip manager on their object; a step gets the displayed tooltip and writes a countdown or
 * item cells into it. SetRewardsTooltip leaves the items on the control, and
 * FillTooltipRewardItems later puts them into the list of the same type in the displayed style. On
 * the widget layer, UITooltipModal measures its texts, lets PlaceTooltip choose a side, fades in
 * and watches the selection to close itself.
 */
#include "ui/widgets/tooltips.hpp"

#include "ui/widgets/tooltip_items_layout.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/copy_references.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/reward_cells.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// "yyyy-MM-ddTHH:mm:ss[.f...](Z|+hh:mm|-hh:mm)", a blank allowed for the "T"; without an offset
// the device's local time.
std::optional<Clock::TimePoint> ParseDateTimeOffset(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int used = 0;
    const std::string s(text);
    // The %n count is not one of the six conversions; it tells where the optional fraction and
    // offset begin.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                    &second, &used) != 6) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0) {
        return std::nullopt;
    }
    std::string_view rest = std::string_view(s).substr(static_cast<std::size_t>(used));
    Clock::Ticks fraction{0};
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        std::size_t digits = 0;
        std::int64_t ticks = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
            if (digits < 7) ticks = ticks * 10 + (rest[digits] - '0');  // beyond 100 ns: dropped
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Pads a short fraction to seven digits: ".5" reads as 5 and becomes 5000000 ticks, half a
        // second.
        for (std::size_t d = std::min<std::size_t>(digits, 7); d < 7; ++d) ticks *= 10;
        fraction = Clock::Ticks(ticks);
        rest.remove_prefix(digits);
    }
    const Clock::Ticks wall = duration_cast<Clock::Ticks>(sys_days(date).time_since_epoch() + hours(hour) +
                                                          minutes(minute) + seconds(second)) +
                              fraction;
    if (rest.empty()) {
        // Local wall time: the device's offset of now.
        const Clock::Ticks localOffset =
            Clock::LocalNow().time_since_epoch() - Clock::UtcNow().time_since_epoch();
        return Clock::TimePoint(wall - localOffset);
    }
    if (rest == "Z") return Clock::TimePoint(wall);
    int offsetHours = 0, offsetMinutes = 0;
    char sign = 0;
    const std::string tail(rest);
    int tailUsed = 0;
    if (std::sscanf(tail.c_str(), "%c%2d:%2d%n", &sign, &offsetHours, &offsetMinutes, &tailUsed) != 3 ||
        static_cast<std::size_t>(tailUsed) != tail.size() || (sign != '+' && sign != '-') ||
        offsetHours > 14 || offsetMinutes > 59) {
        return std::nullopt;
    }
    const Clock::Ticks offset = duration_cast<Clock::Ticks>(hours(offsetHours) + minutes(offsetMinutes));
    // The written time is ahead of UTC by a positive offset, which is taken off: 12:00:00+02:00 is
    // 10:00 UTC.
    return Clock::TimePoint(sign == '+' ? wall - offset : wall + offset);
}

// Turns a world position into the local one by undoing the parent's position and scale. With the
// parent at x 1 and scale 0.5, world x 3 becomes (3 - 1) / 0.5 = 4. A parent scaled to 0 on an
// axis leaves the difference undivided instead of giving infinity.
void SetWorldPosition(SceneObject& object, Vector3 world) {
    WidgetTransform& t = WidgetTransform::Of(object);
    SceneObject* parent = object.Parent();
    const Vector3 origin = parent ? WidgetTransform::WorldPosition(*parent) : Vector3{};
    const Vector3 scale = parent ? WidgetTransform::WorldScale(*parent) : Vector3::One();
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    t.localPosition = {divide(world.x - origin.x, scale.x), divide(world.y - origin.y, scale.y),
                       divide(world.z - origin.z, scale.z)};
}

}  // namespace

// ---- the expiry countdown ----

void RunExpiryCountdown(DisplayedTooltip& tooltip) {
    const DisplayedTooltip::Field* field = nullptr;
    for (const DisplayedTooltip::Field& f : tooltip.textFields) {
        if (f.templateText == kDynamicTextField) {
            field = &f;
            break;
        }
    }
    if (!field) return;
    Text* label = field->label.Get();
    SceneObject* root = tooltip.root.Get();
    if (!label || !root) return;
    // Hidden first, so that an expiry that cannot be read or has passed leaves no raw text on
    // show.
    label->Object().SetActive(false);
    const std::optional<Clock::TimePoint> expiry = ParseDateTimeOffset(label->text);
    if (!expiry || *expiry < Clock::ServerNow()) return;
    label->Object().SetActive(true);
    const Weak<Text> weak(label);
    // The expiry is kept by value, since the ticks overwrite the label text it was read from.
    const Clock::TimePoint expiresAt = *expiry;
    TimerOptions options;
    options.time = TimeMode::Unscaled;
    options.tickAtStart = true;
    options.owner = root;
    options.stopOnDisable = true;
    Interval(
        1.0,
        [weak, expiresAt](std::int64_t) {
            Text* text = weak.Get();
            if (!text) return;
            // Worked out from the server clock on each tick, so late or lost ticks add up to no
            // error.
            const double left = std::chrono::duration<double>(expiresAt - Clock::ServerNow()).count();
            text->text = "\xF0\x9F\x95\x91 " + Localization::Instance().Get("ExpiresIn") + ": " +
                         Utils::FormatTime(left);
        },
        options)
        .AddTo(*root);
}

void TooltipExpiryCountdown::Awake() {
    if (TooltipManager* manager = Object().GetComponent<TooltipManager>()) {
        manager->AddShowStep(RunExpiryCountdown);
    } else {
        log::Error("the tooltip countdown needs the tooltip manager on its object: {}", Object().Path());
    }
}

// ---- the item list ----

TooltipTriggerItemsListingHelper* TooltipTriggerItemsListingHelper::Find(const SceneObject& container,
                                                                         TooltipTypes type) {
    // Inactive lists are searched too, and the first of the type wins.
    for (auto* helper : container.GetComponentsInChildren<TooltipTriggerItemsListingHelper>(true)) {
        if (helper->TooltipType == type) return helper;
    }
    return nullptr;
}

void TooltipTriggerItemsListingHelper::OnDisable() {
    if (SceneObject* content = _content.Get()) {
        for (SceneObject* child : content->Children()) Destroy(child);
    }
}

// Each SetData starts here: the old cells go, and an empty list hides the whole content object.
// The cells are destroyed here as well as in OnDisable, because a list can be filled again while
// it stays enabled.
void TooltipTriggerItemsListingHelper::Prepare(std::size_t count) {
    SceneObject* content = _content.Get();
    if (!content) return;
    for (SceneObject* child : content->Children()) Destroy(child);
    content->SetActive(count > 0);
}

// A copied style's references can still point at the original's objects. Without this its cells
// would go into the original; a new reference member needs its own line here.
void TooltipTriggerItemsListingHelper::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                                const SceneObject& copyRoot) {
    RetargetToCopy(_content, originalRoot, copyRoot);
    RetargetToCopy(_itemTemplate, originalRoot, copyRoot);
    RetargetToCopy(_title, originalRoot, copyRoot);
    RetargetToCopy(_description, originalRoot, copyRoot);
}

// Adds one cell and returns its view, or null when there is no content object, no cell was made,
// or the cell carries no IItemCell; callers skip that item. The content object keeps the cell, so
// the returned pointer is only borrowed.
IItemCell* TooltipTriggerItemsListingHelper::AddCell() {
    SceneObject* content = _content.Get();
    if (!content) return nullptr;
    // Without a template the items' own cells are built fresh: they hold parts that cannot be copied.
    SceneObject* cellTemplate = _itemTemplate.Get();
    SceneObject* cell = cellTemplate ? InstantiateWithReferences(*cellTemplate, content)
                                     : Ports::Get<RewardCellsPort>().BuildItemCell(*content, "Item");
    if (!cell) {
        log::Error("a tooltip's item list has no cell to show");
        return nullptr;
    }
    cell->SetActive(true);
    IItemCell* view = cell->GetComponent<IItemCell>();
    if (!view) log::Error("a tooltip's item template has no item cell");
    return view;
}

void TooltipTriggerItemsListingHelper::SetData(const std::vector<ItemModel>& items) {
    Prepare(items.size());
    for (const ItemModel& model : items) {
        if (IItemCell* cell = AddCell()) ShowRewardLine(*cell, model, GoldQuantity::FromLine, false, false);
    }
}

void TooltipTriggerItemsListingHelper::SetData(const std::vector<const IThresholdReward*>& rewards) {
    Prepare(rewards.size());
    ItemsPort& catalogue = Ports::Get<ItemsPort>();
    for (const IThresholdReward* reward : rewards) {
        IItemCell* cell = AddCell();
        if (!cell || !reward) continue;
        // An id of 0 is not looked up in the catalogue; the cell is given the reward's own name
        // and sprite instead.
        if (reward->Id() != 0) {
            cell->SetData(catalogue.GetItem(static_cast<std::int32_t>(reward->Id())), false, false, false);
        } else {
            cell->SetDataForItemsWithNoId(reward->GetRewardName(), reward->Amount(),
                                          reward->GetRewardSprite(), IItemCell::kCommonRarity, false, "",
                                          true);
        }
        // Set last in both cases, so the cell shows the reward's amount whatever SetData put
        // there.
        cell->UpdateAmount(reward->Amount());
    }
}

void TooltipTriggerItemsListingHelper::SetData(const JsonArray& items) {
    Prepare(items.size());
    ItemsPort& catalogue = Ports::Get<ItemsPort>();
    for (const JsonNode& element : items) {
        IItemCell* cell = AddCell();
        if (!cell) continue;
        const std::string id = ConvertJson::ToString(DictionaryExtensions::GetValue(element, "id"));
        // Stays 0 when the conversion throws, so one unreadable amount costs a warning and not the
        // rest of the list.
        int amount = 0;
        try {
            amount = ConvertJson::ToInt32(DictionaryExtensions::GetValue(element, "amount"));
        } catch (const std::exception& e) {
            log::Warn("a tooltip reward's amount was not read: {}", e.what());
        }
        cell->SetData(id.empty() ? nullptr : catalogue.GetItem(id), true, true, false);
        cell->UpdateAmount(amount);
    }
}

// ---- reward tooltips ----

namespace {

constexpr float kRewardsTooltipWidth = TooltipItemsLayout::kWidth;
constexpr float kRewardsTooltipTitle = 60;
// Two lines of a body text under the title.
constexpr float kRewardsTooltipBody = 64;
constexpr float kRewardsTooltipCell = TooltipItemsLayout::kCell;
constexpr float kRewardsTooltipScale = TooltipItemsLayout::kCellScale;
constexpr float kRewardsTooltipPitch = TooltipItemsLayout::kPitch;

}  // namespace

// Runs as a show step of the manager; a control without TooltipRewardItems is passed over.
// Threshold rewards come first, and the JSON items are used only when there are none.
void FillTooltipRewardItems(DisplayedTooltip& tooltip) {
    const SceneObject* control = tooltip.trigger.Get();
    SceneObject* root = tooltip.root.Get();
    const auto* source = control != nullptr ? control->GetComponent<TooltipRewardItems>() : nullptr;
    if (source == nullptr || root == nullptr) return;
    if (TooltipTriggerItemsListingHelper* list =
            TooltipTriggerItemsListingHelper::Find(*root, source->type)) {
        if (source->rewards.empty()) {
            list->SetData(source->items);
        } else {
            std::vector<const IThresholdReward*> rewards;
            for (const auto& reward : source->rewards) rewards.push_back(reward.get());
            list->SetData(rewards);
        }
    } else {
        log::Warn("a rewards tooltip's style has no item list of its kind: {}", control->Path());
    }
}

void TooltipRewardLists::Awake() {
    if (TooltipManager* manager = Object().GetComponent<TooltipManager>()) {
        manager->AddShowStep(FillTooltipRewardItems);
    } else {
        log::Error("the tooltip reward lists need the tooltip manager on their object: {}", Object().Path());
    }
}

SceneObject* BuildRewardsTooltipStyle(SceneObject& parent,
                                      TooltipTriggerItemsListingHelper::TooltipTypes type, bool withBody) {
    // 60 without a body and 124 with one. With one row of cells the style starts 60 + 200 + 20 =
    // 280 or 344 high, the height the layout gives one row.
    const float header = kRewardsTooltipTitle + (withBody ? kRewardsTooltipBody : 0);
    SceneObject* style = views::MakeRect("Rewards Tooltip", &parent,
                                         {kRewardsTooltipWidth, header + kRewardsTooltipCell + 20});
    style->SetActive(false);
    // The card takes the touches on it, so that a control it lies over is not pressed through it.
    auto* card = style->AddComponent<Image>();
    card->color = Color{0.1f, 0.1f, 0.13f, 0.95f};
    Text* title = views::Label("Title", style, {kRewardsTooltipWidth - 20, 44}, {}, 28, Color::White());
    views::AnchorToTop(title->Object(), -kRewardsTooltipTitle / 2);
    // The name between the percent signs is the one SetRewardsTooltip passes to SetText.
    title->Object().AddComponent<TooltipTextField>()->templateText = "%Title%";
    if (withBody) {
        Text* body = views::Label("Body", style, {kRewardsTooltipWidth - 20, kRewardsTooltipBody - 8}, {}, 22,
                                  Color::White());
        body->alignment = Text::Alignment::Center;
        // The middle of the body's band: 60 + 64 / 2 = 92 below the top.
        views::AnchorToTop(body->Object(), -(kRewardsTooltipTitle + kRewardsTooltipBody / 2));
        body->Object().AddComponent<TooltipTextField>()->templateText = "%BodyText%";
    }
    // About 689 wide in its own units, so the scale of 0.9 brings it back to 620.
    SceneObject* items =
        views::MakeRect("Items", style, {kRewardsTooltipWidth / kRewardsTooltipScale, kRewardsTooltipPitch});
    items->GetComponent<RectTransform>()->localScale = {kRewardsTooltipScale, kRewardsTooltipScale, 1};
    // Hung by its top edge, so the list grows downward from the header as rows are added.
    items->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    views::AnchorToTop(*items, -header);
    // Has to match the anchor above; the layout adds it to the height of the rows.
    items->AddComponent<TooltipItemsLayout>()->header = header;
    auto* list = style->AddComponent<TooltipTriggerItemsListingHelper>();
    list->TooltipType = type;
    list->_content = Weak<SceneObject>(items);
    list->_title = Weak<Text>(title);
    return style;
}

TooltipTrigger& TooltipTriggerOn(SceneObject& control) {
    auto* trigger = control.GetComponent<TooltipTrigger>();
    if (trigger == nullptr) trigger = control.AddComponent<TooltipTrigger>();
    return *trigger;
}

TooltipTrigger& SetTextTooltipOptions(SceneObject& control, const std::string& styleName,
                                      TooltipPosition position, TooltipAlignment alignment) {
    TooltipTrigger& trigger = TooltipTriggerOn(control);
    TooltipOptions& options = trigger.options;
    options.styleName = styleName;
    options.blocking = false;
    options.position = position;
    options.alignment = alignment;
    options.maxTextWidth = kTextTooltipWidth;
    options.staysOpen = true;
    options.openedByCode = true;
    return trigger;
}

// Leaves title and items on the control for a later showing. The style has to hold a list of the
// same type, or FillTooltipRewardItems logs a warning and adds no cells. An empty title becomes
// the localised "Rewards".
TooltipTrigger& SetRewardsTooltip(SceneObject& control, const Weak<SceneObject>& style,
                                  TooltipTriggerItemsListingHelper::TooltipTypes type, const JsonArray& items,
                                  const std::string& title) {
    TooltipTrigger* trigger = &TooltipTriggerOn(control);
    trigger->tooltipStyle = style;
    trigger->SetText("Title", title.empty() ? Localization::Instance().Get("Rewards") : title);
    auto* source = control.GetComponent<TooltipRewardItems>();
    if (source == nullptr) source = control.AddComponent<TooltipRewardItems>();
    source->type = type;
    source->items = items;
    return *trigger;
}

// ---- the widget-layer bubble ----

const char* TooltipSprite(TooltipOrientation orientation) {
    switch (orientation) {
        case TooltipOrientation::BottomLeft:
            return "bottom_left_pointer";
        case TooltipOrientation::TopLeft:
            return "top_left_pointer";
        case TooltipOrientation::BottomRight:
            return "bottom_right_pointer";
        case TooltipOrientation::TopRight:
            return "top_right_pointer";
        case TooltipOrientation::None:
            break;
    }
    return "no_pointer";
}

// Puts the bubble on the first side of the position where it fits: up and right, down and right,
// up and left, down and left. The orientation names the pointer's corner, so a bubble up and right
// is BottomLeft. Two opposite corners inside the bounds are enough for an upright rectangle. With
// bounds from -1 to 1, a size of 0.5 by 0.4 and the position (0.8, 0), x + 0.5 is outside, so the
// bubble goes up and left, centred at (0.55, 0.2) before the offset.
TooltipPlacement PlaceTooltip(Vector3 position, Vector2 size, Vector2 offset, Rect bounds) {
    auto inside = [&](float x, float y) {
        return x >= bounds.x && x < bounds.x + bounds.width && y >= bounds.y && y < bounds.y + bounds.height;
    };
    const float x = position.x;
    const float y = position.y;
    const float w = size.x;
    const float h = size.y;
    // Kept when no side fits: the bubble then goes up and left.
    TooltipOrientation orientation = TooltipOrientation::BottomRight;
    if (inside(x, y) && inside(x + w, y + h)) {
        orientation = TooltipOrientation::BottomLeft;
    } else if (inside(x, y - h) && inside(x + w, y)) {
        orientation = TooltipOrientation::TopLeft;
    } else if (inside(x - w, y) && inside(x, y + h)) {
        orientation = TooltipOrientation::BottomRight;
    } else if (inside(x - w, y - h) && inside(x, y)) {
        orientation = TooltipOrientation::TopRight;
    }
    TooltipPlacement placement;
    placement.orientation = orientation;
    placement.sprite = TooltipSprite(orientation);
    switch (orientation) {
        case TooltipOrientation::BottomLeft:
            placement.centre = {x + w / 2 + offset.x, y + h / 2 + offset.y, 0};
            break;
        case TooltipOrientation::TopLeft:
            placement.centre = {x + w / 2 + offset.x, y - h / 2 - offset.y, 0};
            break;
        case TooltipOrientation::BottomRight:
            placement.centre = {x - w / 2 - offset.x, y + h / 2 + offset.y, 0};
            break;
        case TooltipOrientation::TopRight:
            placement.centre = {x - w / 2 - offset.x, y - h / 2 - offset.y, 0};
            break;
        case TooltipOrientation::None:
            placement.centre = {};
            break;
    }
    return placement;
}

void UITooltipModal::ComputeScreenBounds() {
    // World units for one widget unit: the view is 2 high, so a manual height of 1000 gives 0.002.
    // Without a height it is 0, and sizes and offsets shrink to nothing.
    rootScale = rootManualHeight > 0 ? 2.0f / static_cast<float>(rootManualHeight) : 0.0f;
    Vector3 lowerLeft;
    Vector3 upperRight;
    if (const Camera* camera = widgetCamera.Get()) {
        lowerLeft = camera->ViewportToWorldPoint({0, 0, 0});
        upperRight = camera->ViewportToWorldPoint({1, 1, 0});
    } else {
        // Without its camera, the widget layer's view: two world units high, centred on the origin.
        const float aspect =
            Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f;
        lowerLeft = {-aspect, -1, 0};
        upperRight = {aspect, 1, 0};
    }
    // Trimmed at the top and bottom only; the full width stays usable. Open computes the bounds
    // while initialized is false and reuses them afterwards.
    screenBounds = {lowerLeft.x, lowerLeft.y + kVerticalMargin, upperRight.x - lowerLeft.x,
                    (upperRight.y - kVerticalMargin) - (lowerLeft.y + kVerticalMargin)};
    initialized = true;
}

void UITooltipModal::Show(Vector3 position, const ITooltipData& data, Vector3 buttonSize) {
    Open(position, data.GetTooltipTitle(), data.GetTooltipDescription(), kWidth, buttonSize);
}

void UITooltipModal::ShowLocalisedText(Vector3 position, const std::string& title,
                                       const std::string& description) {
    // Both texts are shown as given. Without a button size the offset is 0 and a corner of the
    // bubble sits on the position.
    Open(position, title, description, kLocalisedTextWidth, Vector3{});
}

void UITooltipModal::ShowItemSetDescriptionTooltip(Vector3 position, const ITooltipData& data,
                                                   Vector3 buttonSize, const std::string& description) {
    Open(position, data.GetTooltipTitle(), data.GetTooltipDescription() + description, kWidth, buttonSize);
}

void UITooltipModal::UpdateDescription(const std::string& description) {
    // Changes the text alone; the background's size and place stay as Open worked them out.
    if (WidgetLabel* body = descriptionLabel.Get()) body->text = description;
}

// The order matters: the labels take their height from the text, the background its height from
// the labels, and the placement its size from the background. Without a background the size is
// zero and nothing is moved. Opening an open modal refits it and restarts the fade and the watch.
void UITooltipModal::Open(Vector3 position, const std::string& title, const std::string& description,
                          int width, Vector3 buttonSize) {
    if (!initialized) ComputeScreenBounds();
    // The selection of this moment is what keeps the modal open; WatchSelection compares later
    // ones with it.
    selectedObject = Weak<SceneObject>(WidgetCameraInput::SelectedObject());
    WidgetLabel* heading = titleLabel.Get();
    WidgetLabel* body = descriptionLabel.Get();
    if (heading) {
        heading->text = title;
        heading->ResizeHeightToText();
    }
    if (body) {
        body->text = description;
        body->ResizeHeightToText();
    }
    WidgetSprite* background = sprite.Get();
    if (background) {
        background->SetWidth(width);
        background->SetHeight((body ? body->Height() : 0) + (heading ? heading->Height() : 0) +
                              kPaddingHeight);
    }
    const Vector2 size = background ? Vector2{static_cast<float>(background->Width()),
                                              static_cast<float>(background->Height())} *
                                          rootScale
                                    : Vector2{};
    // Half the button in world units, to clear its edge: at a scale of 0.002 a button 100 wide
    // gives 0.1.
    const Vector2 offset = Vector2{buttonSize.x, buttonSize.y} * (rootScale / 2);
    const TooltipPlacement placement = PlaceTooltip(position, size, offset, screenBounds);
    orientation_ = placement.orientation;
    if (background) {
        SetWorldPosition(background->Object(), placement.centre);
        background->spriteName = placement.sprite;
    }
    Widget* faded = widget.Get();
    // Made transparent before it is activated, so it does not flash at full opacity ahead of the
    // fade.
    if (faded) faded->alpha = 0;
    Object().SetActive(true);
    if (faded) {
        if (WidgetCollider* collider = faded->Object().GetComponent<WidgetCollider>())
            collider->ResizeToWidget();
        TweenAlpha(faded->Object(), 1, kFadeSeconds);
    }
    watch_.Stop();
    watch_ = StartRoutine(WatchSelection(Weak<UITooltipModal>(this)));
}

// Waits a frame before each check and closes the modal once the selection is neither the object
// selected at opening nor the background, so selecting the bubble itself keeps it open. The modal
// is held weakly and fetched again after each wait, because it can be destroyed in between.
Routine UITooltipModal::WatchSelection(Weak<UITooltipModal> self) {
    while (true) {
        co_await NextFrame{};
        UITooltipModal* modal = self.Get();
        if (!modal) co_return;
        SceneObject* selected = WidgetCameraInput::SelectedObject();
        const WidgetSprite* background = modal->sprite.Get();
        if (selected != modal->selectedObject.Get() && (!background || selected != &background->Object())) {
            // Hide stops this very routine through watch_, so nothing but the return may follow.
            modal->Hide();
            co_return;
        }
    }
}

void UITooltipModal::Hide() {
    watch_.Stop();
    Object().SetActive(false);
}

void UITooltipModal::OnDisable() {
    // Also ends the watch when something other than Hide deactivates the object.
    watch_.Stop();
}

void UITooltipModal::OnApplicationPause(bool /*paused*/) {
    // Hides whatever the argument says, since it is not read.
    Hide();
}

}  // namespace bluegray
