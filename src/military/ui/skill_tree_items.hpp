// The military's answer to the commanders' skill tree and the alliance research window: research
// tree items made and filled for commander skills and for the alliance's researches. Main thread
// only.
#pragma once

#include "military/ports/skill_tree_items_port.hpp"

namespace bluegray::military {

class SkillTreeItems final : public SkillTreeItemsPort, public AllianceTreeItemsPort {
  public:
    Component* BuildCommanderSkillItem(SceneObject& parent, std::int32_t skill, Vector2 at, Vector2 size,
                                       float connector) override;
    void SetAsCommanderSkillPointItem(Component& item, bool isPreset, std::int32_t presetSlot) override;
    Component* BuildAllianceResearchItem(SceneObject& parent, std::int32_t type, Vector2 at,
                                         Vector2 size) override;
    void SetAsAllianceResearchItem(Component& item) override;
    void SetAsAllianceExpertiseItem(Component& item) override;
    void SetReportDisplay(Component& item, const std::string& name, const std::string& sprite,
                          std::int32_t level, std::int32_t maxLevel) override;
};

}  // namespace bluegray::military
