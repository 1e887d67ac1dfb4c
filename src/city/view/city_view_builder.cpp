#include "city/view/city_view_builder.hpp"

#include <array>
#include <string>

#include "city/agents/agent_chat_bubble.hpp"
#include "city/agents/city_agent_templates.hpp"
#include "city/view/city_agents.hpp"
#include "city/view/city_view.hpp"
#include "city/view/scaffolding.hpp"
#include "city/view/ui_city_view_helper.hpp"
#include "foundation/engine/pinch_zoom.hpp"
#include "platform/input/pinch_recognizer.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray::city_view_builder {
namespace {

using TileType = UICityTileComponent::TileType;

constexpr float kContentWidth = 4000;
constexpr float kContentHeight = 3000;
constexpr float kTileWidth = 260;
constexpr float kTileHeight = 180;

std::array<TileLayout, CityView::TileCount> MakeLayouts() {
    std::array<TileLayout, CityView::TileCount> layouts{};
    layouts[0] = {TileType::Urban, -1, 0, 0};
    layouts[1] = {TileType::Walls, -1, 0, -420};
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

RectTransform* Corners(const std::string& name, SceneObject* parent, Vector2 size) {
    SceneObject* object = Child(name, parent);
    auto* rect = object->GetComponent<RectTransform>();
    rect->sizeDelta = size;
    return rect;
}

void BuildTile(std::int32_t number, SceneObject* content, CityView& view) {
    const TileLayout& layout = Layout(number);
    SceneObject* object = Child("Tile " + std::to_string(number), content);
    auto* rect = object->GetComponent<RectTransform>();
    rect->sizeDelta = {kTileWidth, kTileHeight};
    rect->anchoredPosition = {layout.x, layout.y};
    Image* target = object->AddComponent<Image>();
    target->color.a = 0;  // the tap area; the building's picture is drawn by its child
    Button* button = object->AddComponent<Button>();

    auto* tile = object->AddComponent<UICityTileComponent>();
    tile->_button = button;
    tile->_tileType = layout.type;
    tile->_cityTilePriority = layout.priority;
    tile->_buildingImage = ImageChild("Building", object);
    tile->_buildingAnimator = AnimatorChild("Animation", object);
    tile->_buildingScaffold = AnimatorChild("Scaffold", object);
    if (number == 0) tile->_playerFlagAnimator = AnimatorChild("Flag", object);
    tile->_fortSkinFx = Child("Skin FX", object, false);
    tile->_watchtowerFx = Child("Watchtower FX", object, false);

    SceneObject* info = Child("Info", object);
    auto* group = info->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    tile->_infoCanvasGroup = group;
    SceneObject* details = Child("Details", info, false);
    tile->_detailsHolder = details;
    tile->_buildingName = TextChild("Name", details);
    SceneObject* level = Child("Level", details);
    tile->_levelHolder = level;
    tile->_levelBg = ImageChild("Level Bg", level);
    tile->_upgradeLevelBg = ImageChild("Upgrade Level Bg", level, false);
    tile->_buildingLevel = TextChild("Level Text", level);

    tile->_notification = ImageChild("Notification", object, false);
    tile->_highlightTileHolder = Child("Highlight", object, false);
    tile->_guideHolder = Child("Guide", object);
    tile->_normalCornersRectTransform = Corners("Corners", object, {kTileWidth, kTileHeight});
    if (number == 0) tile->_fortCornersRectTransform = Corners("Fort Corners", object, {kTileWidth * 1.6f, kTileHeight * 1.6f});
    if (number == 1) tile->_wallCornersRectTransform = Corners("Wall Corners", object, {kTileWidth * 4, kTileHeight / 2});
    view.CityTiles.emplace_back(object);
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
        data._animationData = {phase(ScaffoldingAnimationType::Deploy, 0, 11), phase(ScaffoldingAnimationType::Build, 12, 23),
                               phase(ScaffoldingAnimationType::Unpack, 24, 35)};
        manager->_scaffoldingData.push_back(std::move(data));
    }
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
    auto* rootRect = root->AddComponent<RectTransform>();
    rootRect->Stretch();
    Canvas* canvas = root->AddComponent<Canvas>();

    SceneObject* cameraObject = Child("City Camera", root);
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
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
    for (std::int32_t i = 0; i < CityView::TileCount; ++i) BuildTile(i, content, *view);
    SceneObject* ground = Child("Path Graph", content);
    view->_agentSpawnPoint = Child("Agents", content);
    auto* agents = root->AddComponent<CityAgents>();
    agents->_cityView = view;
    agents->BuildPathGraph(*ground);
    agents->_agentChatBubble = CityAgentTemplates::MakeChatBubble(view->_agentSpawnPoint.Get());
    AddScaffoldingManager(root);
    view->CityViewHelper = root->AddComponent<UICityViewHelper>();

    root->SetActive(true);
    return view;
}

}  // namespace bluegray::city_view_builder
