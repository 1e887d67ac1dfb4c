// The lists of the players this player blocked, each row with an unblock button that asks first:
// the canvas panel (UIModalBlockedUsers, its rows "<tag> name") and the older widget kit's panel
// (UIBlockedUsers, its rows UIBlockedUser "<tag>name"). Hosted by the chat's settings.
//
// Points of attention:
// - Rows are built from the controller's table each time a panel is shown and removed when it is
//   hidden; a player blocked while a panel shows appears at its next showing.
// - While shown a panel follows the unblock event: the player's row goes. The canvas panel then
//   shows its empty state when no one is left; the older one keeps it as it was until shown again.
// - Names and tags are escaped before they are joined with the row's brackets.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "model/items/ordered_table.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"

namespace bluegray {

class Button;
class ScrollRect;
class SceneObject;
class Text;
class UIComponentDynamicValuesRow;

class UIModalBlockedUsers : public Component {
  public:
    Weak<ScrollRect> _scroller;
    Weak<UIComponentDynamicValuesRow> _template;
    Weak<SceneObject> _noBlockedUsers;
    OrderedTable<std::uint64_t, Weak<SceneObject>> blockedUsersGo;

    void OnUnblockUser(std::uint64_t userId);
    // The row's text: the name, or "<tag> name" when the player has a tag.
    static std::string RowText(const std::string& allianceAcronym, const std::string& userName);

    static UIModalBlockedUsers* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void DestroyRows();
    Subscription unblocked_;
};

class UIBlockedUser : public Component, public ICopyRetargetable {
  public:
    Weak<Text> userName;
    Weak<Button> unblockButton;
    std::uint64_t userId = 0;

    void Set(const std::string& allianceAcronym, const std::string& name, std::uint64_t id);
    void UnblockUser();
    // The row's text: the name, or "<tag>name" when the player has a tag.
    static std::string RowText(const std::string& allianceAcronym, const std::string& name);
    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;
};

class UIBlockedUsers : public Component {
  public:
    Weak<SceneObject> grid;
    Weak<UIBlockedUser> blockedUserTemplate;
    Weak<SceneObject> anchorObject;
    Weak<SceneObject> noBlockedUsersStatus;
    OrderedTable<std::uint64_t, Weak<SceneObject>> blockedUsersGo;

    void OnUnblockUser(std::uint64_t userId);

    static UIBlockedUsers* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Reposition();
    Subscription unblocked_;
};

}  // namespace bluegray
