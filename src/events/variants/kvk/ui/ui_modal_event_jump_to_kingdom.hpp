// "Jump to Kingdom Modal": the other kingdoms of a kingdom-versus-kingdom event, one button each
// (displayed numbers ascending); a tap moves the map to that kingdom's war zone, or, where the
// product has the minimap and the modal was opened from it, shows that kingdom on the minimap. The
// map HUD opens it from its KvK button for a multi-kingdom event. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "hud/ports/hud_map_screens.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;
class UIEventKvkKingdomButtonListing;

class UIModalEventJumpToKingdom final : public SimpleTweenScreen, public UIModalJumpToKingdomSetup {
  public:
    static constexpr const char* kScreenName = "Jump to Kingdom Modal";

    Weak<Text> _title, _description;
    Weak<SceneObject> _buttonsHolder;
    Weak<UIEventKvkKingdomButtonListing> _buttonPrefab;
    Weak<Button> _closeButton;

    void Set(std::shared_ptr<KvKGameEvent> gameEvent, bool openMiniMap) override;
    std::vector<UIEventKvkKingdomButtonListing*> KingdomButtons() const;
    const std::shared_ptr<KvKGameEvent>& ActiveEvent() const { return _activeEvent; }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    std::shared_ptr<KvKGameEvent> _activeEvent;
};

}  // namespace bluegray
