/*
 * Makes the shared pieces of the troop windows and runs the question asked while a training is
 * under way. The makers build an object tree under the given parent, store weak references to its
 * parts in the component and return that component for the window to fill. AskSpeedUpOfTraining
 * shows the popup, whose OK leads to OfferSpeedUpOfTraining and whose other button hides the
 * popup. The held training timer is read from Game both when the question is put and again when it
 * is answered.
 */
#include "military/ui/troop_ui_kit.hpp"

#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_component_timer_progress.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military::kit {

using namespace views;

ScreenManager* Screens() {
    return ScreenManager::Find();
}

void HideCurrent() {
    if (ScreenManager* screens = Screens()) screens->Hide();
}

void OfferSpeedUpOfTraining() {
    const auto& timer = Game::Instance().m_TrainTimer;
    ScreenManager* screens = Screens();
    // The training may end while the question is open, so the timer is checked again here. Without
    // a timer, or without a speed-up screen to go to, the popup is closed instead of being left
    // standing.
    if (!timer || screens == nullptr || !screens->HasScreen(items_screens::SpeedUps)) {
        HideCurrent();
        return;
    }
    // The timer is handed over before the screen is shown, so the screen already has it when it
    // opens.
    Ports::Get<ItemsPort>().SetSpeedupTimer(timer);
    screens->Show(items_screens::SpeedUps);
}

void AskSpeedUpOfTraining() {
    const auto& held = Game::Instance().m_TrainTimer;
    // Without a held timer this is false and the question uses the training texts.
    const bool upgrade = held && held->IsUpgrade;
    UIWindowGeneralPopup::ShowGeneralWithCustomButtons(
        [] { OfferSpeedUpOfTraining(); }, [] { HideCurrent(); },
        texts::Term(upgrade ? "UpgradeTroopInProgress" : "TrainingInProgress"),
        texts::Term(upgrade ? "UpgradeTroopInProgressSpeedUpCurrentTrain"
                            : "TrainInProgressSpeedUpCurrentTrain"),
        texts::Term("SpeedUp"), texts::Term("Wait"));
}

SceneObject* MakeScrolledList(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    // Callers get the scrolled content and not the frame, so rows added to it move with the
    // scroll; the frame stays reachable as its ancestor.
    return &views::MakeVerticalScroll(name, parent, size, at)->content.Get()->Object();
}

UIComponentTimerProgress* MakeTimerBar(const std::string& name, SceneObject* parent, Vector2 at) {
    SceneObject* bar = MakeRect(name, parent, {960, 80}, at);
    auto* timer = bar->AddComponent<UIComponentTimerProgress>();
    // Places count from the bar's centre, with its ends at -480 and 480: the slider covers -450 to
    // 250 and the button 310 to 470, which leaves the button clear of the slider.
    timer->_slider = Weak<Slider>(MakeSlider("Slider", bar, {700, 40}, {-100, 0}));
    timer->_sliderDescription = Weak<Text>(Label("Description", bar, {500, 40}, {-200, 30}, 24));
    timer->_sliderTimer = Weak<Text>(Label("Time", bar, {200, 40}, {150, 30}, 24));
    timer->_icon = Weak<Image>(MakeRect("Icon", bar, {70, 70}, {-440, 0})->AddComponent<Image>());
    timer->_actionButton = Weak<Button>(MakeButton("Action", bar, {160, 70}, {390, 0}, TermKey{"SpeedUp"}));
    // The caption is found by the child name "Text", so this line depends on the name MakeButton
    // gives its label.
    timer->_actionButtonText = Weak<Text>(timer->_actionButton->Object().Find("Text")->GetComponent<Text>());
    return timer;
}

void StackRows(SceneObject& content, float step) {
    auto* rect = content.GetComponent<RectTransform>();
    if (rect == nullptr) return;
    // The height follows the number of children, so call this again after adding or removing rows.
    // Three rows with a step of 100 give a height of 300 and centres at 100, 0 and -100; no rows
    // give a height of 0. A child without a rect is not moved but still takes up its slot.
    const float height = step * static_cast<float>(content.ChildCount());
    rect->sizeDelta.y = height;
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        if (auto* row = content.GetChild(i)->GetComponent<RectTransform>())
            row->anchoredPosition = {0, height / 2 - step / 2 - step * static_cast<float>(i)};
    }
}

