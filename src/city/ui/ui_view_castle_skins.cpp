/*
 * Lets the player browse the castle skins, preview one with its bonuses and duration, and apply
 * it. Opening the view rebuilds the list, default look first, and selects the skin in use. Taps on
 * an entry and the previous and next buttons all end in OnSelectSkin, which refreshes the preview,
 * the entries' marks and the apply button. _selectedSkin (the list entry) and _selectedSkinItem
 * (its data) are set and cleared together and must stay in step. Applying goes through
 * ConstructionOperations, and the local game state changes only once its callback reports success.
 * Build creates the widget tree and the templates that list entries and bonus rows are copied
 * from.
 */
#include "city/ui/ui_view_castle_skins.hpp"

#include <utility>

#include "city/construction/city_display.hpp"
#include "city/construction/construction_operations.hpp"
#include "city/model/active_skin.hpp"
#include "city/model/game_buildings.hpp"
#include "city/ui/building_window_actions.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;
constexpr const char* kCastleAtlas = "CastleAtlas";
constexpr const char* kCityMapAtlas = "CityMapBuildings";
constexpr const char* kInterfaceAtlas = "UIAtlas";

// A castle picture by name from the castle atlas or the city-map buildings atlas, as the atlas
// holds it. A name made from a skin's type (the server's text) is used only when the atlas has that
// picture, so a skin without art shows no picture rather than its name; the default look's own name
// is drawn as its name until the art is there.
void PutCastlePicture(Image& image, const std::string& name, bool cityMap, bool ownName) {
    ResourcesHelper* helper = ResourcesHelper::Instance();
    SpritePtr sprite;
    // If the city-map atlas is not there, sprite stays empty and the choice falls to the naming
    // rule at the end.
    if (helper != nullptr && cityMap && helper->CityMapBuildings.HasAtlas()) {
        sprite = helper->CityMapBuildings.GetSprite(name);
    } else if (helper != nullptr && !cityMap) {
        sprite = ResourcesHelper::CreateSpriteFromWidgetSpriteData(helper->CastleAtlas, name);
    }
    if (sprite) {
        image.spriteName = RemoveClone(sprite->name);
        image.atlasName = sprite->texture;
        return;
    }
    // With no sprite found, "fort15_icon" passed as an own name keeps its name and atlas, while a
    // skin's "fort_x_icon" leaves both empty.
    image.spriteName = ownName ? name : std::string();
    image.atlasName = ownName ? (cityMap ? kCityMapAtlas : kCastleAtlas) : "";
}

// Gives a default ActiveSkin when the game state has none, so callers need no null check. The
// reference may point into the game state; read it again after a skin change instead of keeping
// it.
const ActiveSkin& CurrentSkin() {
    static const ActiveSkin kDefault;
    const auto& skin = Game::Instance().ActiveSkin;
    return skin ? *skin : kDefault;
}

bool IsActive(const ItemCastleSkin& item) {
    return active_skin::IsAsItem(CurrentSkin(), item);
}

// Passes a missing item on as null, so PopulateBonuses has a single check for no item and no data.
const BaseItemCastleSkin* Data(const ItemCastleSkin* item) {
    return item != nullptr ? item->TypedData() : nullptr;
}

}  // namespace

// ---- UIComponentCastleSkin ----

UIComponentCastleSkin::UIComponentCastleSkin(const UIComponentCastleSkin& other)
    : Component(other),
      ICopyRetargetable(other),
      _duration(other._duration),
      _count(other._count),
      _image(other._image),
      _selectedIndicator(other._selectedIndicator),
      _activeIndicator(other._activeIndicator),
      _button(other._button) {}

// action_ is read at the time of the click, so the owner may call SetAction after the entry has
// woken, as AddCastleSkin does.
void UIComponentCastleSkin::Awake() {
    if (Button* button = _button.Get()) {
        Weak<UIComponentCastleSkin> self(this);
        button->onClick.AddListener([self] {
            UIComponentCastleSkin* entry = self.Get();
            if (entry != nullptr && entry->action_) entry->action_(entry);
        });
    }
}

void UIComponentCastleSkin::SetAction(std::function<void(UIComponentCastleSkin*)> callback) {
    action_ = std::move(callback);
}

