#include "city/view/city_view_builder.hpp"

#include <array>
#include <initializer_list>
#include <string>

#include "city/agents/agent_chat_bubble.hpp"
#include "city/agents/bird_animation.hpp"
#include "city/agents/city_agent_templates.hpp"
#include "city/agents/mask_layer.hpp"
#include "city/agents/pathfinding_system.hpp"
#include "city/agents/train_animation.hpp"
#include "city/ports/city_store_port.hpp"
#include "city/view/city_agents.hpp"
#include "city/view/city_view.hpp"
#include "city/view/scaffolding.hpp"
#include "city/view/ui_city_background.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "city/view/ui_city_view_helper.hpp"
#include "core/game/metric_components.hpp"
#include "foundation/engine/pinch_zoom.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/building.hpp"
#include "model/state/texts.hpp"
#include "platform/input/pinch_recognizer.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/graphic_raycaster_widget.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray::city_view_builder {
namespace {

using TileType = UICityTileComponent::TileType;

constexpr float kContentWidth = 4000;
// Tall enough that the fixed buildings below the walls, out of the first view, come above the
// chat strip when the city is panned to its bottom.
constexpr float kContentHeight = 3300;
constexpr float kTileWidth = 260;
constexpr float kTileHeight = 180;
// The city lies beneath the HUD (sorting order 0), for drawing and for touches.
constexpr int kCitySorting = -1;
// How far in front of the city its camera stands, in world units (beyond the near clip plane, so
// that the city's plane lies ahead of every ray the camera casts).
constexpr float kCameraDistance = 10;
// The ground between the tiles, and the plots of the free tiles (drawn under any building).
constexpr Color kGround{0.33f, 0.45f, 0.24f, 1};
constexpr Color kUrbanPlot{0.58f, 0.5f, 0.36f, 0.6f};
constexpr Color kRuralPlot{0.47f, 0.56f, 0.3f, 0.6f};
// The level badge's ground, and its ground while an upgrade is available.
constexpr Color kBadge{0.14f, 0.16f, 0.22f, 0.9f};
constexpr Color kUpgradeBadge{0.16f, 0.45f, 0.2f, 0.9f};

std::array<TileLayout, CityView::TileCount> MakeLayouts() {
    std::array<TileLayout, CityView::TileCount> layouts{};
    layouts[0] = {TileType::Urban, -1, 0, 0};
    layouts[1] = {TileType::Walls, -1, 0, -660};  // below the outer ring of urban tiles
    // The urban tiles in two rings around the castle, offered from the inner ring outwards.
    for (std::int32_t i = 2; i <= 24; ++i) {
        const std::int32_t n = i - 2;
        const bool inner = n < 10;
        const float column = static_cast<float>(inner ? n % 5 : (n - 10) % 7) - (inner ? 2.0f : 3.0f);
        const float row = inner ? (n < 5 ? 1.0f : -1.0f) : (n < 17 ? 2.0f : -2.0f);
        layouts[static_cast<std::size_t>(i)] = {TileType::Urban, n, column * 300, row * 220};
    }
    // The rural tiles along the left and right edges, offered from the top down.
    for (std::int32_t i = 25; i <= 52; ++i) {
        const std::int32_t n = i - 25;
        const float side = n % 2 == 0 ? -1.0f : 1.0f;
        const float row = static_cast<float>(n / 2) - 6.5f;
        layouts[static_cast<std::size_t>(i)] = {TileType::Rural, n < 24 ? n : 24, side * 1650, -row * 200};
    }
    return layouts;
}

SceneObject* Child(const std::string& name, SceneObject* parent, bool active = true) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<RectTransform>();
    object->SetActive(active);
    return object;
}

Image* ImageChild(const std::string& name, SceneObject* parent, bool active = true) {
    SceneObject* object = Child(name, parent, active);
    Image* image = object->AddComponent<Image>();
    image->raycastTarget = false;
    return image;
}

UIImageAnimator* AnimatorChild(const std::string& name, SceneObject* parent) {
    Image* image = ImageChild(name, parent, false);
    auto* animator = image->Object().AddComponent<UIImageAnimator>();
    animator->image = image;
    return animator;
}

Text* TextChild(const std::string& name, SceneObject* parent) {
    SceneObject* object = Child(name, parent);
    Text* text = object->AddComponent<Text>();
    text->raycastTarget = false;
    text->alignment = Text::Alignment::Center;
    text->fontSize = 28;
    return text;
}

