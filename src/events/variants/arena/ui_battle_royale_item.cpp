/*
 * Builds and fills one loot row. Build creates the widgets and keeps weak handles to them; the
 * SetInfo overloads then write through those handles and skip a widget that is gone. The item form
 * also works out the progress bar, while the text form touches the title and the icon alone.
 */
#include "events/variants/arena/ui_battle_royale_item.hpp"

#include <algorithm>

#include "foundation/format/number_format.hpp"
#include "model/items/item.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {
namespace {

constexpr int kArenaBarWidth = 300;

// Creates a child with one widget of type W; the position is local to the parent, with z at 0.
template <typename W>
W* ArenaRowWidget(SceneObject& parent, const char* name, int width, int height, Vector2 at) {
    SceneObject* object = SceneObject::Create(name, &parent);
    WidgetTransform::Of(*object).localPosition = {at.x, at.y, 0};
    auto* widget = object->AddComponent<W>();
    widget->SetDimensions(width, height);
    return widget;
}

void ArenaRowText(const Weak<WidgetLabel>& label, const std::string& text) {
    if (WidgetLabel* shown = label.Get()) shown->text = text;
}

void ArenaRowShow(const Weak<WidgetLabel>& label, bool shown) {
    if (WidgetLabel* widget = label.Get()) widget->Object().SetActive(shown);
}

}  // namespace

void UIBattleRoyaleItem::SetInfo(const Item& item, bool showProgress, std::int32_t lootProgressValue,
                                 bool isSuperWonder) {
    if (WidgetSprite* picture = icon.Get()) picture->spriteName = item.GetIconSpriteName();
    ArenaRowText(title, item.GetTitle());
    const std::int32_t weight = item.Weight();
    ArenaRowShow(lootCapacity, !isSuperWonder);
    ArenaRowShow(lootCapacityCaption, !isSuperWonder);
    ArenaRowText(lootCapacity, Utils::FormatNumber(weight));
    // Capped before the bar is considered, so progress is updated even on a row that shows none.
    progress = std::min(lootProgressValue, weight);
    const bool bar = showProgress && !isSuperWonder;
    if (SceneObject* shown = progressBar.Get()) shown->SetActive(bar);
    // ProgressValue keeps its earlier result when no bar is shown.
    if (!bar) return;
    ArenaRowText(lootProgress, Utils::FormatNumber(progress));
    // With 50 of 200 gathered the share is 0.25 and the fill 75 wide; 250 of 200 was capped above
    // and fills all 300. A weight of 0 gives 0 instead of a division by zero, and a negative
    // progress is clamped to 0.
    progressValue_ =
        weight > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(weight), 0.0f, 1.0f) : 0;
    if (WidgetSprite* fill = progressFill.Get())
        fill->SetWidth(static_cast<int>(static_cast<float>(kArenaBarWidth) * progressValue_));
}

// Leaves capacity, caption and bar as they were, so a reused row keeps what an item showed there.
void UIBattleRoyaleItem::SetInfo(const std::string& text, const std::string& spriteName) {
    ArenaRowText(title, text);
    if (WidgetSprite* picture = icon.Get()) picture->spriteName = spriteName;
}

UIBattleRoyaleItem* UIBattleRoyaleItem::Build(SceneObject& parent) {
    SceneObject* object = SceneObject::Create("Arena Loot", &parent);
    object->AddComponent<Widget>()->SetDimensions(640, 120);
    auto* row = object->AddComponent<UIBattleRoyaleItem>();
    row->icon = Weak<WidgetSprite>(ArenaRowWidget<WidgetSprite>(*object, "Icon", 90, 90, {-260, 0}));
    row->title = Weak<WidgetLabel>(ArenaRowWidget<WidgetLabel>(*object, "Title", 420, 40, {20, 35}));
    row->lootCapacityCaption =
        Weak<WidgetLabel>(ArenaRowWidget<WidgetLabel>(*object, "Capacity Caption", 200, 30, {-80, 0}));
    row->lootCapacity =
        Weak<WidgetLabel>(ArenaRowWidget<WidgetLabel>(*object, "Capacity", 200, 30, {140, 0}));
    // The fill and the progress text are children of the bar, so switching the bar off hides all
    // three.
    SceneObject* bar = SceneObject::Create("Progress Bar", object);
    WidgetTransform::Of(*bar).localPosition = {20, -35, 0};
    bar->AddComponent<WidgetSprite>()->SetDimensions(kArenaBarWidth, 24);
    row->progressBar = Weak<SceneObject>(bar);
    // Starts at width 0 and is widened by SetInfo.
    row->progressFill = Weak<WidgetSprite>(ArenaRowWidget<WidgetSprite>(*bar, "Fill", 0, 24, {0, 0}));
    row->lootProgress = Weak<WidgetLabel>(ArenaRowWidget<WidgetLabel>(*bar, "Progress", 200, 24, {0, 0}));
    return row;
}

}  // namespace bluegray
