// One node of a research tree: title, icon, level progress ("3/10" and a bar), the locked,
// in-progress and new marks, connector lines to the following nodes and a click action. A node
// that carries a research type fills itself as a research of the player whenever it is shown; the
// report display shows a finished research without marks or clicks.
//
// Points of attention:
// - The new mark shows only while a research queue is idle and the next level can be started, and
//   until the player has clicked the node once (the seen list "RESEARCH_NEW_SEEN_ARRAY" in the
//   local settings, 30 entries, kept across restarts).
// - A node whose level-1 research requirements are unmet shows the locked mark and dims its
//   connectors, yet its click still opens the requirement window while levels remain; at the
//   maximum level the click opens the statistics modal instead.
// - A maximum of 0 reads "0/0" with an empty bar.
// - A commander skill's item (HeroSkillType) is filled by its window, not when it is enabled.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "city/ports/city_screens.hpp"
#include "military/research/research_types.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace bluegray

namespace bluegray::military {

class UITreeItemListing final : public Component {
  public:
    static constexpr const char* kRequirementsScreen = city_screens::UpgradeRequirements;
    static constexpr const char* kStatsScreen = city_screens::Stats;

    Weak<Text> _title;
    Weak<Text> _progressText;
    Weak<bluegray::Button> _button;
    Weak<SceneObject> _statusInProgress;
    Weak<SceneObject> _statusNew;
    Weak<SceneObject> _statusLocked;
    Weak<SceneObject> _connectorsRoot;
    Weak<Image> _icon;
    Weak<Image> _slider;
    ResearchTypes::Type ResearchType = ResearchTypes::Type::None;
    // A commander skill's item instead (a HeroSkillTypes value); 0: none.
    std::int32_t HeroSkillType = 0;

    bluegray::Button* Button() const { return _button.Get(); }

    void SetAsCollegeResearchItem();
    // The selected commander's skill `HeroSkillType`: "level/max" with its fill, the locked mark and
    // dimmed connectors while its requirements are unmet, its icon; a tap opens the assign dialog.
    void SetAsCommanderSkillPointItem(bool isPreset, std::int32_t presetSlot);
    void SetReportDisplay(const std::string& reportName, const std::string& reportSprite,
                          std::int32_t reportLevel, std::int32_t reportMaxLevel);
    void SetTree(bool isActive);

    static bool AreResearchTreeRequirementsMet(ResearchTypes::Type researchType);
    static bool ResearchAvailable(ResearchTypes::Type selectedType, std::int32_t currentLevel);
    // The sprites of the report display that come from the game-items atlas, not the research one.
    static bool IsGameItemsSprite(const std::string& sprite);

  protected:
    void OnEnable() override;

  private:
    void SetProgress(std::int32_t level, std::int32_t maxLevel);
    Routine ShowRequirementsAtEndOfFrame();
};

}  // namespace bluegray::military
