/*
 * Builds and runs a tab of commander slots that shows either the own line-up, editable through a
 * picker, or another player's line-up, read-only. Enabling the tab returns it to Idle and fills
 * the slots, from the own commanders at once or from a server reply later. In Edit the picker
 * reports choices that change only the slots; saving reads the slots back, sends them and writes
 * them to the own commanders on success, while closing refills the slots from the own commanders.
 * The slots are thus the working copy, and the cached list and the shared count are derived from
 * them or filled along with them.
 */
#include "profile/window/ui_tab_content_commanders_line_up.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "commanders/ports/line_up_commanders_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/window/ui_modal_player_profile.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The help page of the commander line-up.
constexpr std::int32_t kLineUpHelpPage = 7;

LineUpCommandersPort& Commanders() {
    return Ports::Get<LineUpCommandersPort>();
}

// None while no user is loaded, so slots can be filled or emptied before that without a null check
// at the caller.
PlayerSide OwnSide() {
    const auto& user = Game::Instance().m_User;
    return user ? user->PlayerSide : PlayerSide::None;
}

PlayerSide ShownSide() {
    const auto& shown = UIWindowPlayerProfile::PlayerProfile;
    return shown ? shown->PlayerSide : PlayerSide::None;
}

}  // namespace

// ---- one slot

void UILineUpCommander::SetLineUpCommander(std::uint32_t id, bool filled, std::int32_t level,
                                           std::int32_t rank, PlayerSide side) {
    // Hidden before the card is looked up, so the early return below cannot leave the former
    // commander's name, level and stars on an emptied slot.
    views::Show(_infoGroup, false);
    // Selection follows the caller, not the card: a filled slot whose card is not found shows the
    // empty picture but still counts as filled and is still saved. An emptied slot drops the id it
    // was given, which matters because a deselection passes the id of the commander being removed.
    IsSelected = filled;
    CommanderId = filled ? id : 0;
    const std::optional<LineUpCommandersPort::Card> card =
        filled ? Commanders().CommanderCard(id, side, level, rank) : std::nullopt;
    views::Show(_picture, card.has_value());
    views::Show(_emptySlot, !card.has_value());
    if (!card) return;
    views::Show(_infoGroup, true);
    // The side's portrait loads into the picture; without the commanders, the card's sprite.
    if (Image* picture = _picture.Get(); picture && !Commanders().ShowLineUpPortrait(*picture, id, side))
        picture->spriteName = card->Picture;
    views::SetText(_rarityText, Utils::EscapeRichText(card->RarityText));
    views::SetText(_nameText, Utils::EscapeRichText(card->Name));
    views::SetText(_levelText, texts::Term("LevelShort") + " " + Utils::FormatNumber(card->Level));
    // MaxRanks decides how many stars are visible, Rank how many of them are lit. With MaxRanks 4
    // and Rank 2, stars 0 and 1 are lit, 2 and 3 are dimmed, and 4 and 5 are hidden.
    for (std::size_t k = 0; k < kStars; ++k) {
        Image* star = _stars[k].Get();
        if (star == nullptr) continue;
        const auto index = static_cast<std::int32_t>(k);
        star->Object().SetActive(index < card->MaxRanks);
        const bool lit = index < card->Rank;
        star->spriteName = lit ? "rank_star" : "rank_star_disabled";
        star->color = lit ? Color{1, 1, 1, 1} : Color{0.45f, 0.45f, 0.45f, 1};
    }
}