// The default look needs no owned copy; any other skin needs an amount of at least 1, and an entry
// without an item is not available.
bool UIComponentCastleSkin::IsAvailable() const {
    return _item && (_item->IsDefaultSkin() || _item->Amount > 0);
}

// Item, index and state are stored even for a null item, but the texts and the picture are then
// left as they were.
void UIComponentCastleSkin::Set(std::shared_ptr<ItemCastleSkin> item, std::int32_t index, SkinState state) {
    _item = std::move(item);
    Index = index;
    SetState(state);
    if (!_item) return;
    if (Text* duration = _duration.Get()) {
        // The quantity is a length in seconds. 604800 shows 7 days, 90000 shows 1 because the
        // division drops the rest, and anything under 86400 is shown as permanent.
        const std::uint32_t quantity = _item->Quantity();
        duration->text = quantity < kSecondsPerDay ? texts::Term("CastleSkinPermanent")
                                                   : std::to_string(quantity / kSecondsPerDay) + " days";
    }
    if (Text* count = _count.Get()) {
        // The count label sits directly on its badge, so hiding the parent hides both; the default
        // look has no amount to show.
        if (SceneObject* badge = count->Object().Parent()) badge->SetActive(!_item->IsDefaultSkin());
        count->text = std::to_string(_item->Amount);
    }
    if (Image* image = _image.Get()) {
        const bool own = _item->IsDefaultSkin();
        // For a skin of type "ice" this gives "fort_ice_icon", or "fort_ice_icon_gray" when the
        // player owns none. The last argument lets only the default look keep its name when no
        // sprite is found.
        PutCastlePicture(*image,
                         own ? std::string("fort15_icon")
                             : "fort_" + _item->SkinType() + "_icon" + (IsAvailable() ? "" : "_gray"),
                         false, own);
    }
}

// Redraws the entry from what it already holds, for use after the item itself has changed.
void UIComponentCastleSkin::Set() {
    Set(_item, Index, _state);
}

// The two marks exclude each other, and Idle hides both.
void UIComponentCastleSkin::SetState(SkinState state) {
    _state = state;
    views::Show(_selectedIndicator, state == SkinState::Selected);
    views::Show(_activeIndicator, state == SkinState::Active);
}

// Being in use wins over being selected: choosing the active skin shows the active mark and not
// the selection frame. OnSelectSkin relies on this when it reads the state back.
void UIComponentCastleSkin::SetState(bool isSelected) {
    if (_item && IsActive(*_item)) {
        SetState(SkinState::Active);
    } else {
        SetState(isSelected ? SkinState::Selected : SkinState::Idle);
    }
}

// Takes one copy off after a skin has been applied. A permanent item keeps its count, and the
// count does not go below zero. The item object is shared with the view's selection, so the change
// is seen there too.
void UIComponentCastleSkin::Consume() {
    if (!_item || _item->IsPermanent()) return;
    if (_item->Amount > 0) --_item->Amount;
    // The redraw updates the number and, when the last copy went, switches to the gray picture;
    // the state is passed through unchanged.
    Set();
}

// A fresh copy still refers to the template's widgets, and each reference is moved here to its
// counterpart in the copy. A new widget field must be added both here and in the copy constructor.
// The item, index, state and action are not copied, so a new entry starts without them.
void UIComponentCastleSkin::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                     const SceneObject& copyRoot) {
    RetargetToCopy(_duration, originalRoot, copyRoot);
    RetargetToCopy(_count, originalRoot, copyRoot);
    RetargetToCopy(_image, originalRoot, copyRoot);
    RetargetToCopy(_selectedIndicator, originalRoot, copyRoot);
    RetargetToCopy(_activeIndicator, originalRoot, copyRoot);
    RetargetToCopy(_button, originalRoot, copyRoot);
}

// ---- UICastleSkinBonus ----

void UICastleSkinBonus::Set(const std::string& value, Color valueColor, std::int32_t bonusType) {
    if (Text* text = _bonusValue.Get()) {
        text->text = value;
        text->color = valueColor;
    }
    // The value is already written by now, so a bonus type without image details, or a row without
    // an icon, still shows its number and leaves the icon untouched.
    const auto details = BonusTypes::GetBonusFlatImageDetails(bonusType);
    Image* icon = _bonusIcon.Get();
    if (icon == nullptr || !details) return;
    icon->atlasName = kInterfaceAtlas;
    icon->spriteName = details->ImageName;
}

