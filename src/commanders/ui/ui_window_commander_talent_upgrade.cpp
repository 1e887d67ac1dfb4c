/*
 * Shows one talent of a commander with its bonuses, parts progress or lock reason, and starts its
 * upgrade. Setup stores the commander id and slot, and Refresh looks the commander up by that id
 * and redraws the whole window. Refresh also sets canUpgradeTalent, which the upgrade press reads,
 * so a press does nothing before a successful redraw. While a request runs, doingUpgrade blocks a
 * second one; a 200 answer hides the window and opens the result popup. The rules for what may be
 * upgraded or exchanged lie in the talent_windows functions, and the code here displays their
 * outcome.
 */
#include "commanders/ui/ui_window_commander_talent_upgrade.hpp"

#include <algorithm>
#include <string>

#include "commanders/commander_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "commanders/ui/commander_talent_window_rules.hpp"
#include "commanders/ui/commander_talent_windows.hpp"
#include "commanders/ui/ui_window_commander_promote_result.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/ports/research_names_port.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// These three sizes fix the bonus layout. Each row after the first takes 56 units, 6 for its
// separator and 50 for itself, so n rows end at 181 - 56n. The area made in Build is 360 high and
// ends at -180, so six rows fit (down to -155) and a seventh would reach -211.
constexpr float kTalentUpgradeRowHeight = 50;
constexpr float kTalentUpgradeSeparatorHeight = 6;
constexpr float kTalentUpgradeAreaTop = 175;  // the first row's top, where the old first row stood

// Writes the material for both states, because the images keep it between redraws: a button greyed
// once would stay grey if only the grey case were handled. It changes the look alone; callers set
// interactable themselves.
void TalentUpgradeGrey(Button& button, bool grey, const std::string& material) {
    for (Image* image : button.Object().GetComponentsInChildren<Image>(true))
        image->material = grey ? material : std::string();
}

// A row without a benefit key is a percentage, one with a key is a plain number, and a next value
// of 0 means there is no step to show. Value 5 and next 7 give "5% > 7%" without a key and "5 > 7"
// with one; value 5 and next 0 give "5%" or "5".
std::string TalentUpgradeRowValue(const talent_windows::BonusRow& row) {
    const char* unit = row.benefitKey.empty() ? "%" : "";
    if (row.next == 0) return fmt::format("{}{}", row.value, unit);
    return fmt::format("{}{} > {}{}", row.value, unit, row.next, unit);
}

}  // namespace

