// Templates of the city's walking figures and their speech bubble.
#include "city/agents/city_agent_templates.hpp"

#include "city/agents/agent_chat_bubble.hpp"
#include "city/agents/agent_draw_sorting.hpp"
#include "city/agents/agent_states.hpp"
#include "city/agents/mask_layer.hpp"
#include "city/agents/override_button.hpp"
#include "city/agents/pathfinding_agent_builder.hpp"
#include "city/agents/pathfinding_agent_commander.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/widgets/ui_image_animator.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::CityAgentTemplates {

namespace {

// The templates' sizes are in the city's world units; a rectangle's size is in the units of its
// parent, which the city's canvas scales down to fit the screen.
Vector2 TemplateLocalSize(const SceneObject* parent, Vector2 worldSize) {
    const RectTransform* rect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    const Vector3 scale = rect != nullptr ? rect->lossyScale() : Vector3::One();
    return {scale.x != 0 ? worldSize.x / scale.x : worldSize.x,
            scale.y != 0 ? worldSize.y / scale.y : worldSize.y};
}

template <typename Agent>
Agent* MakeFigure(const std::string& name, SceneObject* spawnPoint, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, spawnPoint);
    // Several figures walk at once: each its own name, so that a path reaches each one.
    views::NameUniquely(*object, name);
    // Built inactive: every reference is in place before the figure wakes.
    object->SetActive(false);
    // It walks over the tiles' names and moves on: the layout check does not count it as covering.
    object->SetTag(LayoutCheck::kWalkerTag);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = TemplateLocalSize(spawnPoint, FigureSize);
    rect->SetPosition(at);
    Image* image = object->AddComponent<Image>();
    image->raycastTarget = false;
    MaskLayer* mask = object->AddComponent<MaskLayer>();
    UIImageAnimator* animator = object->AddComponent<UIImageAnimator>();
    animator->spriteDuration = FramesPerPicture;
    PathfindingAgentAnimation* animation = object->AddComponent<PathfindingAgentAnimation>();
    SceneObject::Create("States", object)->AddComponent<AgentStates::StateController>();
    Agent* agent = object->AddComponent<Agent>();
    agent->_Animator = animator;
    agent->_pathfindingAgentAnimation = animation;
    agent->_maskLayer = mask;
    agent->_objectToMoveRect = rect;
    AgentDrawSorting* sorting = object->AddComponent<AgentDrawSorting>();
    sorting->objectToMove = rect;
    return agent;
}

}  // namespace

PathfindingAgentBuilder* MakeBuilder(SceneObject* spawnPoint, Vector3 at) {
    PathfindingAgentBuilder* builder = MakeFigure<PathfindingAgentBuilder>("Builder Agent", spawnPoint, at);
    builder->Object().SetActive(true);
    return builder;
}

PathfindingAgentCommander* MakeCommander(SceneObject* spawnPoint, Vector3 at, const std::string& pictureSet,
                                         SceneObject* tapLayer) {
    PathfindingAgentCommander* commander =
        MakeFigure<PathfindingAgentCommander>("Commander Agent", spawnPoint, at);
    SceneObject* marker = SceneObject::Create("Chat Notification", &commander->Object());
    RectTransform* markerRect = marker->AddComponent<RectTransform>();
    const Vector2 figure = TemplateLocalSize(&commander->Object(), FigureSize);
    markerRect->sizeDelta = figure * 0.5f;
    markerRect->anchoredPosition = {0, figure.y};
    marker->AddComponent<Image>()->spriteName = "chat_notification";
    marker->SetActive(false);
    commander->_chatNotification = marker;

    SceneObject* tapParent = tapLayer != nullptr ? tapLayer : spawnPoint;
    SceneObject* tap = SceneObject::Create("Commander Tap", tapParent);
    // The tap areas of all the commanders share one layer: each its own name there too.
    views::NameUniquely(*tap, "Commander Tap");
    // It walks with the figure over the tiles: the layout check does not count it as covering them.
    tap->SetTag(LayoutCheck::kWalkerTag);
    tap->AddComponent<RectTransform>()->sizeDelta = TemplateLocalSize(tapParent, FigureSize);
    Image* area = tap->AddComponent<Image>();
    area->color.a = 0;  // an invisible tap area
    OverrideButton* button = tap->AddComponent<OverrideButton>();
    button->targetGraphic = area;
    commander->_overrideButton = button;
    commander->Set(pictureSet);
    commander->Object().SetActive(true);
    return commander;
}

AgentChatBubble* MakeChatBubble(SceneObject* parent) {
    SceneObject* host = SceneObject::Create("Agent Chat Bubble", parent);
    host->AddComponent<RectTransform>();
    SceneObject* bubbleObject = SceneObject::Create("Bubble", host);
    RectTransform* rect = bubbleObject->AddComponent<RectTransform>();
    const Vector2 figure = TemplateLocalSize(parent, FigureSize);
    rect->sizeDelta = {figure.x * 4, figure.y * 1.5f};
    rect->pivot = {0.5f, 0};
    bubbleObject->AddComponent<Image>()->spriteName = "chat_bubble";
    CanvasGroup* group = bubbleObject->AddComponent<CanvasGroup>();
    group->alpha = 0;
    SceneObject* textObject = SceneObject::Create("Text", bubbleObject);
    RectTransform* textRect = textObject->AddComponent<RectTransform>();
    textRect->Stretch();
    Text* text = textObject->AddComponent<Text>();
    text->alignment = Text::Alignment::Center;
    text->raycastTarget = false;
    bubbleObject->SetActive(false);
    AgentChatBubble* bubble = host->AddComponent<AgentChatBubble>();
    bubble->_chatBubbleRect = rect;
    bubble->_chatBubbleCanvasGroup = group;
    bubble->_chatText = text;
    return bubble;
}

}  // namespace bluegray::CityAgentTemplates
