#include "hud/queues/queue_display_builder.hpp"

#include <string>

#include "hud/queues/queue_row_helpers.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray {
namespace {

using queue_rows::MakeRect;
using queue_rows::RowLabel;

Image* QueuePicture(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                    const std::string& sprite) {
    Image* image = MakeRect(name, parent, size, at)->AddComponent<Image>();
    image->spriteName = sprite;
    image->atlasName = "UIAtlas";
    image->raycastTarget = false;
    return image;
}

UIComponentRedDot* RedDot(const std::string& name, SceneObject* parent, Vector2 at) {
    SceneObject* object = MakeRect(name, parent, {30, 30}, at);
    object->AddComponent<Canvas>();
    object->AddComponent<Image>()->spriteName = "red_dot";
    auto* dot = object->AddComponent<UIComponentRedDot>();
    dot->_rectTransform = Weak<RectTransform>(object->GetComponent<RectTransform>());
    dot->_canvas = Weak<Canvas>(object->GetComponent<Canvas>());
    dot->_label = Weak<Text>(RowLabel("Count", object, {30, 30}, {}));
    return dot;
}

UIComponentNewQueueDisplayTab* Tab(const std::string& name, SceneObject* parent, Vector2 at,
                                   const std::string& icon) {
    SceneObject* object = MakeRect(name, parent, {120, 70}, at);
    auto* tab = object->AddComponent<UIComponentNewQueueDisplayTab>();
    tab->_bgOn = Weak<Image>(QueuePicture("On", object, {120, 70}, {}, "queue_tab_on"));
    tab->_bgOff = Weak<Image>(QueuePicture("Off", object, {120, 70}, {}, "queue_tab_off"));
    QueuePicture("Icon", object, {50, 50}, {}, icon);
    object->AddComponent<Image>()->color = Color{0, 0, 0, 0};  // the toggle's touch area
    tab->_toggle = Weak<Toggle>(object->AddComponent<Toggle>());
    SceneObject* dot = MakeRect("Red Dot", object, {24, 24}, {50, 25});
    dot->SetActive(false);
    tab->_redDot = Weak<SceneObject>(dot);
    return tab;
}

}  // namespace

// The size of a row's description and countdown.
constexpr float kRowTextSize = 28;

UIComponentNewQueueDisplayItem* BuildQueueDisplayRow(SceneObject& parent) {
    SceneObject* object = MakeRect("Queue Item", &parent, {560, 110});
    auto* rect = object->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    object->SetActive(false);  // wired before it wakes
    auto* row = object->AddComponent<UIComponentNewQueueDisplayItem>();
    object->AddComponent<Image>()->spriteName = "queue_item_background";

    SceneObject* title = MakeRect("Title", object, {560, 40}, {0, 75});
    row->_title = Weak<SceneObject>(title);
    row->_titleLabel = Weak<Text>(RowLabel("Label", title, {540, 40}, {}));
    title->SetActive(false);

    row->_icon = Weak<Image>(QueuePicture("Icon", object, {80, 80}, {-230, 0}, ""));
    // The description and the countdown share the top line side by side; a long description
    // takes a smaller size rather than running under the countdown.
    // Both at a row's text size, below the panel's titles, with a gap between them.
    Text* description = RowLabel("Description", object, {220, 40}, {-75, 25});
    description->fontSize = kRowTextSize;
    description->enableAutoSizing = true;
    description->fontSizeMin = 18;
    description->fontSizeMax = description->fontSize;
    row->_description = Weak<Text>(description);
    Text* timer = RowLabel("Timer", object, {110, 40}, {105, 25});
    timer->fontSize = kRowTextSize;
    // Hours, minutes and seconds fit the frame at a smaller size.
    timer->enableAutoSizing = true;
    timer->fontSizeMin = 20;
    timer->fontSizeMax = timer->fontSize;
    row->_timerLabel = Weak<Text>(timer);

    SceneObject* track = MakeRect("Progress", object, {360, 20}, {-10, -25});
    track->AddComponent<Image>()->spriteName = "queue_progress_track";
    SceneObject* fill = MakeRect("Fill", track, {0, 0});
    auto* fillRect = fill->GetComponent<RectTransform>();
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = {0, 1};
    Image* bar = fill->AddComponent<Image>();
    bar->spriteName = "queue_progress_fill";
    bar->raycastTarget = false;
    row->_progressBar = Weak<Image>(bar);

    // "Action Button": the name the city tutorial finds the row's button by.
    SceneObject* buttonObject = MakeRect("Action Button", object, {110, 90}, {215, 0});
    buttonObject->AddComponent<Image>()->spriteName = "queue_button";
    auto* button = buttonObject->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(buttonObject->GetComponent<Image>());
    row->_actionButton = Weak<Button>(button);
    row->_actionButtonIcon =
        Weak<Image>(QueuePicture("Icon", buttonObject, {60, 60}, {}, "goto_arrow_progress_s"));

    Image* dot = QueuePicture("Red Dot", object, {24, 24}, {265, 40}, "red_dot");
    dot->Object().SetActive(false);
    row->_redDot = Weak<Image>(dot);

    object->SetActive(true);
    return row;
}