UIBarracksTroopItem* MakeTroopCell(const std::string& name, SceneObject* parent, Vector2 at,
                                   bool withToggle) {
    SceneObject* object = MakeRect(name, parent, {220, 220}, at);
    auto* background = object->AddComponent<Image>();
    background->spriteName = "troop_cell";
    auto* cell = object->AddComponent<UIBarracksTroopItem>();
    // The mark of the picked cell, under the picture (the toggle's graphic).
    SceneObject* picked = MakeRect("Picked", object, {220, 220});
    auto* pickedImage = picked->AddComponent<Image>();
    pickedImage->spriteName = "troop_cell_selected";
    // The pictures laid over the cell take no raycasts, so a press on them reaches the background,
    // which is the toggle's target.
    pickedImage->raycastTarget = false;
    // The cell itself keeps no reference to this mark. The toggle is what switches it, so in a
    // cell without a toggle it stays hidden.
    picked->SetActive(false);
    SceneObject* picture = MakeRect("Picture", object, {180, 150}, {0, 20});
    auto* image = picture->AddComponent<Image>();
    image->raycastTarget = false;
    cell->_troopImage = Weak<Image>(image);
    Text* troopName = Label("Name", object, {210, 36}, {0, -66}, 24);
    troopName->alignment = Text::Alignment::Center;
    cell->_troopName = Weak<Text>(troopName);
    Text* count = Label("Count", object, {210, 36}, {0, -92}, 24);
    count->alignment = Text::Alignment::Center;
    cell->_troopCount = Weak<Text>(count);
    // The lock lies on the picture, leaving the name and the count readable.
    SceneObject* locked = MakeRect("Locked", object, {90, 90}, {0, 30});
    auto* lockImage = locked->AddComponent<Image>();
    lockImage->spriteName = "lock";
    lockImage->raycastTarget = false;
    locked->SetActive(false);
    cell->_lockedStatus = Weak<SceneObject>(locked);
    SceneObject* arrow = MakeRect("Upgrade Arrow", object, {50, 50}, {80, 80});
    auto* arrowImage = arrow->AddComponent<Image>();
    arrowImage->spriteName = "upgrade_arrow";
    arrowImage->raycastTarget = false;
    // The lock and the arrow start hidden; the cell turns them on through the weak references
    // stored here.
    arrow->SetActive(false);
    cell->_upgradeIndicator = Weak<SceneObject>(arrow);
    if (withToggle) {
        auto* toggle = object->AddComponent<Toggle>();
        toggle->targetGraphic = Weak<Graphic>(background);
        toggle->graphic = Weak<SceneObject>(picked);
        cell->_toggle = Weak<Toggle>(toggle);
    }
    return cell;
}

UIResourceHelper* MakeResourceRow(const std::string& name, SceneObject* parent, std::int32_t type,
                                  Vector2 at) {
    SceneObject* rowObject = MakeRect(name, parent, {190, 60}, at);
    auto* background = rowObject->AddComponent<Image>();
    background->spriteName = "resource_row";
    auto* row = rowObject->AddComponent<UIResourceHelper>();
    // The type tells the row which resource it stands for, so it is set while building, before a
    // press can reach OnButtonPressed.
    row->_type = type;
    row->_resourceLabel = Weak<Text>(Label("Amount", rowObject, {190, 60}, {}, 26));
    auto* button = rowObject->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    row->_button = Weak<Button>(button);
    // The listener holds the row weakly, so a press that comes after the row is destroyed finds
    // null and does nothing.
    Weak<UIResourceHelper> weakRow(row);
    button->onClick.AddListener([weakRow] {
        if (UIResourceHelper* r = weakRow.Get()) r->OnButtonPressed();
    });
    return row;
}

const char* ResourceName(std::int32_t id) {
    // The empty first name lets ids index the table directly: 3 gives "Iron". Ids outside 1 to 5,
    // such as 0 or 6, give an empty string and never reach the table.
    static constexpr const char* kNames[] = {"", "Stone", "Wood", "Iron", "Food", "Silver"};
    return id >= 1 && id <= 5 ? kNames[id] : "";
}

}  // namespace bluegray::military::kit
