// The popup of a march tapped on the kingdom map ("March Modal", UIModalMarchDetails): who marches,
// where to and how long is left, with recall and speed-up for the player's own march.
//
// Points of attention:
// - A returning march, a rally and a rally join are never recalled here; a rally is never sped up;
//   another player's march offers neither.
// - The time left shows one second more than the march's own, rewritten every frame, and the map
//   follows the march's figure so that it stays in the centre; without a selected march the popup
//   hides itself.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "map/ports/map_marches_port.hpp"
#include "marches/core/march_cache_resource.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Text;

namespace march_details {

struct Buttons {
    bool recall = false;
    bool speedUp = false;
};
Buttons ButtonsFor(March::Type type, march::MarchOwner owner);
// The time-left text: the march's seconds left plus one.
std::string TimeLeftText(double secondsLeft);

}  // namespace march_details

class UIModalMarchDetails : public BaseScreen {
  public:
    static constexpr const char* kScreenName = MapMarchesPort::kMarchDetailsScreen;

    Weak<Text> userNameLabel;
    Weak<Text> destinationLabel;
    Weak<Text> timeLeftLabel;
    Weak<Button> recallButton;
    Weak<Button> speedUpButton;
    // Holds the march commander's avatar, rebuilt on each Setup.
    Weak<SceneObject> commanderButton;

    static constexpr float kCommanderSize = 120;

    void Setup();
    void StartMarchRecall();
    void ShowMarchSpeedUps();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    // Moves the map so that the march's moving figure stays in the centre.
    void KeepMarchCentred(const MarchCacheResource& march);
};

}  // namespace bluegray
