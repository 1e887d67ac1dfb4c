// The send-resources popup: the five sliders, the tax and load, and the trade march.
#include "marches/reinforcements/ui_modal_send_resources.hpp"

#include <charconv>

#include <fmt/format.h>

#include "commanders/ports/select_troops_commanders_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "hud/ports/hud_resources_bar.hpp"
#include "marches/core/march_figure.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/core/march_start.hpp"
#include "marches/core/march_travel.hpp"
#include "marches/reinforcements/send_resources_rules.hpp"
#include "model/items/bonuses.hpp"
#include "model/map/war_zone.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace sr = send_resources;

// A value outside the five listed ones leaves the switch and gets the stone term, so the caller
// receives a valid string in every case.
const char* SendResourcesTerm(UIComponentResourceSlider::ResourceTypes type) {
    using T = UIComponentResourceSlider::ResourceTypes;
    switch (type) {
        case T::Stone:
            return "StoneResource";
        case T::Wood:
            return "WoodResource";
        case T::Iron:
            return "IronResource";
        case T::Food:
            return "FoodResource";
        case T::Silver:
            return "SilverResource";
    }
    return "StoneResource";
}

}  // namespace

// ---- one resource's slider

void UIComponentResourceSlider::OnEnable() {
    views::SetText(_title, texts::Term(SendResourcesTerm(ResourceType)));
    // Raising the counter in the call gives the new loop its own number. A loop left over from an
    // earlier showing no longer matches and ends at its next check, so two never keep running side
    // by side.
    StartRoutine(FollowResources(++_generation));
}

// The running loop is not stopped at once: it wakes from its wait of up to a second, sees the
// changed number and ends.
void UIComponentResourceSlider::OnDisable() {
    ++_generation;
}

// Polls once a second, so the slider's maximum follows the player's stock while the popup is open.
// Until the game has loaded the maximum is left alone, but the loop goes on waiting.
Routine UIComponentResourceSlider::FollowResources(std::uint64_t generation) {
    while (generation == _generation) {
        if (Game::Instance().GameLoaded) RefreshMaximum();
        co_await WaitRealtime(1.0);
    }
}

// Derived from the stock held, the marketplace's capacity and its tax. A resource the game has no
// record of counts as a stock of 0. The enum's number doubles as the resource id, here and in the
// keys of ResourcesObject.
std::uint64_t UIComponentResourceSlider::MaxResources() const {
    const Game& game = Game::Instance();
    const auto resource = game.getResource(static_cast<std::int32_t>(ResourceType));
    return sr::SliderMaximum(resource ? resource->Amount() : 0, game.m_MarketplaceCapacity,
                             game.m_MarketplaceTax);
}

void UIComponentResourceSlider::RefreshMaximum() {
    if (Slider* slider = _slider.Get()) slider->maxValue = static_cast<float>(MaxResources());
}

// Starts the slider over at zero. The silent setters matter: a notifying one would call the parent
// back while its other sliders still hold amounts from the last showing. Callback and value are
// set before the null check, so they hold even for a row without a slider control.
void UIComponentResourceSlider::Set(std::function<void(UIComponentResourceSlider&)> callback) {
    ParentCallback = std::move(callback);
    SliderValue = 0;
    Slider* slider = _slider.Get();
    if (slider == nullptr) return;
    slider->maxValue = static_cast<float>(MaxResources());
    slider->SetValueWithoutNotify(0);
    if (InputField* input = _input.Get()) input->SetTextWithoutNotify("0");
    // A maximum of 0 means there is nothing to send of this resource, so both the slider and the
    // input field are locked.
    HandleInteraction(slider->maxValue != 0);
}

void UIComponentResourceSlider::HandleInteraction(bool isInteractable) {
    if (Slider* slider = _slider.Get()) slider->interactable = isInteractable;
    if (InputField* input = _input.Get()) input->interactable = isInteractable;
}

// Used after SliderValue was changed from outside. It sets the position with notification on
// purpose, so that OnSliderValueChanged also updates the input field and tells the parent.
void UIComponentResourceSlider::SetSliderPosition() {
    if (Slider* slider = _slider.Get()) slider->SetValue(static_cast<float>(SliderValue));
}

// Brings the position into the range from 0 to the maximum and cuts fractions: with a maximum of
// 500, 620 becomes 500 and -3 becomes 0. The field is rewritten silently. The parent is called
// last, because its recount reads SliderValue. Without a slider control the maximum counts as 0,
// and so does the value.
void UIComponentResourceSlider::OnSliderValueChanged(float newValue) {
    Slider* slider = _slider.Get();
    const float maximum = slider != nullptr ? slider->maxValue : 0;
    HandleInteraction(maximum != 0);
    SliderValue = newValue > maximum ? static_cast<std::int64_t>(maximum)
                                     : static_cast<std::int64_t>(newValue < 0 ? 0 : newValue);
    if (InputField* input = _input.Get()) input->SetTextWithoutNotify(Utils::FormatNumber(SliderValue));
    if (ParentCallback) ParentCallback(*this);
}

