/*
 * Assembles the HUD's widgets in code: each builder creates scene objects, adds components and
 * stores weak references to the parts in the component that drives them. BuildHudWidgets is the
 * entry point and runs the builders in turn, with the map layer last and only when the HUD has a
 * parent to hold it. Most interactive parts follow one order: switch the object off, add and wire
 * its components, then switch it on, so that a component wakes with its references already set.
 * The scene owns the objects; the builders keep nothing.
 */
#include "hud/hud_builder.hpp"

#include <string>

#include "hud/hud_view_builders.hpp"
#include "hud/map/map_ui_view.hpp"
#include "hud/map/ui_component_coordinates_notification.hpp"
#include "hud/map/ui_component_map_home_indicator.hpp"
#include "hud/marches/ui_component_march_buttons.hpp"
#include "hud/view/ui_component_switch_view_button.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/graphic_raycaster_widget.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::Label;
using views::MakeRect;

using hud_views::Anchored;
using hud_views::Picture;

// The handler sits on an object of its own that stays active, because the clouds object is
// switched off between uses and a component on it would be off as well.
void BuildClouds(SceneObject& hud) {
    SceneObject* handlerObject = MakeRect("Clouds Handler", &hud, {0, 0});
    SceneObject* clouds = views::Stretched("Clouds", &hud);
    Image* picture = clouds->AddComponent<Image>();
    picture->spriteName = "switch_view_clouds";
    // The picture is stretched over the whole HUD, so as a raycast target it would take the
    // touches meant for the widgets under it.
    picture->raycastTarget = false;
    // Switched off before the clip is added, so the clip does not wake during the build.
    clouds->SetActive(false);
    auto* clip = clouds->AddComponent<SwitchViewCloudsClip>();
    auto* handler = handlerObject->AddComponent<CloudsAnimationsHandler>();
    handler->cloudsObject = Weak<SceneObject>(clouds);
    handler->_cloudsAnimation = clip;
}

// A round HUD button with an icon on its own nested canvas (enabled means shown).
SceneObject* CanvasButton(const std::string& name, SceneObject* parent, Vector2 corner, Vector2 at,
                          const std::string& icon) {
    SceneObject* object = Anchored(name, parent, corner, {130, 130}, at);
    // The canvas makes it possible to hide the button by disabling the canvas while the object and
    // its components stay active. It comes with a raycaster of its own so that the button on it
    // can be touched.
    object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    Image* background = object->AddComponent<Image>();
    background->spriteName = "hud_round_button";
    background->atlasName = "GameAtlas";
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    // An empty icon name adds no child; the incoming-marches button uses this to create its own
    // icon and keep a reference to it.
    if (!icon.empty()) Picture("Icon", object, {90, 90}, {}, icon);
    return object;
}

