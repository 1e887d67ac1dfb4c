// The military's answer to the commanders' skill tree: research tree items made and filled for
// commander skills. Main thread only.
#pragma once

#include "military/ports/skill_tree_items_port.hpp"

namespace bluegray::military {

class SkillTreeItems final : public SkillTreeItemsPort {
  public:
    Component* BuildCommanderSkillItem(SceneObject& parent, std::int32_t skill, Vector2 at, Vector2 size,
                                       float connector) override;
    void SetAsCommanderSkillPointItem(Component& item, bool isPreset, std::int32_t presetSlot) override;
};

}  // namespace bluegray::military