// ---- the popup

void UIModalSendResources::Set(std::shared_ptr<AllianceMember> allianceMember) {
    // A null member is stored too, but nothing else is updated: destination, duration and title
    // keep their earlier values.
    _member = std::move(allianceMember);
    if (!_member) return;
    const Game& game = Game::Instance();
    _finish = KingdomsHandler::GetGridPositionFromRealKingdom(
        static_cast<float>(_member->DisplayX), static_cast<float>(_member->DisplayY), _member->RealK);
    // The general and the trade march-speed bonuses, the hero's always.
    const auto bonuses = Bonuses::Current();
    // Without bonuses the march is timed at its plain base speed.
    const float speed = bonuses
                            ? bonuses->GetMarchRealSpeed(game.m_TradeMarchBaseSpeed, true, March::Type::Trade)
                            : game.m_TradeMarchBaseSpeed;
    const User* user = game.m_User.get();
    // Without a user the journey is measured from the grid's origin.
    const GridVector city =
        user != nullptr ? GridVector{static_cast<float>(user->X), static_cast<float>(user->Y)} : GridVector{};
    // Kept as a member because StartMarch passes on this same number, so the player sends the
    // march with the duration that was shown.
    _marchDuration = static_cast<float>(march_figures::March::GetMarchTotalTimePreview(city, _finish, speed));
    views::SetText(_duration,
                   fmt::format("{}: {}", texts::Term("TimeScouting"), Utils::FormatTime(_marchDuration)));
    // The recount has to come first, since SetMarchTaxAndLoad displays the totals it leaves
    // behind.
    Recount();
    SetMarchTaxAndLoad();
    views::SetText(_title, [&] {
        const std::string name = Utils::EscapeRichText(_member->Name);
        // Members of rank 2 or below see the name alone; from rank 3 on the title also carries the
        // target's kingdom and coordinates. With no user loaded the short form is used.
        if (user == nullptr || user->AllianceRank <= 2)
            return fmt::format("{}: {}", texts::Term("SendingResourceTo"), name);
        return fmt::format("{}: {} [S: {}  X: {}  Y: {}]", texts::Term("SendingResourceTo"), name,
                           KingdomsHandler::GetDisplayKingdomId(_member->RealK), _member->DisplayX,
                           _member->DisplayY);
    }());
}

// Attaches the sliders first, which sets them to zero without calling back, then settles the tax
// rate, and after that counts and displays. The tax must be known before Recount, because the load
// after tax depends on it.
void UIModalSendResources::OnEnable() {
    const Weak<UIModalSendResources> self(this);
    for (const auto& weak : _sliders) {
        if (UIComponentResourceSlider* slider = weak.Get()) {
            slider->Set([self](UIComponentResourceSlider& moved) {
                if (UIModalSendResources* modal = self.Get()) modal->UpdateSlider(moved);
            });
        }
    }
    const Game& game = Game::Instance();
    // A negative tax is treated as none. The next test also drops the tax when the player's
    // display kingdom is the super kingdom; if either record is missing, the marketplace's rate
    // stands.
    _tax = game.m_MarketplaceTax < 0 ? 0 : game.m_MarketplaceTax;
    if (game.m_User && game.SuperKingdom &&
        game.m_User->DisplayKingdomId() == game.SuperKingdom->DisplayKingdomID)
        _tax = 0;
    views::SetText(_taxRate,
                   fmt::format("{}: {}%", texts::Term("TotalTax"), Utils::FormatNumberDecimal(_tax, 1)));
    views::SetText(_load, fmt::format(" 0 / {}", game.m_MarketplaceCapacity));
    Recount();
    SetMarchTaxAndLoad();
    StartRoutine(FollowResourcesBar(++_barGeneration));
}

// Ends the resource bar's loop at its next wake, the same way the sliders end theirs.
void UIModalSendResources::OnDisable() {
    ++_barGeneration;
}

// Keeps the popup's own copy of the resource bar up to date once a second. A missing bar or an
// unloaded game skips that round without ending the loop.
Routine UIModalSendResources::FollowResourcesBar(std::uint64_t generation) {
    while (generation == _barGeneration) {
        SceneObject* bar = _resourcesDisplay.Get();
        if (Game::Instance().GameLoaded && bar != nullptr) hud_resources_bar::Refresh(*bar);
        co_await WaitRealtime(1.0);
    }
}

