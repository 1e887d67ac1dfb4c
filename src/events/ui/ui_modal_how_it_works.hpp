// The how-it-works help ("Modal - How It Works"): a title, a rich text, an optional list of rows
// (the wheel's prizes with their chances) and an optional action button. The event page is filled
// by the event's scope, type and theme; the fixed pages explain map and profile features. The
// screen manager keeps the loaded modal and each opening refills it.
//
// Points of attention:
// - Each opening starts afresh: the button's run-time listeners are removed and the rows cleared
//   before the page is filled, so a reopened modal runs one action and shows only its own rows.
// - A scope the help does not know is logged; the title is the default one and the text stays.
// - The text scrolls back to the top 0.1 s of real time after an event page is filled.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alliance/ports/alliance_expertise_help.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/how_it_works_pages.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class ScrollRect;
class SceneObject;
class Text;
class UIComponentDynamicValuesRow;
class UIComponentListHeader;

class UIModalHowItWorks final : public SimpleTweenScreen,
                                public events_screens::HowItWorksSetup,
                                public alliance_research::UIModalHowItWorksAllianceExpertise {
  public:
    static constexpr const char* kScreenName = events_screens::HowItWorks;
    using ModalType = how_it_works::ModalType;

    Weak<ScrollRect> _scrollRect;
    Weak<Text> _content, _title, _buttonLabel;
    Weak<Button> _button, _closeButton;
    Weak<SceneObject> _contentHolder;
    Weak<UIComponentListHeader> _headerRow;
    Weak<UIComponentDynamicValuesRow> _dynamicRow;

    void Set(std::shared_ptr<GameEvent> gameEvent, const std::string& eventType, std::function<void()> action,
             const std::string& buttonLabel) override;
    void SetFixedPage(ModalType type, const std::string& param) override;
    void SetMiniWonderEvent() override;
    // The two fixed help pages of the store's conversion path and of its event packs (nothing in
    // the game opens them yet).
    void SetConversionPath();
    void SetEventStorePack();
    // The alliance research window's help on expertise.
    void SetAllianceExpertise() override { SetFixedPage(ModalType::AllianceExpertise, {}); }
    std::string GetEventShopRules() const;

    const std::shared_ptr<GameEvent>& ShownEvent() const { return _gameEvent; }
    // The rows under the text, in order.
    std::vector<SceneObject*> Rows() const;

    static SceneObject* Build(SceneObject& parent);

  private:
    void Clear();
    void Show(const how_it_works::Page& page);

    std::shared_ptr<GameEvent> _gameEvent;
    Subscription _scrollTop;
};

}  // namespace bluegray