// Sizes and places a tile's part: `size` canvas units, its centre `at` from the tile's centre.
void Place(SceneObject& object, Vector2 size, Vector2 at = {}) {
    auto* rect = object.GetComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
}

RectTransform* Corners(const std::string& name, SceneObject* parent, Vector2 size) {
    SceneObject* object = Child(name, parent);
    auto* rect = object->GetComponent<RectTransform>();
    rect->sizeDelta = size;
    return rect;
}

void BuildTile(std::int32_t number, SceneObject* tileGroup, CityView& view) {
    const TileLayout& layout = Layout(number);
    SceneObject* object = Child("Tile " + std::to_string(number), tileGroup);
    auto* rect = object->GetComponent<RectTransform>();
    rect->sizeDelta = {kTileWidth, kTileHeight};
    rect->anchoredPosition = {layout.x, layout.y};
    // The tap area, drawn as the tile's plot; the building's picture is drawn by its child.
    Image* target = object->AddComponent<Image>();
    target->color = layout.type == TileType::Rural ? kRuralPlot : kUrbanPlot;
    Button* button = object->AddComponent<Button>();

    auto* tile = object->AddComponent<UICityTileComponent>();
    tile->_button = button;
    tile->_tileType = layout.type;
    tile->_cityTilePriority = layout.priority;
    auto* metrics = object->AddComponent<MetricsButton>();
    metrics->actionName = layout.type == TileType::Rural ? "Tile Pressed Rural" : "Tile Pressed Urban";
    metrics->buildingType = [tile = Weak<UICityTileComponent>(tile)] {
        const UICityTileComponent* on = tile.Get();
        return on != nullptr && on->ActiveBuilding() ? on->ActiveBuilding()->StringId() : std::string();
    };
    // The picture, its animation and the scaffold over the plot; the flag, the name, the level
    // badge and the indicator around them, clear of the picture's middle.
    const Vector2 picture{kTileWidth - 20, kTileHeight - 20};
    // "Building Icon": the walls mask reads the walls' level picture from it.
    Image* building = ImageChild("Building Icon", object);
    Place(building->Object(), picture);
    building->SetEnabled(false);  // no picture until a building stands on the tile
    tile->_buildingImage = building;
    UIImageAnimator* animation = AnimatorChild("Animation", object);
    Place(animation->Object(), picture);
    tile->_buildingAnimator = animation;
    UIImageAnimator* scaffold = AnimatorChild("Scaffold", object);
    Place(scaffold->Object(), picture);
    tile->_buildingScaffold = scaffold;
    if (number == 0) {
        UIImageAnimator* flag = AnimatorChild("Flag", object);
        Place(flag->Object(), {50, 70}, {kTileWidth / 2 - 40, kTileHeight / 2 - 20});
        tile->_playerFlagAnimator = flag;
    }
    tile->_fortSkinFx = Child("Skin FX", object, false);
    tile->_watchtowerFx = Child("Watchtower FX", object, false);

    SceneObject* info = Child("Info", object);
    auto* group = info->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    tile->_infoCanvasGroup = group;
    SceneObject* details = Child("Details", info, false);
    tile->_detailsHolder = details;
    Text* name = TextChild("Name", details);
    Place(name->Object(), {kTileWidth + 40, 40}, {0, kTileHeight / 2 + 24});
    tile->_buildingName = name;
    SceneObject* level = Child("Level", details);
    Place(*level, {56, 40}, {-kTileWidth / 2 + 38, -kTileHeight / 2 + 30});
    tile->_levelHolder = level;
    Image* levelBg = ImageChild("Level Bg", level);
    levelBg->color = kBadge;
    Image* upgradeBg = ImageChild("Upgrade Level Bg", level, false);
    upgradeBg->color = kUpgradeBadge;
    Text* levelText = TextChild("Level Text", level);
    for (Component* part : std::initializer_list<Component*>{levelBg, upgradeBg, levelText}) {
        part->Object().GetComponent<RectTransform>()->Stretch();
    }
    tile->_levelBg = levelBg;
    tile->_upgradeLevelBg = upgradeBg;
    tile->_buildingLevel = levelText;

    Image* badge = ImageChild("Notification", object, false);
    Place(badge->Object(), {64, 64}, {kTileWidth / 2 - 36, kTileHeight / 2 - 36});
    tile->_notification = badge;
    tile->_highlightTileHolder = Child("Highlight", object, false);
    tile->_guideHolder = Child("Guide", object);
    tile->_normalCornersRectTransform = Corners("Normal Corners", object, {kTileWidth, kTileHeight});
    if (number == 0)
        tile->_fortCornersRectTransform =
            Corners("Fort Corners", object, {kTileWidth * 1.6f, kTileHeight * 1.6f});
    if (number == 1)
        tile->_wallCornersRectTransform = Corners("Wall Corners", object, {kTileWidth * 4, kTileHeight / 2});
    view.CityTiles.emplace_back(object);
}

