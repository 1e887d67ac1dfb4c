// The immigration modal ("Modal - Immigrate"): the chosen kingdom, the five requirement lines, the
// price in passports against the player's passports, and the cancel and immigrate buttons. Its
// routines run on the main-scene controller, so a reply that comes after the modal was hidden still
// fills it.
//
// Points of attention:
// - Only code 200 is a success. A refused info request closes the modal without a message; a
//   refused immigration closes it with the generic immigration error toast and leaves the button
//   usable for the next try.
// - Too few passports never sends a request: the popup leads to the store's Promos tab.
// - A success opens the kingdom view, redrawn around the player; the client moves nothing itself.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "events/variants/immigration/immigrate_game_event.hpp"
#include "events/variants/immigration/immigration_rules.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class ScrollRect;
class SceneObject;
class Text;

class UIImmigrationRequirement final : public Component {
  public:
    Weak<Image> _picture;
    Weak<Text> _text;
    void Set(bool requirementMet);
};

class UIModalImmigration final : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Immigrate";

    Weak<UIImmigrationRequirement> _headquarterRequirement, _marchesRequirement, _allianceMemberRequirement,
        _vaultCapacityRequirement, _immigrationRequirement;
    Weak<Text> _title, _costDescription, _passportsCount, _price;
    Weak<Button> _cancelButton, _immigrateButton;
    Weak<ScrollRect> _scroll;

    void Set(const ImmigrationKingdom& immigrationKingdom);
    Routine RequestEventInfo();
    void BuildView();
    void SetRequirements();
    static bool HasActiveMarches();
    static bool HasExceedingResources();
    void SetPassportsInfo();
    void SetButtonsActions();
    Routine ImmigrateToKingdom();
    void ShowNotEnoughPassportsPopup();

    const ImmigrationKingdom& Kingdom() const { return _immigrationKingdom; }
    bool CanMigrate() const { return _canMigrate; }

    static SceneObject* Build(SceneObject& parent);

  private:
    immigration::Situation CurrentSituation() const;

    ImmigrationKingdom _immigrationKingdom;
    immigration::Info _info;  // _migrationsCount, _migrationCost and _powerRank
    bool _canMigrate = false;
};

}  // namespace bluegray
