/*
 * Builds the tooltip layer and the guide arrows in code, as scene objects wired together through
 * weak references. Styles and the canvas arrow are made under the templates object, while the
 * tooltip manager, its dismiss area and the widget arrow go into the live layers. Objects whose
 * components need references are kept inactive until these are set. The results reach the rest of
 * the interface through the manager's style names, the two registries and one interface hook.
 */
#include "ui/core/interface_layers.hpp"

#include <algorithm>
#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/widgets/guide_arrows.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::InterfaceLayers {
namespace {

constexpr Vector2 kTooltipSize{640, 300};
constexpr Color kTooltipCard{0.1f, 0.1f, 0.13f, 0.95f};
constexpr float kTooltipGap = 20;

// A text field of the style: the template text with its placeholders.
Text* Field(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, float fontSize,
            const std::string& templateText) {
    Text* text = views::Label(name, parent, size, at, fontSize, Color::White());
    // Long texts shrink to stay in their field: a title of 34 may go down to 18, no further.
    text->enableAutoSizing = true;
    text->fontSizeMin = 18;
    text->fontSizeMax = fontSize;
    text->Object().AddComponent<TooltipTextField>()->templateText = templateText;
    return text;
}

}  // namespace

void BuildTooltips(SceneObject& root, SceneObject& templates, int sortingOrder) {
    // Read once and used for both the canvas fit and the manager's bounds, which have to describe
    // the same area.
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    SceneObject* layer = SceneObject::Create("Tooltips Canvas", &root);
    layer->AddComponent<RectTransform>();
    auto* canvas = layer->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->FitScreen(screen);
    layer->AddComponent<GraphicRaycaster>();

    // A tap anywhere while a tooltip is up closes it (and goes no further).
    SceneObject* dismiss = views::Stretched("Dismiss", layer);
    auto* dismissImage = dismiss->AddComponent<Image>();
    // Fully clear, yet the image is needed: it is the graphic that the raycaster hits for the
    // button.
    dismissImage->color = Color{0, 0, 0, 0};
    auto* dismissButton = dismiss->AddComponent<Button>();
    dismissButton->targetGraphic = Weak<Graphic>(dismissImage);
    // Left on, this stretched button would take taps meant for the controls below while no tooltip
    // is up.
    dismiss->SetActive(false);

    // The default style: a card with the title, the body and the expiry line.
    SceneObject* style = views::MakeRect("Tooltip", &templates, kTooltipSize);
    auto* card = style->AddComponent<Image>();
    card->color = kTooltipCard;
    // The card takes no touches, so a tap on it falls to the dismiss area and closes the tooltip
    // too.
    card->raycastTarget = false;
    // Read as centre offsets on a card 300 high, the title spans 80 to 140, the body -75 to 75 and
    // the expiry line -135 to -85, so the three stay apart.
    Field("Title", style, {600, 60}, {0, 110}, 34, "%TitleText%");
    Field("Body", style, {600, 150}, {0, 0}, 28, "%BodyText%");
    Field("Dynamic", style, {600, 50}, {0, -110}, 26, "%DynamicText%");

    // The plain styles by name: the body alone, the title over the body, the title alone.
    SceneObject* noTitle = views::MakeRect("CleanSimpleNoTitle", &templates, {kTooltipSize.x, 200});
    noTitle->AddComponent<Image>()->color = kTooltipCard;
    noTitle->GetComponent<Image>()->raycastTarget = false;
    Field("Body", noTitle, {600, 170}, {0, 0}, 28, "%BodyText%");
    SceneObject* withTitle = views::MakeRect("CleanSimpleTitle", &templates, kTooltipSize);
    withTitle->AddComponent<Image>()->color = kTooltipCard;
    withTitle->GetComponent<Image>()->raycastTarget = false;
    Field("Title", withTitle, {600, 60}, {0, 90}, 34, "%TitleText%");
    Field("Body", withTitle, {600, 170}, {0, -25}, 28, "%BodyText%");
    SceneObject* justTitle = views::MakeRect("CleanSimpleJustTitle", &templates, {kTooltipSize.x, 100});
    justTitle->AddComponent<Image>()->color = kTooltipCard;
    justTitle->GetComponent<Image>()->raycastTarget = false;
    Field("Title", justTitle, {600, 70}, {0, 0}, 34, "%TitleText%");

    SceneObject* managerObject = SceneObject::Create("Tooltip Manager", layer);
    managerObject->SetActive(false);  // the fields first, then the creation hooks
    auto* manager = managerObject->AddComponent<TooltipManager>();
    manager->container = Weak<SceneObject>(layer);
    manager->defaultStyle = Weak<SceneObject>(style);
    manager->dismissArea = Weak<SceneObject>(dismiss);
    for (SceneObject* named : {noTitle, withTitle, justTitle})
        manager->AddStyle(named->Name(), Weak<SceneObject>(named));
    managerObject->AddComponent<TooltipExpiryCountdown>();
    managerObject->AddComponent<TooltipRewardLists>();
    // Tooltips stand a gap from their controls, wholly inside the screen.
    manager->gap = kTooltipGap;
    manager->bounds = Rect{0, 0, screen.x, screen.y};
    // Only now do the creation hooks run, with the references, styles, gap and bounds set and both
    // companion components in place.
    managerObject->SetActive(true);
    Weak<TooltipManager> weak(manager);
    // The button holds a weak reference, so a tap after the manager is gone does nothing.
    dismissButton->onClick.AddPersistentListener([weak] {
        if (TooltipManager* live = weak.Get()) live->Hide();
    });
}

void BuildGuideArrows(UIManager& registry, UIComponents& components, SceneObject& templates,
                      SceneObject& widgetLayer) {
    SceneObject* arrow = views::MakeRect("Guide Arrow", &templates, {80, 120});
    auto* image = arrow->AddComponent<Image>();
    image->spriteName = "guide_arrow";
    // The arrow is drawn over what it points at; taking touches, it would block the very control
    // it shows.
    image->raycastTarget = false;
    arrow->AddComponent<GuideArrow>();
    registry.GuideArrow = Weak<SceneObject>(arrow);

    SceneObject* widgetArrow = SceneObject::Create("Guide Arrow", &widgetLayer);
    widgetArrow->SetActive(false);
    widgetArrow->AddComponent<WidgetPanel>()->depth = 900;  // above the windows, below the blockers
    // Two nested objects keep placement and animation apart: the holder is moved to the target,
    // and the child can bounce within it without disturbing that position.
    SceneObject* holder = SceneObject::Create("Position", widgetArrow);
    SceneObject* bounce = SceneObject::Create("Arrow", holder);
    auto* sprite = bounce->AddComponent<WidgetSprite>();
    sprite->spriteName = "guide_arrow";
    sprite->SetDimensions(80, 120);
    auto* component = widgetArrow->AddComponent<WidgetGuideArrow>();
    component->positionHolder = Weak<SceneObject>(holder);
    component->animationHolder = Weak<SceneObject>(bounce);
    components.guideArrow = Weak<SceneObject>(widgetArrow);
    // Until this is set, PlaceWidgetGuideArrow on the hooks skips the call and the widget arrow is
    // not placed.
    InterfaceHooks::Instance().placeWidgetGuideArrow = PlaceWidgetArrowOver;
}

}  // namespace bluegray::InterfaceLayers
