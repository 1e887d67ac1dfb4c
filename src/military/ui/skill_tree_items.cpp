#include "military/ui/skill_tree_items.hpp"

#include <string>

#include <fmt/format.h>

#include "military/ui/ui_tree_item_listing.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military {

Component* SkillTreeItems::BuildCommanderSkillItem(SceneObject& parent, std::int32_t skill, Vector2 at,
                                                   Vector2 size, float connector) {
    using namespace views;
    SceneObject* object = MakeRect(fmt::format("Skill {}", skill), &parent, size, at);
    object->SetActive(false);  // wired before it is shown
    auto* node = object->AddComponent<UITreeItemListing>();
    node->HeroSkillType = skill;
    if (connector > 0) {
        SceneObject* connectors = MakeRect("Connectors", object, {0, 0}, {0, size.y / 2});
        SceneObject* line = MakeRect("Connector", connectors, {12, connector}, {0, connector / 2});
        line->AddComponent<Image>()->spriteName = "research_connector";
        SceneObject* lit = MakeRect("Highlighted", line, {12, connector});
        lit->AddComponent<Image>()->spriteName = "research_connector_active";
        node->_connectorsRoot = Weak<SceneObject>(connectors);
    }
    Image* background = object->AddComponent<Image>();
    background->spriteName = "research_node_background";
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    node->_button = Weak<Button>(button);
    const float width = size.x - 20;
    node->_icon = Weak<Image>(Picture("Icon", object, {140, 140}, {0, 50}));
    SceneObject* titleHolder = MakeRect("Title Holder", object, {width, 50}, {});
    node->_title = Weak<Text>(Label("Title", titleHolder, {width, 50}, {0, -60}, 24));
    node->_progressText = Weak<Text>(Label("Progress", object, {width, 36}, {0, -100}, 24));
    SceneObject* track = MakeRect("Progress Bar", object, {width - 30, 16}, {0, -128});
    track->AddComponent<Image>()->spriteName = "research_progress_track";
    Image* fill = Picture("Fill", track, {width - 30, 16}, {}, "research_progress_fill");
    fill->type = Image::Type::Filled;
    node->_slider = Weak<Image>(fill);
    SceneObject* locked = &Picture("Locked", object, {56, 56}, {-100, 110}, "research_locked")->Object();
    locked->SetActive(false);
    node->_statusLocked = Weak<SceneObject>(locked);
    object->SetActive(true);
    return node;
}

void SkillTreeItems::SetAsCommanderSkillPointItem(Component& item, bool isPreset, std::int32_t presetSlot) {
    if (auto* node = dynamic_cast<UITreeItemListing*>(&item))
        node->SetAsCommanderSkillPointItem(isPreset, presetSlot);
}

}  // namespace bluegray::military