// As for the list entries, a reference left out here would make each copy write into the template.
void UICastleSkinBonus::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                 const SceneObject& copyRoot) {
    RetargetToCopy(_bonusValue, originalRoot, copyRoot);
    RetargetToCopy(_bonusIcon, originalRoot, copyRoot);
}

// ---- UIViewCastleSkins ----

void UIViewCastleSkins::Awake() {
    Weak<UIViewCastleSkins> self(this);
    // Shared wiring for the three buttons: a button that is not set is skipped, and the weak
    // reference makes a late click harmless once the view is gone.
    auto bind = [self](const Weak<Button>& button, void (UIViewCastleSkins::*action)()) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action] {
                if (UIViewCastleSkins* view = self.Get()) (view->*action)();
            });
        }
    };
    bind(_applyButton, &UIViewCastleSkins::OnApplySkinButton);
    bind(_previousButton, &UIViewCastleSkins::OnPreviousSkin);
    bind(_nextButton, &UIViewCastleSkins::OnNextSkin);
}

// Rebuilds the list each time the view opens, since OnDisable drops the selection and the owned
// amounts may have changed meanwhile.
void UIViewCastleSkins::OnEnable() {
    Set();
}

// Stops the countdown and forgets the selection, so a centring routine that is still waiting finds
// nothing selected and ends.
void UIViewCastleSkins::OnDisable() {
    _timerObservable.Dispose();
    _selectedSkin = Weak<UIComponentCastleSkin>();
    _selectedSkinItem = nullptr;
}

// The order matters: filling the list selects the skin in use, and SetCastleSkinInfo then
// describes that selection. The apply button starts disabled because the selection is now either
// the active skin or nothing.
void UIViewCastleSkins::Set() {
    _skins.clear();
    // Must be reset before the list is filled. PopulateSkinsList does not do it, and the counter
    // gives each entry its name, position and Index.
    _skinIndex = 0;
    PopulateSkinsList();
    SetApplyButton(false);
    SetCastleSkinInfo();
    StartRoutine(CenterOnSelectedSkin(Weak<UIViewCastleSkins>(this)));
}

void UIViewCastleSkins::PopulateSkinsList() {
    // Children are destroyed at once, from the last to the first. With deferred destruction the
    // child count would not fall and the loop would not end.
    if (SceneObject* group = _skinsGroup.Get()) {
        while (group->ChildCount() > 0) DestroyImmediate(group->GetChild(group->ChildCount() - 1));
    }
    _skins.clear();
    _selectedSkin = Weak<UIComponentCastleSkin>();
    _selectedSkinItem = nullptr;
    // The default look is not taken from the catalogue, so it is added by hand and gets index 0.
    AddCastleSkin(ItemCastleSkin::DefaultSkin());
    for (const auto& item : Ports::Get<ItemCataloguePort>().GetCastleSkinItems()) {
        // Catalogue items that are not castle skins fail the cast and are left out.
        if (auto skin = std::dynamic_pointer_cast<ItemCastleSkin>(item)) AddCastleSkin(std::move(skin));
    }
}

void UIViewCastleSkins::AddCastleSkin(std::shared_ptr<ItemCastleSkin> item) {
    UIComponentCastleSkin* prefab = _skinPrefab.Get();
    SceneObject* group = _skinsGroup.Get();
    // Returning before the counter moves keeps each entry's Index equal to its place in _skins,
    // which stepping with the previous and next buttons depends on.
    if (prefab == nullptr || group == nullptr || !item) return;
    SceneObject* copy = InstantiateWithReferences(prefab->Object(), group);
    copy->SetName("Skin " + std::to_string(_skinIndex));
    if (auto* rect = copy->GetComponent<RectTransform>())
        rect->anchoredPosition = {-310.0f + 180.0f * static_cast<float>(_skinIndex), 0};
    copy->SetActive(true);
    auto* entry = copy->GetComponent<UIComponentCastleSkin>();
    _skins.emplace_back(entry);
    // The entry must have its item before SetState is called with a meaning further down; the
    // counter moves on here for the next entry.
    entry->Set(item, _skinIndex++, UIComponentCastleSkin::SkinState::Idle);
    const bool active = IsActive(*item);
    // This is how the view gets its first selection. If no listed item matches the skin in use,
    // both selection fields stay empty.
    if (active) {
        _selectedSkin = Weak<UIComponentCastleSkin>(entry);
        _selectedSkinItem = item;
    }
    using State = UIComponentCastleSkin::SkinState;
    entry->SetState(active
                        ? State::Active
                        : (_selectedSkinItem && _selectedSkinItem == item ? State::Selected : State::Idle));
    Weak<UIViewCastleSkins> self(this);
    // The copy carries no action over from the template, so each entry needs its own.
    entry->SetAction([self](UIComponentCastleSkin* chosen) {
        if (UIViewCastleSkins* view = self.Get()) view->OnSelectSkin(chosen);
    });
}