// The masks of the city's middle ground, drawn over the walking figures: one at each corner of the
// city (pictures by the player's side, set by the path graph once the player is known) and one over
// the walls (shown while the walls show a level picture). The lower half's masks hide the figures
// walking on the bottom layer, the upper half's those on the top layer.
void AddMasks(SceneObject* content, PathfindingSystem& graph) {
    SceneObject* holder = Child("Middle Ground Masks", content);
    const auto mask = [holder](const std::string& name, Vector2 size, Vector2 at, int layer, bool active) {
        Image* image = ImageChild(name, holder, active);
        Place(image->Object(), size, at);
        image->SetEnabled(false);  // drawn once its picture comes
        auto* stencil = image->Object().AddComponent<MaskLayer>();
        stencil->_isMask = true;
        stencil->_layer = layer;
        return image;
    };
    const Vector2 corner{kContentWidth / 4, kContentHeight / 4};
    const float x = (kContentWidth - corner.x) / 2;
    const float y = (kContentHeight - corner.y) / 2;
    graph._leftTop = mask("Left Top Mask", corner, {-x, y}, MaskLayer::TopLayer, true);
    graph._rightTop = mask("Right Top Mask", corner, {x, y}, MaskLayer::TopLayer, true);
    graph._leftBottom = mask("Left Bottom Mask", corner, {-x, -y}, MaskLayer::BottomLayer, true);
    graph._rightBottom = mask("Right Bottom Mask", corner, {x, -y}, MaskLayer::BottomLayer, true);
    const TileLayout& walls = Layout(1);
    graph._wallMask =
        mask("Walls Mask", {kTileWidth * 4, kTileHeight}, {walls.x, walls.y}, MaskLayer::BottomLayer, false);
}

// The scaffolding kinds: urban, rural, gate and fort, each with its deploy, build and unpack frames
// in the building-animation atlas ("{kind}-front0000" upward).
void AddScaffoldingManager(SceneObject* root) {
    SceneObject* object = Child("Scaffolding Manager", root);
    auto* manager = object->AddComponent<ScaffoldingManager>();
    manager->dontDestroyOnLoad = false;  // it lives and goes with this city
    const auto phase = [](ScaffoldingAnimationType type, int start, int end) {
        ScaffoldingAnimationData data;
        data._animationType = type;
        data._startFrame = start;
        data._endFrame = end;
        data._fps = 12;
        return data;
    };
    for (const auto& [type, name] : {std::pair{ScaffoldingType::Urban, "scaffolding_urban"},
                                     std::pair{ScaffoldingType::Rural, "scaffolding_rural"},
                                     std::pair{ScaffoldingType::Gate, "scaffolding_gate"},
                                     std::pair{ScaffoldingType::Fort, "scaffolding_fort"}}) {
        ScaffoldingData data;
        data._scaffoldingType = type;
        data._assetName = name;
        data._size = {kTileWidth, kTileHeight};
        data._animationData = {phase(ScaffoldingAnimationType::Deploy, 0, 11),
                               phase(ScaffoldingAnimationType::Build, 12, 23),
                               phase(ScaffoldingAnimationType::Unpack, 24, 35)};
        manager->_scaffoldingData.push_back(std::move(data));
    }
}