void BuildMarchButtons(SceneObject& hud) {
    // Above the incoming-marches button: the recommended quest takes the row at 260.
    SceneObject* march = CanvasButton("March Menu Button", &hud, {0, 0}, {100, 580}, "march_menu_icon");
    // CanvasButton returns an active object, so it is switched off here before the component is
    // added; otherwise the component could wake with its canvas, button and label still empty.
    march->SetActive(false);
    auto* marchButton = march->AddComponent<UIComponentMarchMenuButton>();
    marchButton->_canvas = Weak<Canvas>(march->GetComponent<Canvas>());
    marchButton->_button = Weak<Button>(march->GetComponent<Button>());
    Text* count = Label("Label", march, {130, 36}, {0, -50}, 26);
    count->alignment = Text::Alignment::Center;
    marchButton->_label = Weak<Text>(count);
    march->SetActive(true);

    // Same corner and column as the march menu button, 150 lower: with a height of 130 each, 20
    // units stay free between the two.
    SceneObject* incoming = CanvasButton("Incoming Marches Button", &hud, {0, 0}, {100, 430}, "");
    incoming->SetActive(false);
    auto* incomingButton = incoming->AddComponent<UIComponentIncomingMarchesButton>();
    incomingButton->_canvas = Weak<Canvas>(incoming->GetComponent<Canvas>());
    incomingButton->_button = Weak<Button>(incoming->GetComponent<Button>());
    // The icon starts without a sprite name; the component reaches it through _icon.
    incomingButton->_icon = Weak<Image>(Picture("Icon", incoming, {90, 90}, {}, ""));
    incoming->SetActive(true);

    // The warning frame around the screen, of the older kit, coloured by its handler: four edges,
    // so that the middle of the screen stays clear (the frame's own sprite holds the colour and
    // is not drawn itself).
    SceneObject* frame = SceneObject::Create("Incoming Marches Frame", &hud);
    auto* frameSprite = frame->AddComponent<WidgetSprite>();
    frameSprite->spriteName = "incoming_march_frame";
    frameSprite->alpha = 0;
    // The screen size is read once, here, so the edges keep these dimensions if the screen changes
    // later.
    const int width = Screen::width();
    const int height = Screen::height();
    constexpr int kEdge = 16;
    // Positions are offsets of each edge's centre from the middle of the screen. For a height of
    // 1920 the top edge is centred at (1920 - 16) / 2 = 952 and covers 944 to 960, flush with the
    // border. The side edges run the full height, so they overlap the top and bottom ones in the
    // corners.
    const struct {
        const char* name;
        int w, h;
        float x, y;
    } edges[] = {
        {"Top", width, kEdge, 0, static_cast<float>(height - kEdge) / 2},
        {"Bottom", width, kEdge, 0, -static_cast<float>(height - kEdge) / 2},
        {"Left", kEdge, height, -static_cast<float>(width - kEdge) / 2, 0},
        {"Right", kEdge, height, static_cast<float>(width - kEdge) / 2, 0},
    };
    for (const auto& edge : edges) {
        SceneObject* part = SceneObject::Create(edge.name, frame);
        auto* sprite = part->AddComponent<WidgetSprite>();
        sprite->spriteName = "incoming_march_frame";
        sprite->SetDimensions(edge.w, edge.h);
        WidgetTransform::Of(*part).localPosition = {edge.x, edge.y, 0};
    }
    frame->SetActive(false);
    // The frame is entered in the interface only when its slot is empty, so a frame that is
    // already there stays in use. The handler below is given this new frame in either case.
    if (MainInterface* ui = MainInterface::Current();
        ui != nullptr && !ui->uiComponents.incomingMarchesFrame) {
        ui->uiComponents.incomingMarchesFrame = Weak<SceneObject>(frame);
    }
    // The handlers need an object apart from the frame, since the frame is inactive at first and
    // would keep them inactive too. This object is off until the frame reference is set.
    SceneObject* handlers = SceneObject::Create("Incoming March Handlers", &hud);
    handlers->SetActive(false);
    handlers->AddComponent<UIIncomingMarchFrameHandler>()->frame = Weak<SceneObject>(frame);
    handlers->AddComponent<UIIncomingMarchButtonHandler>();
    handlers->SetActive(true);
}

// Builds the strip, anchored to the top middle of its parent, and returns it so that BuildMapLayer
// can store it in the map view.
UIComponentCoordinatesNotification* BuildStrip(SceneObject* parent) {
    SceneObject* object = Anchored("Coordinates Notification", parent, {0.5f, 1}, {700, 70}, {0, -260});
    object->SetActive(false);
    auto* strip = object->AddComponent<UIComponentCoordinatesNotification>();
    strip->_canvas = Weak<Canvas>(object->AddComponent<Canvas>());
    strip->_canvasGroup = Weak<CanvasGroup>(object->AddComponent<CanvasGroup>());
    Image* background = object->AddComponent<Image>();
    background->spriteName = "coordinates_strip";
    // The strip only displays text, so its background lets touches through to the map beneath.
    background->raycastTarget = false;
    Text* text = Label("Label", object, {680, 60}, {}, 30);
    text->alignment = Text::Alignment::Center;
    strip->_label = Weak<Text>(text);
    object->SetActive(true);
    return strip;
}