// Bonus rows and timer are cleared before the null check, so the empty case does not leave the
// previous skin's rows or a running countdown behind.
void UIViewCastleSkins::SetCastleSkinInfo() {
    ClearBonuses();
    _timerObservable.Dispose();
    const ItemCastleSkin* item = _selectedSkinItem.get();
    if (item == nullptr) {
        // The skin in use is none of the listed ones: nothing is chosen, so nothing is shown.
        views::SetText(_title, std::string());
        views::SetText(_duration, std::string());
        views::Show(_bonusesTitle, false);
        return;
    }
    const bool isDefault = item->IsDefaultSkin();
    const std::string type = item->SkinType();
    views::SetText(_title, isDefault ? texts::Term("Default") : texts::Term("CastleSkin" + type + "Name"));
    std::string sprite;
    // The two interfaces draw from different atlases with different names: a skin of type "ice" is
    // "castle_ice" in the new one and "fort_ice_icon" in the other.
    if (_isNewInterface) {
        sprite = isDefault ? std::string("castle_6") : "castle_" + type;
    } else {
        sprite = isDefault ? std::string("fort15_icon") : "fort_" + type + "_icon";
    }
    AnimateImage(sprite);
    PopulateBonuses();
    SetDuration();
}

void UIViewCastleSkins::AnimateImage(const std::string& spriteName) {
    // Fast browsing can start a new animation before the last has finished; killing the old one
    // keeps two sequences from driving the same image.
    if (_sequence) _sequence->Kill();
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    const bool ebf = GameSwitcherSettings::IsEbf();
    if (ebf || GameSwitcherSettings::IsDsk()) {
        // The sibling products place the preview beside the bonuses at their own scale.
        RectTransform* frame = _castlePreview.Get();
        RectTransform* offset = _castlePreviewOffset.Get();
        // Scale and offset are assigned as absolute values, so running this at every selection
        // does not add up.
        if (frame != nullptr) frame->localScale = Vector3::One() * (ebf ? 0.56f : 0.715f);
        if (offset != nullptr) offset->anchoredPosition = {0, ebf ? -480.0f : -275.0f};
        if (frame != nullptr && _bonuses.Get() != nullptr)
            frame->Object().SetSiblingIndex(_bonuses.Get()->Object().SiblingIndex());
    }
    Image* image = _castleImage.Get();
    if (image == nullptr) return;
    auto* rect = image->Object().GetComponent<RectTransform>();
    // Starts 40 units to the left; the move below ends at 0, which gives the slide.
    if (rect != nullptr) rect->anchoredPosition.x = -40;
    // The default look's picture is the client's own; a skin's comes from its type.
    PutCastlePicture(*image, spriteName, _isNewInterface,
                     !_selectedSkinItem || _selectedSkinItem->IsDefaultSkin());
    // The image must be transparent before the fade starts, or the new picture would flash at full
    // strength.
    image->color.a = 0;
    _sequence = MakeSequence();
    auto fade = Fade(*image, 1, 0.5f);
    fade->SetEase(Ease::OutBack);
    // Append followed by Join makes the fade and the move run side by side, so both end after half
    // a second.
    _sequence->Append(fade);
    if (rect != nullptr) {
        auto move = AnchorPos(*rect, {0, rect->anchoredPosition.y}, 0.5f);
        move->SetEase(Ease::OutBack);
        _sequence->Join(move);
    }
}

