// The commander's description ("Commander Description", `UIWindowCommanderDescription`): the
// portrait with the glow of its rarity, the rarity band, name, side and flag, the description text
// and the specializations of one commander. Opening it marks every owned commander as seen. Main
// thread only.
//
// Points of attention:
// - It holds at most one portrait load at a time: each redraw gives the last one back before
//   loading the next, and hiding gives it back and forgets its address.
// - The portrait stays transparent under the loading circle until the sprite arrives; a load that
//   ends after a newer redraw is dropped.
// - The back control returns to the commanders screen, opening it when it is not beneath.
#pragma once

#include <memory>
#include <string>

#include "platform/assets/assets.hpp"
#include "platform/loop/routine.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Commander;
class CommanderSpecializationHelper;
class Image;
class Text;

class UIWindowCommanderDescription : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Commander Description";

    Weak<Image> commanderRarityColorImage, commanderCountryFlag, commanderFullmage;
    Weak<Text> commanderRarityLabel, commanderNameLabel, commanderCountryLabel, commanderDescriptionLabel;
    Weak<SceneObject> commanderRarityGlowCommon, commanderRarityGlowRare, commanderRarityGlowEpic,
        commanderRarityGlowLegendary, loadingCircle;
    Weak<CommanderSpecializationHelper> commanderSpecializationHelper;
    Weak<Button> backButton;
    std::shared_ptr<Commander> AttachedCommander;
    // The address of the portrait loaded last; empty once given back.
    std::string lastLoadedCommanderFullSprite;

    void Setup(std::shared_ptr<Commander> cmd) { AttachedCommander = std::move(cmd); }
    void RefreshPage();
    void GoBackToCommandersScren();
    // The portrait load held now; none once given back.
    const AssetLoadHandle& HeldPortrait() const { return portrait_; }

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    void ReleasePortrait();
    Routine LoadPortrait(AssetLoadHandle load, unsigned generation);

    AssetLoadHandle portrait_;
    unsigned generation_ = 0;
};

// Shows the description of `cmd` over the current screen.
void OpenCommanderDescription(std::shared_ptr<Commander> cmd);

}  // namespace bluegray