void BuildHomeIndicator(SceneObject* parent) {
    // Left of the chat preview's strip and above the recommended quest, so that it covers neither.
    SceneObject* object = Anchored("Map Home Indicator", parent, {0.5f, 0}, {160, 160}, {-200, 440});
    // Off while it is wired. Unlike the coordinates strip, this one is a button, so its canvas
    // also gets a raycaster.
    object->SetActive(false);
    auto* home = object->AddComponent<UIComponentMapHomeIndicator>();
    home->_canvas = Weak<Canvas>(object->AddComponent<Canvas>());
    object->AddComponent<GraphicRaycaster>();
    Image* background = object->AddComponent<Image>();
    background->spriteName = "map_compass";
    background->atlasName = "GameAtlas";
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    home->_button = Weak<Button>(button);
    // The arrow is a child of its own, held by its RectTransform, so it can be turned or moved
    // without the background and the distance label.
    home->_arrow =
        Weak<RectTransform>(Picture("Arrow", object, {60, 90}, {}, "map_compass_arrow")->rectTransform());
    Text* distance = Label("Label", object, {160, 36}, {0, -60}, 26);
    distance->alignment = Text::Alignment::Center;
    home->_label = Weak<Text>(distance);
    object->SetActive(true);
}

void BuildUtcClock(SceneObject* parent) {
    // Left of the gold button, under the resources: clear of the rows of round buttons (events,
    // boosts, offers) at the top right.
    SceneObject* object = Anchored("UTC Time", parent, {1, 1}, {300, 40}, {-390, -110});
    // The text component is on the same object, so both it and the clock component are set up
    // before the object wakes. Right alignment keeps the end of the time in place when its width
    // changes.
    object->SetActive(false);
    Text* text = object->AddComponent<Text>();
    text->alignment = Text::Alignment::Right;
    text->fontSize = 26;
    text->raycastTarget = false;
    object->AddComponent<UIComponentUtcTime>()->_utcTime = Weak<Text>(text);
    object->SetActive(true);
}

// The map-view layer on its own root canvas just above the HUD's.
void BuildMapLayer(MainUIView& hud) {
    // The layer becomes a sibling of the HUD, so the HUD must have a parent; BuildHudWidgets
    // checks this before the call.
    SceneObject* parent = hud.Object().Parent();
    SceneObject* root = SceneObject::Create("Map UI", parent);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    const Canvas* hudCanvas = hud.GetCanvas();
    // One above the HUD's order: a HUD canvas at 10 gives 11, and a HUD without a canvas counts as
    // 0 and gives 1.
    canvas->sortingOrder = (hudCanvas != nullptr ? hudCanvas->sortingOrder : 0) + 1;
    // Fitted to the size of the HUD's rect so that both layers work with the same dimensions;
    // without such a rect the canvas is left as it was created.
    if (RectTransform* hudRect = hud.Object().GetComponent<RectTransform>()) {
        canvas->FitScreen(hudRect->sizeDelta);
    }
    root->AddComponent<GraphicRaycasterWidget>()->m_BlockingObjects =
        GraphicRaycasterWidget::BlockingObjects::Widget;
    // The root stays off until the end of this function. Parts built below may switch themselves
    // on, but under an inactive root they do not wake, so MapUIView and its children start only
    // when everything is wired.
    root->SetActive(false);
    auto* map = root->AddComponent<MapUIView>();

    SceneObject* holder = views::Stretched("Components Holder", root);
    auto* holderRect = holder->GetComponent<RectTransform>();
    map->_componentsHolder = Weak<RectTransform>(holderRect);
    // Each row pairs a button's name and icon with the MapUIView field that receives it, through a
    // pointer to member. A new button needs only a row here and a field there.
    const struct {
        const char* name;
        const char* icon;
        Weak<Button> MapUIView::*field;
    } buttons[] = {
        {"Jump To KvK", "map_kvk_icon", &MapUIView::_jumpToKvKButton},
        {"MiniMap KvK", "map_minimap_kvk_icon", &MapUIView::_openMiniMapKvKButton},
        {"MiniMap AvA", "map_minimap_ava_icon", &MapUIView::_openMiniMapAvAButton},
        {"MiniMap Kingdom", "map_minimap_icon", &MapUIView::_openMiniMapOriginalKingdomButton},
        {"Jump To War Zone", "map_wonder_icon", &MapUIView::_jumpToWarzoneButton},
        {"Jump To Landmarks", "map_landmark_icon", &MapUIView::_jumpToLandmarksButton},
        {"Bookmarks", "map_bookmarks_icon", &MapUIView::_bookmarksButton},
        {"Fullscreen", "map_fullscreen_icon", &MapUIView::_fullscreenToggleButton},
    };
    // The column rises from the bottom right corner in steps of 145, leaving 15 between buttons
    // 130 high. Eight rows stand at 420, 565 and so on up to 420 + 7 * 145 = 1435; the order of
    // the table is the order from the bottom up.
    float y = 420;
    for (const auto& b : buttons) {
        SceneObject* object = CanvasButton(b.name, holder, {1, 0}, {-90, y}, b.icon);
        (map->*b.field) = Weak<Button>(object->GetComponent<Button>());
        y += 145;
    }
    // The search button stands above the chat preview's strip (which ends 505 up), left of the column.
    constexpr float kSearchFoot = 580;
    // One column step left of the others: -90 - 145 = -235.
    SceneObject* search = CanvasButton("Search Map", holder, {1, 0}, {-235, kSearchFoot}, "map_search_icon");
    map->SearchMapButton = Weak<SceneObject>(search);
    // Takes exactly the same place as the search button, so only one of the two should be visible
    // at a time; this one starts hidden.
    SceneObject* coordinates =
        Anchored("Search Coordinates", holder, {1, 0}, {130, 130}, {-235, kSearchFoot});
    Image* background = coordinates->AddComponent<Image>();
    background->spriteName = "map_coordinates_icon";
    background->atlasName = "GameAtlas";
    auto* coordinatesButton = coordinates->AddComponent<ScaleButton>();
    coordinatesButton->targetGraphic = Weak<Graphic>(background);
    map->_searchCoordinates = Weak<ScaleButton>(coordinatesButton);
    coordinates->SetActive(false);
    // A child of the root, not of the components holder, so switching the holder off does not take
    // the status with it. It is created empty and hidden.
    SceneObject* status = Anchored("AvA Status", root, {0.5f, 0}, {900, 180}, {0, 300});
    status->SetActive(false);
    map->_avAStatus = Weak<SceneObject>(status);

    map->CoordinatesNotification = Weak<UIComponentCoordinatesNotification>(BuildStrip(root));
    BuildHomeIndicator(root);
    BuildUtcClock(root);
    // Added before the root is switched on, so the list already has its entry when the map view
    // wakes.
    map->_cityViewHiddenCanvases.emplace_back(root);
    root->SetActive(true);
}

}  // namespace