// Destroys the rows immediately, so the old ones are gone from the group before PopulateBonuses
// adds new ones in the same call.
void UIViewCastleSkins::ClearBonuses() {
    for (const auto& row : bonusRows_) {
        if (SceneObject* object = row.Get()) DestroyImmediate(object);
    }
    bonusRows_.clear();
}

// Returns plain pointers to the rows that still exist; they become invalid with the next
// ClearBonuses, so do not store them.
std::vector<SceneObject*> UIViewCastleSkins::BonusRows() const {
    std::vector<SceneObject*> rows;
    for (const auto& row : bonusRows_) {
        if (SceneObject* object = row.Get()) rows.push_back(object);
    }
    return rows;
}

void UIViewCastleSkins::PopulateBonuses() {
    ClearBonuses();
    const BaseItemCastleSkin* data = Data(_selectedSkinItem.get());
    // Missing data counts as a bonus of 0. Both branches below return on 0 before they read data,
    // and that is what keeps its use there from meeting a null pointer.
    const std::uint32_t value = data != nullptr ? data->BonusValue : 0;
    SceneObject* group = _bonusesGroup.Get();
    const std::string number = Utils::FormatNumber(static_cast<std::uint64_t>(value));
    if (_isNewInterface) {
        // In the new interface the title serves only as the notice that there are no bonuses; with
        // bonuses present it is hidden.
        views::Show(_bonusesTitle, value == 0);
        if (value == 0) {
            views::SetText(_bonusesTitle, texts::Term("NoBonuses"));
            return;
        }
        UICastleSkinBonus* prefab = _newBonusPrefab.Get();
        if (prefab == nullptr || group == nullptr) return;
        // One value makes two rows: 15 appears as "15" for the bonus type and as "-15" for the
        // counter bonus type.
        const std::pair<std::string, std::pair<const char*, std::int32_t>> rows[] = {
            {number, {"3FB71F", data->BonusType}}, {"-" + number, {"B33739", data->CounterBonusType}}};
        // The gain above the loss, each row on a line of its own.
        float y = 35;
        for (const auto& [text, look] : rows) {
            SceneObject* copy = InstantiateWithReferences(prefab->Object(), group);
            copy->SetActive(true);
            if (auto* rect = copy->GetComponent<RectTransform>()) rect->anchoredPosition = {0, y};
            y -= 70;
            bonusRows_.emplace_back(copy);
            copy->GetComponent<UICastleSkinBonus>()->Set(text, Utils::HexToColor(look.first), look.second);
        }
        return;
    }
    // Here the title is a heading that stays visible and changes its wording when there is nothing
    // to list.
    views::Show(_bonusesTitle, true);
    views::SetText(_bonusesTitle, texts::Term(value != 0 ? "Bonuses" : "NoBonuses"));
    UIComponentDynamicValuesRow* prefab = _bonusPrefab.Get();
    if (value == 0 || prefab == nullptr || group == nullptr) return;
    const std::pair<std::int32_t, std::pair<std::string, Color>> rows[] = {
        {data->BonusType, {number, Color{0, 1, 0, 1}}},
        {data->CounterBonusType, {"-" + number, Color{1, 0, 0, 1}}}};
    // Unlike the rows of the new interface, these get no position from this loop and show the
    // bonus by name instead of by icon.
    for (const auto& [type, look] : rows) {
        SceneObject* copy = InstantiateWithReferences(prefab->Object(), group);
        copy->SetActive(true);
        bonusRows_.emplace_back(copy);
        copy->GetComponent<UIComponentDynamicValuesRow>()->SetForCastleBonus(
            BonusTypes::GetBonusLocalizedName(type), look.first, look.second);
    }
}

// Shows a fixed length for a skin that is not in use and a running countdown for the one that is.
// The old timer is stopped first, so that only one writes to the label.
void UIViewCastleSkins::SetDuration() {
    _timerObservable.Dispose();
    const ItemCastleSkin* item = _selectedSkinItem.get();
    if (item == nullptr) return;
    if (Image* background = _durationBackground.Get())
        background->color = Utils::HexToColor(item->IsPermanent() ? "81604A" : "EC9029");
    // A skin that is not in use has not started to run out, so its full length is shown and no
    // timer is needed.
    if (item->Id() != CurrentSkin().SkinItemId) {
        views::SetText(_duration, item->IsPermanent()
                                      ? texts::Term("CastleSkinPermanent")
                                      : texts::Term("Duration") + " : " +
                                            Utils::FormatTimeFriendly(static_cast<float>(item->Quantity())));
        return;
    }
    Weak<UIViewCastleSkins> self(this);
    // Fires once a second on unscaled time, so the countdown does not follow the game's time
    // scale. The timer is tied to this object as well as being disposed by hand.
    _timerObservable = Interval(
        1.0,
        [self](std::int64_t tick) {
            if (UIViewCastleSkins* view = self.Get()) view->UpdateTimer(tick);
        },
        TimerOptions{TimeMode::Unscaled, true, &Object(), true});
}

