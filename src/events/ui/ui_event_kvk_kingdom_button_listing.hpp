// A button to one of the other kingdoms of a kingdom-versus-kingdom event: its caption names the
// kingdom's displayed number ("EventKingdom" with {KINGDOM_NUMBER}); a tap hides every screen and
// moves the map to the centre of that kingdom's war zone. Main thread only.
#pragma once

#include <cstdint>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/copy_references.hpp"

namespace bluegray {

class Button;
class Text;

class UIEventKvkKingdomButtonListing final : public Component, public ICopyRetargetable {
  public:
    Weak<Button> _button;
    Weak<Text> _label;

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

    // `kingdomId` is the displayed number.
    void Set(std::int32_t kingdomId, bool openMinimap);
    void GoToKingdom();

    std::int32_t KingdomId() const { return _kingdomId; }

  protected:
    void Start() override;

  private:
    std::int32_t _kingdomId = 0;
    bool _openMinimap = false;
};

}  // namespace bluegray