// Creates the switch button in the bottom left corner with the world view icon showing, and
// returns its component. The caption is shared: both the component and the ScaleButton hold a
// reference to it.
UIComponentSwitchViewButton* BuildSwitchViewButton(MainUIView& hud) {
    SceneObject* object = Anchored("Switch View Button", &hud.Object(), {0, 0}, {170, 170}, {100, 100});
    object->SetActive(false);  // wired before it wakes
    Image* background = object->AddComponent<Image>();
    background->spriteName = "switch_view_button";
    background->atlasName = "GameAtlas";
    auto* component = object->AddComponent<UIComponentSwitchViewButton>();
    component->_icon = Weak<Image>(
        Picture("Icon", object, {110, 110}, {0, 15}, UIComponentSwitchViewButton::kWorldViewIcon));
    Text* caption = Label("Label", object, {170, 40}, {0, -60}, 28);
    caption->alignment = Text::Alignment::Center;
    component->_label = Weak<Text>(caption);
    // The spinner is centred on the same point as the caption, (0, -60), and starts hidden.
    SceneObject* loading = MakeRect("Loading", object, {60, 60}, {0, -60});
    Picture("Circle", loading, {60, 60}, {}, "loading_circle");
    loading->SetActive(false);
    auto* button = object->AddComponent<ScaleButton>();
    button->targetGraphic = Weak<Graphic>(background);
    button->Label = Weak<Text>(caption);
    button->LoadingIndicator = Weak<SceneObject>(loading);
    component->_button = Weak<ScaleButton>(button);
    object->SetActive(true);
    return component;
}

void BuildHudWidgets(MainUIView& hud) {
    // The switch button stands for the whole set: if one is found, the clouds, march buttons and
    // map layer are taken as built too. The lookup does not depend on the hud argument, so an old
    // button that is still alive stops the build for a new container.
    if (UIComponentSwitchViewButton::Find() != nullptr) return;  // built once per container
    BuildClouds(hud.Object());
    BuildSwitchViewButton(hud);
    BuildMarchButtons(hud.Object());
    // Without a parent there is no place beside the HUD; the map layer is left out and the rest of
    // the HUD still works.
    if (hud.Object().Parent() != nullptr) BuildMapLayer(hud);
}

}  // namespace bluegray