void UIViewCastleSkins::UpdateTimer(std::int64_t /*tick*/) {
    // The skin is read again at each tick, so a skin change made while the view is open shows up
    // by the next tick.
    const ActiveSkin& skin = CurrentSkin();
    // A permanent skin has nothing to count, so the timer ends itself after writing the label
    // once.
    if (skin.IsPermanent) {
        _timerObservable.Dispose();
        views::SetText(_duration, texts::Term("CastleSkinPermanent"));
        return;
    }
    // Measured against the server's clock, so the device's own clock setting does not alter the
    // time left. The result is negative once the skin has expired and is then shown as 0.
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(skin.ExpireDate - Clock::ServerNow()).count();
    views::SetText(_duration, texts::Term("TimeLeft") + " : " +
                                  Utils::FormatTime(static_cast<double>(left > 0 ? left : 0)));
}

void UIViewCastleSkins::OnSelectSkin(UIComponentCastleSkin* entry) {
    // Compares items, not entries: choosing the selected skin again does not restart the animation
    // or rebuild the bonuses.
    if (entry == nullptr || entry->GetItem() == _selectedSkinItem) return;
    _selectedSkin = Weak<UIComponentCastleSkin>(entry);
    // Must be set before the calls below, since the preview, the bonuses, the duration and the
    // entries' marks all read it.
    _selectedSkinItem = entry->GetItem();
    SetCastleSkinInfo();
    // All entries are updated, not just the new one, so that the earlier selection loses its
    // frame.
    for (const auto& skin : _skins) {
        if (UIComponentCastleSkin* other = skin.Get()) other->SetState(other->GetItem() == _selectedSkinItem);
    }
    // Comes after the loop because it reads the state the loop has just set. A skin already in
    // use, or one the player owns no copy of, cannot be applied.
    SetApplyButton(entry->GetState() != UIComponentCastleSkin::SkinState::Active && entry->IsAvailable());
    StartRoutine(CenterOnSelectedSkin(Weak<UIViewCastleSkins>(this)));
}

// An index past the end is ignored, and an entry that no longer exists reaches OnSelectSkin as
// null, which ignores it too.
void UIViewCastleSkins::SelectAt(std::size_t index) {
    if (index < _skins.size()) OnSelectSkin(_skins[index].Get());
}

void UIViewCastleSkins::OnPreviousSkin() {
    if (_skins.empty()) return;
    const UIComponentCastleSkin* selected = _selectedSkin.Get();
    // No selection counts as the first entry, so the step wraps to the end: with five skins, going
    // back from 0 leads to 4.
    const std::size_t at = selected != nullptr ? static_cast<std::size_t>(selected->Index) : 0;
    SelectAt(at == 0 ? _skins.size() - 1 : at - 1);
}

void UIViewCastleSkins::OnNextSkin() {
    if (_skins.empty()) return;
    const UIComponentCastleSkin* selected = _selectedSkin.Get();
    // No selection counts as the last entry here, so the first press of next wraps round and
    // chooses index 0.
    const std::size_t at =
        selected != nullptr ? static_cast<std::size_t>(selected->Index) : _skins.size() - 1;
    SelectAt(at + 1 >= _skins.size() ? 0 : at + 1);
}