namespace commander_talent_windows {

// Passes the commander's id and not the object, since the window looks the commander up itself at
// each redraw.
void OpenTalentUpgrade(std::uint32_t commanderId, std::int32_t slotIndex) {
    if (ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIWindowCommanderTalentUpgrade>(
        commanders_screens::TalentUpgrade, false, screen_opener::StepText("Setup", commanderId, slotIndex),
        [commanderId, slotIndex](UIWindowCommanderTalentUpgrade& window) {
            window.Setup(commanderId, slotIndex);
        });
}

}  // namespace commander_talent_windows

// The id and slot are what later redraws start from. The commander pointer set here is replaced by
// Refresh, and is null when the handler knows no such id.
void UIWindowCommanderTalentUpgrade::Setup(std::uint32_t commanderId, std::int32_t slotIndex) {
    SelectedCommanderId = commanderId;
    SelectedCommander = CommandersHandler::Instance().GetCommander(commanderId);
    SelectedTalentSlot = slotIndex;
    Refresh();
}

// A redraw is needed at each showing, because OnHide has removed the bonus rows.
void UIWindowCommanderTalentUpgrade::OnShow() {
    BaseScreen::OnShow();
    Refresh();
}

void UIWindowCommanderTalentUpgrade::OnHide() {
    ClearBonusRows();
}

// The rows are the one part made anew by each redraw; the other widgets from Build are reused.
// They must be gone at once and not at the end of the frame, because AddBonusRow derives positions
// from the children present, and leftovers would push the new rows down.
void UIWindowCommanderTalentUpgrade::ClearBonusRows() {
    if (SceneObject* area = bonusesArea.Get()) {
        for (SceneObject* child : area->Children()) DestroyImmediate(child);
    }
}

// Rows stack downwards from the area's top, a thin separator line before each row but the first.
void UIWindowCommanderTalentUpgrade::AddBonusRow(const std::string& name, const std::string& value) {
    SceneObject* area = bonusesArea.Get();
    if (area == nullptr) return;
    // Finds the free top edge by subtracting the heights of all children, separators included. The
    // first row starts at 175 and is centred at 150; the second gets a separator from 125 to 119,
    // centred at 122, and then its own centre at 94.
    const auto nextTop = [area] {
        float top = kTalentUpgradeAreaTop;
        for (const SceneObject* child : area->Children()) {
            const auto* rect = child->GetComponent<RectTransform>();
            top -= rect != nullptr ? rect->sizeDelta.y : 0;
        }
        return top;
    };
    if (!area->Children().empty()) {
        const float top = nextTop();
        // The number in the name counts rows and separators together, so the children are called
        // "Row 1", "Separator 2", "Row 3" and so on.
        Image* line = views::Picture(fmt::format("Separator {}", area->Children().size() + 1), area,
                                     {860, kTalentUpgradeSeparatorHeight},
                                     {0, top - kTalentUpgradeSeparatorHeight / 2});
        line->color = Color{1, 1, 1, 0.35f};
        line->raycastTarget = false;
    }
    // Asked again because a separator added just above has already used up 6 units.
    const float top = nextTop();
    SceneObject* row =
        views::MakeRect(fmt::format("Row {}", area->Children().size() + 1), area,
                        {900, kTalentUpgradeRowHeight}, {0, top - kTalentUpgradeRowHeight / 2});
    views::Label("Name", row, {560, 50}, {-170, 0}, 28)->text = name;
    Text* shown = views::Label("Value", row, {320, 50}, {290, 0}, 28);
    shown->alignment = Text::Alignment::Right;
    shown->text = value;
}

void UIWindowCommanderTalentUpgrade::Refresh() {
    // Reset before any early return, so that a missing commander, talent or part item leaves the
    // upgrade press without effect. The rows are cleared here for the same reason: the former
    // talent's bonuses must not remain.
    canUpgradeTalent = false;
    ClearBonusRows();
    // Looked up again at each redraw, so the window shows the object the handler holds now and not
    // one kept since Setup.
    SelectedCommander = CommandersHandler::Instance().GetCommander(SelectedCommanderId);
    if (!SelectedCommander) return;
    const CommanderTalent* talent = SelectedCommander->TalentAt(SelectedTalentSlot).get();
    if (talent == nullptr) return;
    if (CommanderWindowTalentSlot* header = headerTalent.Get())
        header->SetupForSlotIndex(SelectedCommander, SelectedTalentSlot, false);
    const auto part = talent->PartItem();
    if (!part) return;

    views::SetText(talentNameLabel, Utils::EscapeRichText(part->Title));
    views::Show(talentLevelLabel, talent->IsUnlocked());
    views::SetText(talentLevelLabel, fmt::format("{}:{}", texts::Term("Level"), talent->CurrentLevel));
    views::SetText(talentDescriptionLabel, talent->Description());

    ItemsPort& items = Ports::Get<ItemsPort>();
    const ResearchNamesPort& researches = Ports::Get<ResearchNamesPort>();
    // A row takes its name from one of two places: the item bonus type when it has no benefit key,
    // otherwise the research the key belongs to.
    for (const talent_windows::BonusRow& row : talent_windows::BonusRows(*talent)) {
        const std::string name = row.benefitKey.empty() ? items.BonusName(row.bonusType)
                                                        : researches.ResearchNameByStringId(row.benefitKey);
        // A benefit whose key names no research has nothing to call it: a bare number says nothing.
        if (name.empty() && !row.benefitKey.empty()) {
            log::Warn("[commanders] talent benefit \"{}\" names no research: its row is left out",
                      row.benefitKey);
            // Skipping before AddBonusRow leaves no gap and no stray separator, since positions
            // follow from the rows actually added.
            continue;
        }
        AddBonusRow(name, TalentUpgradeRowValue(row));
    }

    // One decision drives all that follows: the visible areas, the levels, the parts bar and
    // whether an upgrade may start.
    const talent_windows::UpgradeLook look =
        talent_windows::UpgradeLookFor(*talent, SelectedTalentSlot, part->Owned);
    views::Show(talentLockedArea, look.lockedArea);
    views::Show(talentLockedHeaderText, look.lockedArea);
    if (!look.lockedTerm.empty()) views::SetText(talentLockedAreaLabel, texts::Term(look.lockedTerm));
    views::Show(talentUpgradeArea, look.upgradeArea);
    // The area and the upgradable state are separate flags, so the parts bar can be shown while
    // the next level, the upgrade button and the how-to-get button are hidden.
    views::Show(talentUpgradeLevelArea, look.upgradable);
    views::Show(upgradeButton, look.upgradable);
    views::Show(HowToGetButton, look.upgradable);
    if (look.upgradeArea) {
        if (CommanderWindowTalentSlot* slot = upgradeAreaTalent.Get())
            slot->SetupForSlotIndex(SelectedCommander, SelectedTalentSlot, false);
        views::SetText(talentUpgradeCurrentLevel,
                       fmt::format("{}:<b>{}</b>", texts::Term("Level"), look.shownLevel));
        views::SetText(talentUpgradeNextLevel, std::to_string(look.shownLevel + 1));
        if (Slider* bar = talentUpgradeSlider.Get()) {
            // The range is kept at 1 or more, and the fill stops at the requirement while the text
            // gives the true stock: 25 parts of 20 show a full bar and "25 / 20".
            bar->maxValue = static_cast<float>(std::max(look.partsNeeded, 1));
            bar->SetValueWithoutNotify(static_cast<float>(std::min(look.partsOwned, look.partsNeeded)));
        }
        views::SetText(talentUpgradePartsLabel, fmt::format("{} / {}", look.partsOwned, look.partsNeeded));
    }
    // Kept in a member for OnUpgradeButtonPressed, which checks it again and does not depend on
    // the button being disabled.
    canUpgradeTalent = look.canUpgrade;
    if (Button* button = upgradeButton.Get()) {
        button->interactable = canUpgradeTalent;
        TalentUpgradeGrey(*button, !canUpgradeTalent, disabledMaterial);
    }

    const auto universal = part->ConvertItemID != 0
                               ? items.DescribeItem(static_cast<std::int32_t>(part->ConvertItemID))
                               : std::nullopt;
    // An empty optional says that the part has no universal counterpart, which differs from having
    // one and owning 0 of it.
    const talent_windows::ExchangeLook exchange = talent_windows::ExchangeLookFor(
        look, universal ? std::optional<std::int32_t>(universal->Owned) : std::nullopt);
    views::Show(exchangeButton, exchange.shown);
    // Without a universal part there is no count or icon to write; the visibility was already
    // settled above.
    if (universal) {
        if (Button* button = exchangeButton.Get()) {
            button->interactable = exchange.interactable;
            TalentUpgradeGrey(*button, !exchange.interactable, disabledMaterial);
        }
        views::SetText(exchangeButtonCountLabel, std::to_string(exchange.count));
        if (Image* icon = exchangeButtonIcon.Get()) {
            icon->spriteName = universal->IconSpriteName;
            icon->atlasName = "UIAtlas";
        }
    }
}

void UIWindowCommanderTalentUpgrade::OnUpgradeButtonPressed() {
    // Refuses when the last redraw did not allow an upgrade, when a request is still running, or
    // when no commander was found.
    if (!canUpgradeTalent || doingUpgrade || !SelectedCommander) return;
    const CommanderTalent* talent = SelectedCommander->TalentAt(SelectedTalentSlot).get();
    if (talent == nullptr) return;
    // Set before the request goes out, because the answer clears it: set afterwards, an answer
    // that came at once would leave it true and block further upgrades.
    doingUpgrade = true;
    // Read before the request, since the result popup needs the level the upgrade started from and
    // the talent may have changed by the time the answer arrives.
    const std::int32_t level = talent->CurrentLevel;
    // The commander and slot are copied for the answer, which may come after the window was closed
    // or set to another talent; the popup must still show the one that was upgraded.
    const std::shared_ptr<Commander> commander = SelectedCommander;
    const std::int32_t slot = SelectedTalentSlot;
    Weak<UIWindowCommanderTalentUpgrade> self(this);
    // The operation takes a slot number one higher than the index used here, so slot 0 is sent as
    // 1. The result popup below gets the plain index.
    commander_operations::UpgradeCommanderTalent(
        commander->CommanderID, slot + 1, [self, commander, slot, level](std::int32_t code) {
            UIWindowCommanderTalentUpgrade* window = self.Get();
            // Cleared for any code and before the check, so after a failure the window stays open
            // and the player can press again.
            if (window != nullptr) window->doingUpgrade = false;
            if (code != 200) return;
            // Only the hiding depends on the window still being there; the result popup opens
            // after a success either way.
            if (ScreenManager* screens = ScreenManager::Find(); screens != nullptr && window != nullptr)
                screens->Hide(window);
            OpenCommanderPromoteResult(UIWindowCommanderPromoteResult::PopupType::TalentUpgrade, commander,
                                       slot, level, -1);
        });
}

// Hands over the commander object itself, unlike OpenTalentUpgrade, so it needs one that the last
// redraw found.
void UIWindowCommanderTalentUpgrade::OnExchangeButtonPressed() {
    if (SelectedCommander) commander_talent_windows::OpenConvertTalent(SelectedCommander, SelectedTalentSlot);
}

void UIWindowCommanderTalentUpgrade::OnGetMorePartsButtonPressed() {
    if (SelectedCommander)
        commander_talent_windows::OpenTalentHowToGet(SelectedCommander, SelectedTalentSlot);
}

// Makes the widgets once and stores weak references to them in the window. Texts that depend on
// the talent are left to Refresh; only fixed captions and terms are set here.
SceneObject* UIWindowCommanderTalentUpgrade::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowCommanderTalentUpgrade>();
    Weak<UIWindowCommanderTalentUpgrade> self(window);
    // The pressed button reaches the window through the weak reference, so a late click on a
    // destroyed window is ignored.
    const auto bind = [self](Button* button, void (UIWindowCommanderTalentUpgrade::*action)()) {
        button->onClick.AddListener([self, action] {
            if (UIWindowCommanderTalentUpgrade* shown = self.Get()) (shown->*action)();
        });
    };

    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, "X");
    AnchorToTop(close->Object(), -80);
    close->onClick.AddListener([self] {
        ScreenManager* screens = ScreenManager::Find();
        if (screens != nullptr && self.Get() != nullptr) screens->Hide(self.Get());
    });
    window->closeButton = Weak<Button>(close);

    // The talent: its slot, name, level and description.
    CommanderWindowTalentSlot* header = CommanderWindowTalentSlot::Build(*root, 180);
    header->Object().GetComponent<RectTransform>()->anchoredPosition = {-380, 700};
    window->headerTalent = Weak<CommanderWindowTalentSlot>(header);
    Text* name = Label("Name", root, {640, 70}, {110, 750}, 40);
    name->alignment = Text::Alignment::Left;
    window->talentNameLabel = Weak<Text>(name);
    Text* level = Label("Level", root, {640, 50}, {110, 680}, 30);
    level->alignment = Text::Alignment::Left;
    window->talentLevelLabel = Weak<Text>(level);
    Text* lockedHeader = Label("Not Active", root, {640, 50}, {110, 620}, 28, Color{1, 0.4f, 0.4f, 1});
    lockedHeader->alignment = Text::Alignment::Left;
    lockedHeader->text = texts::Term("TalentNotActive");
    window->talentLockedHeaderText = Weak<Text>(lockedHeader);
    Text* description = Label("Description", root, {940, 120}, {0, 500}, 28);
    window->talentDescriptionLabel = Weak<Text>(description);

    // The bonus rows.
    window->bonusesArea = Weak<SceneObject>(MakeRect("Bonuses", root, {940, 360}, {0, 220}));

    // Why a talent is not active yet.
    SceneObject* locked = MakeRect("Locked Area", root, {940, 120}, {0, -60});
    Text* lockedText = Label("Text", locked, {940, 120}, {}, 28);
    lockedText->alignment = Text::Alignment::Center;
    window->talentLockedAreaLabel = Weak<Text>(lockedText);
    window->talentLockedArea = Weak<SceneObject>(locked);

    // The parts bar with the level it leads from and to.
    SceneObject* upgrade = MakeRect("Upgrade Area", root, {940, 300}, {0, -300});
    CommanderWindowTalentSlot* small = CommanderWindowTalentSlot::Build(*upgrade, 120);
    small->Object().GetComponent<RectTransform>()->anchoredPosition = {-400, 40};
    window->upgradeAreaTalent = Weak<CommanderWindowTalentSlot>(small);
    Text* current = Label("Current Level", upgrade, {240, 50}, {-180, 100}, 30);
    window->talentUpgradeCurrentLevel = Weak<Text>(current);
    // The arrow and the next level share one object, so a single call hides both when there is no
    // level to go to.
    SceneObject* levelArea = MakeRect("Next Level Area", upgrade, {300, 50}, {140, 100});
    Label("Arrow", levelArea, {60, 50}, {-100, 0}, 30)->text = ">";
    window->talentUpgradeNextLevel = Weak<Text>(Label("Next Level", levelArea, {120, 50}, {0, 0}, 30));
    window->talentUpgradeLevelArea = Weak<SceneObject>(levelArea);
    Slider* bar = MakeSlider("Parts", upgrade, {600, 40}, {60, 20});
    bar->interactable = false;
    window->talentUpgradeSlider = Weak<Slider>(bar);
    Text* parts = Label("Parts Text", upgrade, {600, 40}, {60, -40}, 26);
    parts->alignment = Text::Alignment::Center;
    window->talentUpgradePartsLabel = Weak<Text>(parts);
    Button* howToGet = MakeButton("Get More", upgrade, {140, 80}, {420, 20}, "+");
    bind(howToGet, &UIWindowCommanderTalentUpgrade::OnGetMorePartsButtonPressed);
    window->HowToGetButton = Weak<Button>(howToGet);
    window->talentUpgradeArea = Weak<SceneObject>(upgrade);

    // The buttons along the foot.
    Button* exchange = MakeButton("Exchange", root, {320, 120}, {-200, 0}, TermKey{"Exchange"}, 30);
    AnchorToBottom(exchange->Object(), 220);
    // The caption moves right and narrows to make room on the 320 wide button: it spans -60 to
    // 140, while the icon takes -140 to -80 and the count below it -150 to -70.
    Caption(exchange)->Object().GetComponent<RectTransform>()->anchoredPosition = {40, 0};
    Caption(exchange)->Object().GetComponent<RectTransform>()->sizeDelta = {200, 120};
    Image* icon = Picture("Icon", &exchange->Object(), {60, 60}, {-110, 10});
    window->exchangeButtonIcon = Weak<Image>(icon);
    window->exchangeButtonCountLabel =
        Weak<Text>(Label("Count", &exchange->Object(), {80, 36}, {-110, -38}, 22));
    bind(exchange, &UIWindowCommanderTalentUpgrade::OnExchangeButtonPressed);
    window->exchangeButton = Weak<Button>(exchange);
    // Stands at a fixed place, from 40 to 360, opposite the exchange button at -360 to -40, and
    // does not move to the middle when that one is hidden.
    Button* upgradeButton = MakeButton("Upgrade", root, {320, 120}, {200, 0}, TermKey{"Upgrade"}, 30);
    AnchorToBottom(upgradeButton->Object(), 220);
    bind(upgradeButton, &UIWindowCommanderTalentUpgrade::OnUpgradeButtonPressed);
    window->upgradeButton = Weak<Button>(upgradeButton);
    return root;
}

}  // namespace bluegray
