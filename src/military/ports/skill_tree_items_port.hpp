// The research tree's items for the commanders' skill tree: an item of the college's kind made for
// one commander skill, filled for the selected commander (applied, or a preset slot's draft), and
// the skill an item shows; and the same items for the alliance's researches and expertises.
// Provided by the military subsystem; without it no item is made. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/widgets/geometry.hpp"

namespace bluegray {
class Component;
class SceneObject;
}  // namespace bluegray

namespace bluegray::military {

class SkillTreeItemsPort {
  public:
    virtual ~SkillTreeItemsPort() = default;
    // An item of `size` at `at` under `parent` for the skill, with a connector `connector` long up to
    // the row above (0: none). None without the military.
    virtual Component* BuildCommanderSkillItem(SceneObject& /*parent*/, std::int32_t /*skill*/,
                                               Vector2 /*at*/, Vector2 /*size*/, float /*connector*/) {
        return nullptr;
    }
    // UITreeItemListing::SetAsCommanderSkillPointItem on an item made above.
    virtual void SetAsCommanderSkillPointItem(Component& /*item*/, bool /*isPreset*/,
                                              std::int32_t /*presetSlot*/) {}
};

// The research tree's items for the alliance research window and the mail's research reports: an
// item of the college's kind made for one alliance research, filled as the alliance's research, as
// its expertise, or as a report shows it. Provided by the
// military subsystem; without it no item is made.
class AllianceTreeItemsPort {
  public:
    virtual ~AllianceTreeItemsPort() = default;
    // An item of `size` at `at` under `parent` for the alliance research type, with its recommended
    // mark and chances' badge. None without the military.
    virtual Component* BuildAllianceResearchItem(SceneObject& /*parent*/, std::int32_t /*type*/,
                                                 Vector2 /*at*/, Vector2 /*size*/) {
        return nullptr;
    }
    // UITreeItemListing::SetAsAllianceResearchItem / SetAsAllianceExpertiseItem on an item made above.
    virtual void SetAsAllianceResearchItem(Component& /*item*/) {}
    virtual void SetAsAllianceExpertiseItem(Component& /*item*/) {}
    // UITreeItemListing::SetReportDisplay on an item made above: a report's research, its name
    // (rich text as given), sprite, and level of its maximum, not tappable.
    virtual void SetReportDisplay(Component& /*item*/, const std::string& /*name*/,
                                  const std::string& /*sprite*/, std::int32_t /*level*/,
                                  std::int32_t /*maxLevel*/) {}
};

}  // namespace bluegray::military