UIComponentNewQueueDisplay* BuildQueueDisplay(SceneObject& parent) {
    SceneObject* object = MakeRect("New Queue Display", &parent, {600, 560}, {0, -260});
    auto* rect = object->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    object->SetActive(false);  // wired before it wakes

    auto* panel = object->AddComponent<UIComponentNewQueueDisplay>();
    panel->rowFactory = [](SceneObject& holder) { return BuildQueueDisplayRow(holder); };

    // The content hangs from the panel's right edge: as the panel's width closes to nothing it
    // slides out past the screen's left edge instead of standing half outside it.
    SceneObject* content = MakeRect("Content", object, {600, 560});
    auto* contentRect = content->GetComponent<RectTransform>();
    contentRect->anchorMin = contentRect->anchorMax = {1, 0.5f};
    contentRect->pivot = {1, 0.5f};
    content->AddComponent<Image>()->spriteName = "queue_panel_background";
    panel->_contentCanvasGroup = Weak<CanvasGroup>(content->AddComponent<CanvasGroup>());

    SceneObject* tabs = MakeRect("Tabs", content, {600, 70}, {0, 245});
    // A tab that is on stays on when tapped: one of the two lists is always the one shown.
    auto* group = tabs->AddComponent<ToggleGroup>();
    group->allowSwitchOff = false;
    panel->_toggleGroup = Weak<ToggleGroup>(group);
    panel->_cityTab =
        Weak<UIComponentNewQueueDisplayTab>(Tab("City Tab", tabs, {-65, 0}, "queue_city_tab_icon"));
    panel->_mapTab = Weak<UIComponentNewQueueDisplayTab>(Tab("Map Tab", tabs, {65, 0}, "queue_map_tab_icon"));
    panel->_cityTabRedDot = Weak<UIComponentRedDot>(RedDot("City Tab Red Dot", tabs, {-15, 25}));

    SceneObject* scroll = MakeRect("Scroll", content, {600, 480}, {0, -35});
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->horizontal = false;
    SceneObject* rows = MakeRect("Rows", scroll, {600, 0});
    auto* rowsRect = rows->GetComponent<RectTransform>();
    rowsRect->anchorMin = rowsRect->anchorMax = {0.5f, 1};
    rowsRect->pivot = {0.5f, 1};
    scrollRect->content = Weak<RectTransform>(rowsRect);
    panel->_scrollContent = Weak<RectTransform>(rowsRect);

    // The collapse button follows the panel's right edge too; its anchored place (119 open, 130
    // closed) is measured from a point 89 pixels inside that edge, so it lies just outside it.
    SceneObject* anchor = MakeRect("Collapse Anchor", object, {}, {-89, 0});
    auto* anchorRect = anchor->GetComponent<RectTransform>();
    anchorRect->anchorMin = anchorRect->anchorMax = {1, 0.5f};
    SceneObject* collapse = MakeRect("Collapse Button", anchor, {60, 120}, {119, -240});
    collapse->AddComponent<Image>()->spriteName = "queue_collapse_button";
    panel->_toggleCollapseButton = Weak<Button>(collapse->AddComponent<Button>());
    panel->_toggleCollapseArrow =
        Weak<RectTransform>(QueuePicture("Arrow", collapse, {40, 40}, {}, "queue_arrow")->rectTransform());
    Image* glow = QueuePicture("Glow", collapse, {80, 140}, {}, "queue_glow");
    glow->color.a = 0;
    panel->_toggleGlow = Weak<Image>(glow);
    panel->_toggleRedDot = Weak<UIComponentRedDot>(RedDot("Red Dot", collapse, {25, 55}));

    object->SetActive(true);
    return panel;
}

}  // namespace bluegray