void UIViewCastleSkins::OnApplySkinButton() {
    if (!_selectedSkinItem) return;
    // An empty id stands for the default look. It is copied into the callback, so the request
    // names the skin chosen at the press even if the player browses on while the warning is open.
    std::optional<std::string> id;
    if (!_selectedSkinItem->IsDefaultSkin()) id = _selectedSkinItem->Id();
    Weak<UIViewCastleSkins> self(this);
    auto apply = [self, id] {
        ConstructionOperations::UseCastleSkin(id, [self](bool successful) {
            if (UIViewCastleSkins* view = self.Get()) view->OnApplySkinFinished(successful);
        });
    };
    // A permanent skin loses nothing by being replaced, so the request goes out without a
    // question.
    if (CurrentSkin().IsPermanent) {
        apply();
        return;
    }
    // Replacing a timed skin loses what is left of it: the player confirms first.
    const std::string text = "<color=#000000>" + texts::Term("CastleSkinReplaceWarning") +
                             "</color>\n\n<color=#981212>" + texts::Term("CastleSkinReplaceWarning2") +
                             "</color>";
    UIWindowGeneralPopup::ShowGeneral(
        [apply] {
            apply();
            building_windows::HideTop();
        },
        [] { building_windows::HideTop(); }, texts::Term("Warning"), text);
}

// On failure the player gets an error message and the skin in use, the count and the castle tile
// stay as they were.
void UIViewCastleSkins::OnApplySkinFinished(bool successful) {
    if (!successful) {
        InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("Error"), "", texts::Term("Error"), false);
        return;
    }
    std::optional<std::string> id;
    if (_selectedSkinItem && !_selectedSkinItem->IsDefaultSkin()) id = _selectedSkinItem->Id();
    // The game state is updated first, so the entry and the castle tile are refreshed with the new
    // skin already in force.
    active_skin::ChangeSkin(Game::Instance(), id);
    if (UIComponentCastleSkin* selected = _selectedSkin.Get()) selected->Consume();
    if (const auto castle = GameBuildings::Of().GetBuilding(0))
        city_display::SetBuildingTile(castle, 0, true, false);
}

void UIViewCastleSkins::SetApplyButton(bool state) {
    views::SetInteractable(_applyButton, state);
}

// Takes a weak reference by value, not this: the routine's frame keeps its own copy across the
// waits, during which the view may be destroyed.
Routine UIViewCastleSkins::CenterOnSelectedSkin(Weak<UIViewCastleSkins> self) {
    co_await NextFrame{};
    UIViewCastleSkins* view = self.Get();
    if (view == nullptr || view->_selectedSkin.Get() == nullptr ||
        view->_skinsScrollRectEnsureVisible.Get() == nullptr)
        co_return;
    co_await NextFrame{};
    // Everything is looked up again after the second wait, because pointers fetched before it may
    // no longer be valid.
    view = self.Get();
    if (view == nullptr) co_return;
    UIComponentCastleSkin* selected = view->_selectedSkin.Get();
    ScrollRectEnsureVisible* centring = view->_skinsScrollRectEnsureVisible.Get();
    if (selected != nullptr && centring != nullptr)
        centring->CenterOnItem(selected->Object().GetComponent<RectTransform>(), 0.2f);
}

