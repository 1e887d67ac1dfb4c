// The reinforcement list ("Reinforcements List"): one row per player whose troops stand at the place
// the status view loaded last (the player's city or a wonder), and one per reinforcement march on
// its way there.
//
// Points of attention:
// - The window subscribes once, when its object is created, and rebuilds on every reinforcement
//   event, also while hidden, so that it is current when shown again.
// - A wonder's incoming rows are the marches aimed at the tapped wonder's tile only.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class SceneObject;
class UIExpandableTroopsItem;
struct BaseIncomingMarch;
struct IncomingMarch;

class UIWindowReinforcementsList : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Reinforcements List";

    Weak<SceneObject> _content;
    Weak<SceneObject> _empty;

    void LoadView();
    // A newer state of an incoming reinforcement: its row takes it at once, the list remembers it
    // (a later reload keeps the shorter time left of the two) and reloads.
    void LoadIncomingReinforcement(const std::shared_ptr<BaseIncomingMarch>& update);
    std::vector<UIExpandableTroopsItem*> Rows() const;
    void OnShow() override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    Subscription _reinforcementUpdates;
    Subscription _incomingUpdates;
    std::vector<std::shared_ptr<IncomingMarch>> _rememberedUpdates;
};

}  // namespace bluegray