UILineUpCommander* UILineUpCommander::Build(SceneObject& parent, const std::string& name, float x) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {320, 560}, {x, 260});
    root->AddComponent<Image>()->spriteName = "card_background";
    auto* slot = root->AddComponent<UILineUpCommander>();
    slot->_picture = Weak<Image>(Picture("Picture", root, {260, 300}, {0, 100}));
    slot->_emptySlot =
        Weak<SceneObject>(&Picture("Empty", root, {200, 200}, {0, 100}, "empty_slot")->Object());
    SceneObject* info = MakeRect("Info", root, {320, 200}, {0, -170});
    slot->_infoGroup = Weak<SceneObject>(info);
    slot->_rarityText = Weak<Text>(Label("Rarity", info, {300, 40}, {0, 75}, 24));
    Text* nameText = Label("Name", info, {300, 50}, {0, 30}, 28);
    // A long name shrinks from 28 down to 16 to stay within its 300 by 50 box.
    nameText->enableAutoSizing = true;
    nameText->fontSizeMin = 16;
    nameText->fontSizeMax = 28;
    slot->_nameText = Weak<Text>(nameText);
    slot->_levelText = Weak<Text>(Label("Level", info, {300, 40}, {0, -15}, 24));
    SceneObject* stars = MakeRect("Stars", info, {300, 44}, {0, -65});
    for (std::size_t k = 0; k < kStars; ++k) {
        // Six stars 50 apart, centred on the row: -125, -75, -25, 25, 75, 125.
        const float at = -125 + 50 * static_cast<float>(k);
        slot->_stars[k] = Weak<Image>(Picture("Star " + std::to_string(k + 1), stars, {40, 40}, {at, 0}));
    }
    info->SetActive(false);
    return slot;
}

// ---- the tab

void UITabContentCommandersLineUp::Awake() {
    // The listeners hold the tab weakly and look it up on each click, so a click after the tab is
    // destroyed does nothing.
    const Weak<UITabContentCommandersLineUp> self(this);
    if (Button* action = _actionButton.Get()) {
        action->onClick.AddListener([self] {
            if (UITabContentCommandersLineUp* tab = self.Get()) tab->OnActionButton();
        });
    }
    if (Button* close = _closePickerButton.Get()) {
        close->onClick.AddListener([self] {
            if (UITabContentCommandersLineUp* tab = self.Get()) tab->OnClosePicker();
        });
    }
    // The line-up's help page, for the owner and a guest alike.
    if (Button* info = _infoButton.Get()) {
        info->onClick.AddListener(
            [] { Ports::Get<MapEventTermsPort>().OpenModalHowItWorks(kLineUpHelpPage, ""); });
    }
}

void UITabContentCommandersLineUp::OnEnable() {
    // Idle comes first for owner and guest alike: it also closes the picker and resets the
    // caption, since OnDisable closes the picker but leaves the view type as it was.
    SetViewType(ViewType::Idle);
    if (Image* flag = _sideFlag.Get()) flag->spriteName = profile::SideFlagSprite(ShownSide());
    const bool guest = UIWindowPlayerProfile::IsGuest;
    views::Show(_actionButton, !guest);
    // Raised for the owner's view too, so a guest reply still under way cannot overwrite the own
    // line-up.
    const std::uint64_t generation = ++generation_;
    if (!guest) {
        SetUserCommandersLineUp();
        return;
    }
    const auto& shown = UIWindowPlayerProfile::PlayerProfile;
    if (!shown) return;
    const Weak<UITabContentCommandersLineUp> self(this);
    profile::GetCommanderLineUp(shown->Id, [self, generation](std::vector<profile::LineUpCommander> lineUp) {
        // The reply may arrive after the tab was destroyed, closed or reopened for another player;
        // each of the three checks rules out one of these cases.
        UITabContentCommandersLineUp* tab = self.Get();
        if (tab != nullptr && tab->generation_ == generation && tab->Object().ActiveInHierarchy())
            tab->SetGuestCommandersLineUp(lineUp);
    });
}

void UITabContentCommandersLineUp::OnDisable() {
    // Makes a pending guest reply stale at once, before the slots are emptied.
    ++generation_;
    ShowPicker(false);
    for (const auto& weak : _slots) {
        if (UILineUpCommander* slot = weak.Get())
            slot->SetLineUpCommander(0, false, -1, -1, PlayerSide::None);
    }
    // The count is static and would outlive this tab; left at 3 it would keep CanSelectCommander
    // false.
    lineUpCommandersCount = 0;
    _cachedCommandersList.clear();
}

// The one place that changes the view type, so that caption, picker and close button change with
// it. Setting _viewType directly would leave them behind.
void UITabContentCommandersLineUp::SetViewType(ViewType type) {
    _viewType = type;
    // Fixed captions, as the game has them.
    views::SetText(_actionCaption, type == ViewType::Idle ? "Set" : "Save");
    ShowPicker(type == ViewType::Edit);
}