// The side's pictures around the tiles, drawn before them: the background over the whole city,
// the middle ground and the foreground at its left and right edges, the flag in the foreground.
// Each stays undrawn until the side's atlas gives it a picture.
UICityBackgroundComponent* AddBackground(SceneObject* content) {
    SceneObject* object = Child("Background", content);
    Place(*object, {kContentWidth, kContentHeight});
    auto* background = object->AddComponent<UICityBackgroundComponent>();
    const auto picture = [object](const std::string& name, Vector2 size, Vector2 at) {
        Image* image = ImageChild(name, object);
        Place(image->Object(), size, at);
        image->SetEnabled(false);
        return image;
    };
    const Vector2 edge{kContentWidth / 4, kContentHeight};
    background->_cityBg = picture("City Bg", {kContentWidth, kContentHeight}, {});
    background->_cityMgLeft = picture("City Mg Left", edge, {-kContentWidth * 3 / 8, 0});
    background->_cityMgRight = picture("City Mg Right", edge, {kContentWidth * 3 / 8, 0});
    background->_cityFgLeft = picture("City Fg Left", edge, {-kContentWidth * 3 / 8, 0});
    background->_cityFgRight = picture("City Fg Right", edge, {kContentWidth * 3 / 8, 0});
    UIImageAnimator* flag = AnimatorChild("City Fg Flag", object);
    Place(flag->Object(), {120, 160}, {-kContentWidth / 2 + 200, kContentHeight / 2 - 200});
    flag->image->SetEnabled(false);
    flag->Object().SetActive(true);
    background->_cityFgFlagImageAnimator = flag;
    return background;
}

// The small looping scenes of the city: soldiers drilling by the castle, farmers among the rural
// tiles; each is drawn once the building-animation atlas gives it frames.
SceneObject* AddEnvironmentScenes(SceneObject* content) {
    SceneObject* holder = Child("Animations", content);
    using Type = UICityViewEnvironmentAnimationComponent::AnimationType;
    const auto scene = [holder](const std::string& name, Type type, Vector2 at) {
        UIImageAnimator* animator = AnimatorChild(name, holder);
        Place(animator->Object(), {160, 120}, at);
        animator->image->SetEnabled(false);
        auto* component = animator->Object().AddComponent<UICityViewEnvironmentAnimationComponent>();
        component->_imageAnimator = animator;
        component->_animationType = type;
        animator->Object().SetActive(true);
    };
    scene("Soldiers", Type::SoldiersAnimation, {-520, -660});
    scene("Farmers", Type::FarmersAnimation, {-1650, -1450});
    return holder;
}

// The birds' layer over the whole city (woken by the city view while city animations are on), with
// its bird template kept asleep beside it.
SceneObject* AddBirds(SceneObject* content, SceneObject* root) {
    SceneObject* birds = Child("Birds", content, false);
    Place(*birds, {kContentWidth, kContentHeight});
    auto* animation = birds->AddComponent<BirdAnimation>();
    animation->_background = birds->GetComponent<RectTransform>();
    SceneObject* templates = Child("Bird Templates", root, false);
    UIImageAnimator* animator = AnimatorChild("Bird", templates);
    Place(animator->Object(), {80, 80});
    animator->Object().SetActive(true);
    auto* bird = animator->Object().AddComponent<UIBird>();
    bird->_rectTransform = animator->Object().GetComponent<RectTransform>();
    bird->_animator = animator;
    animation->_bird = &animator->Object();
    return birds;
}

// The station train with its points, wheels, body, smoke and steam. The effects' positions by side
// are those of the standing train by the station.
void AddTrains(SceneObject* content) {
    SceneObject* line = Child("Railway", content);
    const auto point = [line](const std::string& name, Vector2 at) {
        SceneObject* object = Child(name, line);
        Place(*object, {10, 10}, at);
        return object->GetComponent<RectTransform>();
    };
    const auto effect = [](const std::string& name, SceneObject* parent, Vector2 at) {
        SceneObject* object = Child(name, parent);
        Place(*object, {60, 60}, at);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        return system;
    };
    SceneObject* object = Child("Station Train", line);
    Place(*object, {420, 120});
    auto* train = object->AddComponent<TrainAnimation>();
    train->startPoint = point("Train Start", {kContentWidth / 2 + 300, 1250});
    train->stationPoint = point("Train Station", {900, 1250});
    train->endPoint = point("Train End", {-kContentWidth / 2 - 300, 1250});
    UIImageAnimator* body = AnimatorChild("Body", object);
    Place(body->Object(), {420, 120});
    body->Object().SetActive(true);
    train->trainAnimator = body;
    train->trainImage = body->image;
    UIImageAnimator* wheels = AnimatorChild("Wheels", object);
    Place(wheels->Object(), {420, 40}, {0, -50});
    wheels->Object().SetActive(true);
    wheels->sprites = {"train-wheels0000", "train-wheels0001", "train-wheels0002"};
    train->wheelsAnimator = wheels;
    train->locomotiveSmoke = effect("Smoke", object, {170, 70});
    train->steam1 = effect("Steam 1", object, {-60, -40});
    train->steam2 = effect("Steam 2", object, {60, -40});
    train->otherTrainSteam = effect("Standing Train Steam", line, {1400, 1200});
    train->otherTrainSmoke = effect("Standing Train Smoke", line, {1450, 1260});
    train->stationarySteamPointUnion = {1400, 1200, 0};
    train->stationarySmokePointUnion = {1450, 1260, 0};
    train->stationarySteamPointConfederate = {1380, 1190, 0};
    train->stationarySmokePointConfederate = {1430, 1250, 0};
}

