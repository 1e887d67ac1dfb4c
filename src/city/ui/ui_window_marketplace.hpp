// The marketplace's content view of the building details window ("Content View - Marketplace"):
// the members of the player's alliance, each with a button that opens the send-resources modal;
// a player without an alliance sees the panel that leads to joining one instead.
//
// Points of attention:
// - The member list is asked for when the view is enabled and arrives later through
//   GameManager::UpdateAllianceMembers; each list that arrives while enabled replaces the rows.
// - Members are ordered by value, then by rank, highest first; equal keys keep the list's order.
//   The player is left out.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class SceneObject;
class UIComponentDynamicValuesRow;

class UIWindowMarketplace : public BaseScreen {
  public:
    static constexpr const char* kScreenName = city_screens::Marketplace;

    Weak<SceneObject> _noAlliance;
    Weak<SceneObject> _layoutGroup;
    Weak<UIComponentDynamicValuesRow> _prefab;
    Weak<Button> _openJoinAlliance;

    void PopulateList(const std::vector<std::shared_ptr<AllianceMember>>& list);
    void OpenJoinAlliance();
    std::vector<UIComponentDynamicValuesRow*> Rows() const;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ClearRows();
    std::vector<Weak<SceneObject>> rows_;
    Subscription members_;
};

}  // namespace bluegray