void UITabContentCommandersLineUp::ShowPicker(bool shown) {
    views::Show(_closePickerButton, shown);
    if (!shown) {
        // Reached on every change to Idle and on disabling, so also when no picker is open.
        Commanders().HideLineUpPicker(Object());
        return;
    }
    const Weak<UITabContentCommandersLineUp> self(this);
    SceneObject* picker = Commanders().ShowLineUpPicker(Object(), [self](std::uint32_t id, bool selected) {
        if (UITabContentCommandersLineUp* tab = self.Get()) tab->OnCommanderSelected(id, selected);
    });
    if (picker != nullptr) {
        if (auto* rect = picker->GetComponent<RectTransform>()) rect->anchoredPosition = {0, -330};
    }
}

// Fills the slots from the own commanders and records the same pairs as the state OnClosePicker
// compares with. Positions start at 1 and slots at 0: the pair (2, 57) puts commander 57 into
// _slots[1]. A position without a slot is ignored, and of two pairs with the same position the
// first counts.
void UITabContentCommandersLineUp::SetUserCommandersLineUp() {
    const LineUpCommandersPort::LineUp own = Commanders().OwnLineUp();
    _cachedCommandersList.clear();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        UILineUpCommander* slot = _slots[i].Get();
        if (slot == nullptr) continue;
        const auto position = static_cast<std::int32_t>(i + 1);
        const auto found = std::find_if(own.begin(), own.end(),
                                        [position](const auto& pair) { return pair.first == position; });
        if (found != own.end()) {
            slot->SetLineUpCommander(found->second, true, -1, -1, OwnSide());
            _cachedCommandersList.emplace_back(position, found->second);
        } else {
            slot->SetLineUpCommander(0, false, -1, -1, OwnSide());
        }
    }
    CountFilled();
}

// Level and rank come from the reply, as the viewer's own commanders say nothing about another
// player's. Neither the cached list nor the count is touched, because both serve editing only.
void UITabContentCommandersLineUp::SetGuestCommandersLineUp(
    const std::vector<profile::LineUpCommander>& lineUp) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        UILineUpCommander* slot = _slots[i].Get();
        if (slot == nullptr) continue;
        const auto position = static_cast<std::int32_t>(i + 1);
        const auto found = std::find_if(lineUp.begin(), lineUp.end(), [position](const auto& entry) {
            return entry.LineUpPosition == position;
        });
        if (found != lineUp.end()) {
            slot->SetLineUpCommander(found->CommanderId, true, found->Level, found->Rank, ShownSide());
        } else {
            slot->SetLineUpCommander(0, false, -1, -1, PlayerSide::None);
        }
    }
}

void UITabContentCommandersLineUp::OnCommanderSelected(std::uint32_t id, bool selected) {
    for (const auto& weak : _slots) {
        UILineUpCommander* slot = weak.Get();
        if (slot == nullptr) continue;
        // A selection takes the first free slot, a deselection frees the slot holding that id, and
        // the others stay where they are. With 11, empty, 33, selecting 22 fills the middle slot;
        // deselecting 11 then leaves empty, 22, 33. The break is needed, or one selection would
        // fill every free slot.
        if (selected ? !slot->IsSelected : (slot->IsSelected && slot->CommanderId == id)) {
            slot->SetLineUpCommander(id, selected, -1, -1, OwnSide());
            break;
        }
    }
    CountFilled();
}

void UITabContentCommandersLineUp::OnActionButton() {
    if (UIWindowPlayerProfile::IsGuest) return;
    if (_viewType == ViewType::Idle) {
        SetViewType(ViewType::Edit);
        return;
    }
    // Three filled slots save directly; 0 to 2 ask first. Declining runs the empty callback, so
    // the tab stays in Edit with its slots unchanged.
    if (lineUpCommandersCount > 2) {
        Save();
        return;
    }
    const Weak<UITabContentCommandersLineUp> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self] {
            if (UITabContentCommandersLineUp* tab = self.Get()) tab->Save();
        },
        [] {}, texts::Term("UserProfileSaveLineUpIncompleteTitle"),
        texts::Term("UserProfileSaveLineUpIncomplete"));
}

