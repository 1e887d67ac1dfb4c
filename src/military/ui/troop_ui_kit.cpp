#include "military/ui/troop_ui_kit.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "model/state/game.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::military::kit {

ScreenManager* Screens() { return ServiceLocator::Has<ScreenManager>() ? ServiceLocator::Get<ScreenManager>() : nullptr; }

void HideCurrent() {
    if (ScreenManager* screens = Screens()) screens->Hide();
}

void OfferSpeedUpOfTraining() {
    const auto& timer = Game::Instance().m_TrainTimer;
    ScreenManager* screens = Screens();
    if (!timer || screens == nullptr || !screens->HasScreen(GameManager::SpeedUpsScreen)) {
        HideCurrent();
        return;
    }
    Ports::Get<ItemsPort>().SetSpeedupTimer(timer);
    screens->Show(GameManager::SpeedUpsScreen);
}

SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    return object;
}

Text* Label(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, float fontSize) {
    Text* text = MakeRect(name, parent, size, at)->AddComponent<Text>();
    text->raycastTarget = false;
    text->fontSize = fontSize;
    text->color = Color::White();
    return text;
}

Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, const std::string& caption) {
    SceneObject* object = MakeRect(name, parent, size, at);
    auto* image = object->AddComponent<Image>();
    image->spriteName = "button";
    Label("Text", object, size, {}, 32)->text = caption;
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(image);
    return button;
}

Slider* MakeSlider(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    SceneObject* object = MakeRect(name, parent, size, at);
    object->AddComponent<Image>()->spriteName = "slider_background";
    auto* slider = object->AddComponent<Slider>();
    slider->wholeNumbers = true;
    slider->minValue = 0;
    slider->maxValue = 0;
    return slider;
}

UIBarracksTroopItem* MakeTroopCell(const std::string& name, SceneObject* parent, Vector2 at, bool withToggle) {
    SceneObject* object = MakeRect(name, parent, {220, 220}, at);
    auto* background = object->AddComponent<Image>();
    background->spriteName = "troop_cell";
    auto* cell = object->AddComponent<UIBarracksTroopItem>();
    SceneObject* picture = MakeRect("Picture", object, {180, 150}, {0, 20});
    auto* image = picture->AddComponent<Image>();
    image->raycastTarget = false;
    cell->_troopImage = Weak<Image>(image);
    cell->_troopName = Weak<Text>(Label("Name", object, {220, 40}, {0, -70}, 24));
    cell->_troopCount = Weak<Text>(Label("Count", object, {220, 40}, {0, -100}, 24));
    SceneObject* locked = MakeRect("Locked", object, {220, 220});
    auto* lockImage = locked->AddComponent<Image>();
    lockImage->spriteName = "lock";
    lockImage->raycastTarget = false;
    locked->SetActive(false);
    cell->_lockedStatus = Weak<SceneObject>(locked);
    SceneObject* arrow = MakeRect("Upgrade Arrow", object, {50, 50}, {80, 80});
    auto* arrowImage = arrow->AddComponent<Image>();
    arrowImage->spriteName = "upgrade_arrow";
    arrowImage->raycastTarget = false;
    arrow->SetActive(false);
    cell->_upgradeIndicator = Weak<SceneObject>(arrow);
    if (withToggle) {
        auto* toggle = object->AddComponent<Toggle>();
        toggle->targetGraphic = Weak<Graphic>(background);
        cell->_toggle = Weak<Toggle>(toggle);
    }
    return cell;
}

UIResourceHelper* MakeResourceRow(const std::string& name, SceneObject* parent, std::int32_t type, Vector2 at) {
    SceneObject* rowObject = MakeRect(name, parent, {190, 60}, at);
    auto* row = rowObject->AddComponent<UIResourceHelper>();
    row->_type = type;
    row->_resourceLabel = Weak<Text>(Label("Amount", rowObject, {190, 60}, {}, 26));
    return row;
}

void SetInteractable(const Weak<Button>& button, bool value) {
    if (Button* b = button.Get()) b->SetInteractable(value);
}

bool Interactable(const Weak<Button>& button) { return button.Get() != nullptr && button->interactable; }

void SetText(const Weak<Text>& text, std::string value) {
    if (Text* t = text.Get()) t->text = std::move(value);
}

void SetActive(const Weak<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) o->SetActive(active);
}

const char* ResourceName(std::int32_t id) {
    static constexpr const char* kNames[] = {"", "Stone", "Wood", "Iron", "Food", "Silver"};
    return id >= 1 && id <= 5 ? kNames[id] : "";
}

}  // namespace bluegray::military::kit