// The two trains crossing the background. Their layer comes before the tiles, so that a train
// passes behind the buildings it crosses rather than over them.
void AddBackgroundTrains(SceneObject* content) {
    SceneObject* line = Child("Background Railway", content);
    auto* crossing = line->AddComponent<TrainAnimations>();
    Image* first = ImageChild("Background Train 1", line);
    Place(first->Object(), {200, 60}, {0, 700});
    first->spriteName = "train-background-1";
    crossing->train1 = first->Object().GetComponent<RectTransform>();
    Image* second = ImageChild("Background Train 2", line);
    Place(second->Object(), {200, 60}, {1200, 400});
    second->spriteName = "train-background-2";
    crossing->train2 = second->Object().GetComponent<RectTransform>();
}

// One of the three fixed buildings, outside the tile list: a tap area with the picture, the name
// (no level is ever shown) and the badge, and the animation of the trail office.
UICityTileComponent* BuildSpecialTile(const std::string& name, Vector2 at, SceneObject* content) {
    SceneObject* object = Child(name, content);
    Place(*object, {kTileWidth, kTileHeight}, at);
    object->AddComponent<Image>()->color = kUrbanPlot;
    // The button is not the tile's `_button`, whose tap would open the build menu: the building's
    // refresh gives it its own tap.
    object->AddComponent<Button>();
    auto* tile = object->AddComponent<UICityTileComponent>();
    const Vector2 picture{kTileWidth - 20, kTileHeight - 20};
    Image* building = ImageChild("Building Icon", object);
    Place(building->Object(), picture);
    building->SetEnabled(false);
    tile->_buildingImage = building;
    UIImageAnimator* animation = AnimatorChild("Animation", object);
    Place(animation->Object(), picture);
    tile->_buildingAnimator = animation;
    SceneObject* details = Child("Details", object, false);
    tile->_detailsHolder = details;
    Text* label = TextChild("Name", details);
    Place(label->Object(), {kTileWidth + 40, 40}, {0, kTileHeight / 2 + 24});
    tile->_buildingName = label;
    tile->_levelHolder = Child("Level", details, false);
    Image* badge = ImageChild("Notification", object, false);
    Place(badge->Object(), {64, 64}, {kTileWidth / 2 - 36, kTileHeight / 2 - 36});
    tile->_notification = badge;
    // The frame a quest guide shows over the building it leads to.
    tile->_highlightTileHolder = Child("Highlight", object, false);
    return tile;
}

// The tavern: a plot with its name; the store makes it the tavern's button, or it stays hidden.
SceneObject* BuildTavern(Vector2 at, SceneObject* content) {
    SceneObject* object = Child("Tavern", content);
    Place(*object, {kTileWidth, kTileHeight}, at);
    object->AddComponent<Image>()->color = kUrbanPlot;
    object->AddComponent<Button>();
    Text* label = TextChild("Name", object);
    Place(label->Object(), {kTileWidth + 40, 40}, {0, kTileHeight / 2 + 24});
    label->text = texts::Term("TavernBuildingName");
    if (!Ports::Get<CityStorePort>().SetupTavernButton(*object)) object->SetActive(false);
    return object;
}

}  // namespace

const TileLayout& Layout(std::int32_t tile) {
    static const auto layouts = MakeLayouts();
    return layouts[static_cast<std::size_t>(tile < 0 || tile >= CityView::TileCount ? 0 : tile)];
}

