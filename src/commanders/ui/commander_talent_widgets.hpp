// The small pieces that show a commander's talents and specializations and where talent parts come
// from: a talent picture (the part's icon over the commander's medal), one talent slot (level,
// upgrade arrow, a tap to the talent window; in a report the levels the report saw and a tooltip
// with their bonuses), a row of slots, the specialization rows, and a source row with its go
// action. Main thread only.
//
// Points of attention:
// - A slot's index is its place among its siblings unless set; a slot past the commander's talents
//   shows nothing.
// - The medal loads by address without waiting, under a loading circle; a slot gone by then takes
//   nothing. A talent picture copied with its tree (a tooltip's shown copy) loads its medal again
//   before its first frame when the medal had not arrived when it was copied.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commanders/ui/commander_medal.hpp"
#include "commanders/ui/commander_talent_slot_look.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"
#include "ui/ports/items_port.hpp"

namespace bluegray {

class Commander;
class CommanderTalent;
class Image;
class SceneObject;
class Text;
class TooltipTrigger;

// A commander seen in a scouting or battle report.
struct ScoutReportCommander {
    std::uint32_t Id = 0;
    std::int32_t Side = 0;
    std::map<std::int32_t, std::int32_t> Talents;  // 1-based slot number to level
};

class CommanderTalentHelper : public Component, public ICopyRetargetable {
  public:
    Weak<Image> backgroundImage, talentImage;
    std::string disabledMaterial = "grayscale";

    // The part item's icon over the commander's medal (the report's side for a report).
    void Setup(const ItemsPort::CatalogueEntry& talentItem, const Commander& cmd,
               const ScoutReportCommander* scoutReportCommander);
    // DisabledElementHelper: every image under it grey, or back to normal.
    void SetDisabled(bool disabled);
    const CommanderMedalLoad& Medal() const { return medal_; }

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    // Before its first frame: a copy made while its medal was loading loads it into its own image
    // (its references point into the copy by then; a copy may wake before they are moved).
    void Start() override;

  private:
    CommanderMedalLoad medal_;
};

class CommanderWindowTalentSlot : public CommanderTalentHelper {
  public:
    Weak<Text> talentLevelLabel;
    Weak<SceneObject> upgardeArrow;
    Weak<TooltipTrigger> tooltip;
    std::int32_t slotIndex = -1;
    bool enableUpgradeButton = false;
    bool enableLevelLabel = true;
    std::shared_ptr<Commander> AttachedCommander;

    // The slot's talent, 0-based: slotIndex, else (once) its place among its siblings.
    std::int32_t SlotIndex();
    const CommanderTalent* Talent() const { return _talent.get(); }

    void Setup(std::shared_ptr<Commander> cmd, bool showUpgradeArrow);
    void SetupForSlotIndex(std::shared_ptr<Commander> cmd, std::int32_t index, bool showLevel);
    void SetupForReport(std::shared_ptr<Commander> cmd, const ScoutReportCommander& report);
    // The slot's button: recorded, then the talent window when the slot allows it.
    void OnUserSelect();
    // A report slot's tooltip: filled, and opened with `showTooltip`.
    void OnShowTooltip(bool showTooltip);

    static CommanderWindowTalentSlot* Build(SceneObject& parent, float size);

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  private:
    std::shared_ptr<CommanderTalent> _talent;
    std::optional<ScoutReportCommander> _scoutReportCommander;
};

class CommanderWindowTalentsHelper : public Component {
  public:
    bool showUpgradeArrow = true;
    // The slots among its children (inactive ones included), collected once.
    std::vector<CommanderWindowTalentSlot*> TalentsList();
    void Setup(std::shared_ptr<Commander> cmd);

    // A row of the four slots, `size` each.
    static CommanderWindowTalentsHelper* Build(SceneObject& parent, float size);

  private:
    bool found_ = false;
    std::vector<Weak<CommanderWindowTalentSlot>> talents_;
};

class CommanderSpecializationItem : public Component {
  public:
    Weak<Image> icon;
    Weak<Text> specName;
    void Setup(const std::string& title, const std::string& iconSprite);
};

class CommanderSpecializationHelper : public Component {
  public:
    std::vector<Weak<CommanderSpecializationItem>> instancedItems;
    // One row per specialization: surplus rows go from the front, the kept ones are set up in order,
    // new ones are made for the rest.
    void Setup(const Commander& cmd);
};

class CommanderTalentHowToGetItem : public Component {
  public:
    struct SpriteData {
        talent_slot::ItemOrigin origin;
        std::string iconSprite;
    };
    std::vector<SpriteData> spriteData;
    Weak<Image> icon;
    Weak<Text> titleLabel, descriptionLabel;
    std::shared_ptr<Commander> AttachedCommander;
    std::int32_t TalentSlotIndex = 0;
    std::shared_ptr<CommanderTalent> AttachedTalent;
    talent_slot::ItemOrigin Type = talent_slot::ItemOrigin::ConvertItem;

    void SetupFor(std::shared_ptr<Commander> cmd, talent_slot::ItemOrigin origin, std::int32_t slotIndex,
                  bool isForTalent);
    // The row's go button: the place the origin names.
    void OnClickGo();
};

namespace commander_sources {

// Hides every screen and opens the tavern: the new tavern window while the remote flag for it is
// on, else the older one.
void GoToTavern();

}  // namespace commander_sources
}  // namespace bluegray
