#include "hud/header/boosts_button.hpp"

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/gold/attention_tweens.hpp"
#include "hud/ports/hud_items_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void SetSprite(Image* image, const std::string& atlas, const std::string& name) {
    if (image == nullptr) return;
    image->atlasName = atlas;
    image->spriteName = name;
}

}  // namespace

namespace boosts_button {

Kind KindOf(const std::string& name) {
    if (Contains(name, "suppliesSlot")) return Kind::SuppliesSlot;
    if (Contains(name, "castleSkin")) return Kind::CastleSkin;
    if (Contains(name, "monument")) return Kind::Monument;
    if (Contains(name, "expertise")) return Kind::Expertise;
    return Kind::Item;
}

std::string GetSupplyIconName(const std::string& boosterName) {
    const std::int32_t slot = boosterName == "suppliesSlot1" ? 1 : boosterName == "suppliesSlot2" ? 2 : 0;
    for (const auto& item : Game::Instance().CommanderSupplyItems) {
        if (item && item->Slot == slot) return "commander_supplies_" + std::to_string(item->ItemId);
    }
    return {};
}

}  // namespace boosts_button

std::vector<std::shared_ptr<Booster>>& UIComponentBoostsButton::Boosters() {
    auto& boosts = Game::Instance().ActiveBoosts;
    std::erase_if(boosts, [](const std::shared_ptr<Booster>& b) { return !b || b->Expired(); });
    return boosts;
}

void UIComponentBoostsButton::Start() { StartRoutine(IStart()); }

Routine UIComponentBoostsButton::IStart() {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    if (Button* b = _button.Get()) b->onClick.AddListener([this] { OpenBoostsWindow(); });
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
}

void UIComponentBoostsButton::OnEnable() { StartRoutine(DisplayBoosters()); }

void UIComponentBoostsButton::CheckBoosters() {
    if (Object().ActiveInHierarchy()) StartRoutine(DisplayBoosters());
}

void UIComponentBoostsButton::SetIcon(const Booster& booster) {
    Image* icon = _icon.Get();
    const HudItemsPort& items = Ports::Get<HudItemsPort>();
    switch (boosts_button::KindOf(booster.BoosterName)) {
        case boosts_button::Kind::SuppliesSlot:
            SetSprite(icon, "HeroEquipmentAtlas", boosts_button::GetSupplyIconName(booster.BoosterName));
            break;
        case boosts_button::Kind::CastleSkin:
            if (const auto sprite = items.CastleSkinIcon()) SetSprite(icon, sprite->atlas, sprite->name);
            break;
        case boosts_button::Kind::Monument:
            if (const auto sprite = items.MonumentIcon(booster)) SetSprite(icon, sprite->atlas, sprite->name);
            break;
        case boosts_button::Kind::Expertise: {
            if (booster.TimeLeft() < 1) {
                // A spent or permanent expertise leaves the list with every boost it covers.
                const std::string name = booster.BoosterName;
                std::erase_if(Game::Instance().ActiveBoosts,
                              [&name](const std::shared_ptr<Booster>& b) { return b && b->BoosterName.find(name) != std::string::npos; });
            }
            if (const auto sprite = items.ExpertiseIcon(booster)) SetSprite(icon, sprite->atlas, sprite->name);
            break;
        }
        case boosts_button::Kind::Item: SetSprite(icon, "GameItems", booster.BoosterName); break;
    }
}

Routine UIComponentBoostsButton::DisplayBoosters() {
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    for (;;) {
        const std::vector<std::shared_ptr<Booster>> boosts = Boosters();
        Text* label = _label.Get();
        Image* background = _background.Get();
        if (boosts.empty()) {
            SetSprite(_icon.Get(), "GameAtlas", "boostArrow");
            if (label != nullptr) label->SetEnabled(false);
            if (background != nullptr) background->SetEnabled(false);
            co_await WaitSeconds{1.0};
            continue;
        }
        if (label != nullptr) label->SetEnabled(true);
        if (background != nullptr) background->SetEnabled(true);
        for (const auto& booster : boosts) {
            SetIcon(*booster);
            _disposableTimer = {};
            Weak<Text> weakLabel = _label;
            std::weak_ptr<Booster> shown = booster;
            _disposableTimer = Interval(1.0, [weakLabel, shown](std::int64_t) {
                const auto b = shown.lock();
                if (Text* l = weakLabel.Get(); l != nullptr && b) l->text = b->TimeLeftString();
            }, TimerOptions{TimeMode::Unscaled, true, &Object(), true});
            if (Image* icon = _icon.Get()) {
                Fade(*icon, 1, _animationDuration);
                if (auto* rect = icon->Object().GetComponent<RectTransform>()) {
                    auto pulse = MakeSequence();
                    pulse->Append(ScaleTween(*rect, 1.1f, _animationDuration));
                    pulse->Append(ScaleTween(*rect, 1.0f, _animationDuration));
                }
            }
            if (Text* l = _label.Get()) Fade(*l, 1, _animationDuration);
            co_await WaitSeconds{_switchDuration};
            if (boosts.size() >= 2) {
                if (Image* icon = _icon.Get()) Fade(*icon, 0, _animationDuration);
                if (Text* l = _label.Get()) Fade(*l, 0, _animationDuration);
                co_await WaitSeconds{_animationDuration};
            }
        }
    }
}

void UIComponentBoostsButton::OpenBoostsWindow() {
    if (GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr) {
        controller->LogMetric("tapCityBoostsButton", {{"location", controller->IsCityViewActive() ? "city" : "map"}});
    }
    if (ServiceLocator::Has<ScreenManager>()) ServiceLocator::Get<ScreenManager>()->OpenWindowBoosters(0);
}

}  // namespace bluegray
