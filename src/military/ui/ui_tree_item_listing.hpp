// One node of a research tree: title, icon, level progress ("3/10" and a bar), the locked,
// in-progress and new marks, the recommended mark and the donation chances' badge, connector lines
// to the following nodes and a click action. A node that carries a research type fills itself as a
// research of the player whenever it is shown; the alliance research window fills its nodes as the
// alliance's researches or expertises; the report display shows a finished research without marks
// or clicks.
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
// - An alliance research is new until clicked once while it can be donated to (the seen list
//   "ALLIANCE_RESEARCH_NEW_SEEN_ARRAY"); at its maximum level its click opens the statistics modal.
//   The badge shows the player's donation chances on the research the officers recommend.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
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
class UIComponentRedDot;
struct AllianceResearch;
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
    Weak<SceneObject> _recommendedItem;
    Weak<UIComponentRedDot> _notificationCount;
    ResearchTypes::Type ResearchType = ResearchTypes::Type::None;
    // An alliance research's item instead (an AllianceResearchType value); 0: none.
    std::int32_t AllianceResearchType = 0;
    // A commander skill's item instead (a HeroSkillTypes value); 0: none.
    std::int32_t HeroSkillType = 0;

    bluegray::Button* Button() const { return _button.Get(); }

    void SetAsCollegeResearchItem();
    // The alliance's research or expertise `AllianceResearchType`; nothing when the definitions do
    // not hold it.
    void SetAsAllianceResearchItem();
    void SetAsAllianceExpertiseItem();
    // The selected commander's skill `HeroSkillType`: "level/max" with its fill, the locked mark and
    // dimmed connectors while its requirements are unmet, its icon; a tap opens the assign dialog.
    void SetAsCommanderSkillPointItem(bool isPreset, std::int32_t presetSlot);
    void SetReportDisplay(const std::string& reportName, const std::string& reportSprite,
                          std::int32_t reportLevel, std::int32_t reportMaxLevel);
    void SetTree(bool isActive);

    static bool AreResearchTreeRequirementsMet(ResearchTypes::Type researchType);
    // The prerequisites of the research's level definition at (current level - 1), the first while
    // no level is done, have each reached their level.
    static bool AreAllianceResearchReqMet(const AllianceResearch& allianceResearch);
    static bool ResearchAvailable(ResearchTypes::Type selectedType, std::int32_t currentLevel);
    // The sprites of the report display that come from the game-items atlas, not the research one.
    static bool IsGameItemsSprite(const std::string& sprite);

  protected:
    void OnEnable() override;

  private:
    void SetProgress(std::int32_t level, std::int32_t maxLevel);
    void SetAllianceIcon(std::int32_t type);
    // The recommended mark and the chances' badge of an alliance item.
    void SetRecommended(bool recommended);
    // The click of an alliance item: marks it seen while it is new, then `open`.
    void SetAllianceClick(bool canBeNew, std::function<void()> open);
    Routine ShowRequirementsAtEndOfFrame();
};

}  // namespace bluegray::military