CityView* Build(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("City View", parent);
    // Everything is wired while the tree sleeps; the components wake together at the end.
    root->SetActive(false);
    // A world-space canvas of one screen, seen by its own orthographic camera. The camera's size
    // of 1 sees two world units from bottom to top, so the canvas is scaled to fit one screen's
    // height into them: at that size a canvas unit is a screen pixel, and zooming in shrinks it.
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    root->AddComponent<RectTransform>();
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->FitScreen(screen);
    canvas->sortingOrder = kCitySorting;
    const float scale = screen.y > 0 ? 2 / screen.y : 1;
    root->GetComponent<RectTransform>()->localScale = {scale, scale, scale};
    root->AddComponent<GraphicRaycasterWidget>()->m_BlockingObjects =
        GraphicRaycasterWidget::BlockingObjects::Widget;

    // The camera on a mount in front of the city: the zoom moves the camera within its mount (to
    // the mount's origin at z 0), and the mount keeps it ahead of the city's plane.
    SceneObject* mount = Child("City Camera Mount", root);
    mount->GetComponent<RectTransform>()->localZ = -kCameraDistance / scale;
    SceneObject* cameraObject = Child("City Camera", mount);
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->backgroundColor = kGround;
    canvas->worldCamera = camera;
    cameraObject->AddComponent<PinchRecognizer>();
    auto* zoom = cameraObject->AddComponent<UIPinchToZoom>();
    zoom->zoomMethod = UIPinchToZoom::ZoomMethod::FOV;

    SceneObject* scrollObject = Child("Scroll View", root);
    scrollObject->GetComponent<RectTransform>()->Stretch();
    scrollObject->AddComponent<Image>()->color.a = 0;  // catches the drags that pan the city
    auto* scroll = scrollObject->AddComponent<ScrollRect>();
    SceneObject* content = Child("Content", scrollObject);
    auto* contentRect = content->GetComponent<RectTransform>();
    contentRect->sizeDelta = {kContentWidth, kContentHeight};
    scroll->content = contentRect;
    auto* ensure = scrollObject->AddComponent<ScrollRectEnsureVisible>();

    auto* view = root->AddComponent<CityView>();
    view->_canvas = canvas;
    view->_cityCamera = camera;
    view->_scrollRect = scroll;
    view->_scrollRectEnsureVisible = ensure;
    view->_cityBackgroundComponent = AddBackground(content);
    view->_animationsHolder = AddEnvironmentScenes(content);
    AddBackgroundTrains(content);
    // The tiles in their two groups, urban (the castle and the walls among them) before rural, each
    // in tile order: the walking figures' draw sorting collects the footprints from these.
    SceneObject* urban = Child("Urban Tiles", content);
    SceneObject* rural = Child("Rural Tiles", content);
    for (SceneObject* group : {urban, rural}) group->GetComponent<RectTransform>()->Stretch();
    for (std::int32_t i = 0; i < CityView::TileCount; ++i)
        BuildTile(i, Layout(i).type == TileType::Rural ? rural : urban, *view);
    // The fixed buildings stand below the urban rings, clear of the tiles and the walls, and above
    // the chat strip when the city is panned to its bottom.
    view->UrbanShopBuilding = BuildSpecialTile("Black Market", {-700, -1000}, content);
    view->VipShopBuilding = BuildSpecialTile("Vip Shop", {0, -1000}, content);
    view->VeldtrekBuilding = BuildSpecialTile("Veldtrek Office", {700, -1000}, content);
    view->TavernBuilding = BuildTavern({-1200, -1000}, content);
    AddTrains(content);
    view->_birdsAnimation = AddBirds(content, root);
    SceneObject* ground = Child("Path Graph", content);
    view->_agentSpawnPoint = Child("Agents", content);
    auto* agents = root->AddComponent<CityAgents>();
    agents->_cityView = view;
    agents->BuildPathGraph(*ground);
    agents->_agentChatBubble = CityAgentTemplates::MakeChatBubble(view->_agentSpawnPoint.Get());
    if (PathfindingSystem* graph = agents->_pathfinding.Get()) AddMasks(content, *graph);
    AddScaffoldingManager(root);
    view->CityViewHelper = root->AddComponent<UICityViewHelper>();

    root->SetActive(true);
    return view;
}

}  // namespace bluegray::city_view_builder