// The tax is taken on the sum of the sliders and not slider by slider, so the rule is applied
// once. It reads the stored total, so after a slider moves Recount has to run first.
std::int64_t UIModalSendResources::TotalTax() const {
    return sr::TotalTax(_totalResources, _tax);
}

// Sums from zero, so repeated calls do no harm. The total must be complete before TotalTax reads
// it: 10,000 chosen with a tax of 1,500 leaves a load of 8,500. It is the load after tax, not the
// total, that is held against the capacity.
void UIModalSendResources::Recount() {
    _totalResources = 0;
    for (const auto& weak : _sliders)
        if (const UIComponentResourceSlider* slider = weak.Get()) _totalResources += slider->SliderValue;
    _loadAfterTax = _totalResources - TotalTax();
}

// Counts once to detect an overflow and again afterwards, because CheckOverflow lowers other
// sliders and makes the first totals stale. It can be entered again from within itself, as those
// sliders report their own moves.
void UIModalSendResources::UpdateSlider(UIComponentResourceSlider& moved) {
    Recount();
    if (_loadAfterTax > static_cast<std::int64_t>(Game::Instance().m_MarketplaceCapacity))
        CheckOverflow(moved);
    Recount();
    SetMarchTaxAndLoad();
}

// Takes the excess back from the other sliders so that the one being moved can keep its place. The
// excess is measured before tax: a total of 12,000 against a gross limit of 10,000 means 2,000
// must be given back.
void UIModalSendResources::CheckOverflow(UIComponentResourceSlider& moved) {
    std::vector<UIComponentResourceSlider*> others;
    std::vector<std::int64_t*> values;
    for (const auto& weak : _sliders) {
        UIComponentResourceSlider* slider = weak.Get();
        // The moved slider is left out by its resource type, which relies on the rows having
        // different types. Sliders at zero have nothing to give.
        if (slider == nullptr || slider->ResourceType == moved.ResourceType || slider->SliderValue <= 0)
            continue;
        others.push_back(slider);
        // These pointers lead straight into the sliders' fields, so HandleOverflow changes the
        // amounts in place without moving a control.
        values.push_back(&slider->SliderValue);
    }
    const std::int64_t overflow =
        _totalResources - sr::GrossLimit(Game::Instance().m_MarketplaceCapacity, _tax);
    // The amounts are lowered together before the first control moves. Each move triggers a nested
    // UpdateSlider; were amounts and controls changed one by one, that nested count would still
    // find the old excess and take it a second time.
    sr::HandleOverflow(values, overflow);
    // Moving a slider reports back through its value change, which recounts again.
    for (UIComponentResourceSlider* slider : others) slider->SetSliderPosition();
}

// Displays the totals of the last Recount and counts nothing but the tax itself. A tax of zero is
// written without the minus sign.
void UIModalSendResources::SetMarchTaxAndLoad() {
    const std::int64_t tax = TotalTax();
    const std::uint32_t capacity = Game::Instance().m_MarketplaceCapacity;
    views::SetText(_taxValue, tax != 0 ? fmt::format("-{}", Utils::FormatNumber(tax)) : std::string("0"));
    views::SetText(_load, fmt::format("{} / {}", Utils::FormatNumber(_loadAfterTax),
                                      Utils::FormatNumber(static_cast<std::uint64_t>(capacity))));
    // Nothing chosen, or more than the march carries (the other sliders could not give enough back):
    // nothing to send.
    views::SetInteractable(_sendButton,
                           _totalResources != 0 && _loadAfterTax <= static_cast<std::int64_t>(capacity));
}

// The amounts are those on the sliders, before tax. A slider at zero adds no key, so Wood at 500
// with the rest at zero gives a single entry: Wood's number as a string, with the value 500.
JsonObject UIModalSendResources::ResourcesObject() const {
    JsonObject resources;
    for (const auto& weak : _sliders) {
        const UIComponentResourceSlider* slider = weak.Get();
        if (slider == nullptr || slider->SliderValue == 0) continue;
        resources[std::to_string(static_cast<std::int32_t>(slider->ResourceType))] = slider->SliderValue;
    }
    return resources;
}

void UIModalSendResources::StartMarch() {
    // The slot check comes before the amounts. On refusal the popup stays open underneath the
    // message, with the chosen amounts untouched.
    if (march_slots::NrOfAvailableMarchesLeft() < 1) {
        InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("MaxMarchCapacityReached"), "",
                                                       texts::Term("MaxMarchCapacityReachedDescription"),
                                                       false);
        return;
    }
    // Stock and capacity can change after the send button was last enabled, so the totals are
    // counted and tested again. If they no longer fit, the click does nothing.
    Recount();
    if (_totalResources == 0 ||
        _loadAfterTax > static_cast<std::int64_t>(Game::Instance().m_MarketplaceCapacity))
        return;
    // Destination and duration were fixed when the member was set; the resources are read from the
    // sliders at this moment, before the screens are hidden.
    march_start::StartTradeMarch(_finish, _marchDuration, ResourcesObject());
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
}

