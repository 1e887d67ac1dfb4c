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
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray::CityAgentTemplates {

namespace {

template <typename Agent>
Agent* MakeFigure(const std::string& name, SceneObject* spawnPoint, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, spawnPoint);
    // Built inactive: every reference is in place before the figure wakes.
    object->SetActive(false);
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = FigureSize;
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
    markerRect->sizeDelta = {FigureSize.x / 2, FigureSize.y / 2};
    markerRect->anchoredPosition = {0, FigureSize.y};
    marker->AddComponent<Image>()->spriteName = "chat_notification";
    marker->SetActive(false);
    commander->_chatNotification = marker;

    SceneObject* tap = SceneObject::Create("Commander Tap", tapLayer != nullptr ? tapLayer : spawnPoint);
    tap->AddComponent<RectTransform>()->sizeDelta = FigureSize;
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
    rect->sizeDelta = {FigureSize.x * 4, FigureSize.y * 1.5f};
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