// Creates the view with its widgets and templates under parent and returns the root. Each
// reference the view's methods use is checked there, so a widget left out here drops its part of
// the view.
SceneObject* UIViewCastleSkins::Build(SceneObject& parent) {
    // Beneath the castle window's tab bar, in the area its economy view takes.
    SceneObject* root = views::MakeRect("Skins", &parent, {1000, 1180}, {0, -60});
    auto* view = root->AddComponent<UIViewCastleSkins>();

    // Frame, offset and image are nested so that AnimateImage can scale the frame, shift the
    // offset and slide the image without one overwriting another.
    SceneObject* preview = views::MakeRect("Castle Preview", root, {600, 400}, {0, 300});
    view->_castlePreview = Weak<RectTransform>(preview->GetComponent<RectTransform>());
    SceneObject* offset = views::MakeRect("Offset", preview, {600, 400});
    view->_castlePreviewOffset = Weak<RectTransform>(offset->GetComponent<RectTransform>());
    view->_castleImage = Weak<Image>(views::Picture("Castle Image", offset, {450, 380}, {}));
    view->_title = Weak<Text>(views::Label("Title", root, {800, 60}, {0, 540}, 40));
    view->_durationBackground =
        Weak<Image>(views::Picture("Duration Background", root, {500, 60}, {0, 60}, "duration_background"));
    view->_duration = Weak<Text>(views::Label("Duration", root, {500, 60}, {0, 60}, 28));

    // Shares its parent with the preview frame, which AnimateImage needs when it gives the frame
    // this object's sibling index.
    SceneObject* bonuses = views::MakeRect("Bonuses", root, {800, 200}, {0, -90});
    view->_bonuses = Weak<RectTransform>(bonuses->GetComponent<RectTransform>());
    view->_bonusesTitle = Weak<Text>(views::Label("Bonuses Title", bonuses, {800, 50}, {0, 80}, 30));
    view->_bonusesGroup = Weak<SceneObject>(views::MakeRect("Bonus Rows", bonuses, {800, 150}, {0, -20}));

    // The list lies between the previous and next buttons, which take the row's ends.
    SceneObject* list = views::MakeRect("Skins List", root, {800, 220}, {0, -320});
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->vertical = false;
    // Wider than the list's 800 units, which is what leaves room to scroll; entries are placed in
    // it 180 units apart.
    SceneObject* group = views::MakeRect("Content", list, {2000, 220});
    scroll->content = Weak<RectTransform>(group->GetComponent<RectTransform>());
    view->_skinsGroup = Weak<SceneObject>(group);
    view->_skinsScrollRectEnsureVisible =
        Weak<ScrollRectEnsureVisible>(list->AddComponent<ScrollRectEnsureVisible>());

    view->_applyButton =
        Weak<Button>(views::MakeButton("Apply", root, {400, 110}, {0, -510}, views::TermKey{"Apply"}));
    view->_previousButton = Weak<Button>(views::MakeButton("Previous", root, {100, 100}, {-450, -320}, "<"));
    view->_nextButton = Weak<Button>(views::MakeButton("Next", root, {100, 100}, {450, -320}, ">"));

    // Templates, inactive themselves so that a copy wakes only with references into itself.
    SceneObject* templates = views::MakeRect("Templates", root);
    templates->SetActive(false);
    // The whole entry is the button, so a tap anywhere on it selects the skin.
    Button* entryButton = views::MakeButton("Castle Skin", templates, {160, 200}, {}, "");
    SceneObject* entryObject = &entryButton->Object();
    auto* entry = entryObject->AddComponent<UIComponentCastleSkin>();
    entry->_button = Weak<Button>(entryButton);
    entry->_image = Weak<Image>(views::Picture("Image", entryObject, {140, 140}, {0, 20}));
    entry->_duration = Weak<Text>(views::Label("Duration", entryObject, {160, 40}, {0, -80}, 22));
    // The count is written white on a red badge, clear of the skin's picture.
    SceneObject* badge = &views::Picture("Badge", entryObject, {50, 50}, {60, 80})->Object();
    badge->GetComponent<Image>()->color = Utils::HexToColor("C81E1E");
    // The count must stay a direct child of the badge, because the entry hides the badge through
    // the label's parent.
    entry->_count = Weak<Text>(views::Label("Count", badge, {50, 50}, {}, 22));
    entry->_selectedIndicator = Weak<SceneObject>(
        &views::Picture("Selected", entryObject, {160, 200}, {}, "selected_frame")->Object());
    entry->_activeIndicator = Weak<SceneObject>(
        &views::Picture("Active", entryObject, {50, 50}, {-60, 80}, "active_mark")->Object());
    entryObject->SetActive(false);
    view->_skinPrefab = Weak<UIComponentCastleSkin>(entry);

    SceneObject* bonusObject = views::MakeRect("Castle Skin Bonus", templates, {380, 60});
    // A nearly black plate under the row, where the loss's dark red reads as well as the gain's green.
    Image* plate = views::Picture("Plate", bonusObject, {380, 60}, {});
    plate->color = Color{0, 0, 0, 0.9f};
    // The plate is decoration and must not catch taps meant for what lies beneath it.
    plate->raycastTarget = false;
    auto* bonus = bonusObject->AddComponent<UICastleSkinBonus>();
    bonus->_bonusIcon = Weak<Image>(views::Picture("Icon", bonusObject, {50, 50}, {-150, 0}));
    bonus->_bonusValue = Weak<Text>(views::Label("Value", bonusObject, {300, 60}, {40, 0}, 28));
    bonusObject->SetActive(false);
    view->_newBonusPrefab = Weak<UICastleSkinBonus>(bonus);
    return root;
}

}  // namespace bluegray