SceneObject* UIModalSendResources::Build(SceneObject& parent) {
    using namespace views;
    using T = UIComponentResourceSlider::ResourceTypes;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* modal = root->AddComponent<UIModalSendResources>();
    modal->layerPriority = LayerPriority::Popup;
    Stretched("Background", root)->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    modal->_resourcesDisplay = Weak<SceneObject>(hud_resources_bar::BuildCopy(*root, {0, 780}));
    SceneObject* body = MakeRect("Body", root, {960, 1400});
    body->AddComponent<Image>()->spriteName = "popup_background";
    Text* title = Label("Title", body, {900, 70}, {0, 630}, 32);
    title->alignment = Text::Alignment::Center;
    modal->_title = Weak<Text>(title);
    // Five rows are laid out downwards at 500, 330, 160, -10 and -180. With a height of 150 and a
    // step of 170 there is a gap of 20 between them, and the last one ends at -255, above the tax
    // line at -360. Another row would run into that line.
    float y = 500;
    for (const T type : {T::Stone, T::Wood, T::Iron, T::Food, T::Silver}) {
        SceneObject* row =
            MakeRect(fmt::format("Resource {}", static_cast<int>(type)), body, {900, 150}, {0, y});
        auto* slider = row->AddComponent<UIComponentResourceSlider>();
        slider->ResourceType = type;
        slider->_title = Weak<Text>(Label("Title", row, {600, 50}, {-150, 45}, 28));
        Slider* control = MakeSlider("Slider", row, {600, 50}, {-150, -25});
        // Resources are sent in whole units, so the control must not stop between two of them.
        control->wholeNumbers = true;
        slider->_slider = Weak<Slider>(control);
        SceneObject* inputObject = MakeRect("Input", row, {240, 70}, {320, -25});
        // A light field: the typed digits are dark.
        inputObject->AddComponent<Image>()->color = Utils::HexToColor("E6E6E6");
        auto* input = inputObject->AddComponent<InputField>();
        Label("Text", inputObject, {220, 60}, {}, 28);
        slider->_input = Weak<InputField>(input);
        const Weak<UIComponentResourceSlider> self(slider);
        control->onValueChanged.AddListener([self](float value) {
            if (UIComponentResourceSlider* s = self.Get()) s->OnSliderValueChanged(value);
        });
        // A typed amount moves the slider (which holds it within its maximum).
        input->onEndEdit.AddListener([self](const std::string& text) {
            UIComponentResourceSlider* s = self.Get();
            if (s == nullptr || s->_slider.Get() == nullptr) return;
            // Keeping just the digits lets a formatted amount be read back: "1,250" becomes 1250.
            // A minus sign is dropped as well. Empty text, or a number too large for 64 bits,
            // makes from_chars leave the value untouched, so it stays 0.
            std::string digits;
            for (const char c : text)
                if (c >= '0' && c <= '9') digits += c;
            std::int64_t value = 0;
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // This setter notifies, so the typed amount takes the same path as a drag: it is held
            // within the maximum, written back to the field formatted and counted by the popup.
            s->_slider.Get()->SetValue(static_cast<float>(value));
        });
        // The popup reaches its rows through this list alone; a row left out would be missing from
        // the totals, the overflow handling and the march.
        modal->_sliders.push_back(self);
        y -= 170;
    }
    modal->_taxRate = Weak<Text>(Label("Tax Rate", body, {420, 50}, {-220, -360}, 28));
    modal->_taxValue = Weak<Text>(Label("Tax Value", body, {420, 50}, {220, -360}, 28));
    modal->_load = Weak<Text>(Label("Load", body, {420, 50}, {-220, -420}, 28));
    modal->_duration = Weak<Text>(Label("Duration", body, {420, 50}, {220, -420}, 28));
    Button* cancel = MakeButton("Cancel", body, {320, 100}, {-200, -590}, TermKey{"Cancel"});
    Button* send = MakeButton("Send", body, {320, 100}, {200, -590}, TermKey{"Send"});
    modal->_sendButton = Weak<Button>(send);
    // As with the rows' listeners, a weak handle lets a late click on a destroyed popup pass
    // without effect.
    const Weak<UIModalSendResources> self(modal);
    cancel->onClick.AddListener([self] {
        if (UIModalSendResources* m = self.Get(); m != nullptr && ScreenManager::Find() != nullptr)
            ScreenManager::Find()->Hide(m);
    });
    send->onClick.AddListener([self] {
        if (UIModalSendResources* m = self.Get()) m->StartMarch();
    });
    return root;
}

}  // namespace bluegray
