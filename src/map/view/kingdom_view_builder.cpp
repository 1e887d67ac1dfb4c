/*
 * Assembles the kingdom map's object tree under the view object and wires its components together.
 * Build works while the view is off: the guard, canvas and camera come first, then the clipped
 * container with its layers in drawing order, then the touch handler. Tiles are not made here but
 * through the makeTile function given to the grid handler, which calls MakeTile and points each
 * new tile at the hidden templates. Built and MarchLayer read weak references shared by the whole
 * process, set by the last full build.
 */
#include "map/view/kingdom_view_builder.hpp"

#include <string>

#include "core/game/game_manager.hpp"
#include "core/game/metric_components.hpp"
#include "foundation/engine/pinch_zoom.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/kingdom_view_parts.hpp"
#include "map/view/map_pan_controller.hpp"
#include "map/view/monster_tile_fx.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/graphic_raycaster_widget.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"

namespace bluegray::kingdom_view_builder {
namespace {

// The map lies beneath the HUD (sorting order 0), as the city does.
constexpr int kMapSorting = -1;
// In world units. The camera mount sits inside the scaled canvas, so Build divides this by the
// canvas scale.
constexpr float kCameraDistance = 10;
// Far enough for any position of the map in view units (32 kingdoms of 512 x 192).
constexpr float kContainerExtent = 8.0e6f;
constexpr Color kMapGround{0.3f, 0.42f, 0.24f, 1};
constexpr Color kLabelGround{0.08f, 0.09f, 0.12f, 0.85f};
constexpr Color kBorder{0.95f, 0.85f, 0.3f, 0.9f};

// Objects made here carry the RectTransform that MapPlace relies on, and the map's layer.
SceneObject* MapChild(const std::string& name, SceneObject* parent, bool active = true) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<RectTransform>();
    object->SetLayer(Layers::KingdomView);
    object->SetActive(active);
    return object;
}

void MapPlace(SceneObject& object, Vector2 size, Vector2 at = {}) {
    auto* rect = object.GetComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
}

// Touch hits are off so that a picture lying over the drag surface does not swallow its drags; the
// surface itself turns them on again in Build.
Image* MapImage(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, bool active) {
    SceneObject* object = MapChild(name, parent, active);
    MapPlace(*object, size, at);
    Image* image = object->AddComponent<Image>();
    image->raycastTarget = false;
    return image;
}

::bluegray::Text* MapLabel(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                           float fontSize) {
    SceneObject* object = MapChild(name, parent, false);
    MapPlace(*object, size, at);
    ::bluegray::Text* text = object->AddComponent<::bluegray::Text>();
    text->raycastTarget = false;
    text->richText = false;
    text->alignment = ::bluegray::Text::Alignment::Center;
    text->fontSize = fontSize;
    // Long text shrinks to fit its box: a label made with fontSize 32 draws between 12 and 32.
    text->enableAutoSizing = true;
    text->fontSizeMin = 12;
    text->fontSizeMax = fontSize;
    return text;
}

// The makeTile function finds this template by its object name, so the two strings must change
// together.
SceneObject* MakeWonderTemplate(SceneObject* parent) {
    SceneObject* art = MapChild("Wonder Tile FX", parent, false);
    MapPlace(*art, {680, 340});
    Image* picture = art->AddComponent<Image>();
    picture->raycastTarget = false;
    picture->color = {0.82f, 0.78f, 0.58f, 1};
    MapImage("Shield", art, {120, 60}, {0, -120}, false)->spriteName = "map_wonder_shield";
    MapImage("Flag", art, {60, 40}, {240, 120}, false);
    return art;
}

SceneObject* MakeSkinTemplate(SceneObject* parent) {
    SceneObject* effect = MapChild("Castle Skin FX", parent, false);
    MapPlace(*effect, {120, 60}, {0, 60});
    return effect;
}

Weak<KingdomGridHandler>& BuiltGrid() {
    static Weak<KingdomGridHandler> grid;
    return grid;
}

Weak<SceneObject>& BuiltMarchLayer() {
    static Weak<SceneObject> layer;
    return layer;
}

}  // namespace