void UITabContentCommandersLineUp::OnClosePicker() {
    // The comparison includes positions, not just which commanders are chosen. From 11, 22, 33,
    // removing 11 and choosing it again gives the same list and closes silently; removing 11 and
    // 22 and choosing 22 first gives 22, 11, 33 and asks.
    if (CurrentLineUp() == _cachedCommandersList) {
        SetViewType(ViewType::Idle);
        SetUserCommandersLineUp();
        return;
    }
    const Weak<UITabContentCommandersLineUp> self(this);
    UIWindowGeneralPopup::ShowGeneral(
        [self] {
            if (UITabContentCommandersLineUp* tab = self.Get()) {
                tab->SetViewType(ViewType::Idle);
                // Refills the slots from the own commanders, which editing never changed, and so
                // discards the choices and corrects the count.
                tab->SetUserCommandersLineUp();
            }
        },
        [] {}, texts::Term("Warning"), texts::Term("UserProfileSaveLineUpNotSaved"));
}

void UITabContentCommandersLineUp::Save() {
    const profile::CommanderLineUp lineUp = CurrentLineUp();
    SetViewType(ViewType::Idle);
    // The reply captures the list by value and not the tab, so the own commanders receive exactly
    // what was sent even if the tab has closed or its slots have changed meanwhile. On failure
    // they keep their former positions.
    profile::ChangeCommanderLineUp(lineUp, [lineUp](bool ok) {
        if (ok) Ports::Get<LineUpCommandersPort>().SetOwnLineUp(lineUp);
    });
}

profile::CommanderLineUp UITabContentCommandersLineUp::CurrentLineUp() const {
    std::array<std::uint32_t, profile::kLineUpSlots> ids{};
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const UILineUpCommander* slot = _slots[i].Get();
        // An id of 0 marks an empty slot for the function below.
        ids[i] = slot != nullptr && slot->IsSelected ? slot->CommanderId : 0;
    }
    // The namespace is required: the bare name would find this member function instead.
    return profile::CurrentLineUp(ids);
}

// Recounts all slots instead of adding or subtracting one, so the count stays right when a
// selection finds no slot to change.
void UITabContentCommandersLineUp::CountFilled() {
    lineUpCommandersCount =
        static_cast<std::int32_t>(std::count_if(_slots.begin(), _slots.end(), [](const auto& weak) {
            const UILineUpCommander* slot = weak.Get();
            return slot != nullptr && slot->IsSelected;
        }));
}

UITabContentCommandersLineUp* UITabContentCommandersLineUp::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("LineUp", &parent, {1080, 1500}, {0, -110});
    auto* tab = root->AddComponent<UITabContentCommandersLineUp>();
    tab->_sideFlag = Weak<Image>(Picture("Side Flag", root, {120, 80}, {0, 620}));
    tab->_infoButton = Weak<Button>(
        MakeButton<ScaleButton>("How It Works", root, {100, 100}, {440, 620}, std::string("?"), 44));
    for (std::size_t i = 0; i < profile::kLineUpSlots; ++i) {
        // Places the slots at -345, 0 and 345. At 320 wide each, that leaves gaps of 25 and spans
        // 1010 of the tab's 1080.
        const float x = -345 + 345 * static_cast<float>(i);
        tab->_slots[i] =
            Weak<UILineUpCommander>(UILineUpCommander::Build(*root, "Slot " + std::to_string(i + 1), x));
    }
    auto* action = MakeButton<ScaleButton>("Action", root, {300, 110}, {-170, -120}, std::string("Set"), 32);
    tab->_actionButton = Weak<Button>(action);
    tab->_actionCaption = Weak<Text>(Caption(action));
    tab->_closePickerButton = Weak<Button>(
        MakeButton<ScaleButton>("Close Picker", root, {300, 110}, {170, -120}, TermKey{"Close"}, 32));
    tab->_closePickerButton.Get()->Object().SetActive(false);
    // The tab is returned inactive, so the caller has to activate it to show it.
    root->SetActive(false);
    return tab;
}

}  // namespace bluegray
