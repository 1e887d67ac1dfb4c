// The trail screen: the interface over the walking party, with its header (food, money, date),
// the destination card (the next landmark and the miles to it), the trail map's page and the
// bottom menu. It shows the
// destination card only while the party walks towards an unlocked landmark, and fades the whole
// layer out while an event is on screen and back in after it.
//
// Points of attention:
// - Registered in the service locator while it exists; the trail's other parts reach it there.
// - The last member chosen for a one-character choice is kept in the settings
//   ("TrailChosenCharacterId").
// Main thread only.
#pragma once

#include <memory>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/page_container.hpp"

namespace bluegray::ZOLT::Veldtrek {

class Character;
class UIComponentBottomMenu;
class UIComponentCharacterCards;
class UIComponentDestinationCard;
class UIComponentHeader;
class UIVTMapRewardsModal;
class UIVTTrailMap;

class VeldUIView : public Component {
  public:
    static constexpr const char* kScreenName = "VT - Trail View";

    Weak<UIComponentHeader> _header;
    Weak<UIComponentBottomMenu> _bottomMenu;
    Weak<CanvasGroup> _canvasGroup;
    Weak<CanvasGroup> _destinationWidget;
    Weak<UIComponentDestinationCard> _destinationCard;
    // The party's cards (built with the journey's parts, which set this).
    Weak<UIComponentCharacterCards> _characterCards;
    // The trail map's page, under the bottom menu so that its map button closes it again.
    Weak<UIVTTrailMap> _mapPage;
    // The landmark rewards modal, over the bottom menu.
    Weak<UIVTMapRewardsModal> _rewardsModal;
    // The navigator's two stacks: the map page is pushed on the pages, the rewards modal on the
    // modals; the controller empties them when it logs in again.
    Weak<PageContainer> _pageContainer;
    Weak<ModalContainer> _modalContainer;

    void Show(float delay);
    void Hide(float delay);
    // Closes the journey window and the message modal.
    void HideAllScreens();
    void SetSpeechBubbleForChosenCharacter(const std::shared_ptr<Character>& chosenCharacter);
    void SetCurrentTrail();
    void SetActiveEventOngoingData();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine ShowPartyOnceUserIsKnown(bool hasTrail);
    // The cards have played their first show.
    bool _initialized = false;
    Subscription trailUpdated_;
    Subscription eventUpdated_;
};

}  // namespace bluegray::ZOLT::Veldtrek