// Later children draw over earlier ones, so the order of creation is the depth: animated picture,
// effects, name, level. The effects holder is on while each effect in it is off, so switching on
// one child shows that effect alone.
SceneObject* MakeFigureTemplate(SceneObject* parent) {
    SceneObject* figure = MapChild("Monster Tile FX", parent, false);
    MapPlace(*figure, {200, 80});
    SceneObject* animated = MapChild(monster_tile_fx::kAnimator, figure, false);
    MapPlace(*animated, {200, 200});
    animated->AddComponent<Animator>();
    SceneObject* effects = MapChild(monster_tile_fx::kFxHolder, figure);
    for (const char* effect :
         {monster_tile_fx::kOgreFx, monster_tile_fx::kWraithFx, monster_tile_fx::kDragonFx,
          monster_tile_fx::kHalloweenFx, monster_tile_fx::kChristmasFx, monster_tile_fx::kChineseFx,
          monster_tile_fx::kParticles})
        MapChild(effect, effects, false);
    // The name and the level are sized, as the tile's labels, for the map's smallest zoom.
    MapImage("Name Bg", figure, {300, 46}, {0, 34}, true)->color = kLabelGround;
    ::bluegray::Text* name = MapLabel("Name", figure, {296, 42}, {0, 34}, 32);
    name->Object().SetActive(true);
    ::bluegray::Text* level = MapLabel("Level", figure, {64, 40}, {0, -8}, 30);
    // The level's own ground, so that it reads over whatever passes under it.
    Image* levelGround = MapImage("Level Bg", level->Object().Parent(), {68, 42}, {0, -8}, true);
    levelGround->color = kLabelGround;
    // The ground is made after the level and would cover it. Taking the level's index puts it just
    // behind: the level stands at 4 and the ground at 5, and after the move the ground is at 4 and
    // the level at 5.
    levelGround->Object().SetSiblingIndex(level->Object().SiblingIndex());
    level->Object().SetActive(true);
    return figure;
}

KingdomGridHandler* Built() {
    return BuiltGrid().Get();
}

SceneObject* MarchLayer() {
    return BuiltMarchLayer().Get();
}

// The button and the collider start disabled and the overlays hidden, so a new tile offers nothing
// to touch or read until it is filled.
SceneObject* MakeTile(SceneObject* parent, SceneObject* labelLayer) {
    SceneObject* object = MapChild("Tile", parent);
    object->SetTag(WorldTile::kTag);
    MapPlace(*object, {384, 96});
    // The picture is a brick of one row: neighbouring rows are offset by half a tile, so the bricks
    // pave the map and each point belongs to one tile.
    Image* picture = object->AddComponent<Image>();
    auto* button = object->AddComponent<UIModalButton>();
    button->SetEnabled(false);
    auto* tile = object->AddComponent<WorldTile>();
    tile->sprite = picture;
    tile->modalButton = button;
    SceneObject* colliderObject = MapChild("Collider", object);
    auto* collider = colliderObject->AddComponent<BoxCollider>();
    collider->size = {384, 96, 1};
    collider->SetEnabled(false);
    tile->touchCollider = collider;
    tile->landmarkOverlay = MapImage("Landmark Overlay", object, {384, 96}, {}, false);
    tile->wonderHolder = MapChild("Wonder Holder", object);
    tile->castleSkinHolder = MapChild("Castle Skin Holder", object);
    SceneObject* landmarks = MapChild("Landmark FX", object, false);
    for (const char* name : {"Sherwood Forest FX", "Camelot FX", "Excalibur FX", "Stonehenge FX"})
        MapChild(name, landmarks, false);
    tile->landmarkFX = landmarks;
    tile->fire = MapChild("Fire", object, false);
    tile->smoke = MapChild("Smoke", object, false);
    tile->lava = MapChild("Lava", object, false);
    tile->lavaWarning = MapChild("Lava Warning", object, false);
    // Like the labels, the icons stay inside the brick, which reaches 192 to each side and 48 up
    // and down: this one spans 148 to 184 across and -42 to -6 in height.
    tile->gatherIndicator = MapImage("Gather Indicator", object, {36, 36}, {166, -24}, false);
    tile->castleShield = MapImage("Castle Shield", object, {40, 30}, {-100, -24}, false);
    tile->arenaShield = MapImage("Arena Shield", object, {40, 30}, {-100, -24}, false);
    tile->sideFlag = MapImage("Side Flag", object, {24, 30}, {110, -24}, false);
    tile->countryFlag = MapImage("Country Flag", object, {36, 24}, {140, -24}, false);
    tile->wonderTitle = MapImage("Wonder Title", object, {80, 28}, {0, -24}, false);
    // The labels lie inside the tile's own brick, so that no neighbour covers them.
    SceneObject* labels = object;
    if (labelLayer != nullptr) {
        // The holder is not a child of the tile and does not move with it, so the tile is given
        // its rect to keep the two together. The count is read before the holder is added, so the
        // first is "Labels 0". Without a layer, the tile's labels field stays unset.
        labels = MapChild("Labels " + std::to_string(labelLayer->ChildCount()), labelLayer);
        MapPlace(*labels, {384, 96});
        tile->labels = labels->GetComponent<RectTransform>();
    }
    // The figures' names and levels are labels too.
    tile->monsterHolder = MapChild("Monster Holder", labels);
    // Sized for the map's smallest zoom, where the map draws them at about half their size.
    Image* labelGround = MapImage("Label Bg", labels, {300, 44}, {0, 22}, false);
    labelGround->color = kLabelGround;
    tile->descriptiveBackground = labelGround;
    tile->descriptiveLabel = MapLabel("Label", labels, {296, 42}, {0, 22}, 32);
    // Spans -44 to -4 in height, just under the name's ground at 0 to 44, so the two never
    // overlap.
    Image* levelGround = MapImage("Level Bg", labels, {60, 40}, {-150, -24}, false);
    levelGround->color = kLabelGround;
    tile->levelBackground = levelGround;
    tile->levelLabel = MapLabel("Level", labels, {56, 38}, {-150, -24}, 30);
    return object;
}

