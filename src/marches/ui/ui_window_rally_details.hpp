// The rally details window ("Window - Rally Details", UIWindowRallyDetails): the rally's row as its
// header (UIRallyListItem, with the join and cancel actions), the commander block
// (UIRallyCommander) and one expandable row a member (the reinforcement views'
// UIExpandableTroopsItem). What it shows is decided by marches/rallies/rally_details_rules.hpp.
// Rebuilt whole on every update of its rally; a member's update refreshes that member's row only.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/rally.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class SceneObject;
class UIExpandableTroopsItem;
class UIRallyCommander;
class UIRallyListItem;

class UIWindowRallyDetails : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Window - Rally Details";

    Weak<UIRallyListItem> _rallyDetailsHeader;
    Weak<SceneObject> _content;
    Weak<UIRallyCommander> _rallyCommander;
    Weak<SceneObject> _noMembersContainer;
    std::shared_ptr<Rally> _rally;

    void SetData(std::shared_ptr<Rally> rally);
    void SetUI();
    void RefreshData(const std::shared_ptr<Rally>& rally);
    void RefreshRallyMember(std::uint64_t rallyId, const RallyMember& member);
    void RefreshDefenderCommander(std::uint64_t rallyId);
    // The member rows in the order of the rally's members.
    std::vector<UIExpandableTroopsItem*> MemberRows() const;

    static UIWindowRallyDetails* Find();
    static SceneObject* Build(SceneObject& parent);
    // Shows the window with the rally (ScreenManager::OpenRallyDetailsWindow); the window built
    // by the show takes the rally as well.
    static void Open(const std::shared_ptr<Rally>& rally);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void AddRallyMember(const RallyMember& member);
    void StackMembers();
    std::vector<Weak<UIExpandableTroopsItem>> members_;
    Subscription updated_, removed_, started_, added_, memberUpdated_, defender_, marchStarted_;
};

}  // namespace bluegray