// A second call finds the handler already under the view and returns it before changing anything,
// so one view never holds two maps.
KingdomGridHandler* Build(SceneObject& kingdomView) {
    if (auto* existing = kingdomView.GetComponentInChildren<KingdomGridHandler>(true)) return existing;
    const bool wasActive = kingdomView.ActiveSelf();
    // With the view off, components added below do not get enabled while their fields are still
    // empty. The earlier state is put back at the end.
    kingdomView.SetActive(false);
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // The guard first of all the view's children (see KingdomViewParts).
    auto* parts = kingdomView.AddComponent<KingdomViewParts>();
    SceneObject* guard = SceneObject::Create("Kingdom View Parts", &kingdomView);
    guard->SetAsFirstSibling();
    guard->AddComponent<KingdomViewPartsGuard>()->parts = parts;
    SceneObject* root = MapChild("Kingdom Map", &kingdomView);
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    canvas->FitScreen(screen);
    canvas->sortingOrder = kMapSorting;
    // A camera of size 1 sees two world units of height, so this makes one screen height of view
    // units fill it: at 1000 units the scale is 0.002, and 1000 x 0.002 = 2. A height of zero
    // falls back to 1 instead of dividing by it.
    const float scale = screen.y > 0 ? 2 / screen.y : 1;
    root->GetComponent<RectTransform>()->localScale = {scale, scale, scale};
    root->AddComponent<GraphicRaycasterWidget>()->m_BlockingObjects =
        GraphicRaycasterWidget::BlockingObjects::Widget;

    SceneObject* mount = MapChild("Kingdom Camera Mount", root);
    // The canvas scale multiplies this back: at a scale of 0.002 the local depth is -5000, which
    // is -10 in the world.
    mount->GetComponent<RectTransform>()->localZ = -kCameraDistance / scale;
    SceneObject* cameraObject = MapChild("Kingdom Camera", mount);
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->backgroundColor = kMapGround;
    canvas->worldCamera = camera;
    auto* zoom = cameraObject->AddComponent<UIZoomControl>();
    zoom->zoomCamera = camera;
    zoom->min = 0.8f;
    zoom->max = 3;

    // The viewport clips the map to the screen; the container inside it moves with the finger.
    SceneObject* viewport = MapChild("Map", root);
    MapPlace(*viewport, screen);
    auto* clip = viewport->AddComponent<ScrollRect>();
    SceneObject* container = MapChild("Tiles", viewport);
    auto* containerRect = container->GetComponent<RectTransform>();
    containerRect->sizeDelta = {kContainerExtent, kContainerExtent};
    clip->content = containerRect;
    auto* pan = container->AddComponent<MapPanController>();
    pan->container = containerRect;
    pan->camera = camera;
    // Must equal the canvas scale, since the pan controller divides the camera's world moves by it
    // to get view units.
    pan->worldPerViewUnit = scale;
    pan->viewport = viewport->GetComponent<RectTransform>();
    pan->screenViewUnits = screen;
    const KingdomViewShown kingdomShown = [] {
        const GameManager* game = GameManager::Instance();
        return game != nullptr && !game->IsCityViewActive();
    };
    // Has to sit on the same object as the pan controller, which looks it up there when a drag
    // begins.
    auto* dragMetrics = container->AddComponent<MetricsDrag>();
    dragMetrics->m_Type = DragView::Kingdom;
    dragMetrics->kingdomShown = kingdomShown;
    auto* pinchMetrics = container->AddComponent<MetricsPinch>();
    pinchMetrics->m_Type = PinchView::Kingdom;
    pinchMetrics->kingdomShown = kingdomShown;
    // The drag surface under the tiles takes the drags and taps between them.
    Image* surface = MapImage("Drag Surface", container, {kContainerExtent, kContainerExtent}, {}, true);
    // MapImage turned touch hits off. The surface needs them, and its zero alpha keeps it
    // invisible; as the container's first child it lies beneath everything else there.
    surface->raycastTarget = true;
    surface->color.a = 0;
    surface->Object().SetTag(KingdomGridHandler::kDragSurfaceTag);

    // The tiles' layer, then the border lines, then the marches: each drawn over the one before.
    SceneObject* tileLayer = MapChild("Tile Layer", container);
    // The holder stays off for good, so the templates are never shown, although each one's own
    // active flag is switched on below.
    SceneObject* templates = MapChild("Templates", root, false);
    auto* grid = root->AddComponent<KingdomGridHandler>();
    grid->scrollView = containerRect;
    grid->tileLayer = tileLayer;
    grid->KingdomCamera = camera;
    grid->makeTile = [templates, labelLayer = Weak<SceneObject>(nullptr)](SceneObject* parent) mutable {
        // The label layer is created only after this function is set, so it is looked up when a
        // tile is made and then remembered, which is why the lambda is mutable. The parent is
        // normally the tile layer, so its own parent is the container that holds the label layer.
        // If none is found, the labels go under the tile and the next tile looks again.
        if (labelLayer.Get() == nullptr && parent != nullptr && parent->Parent() != nullptr)
            labelLayer = parent->Parent()->Find("Label Layer");
        SceneObject* object = MakeTile(parent, labelLayer.Get());
        WorldTile* tile = object->GetComponent<WorldTile>();
        tile->monsterTemplate = templates->Find("Monster Tile FX");
        tile->wonderTemplate = templates->Find("Wonder Tile FX");
        tile->castleSkinTemplate = templates->Find("Castle Skin FX");
        return object;
    };
    MakeFigureTemplate(templates)->SetActive(true);
    MakeWonderTemplate(templates)->SetActive(true);
    MakeSkinTemplate(templates)->SetActive(true);
    // Each line has a thickness of 6 and a length of 0, so it covers nothing until it is given a
    // length.
    grid->boarderOnXSprite = MapImage("Border X", container, {0, 6}, {}, true);
    grid->boarderOnYSprite = MapImage("Border Y", container, {6, 0}, {}, true);
    grid->boarderOnXSprite->color = kBorder;
    grid->boarderOnYSprite->color = kBorder;
    BuiltMarchLayer() = MapChild("March Layer", container);
    // The last child, so names and levels draw over the marches too. The name is the one makeTile
    // searches for.
    MapChild("Label Layer", container);
    BuiltGrid() = grid;

    auto* touch = root->AddComponent<TouchHandler>();
    touch->grid = grid;
    touch->_panAndZoomComponent = zoom;
    // The parts as built are what the view shows when first entered.
    parts->Snapshot();
    // Comes after the snapshot because switching the view on runs KingdomViewParts::OnEnable,
    // which reads the noted states.
    kingdomView.SetActive(wasActive);
    return grid;
}

}  // namespace bluegray::kingdom_view_builder
