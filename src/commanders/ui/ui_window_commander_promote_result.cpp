/*
 * Fills and draws a result screen that has two halves, one for a talent upgrade and one for a
 * commander's promotion, and shows one of them at a time. OpenCommanderPromoteResult opens the
 * screen and hands its values to Setup, which stores them and draws; OnShow draws too, so the view
 * is right whichever of the two runs last. Draw picks the half by Type and passes on to the
 * matching setup method, which empties its bonus list and fills it again. The row helpers keep no
 * counter: each new row finds its place from the children the list already holds.
 */
#include "commanders/ui/ui_window_commander_promote_result.hpp"

#include <string>
#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "commanders/ui/commander_upgrade_rules.hpp"
#include "commanders/ui/commander_window_sections.hpp"
#include "foundation/engine/ports.hpp"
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

// Sizes of the bonus lists, in local units with y growing upwards. A row takes 60 + 10 and a
// separator 4 + 10, so each row after the first sits 84 lower than the one before.
constexpr float kPromoteRowHeight = 60;
constexpr float kPromoteRowGap = 10;
constexpr float kPromoteSeparatorHeight = 4;
// Half of the 400 height that Build gives both bonus areas, measured from their centre. It has to
// change together with that height.
constexpr float kPromoteAreaTop = 200;
constexpr float kPromoteStarSize = 44;

// Where the next row of `area` starts: under the rows and separators it holds.
float PromoteNextTop(const SceneObject& area) {
    // An empty area gives 200. One row lowers this to 200 - 60 - 10 = 130, and a separator after
    // it to 130 - 4 - 10 = 116. A child without a RectTransform still costs the gap.
    float top = kPromoteAreaTop;
    for (const SceneObject* child : area.Children()) {
        const auto* rect = child->GetComponent<RectTransform>();
        top -= (rect != nullptr ? rect->sizeDelta.y : 0) + kPromoteRowGap;
    }
    return top;
}

// One row of a bonus list: its name, and its value with the new one after an arrow.
void PromoteRow(SceneObject& area, const std::string& name, const std::string& value) {
    // Taken before the row is made, because the row becomes a child of the area and would
    // otherwise be counted in its own position. The first row is centred at 200 - 30 = 170.
    const float top = PromoteNextTop(area);
    // The number in the name counts all children, separators included, so a list of two rows holds
    // "Row 1", "Separator 2" and "Row 3".
    SceneObject* row = views::MakeRect("Row " + std::to_string(area.Children().size() + 1), &area,
                                       {900, kPromoteRowHeight}, {0, top - kPromoteRowHeight / 2});
    Text* label = views::Label("Name", row, {520, 60}, {-180, 0}, 30);
    label->text = name;
    Text* shown = views::Label("Value", row, {360, 60}, {270, 0}, 30);
    shown->alignment = Text::Alignment::Right;
    shown->text = value;
}

// The thin line between two rows.
void PromoteSeparator(SceneObject& area) {
    // Read before the line is added, for the same reason as in PromoteRow. After one row the line
    // is centred at 130 - 2 = 128.
    const float top = PromoteNextTop(area);
    Image* line = views::Picture("Separator " + std::to_string(area.Children().size() + 1), &area,
                                 {860, kPromoteSeparatorHeight}, {0, top - kPromoteSeparatorHeight / 2});
    line->color = Color{1, 1, 1, 0.35f};
    line->raycastTarget = false;
}

// A row of rank stars, drawn by its own rank helper.
CommanderWindowRanksHelper* PromoteStars(const std::string& name, SceneObject& parent, Vector2 at) {
    constexpr std::size_t kStars = 5;
    // The step is 44 + 6 = 50, which makes the row 250 wide and puts the stars at x = -100, -50,
    // 0, 50 and 100. The 2 subtracted below is the middle index of five stars, so it must follow
    // kStars if that changes.
    const float step = kPromoteStarSize + 6;
    SceneObject* row = views::MakeRect(name, &parent, {step * kStars, kPromoteStarSize}, at);
    for (std::size_t i = 0; i < kStars; ++i) {
        Image* star =
            views::Picture("Star " + std::to_string(i + 1), row, {kPromoteStarSize, kPromoteStarSize},
                           {(static_cast<float>(i) - 2) * step, 0}, "commander_rank_star");
        star->raycastTarget = false;
    }
    // The helper gets the row itself as the parent of its stars. No rank is set here;
    // SetupAsCommanderPromote does that on each draw through SetupForRank.
    auto* stars = row->AddComponent<CommanderWindowRanksHelper>();
    stars->rankStarsParent = Weak<SceneObject>(row);
    return stars;
}

// The rows go at once: a redraw in the same frame places its rows under none of the old ones.
void PromoteClear(const Weak<SceneObject>& area) {
    // An area that is gone is simply skipped. Both lists are drawn at least once by Setup and
    // again by OnShow, so without this step their rows would pile up.
    if (SceneObject* object = area.Get()) {
        for (SceneObject* child : object->Children()) DestroyImmediate(child);
    }
}

}  // namespace

void OpenCommanderPromoteResult(UIWindowCommanderPromoteResult::PopupType type,
                                std::shared_ptr<Commander> cmd, std::int32_t talentSlotIndex,
                                std::int32_t previousLevel, std::int32_t talentUnlockedSlot) {
    // Without a commander there is nothing to draw, and without a screen manager nothing to open
    // the screen, so the call ends quietly.
    if (!cmd || ScreenManager::Find() == nullptr) return;
    // The callback captures by copy, so it holds its own share of the commander and stays valid
    // after this function has returned.
    screen_opener::Open<UIWindowCommanderPromoteResult>(
        UIWindowCommanderPromoteResult::kScreenName, false,
        screen_opener::StepText("Setup", static_cast<std::int32_t>(type), talentSlotIndex, previousLevel,
                                talentUnlockedSlot),
        [=](UIWindowCommanderPromoteResult& result) {
            result.Setup(type, cmd, talentSlotIndex, previousLevel, talentUnlockedSlot);
        });
}

void UIWindowCommanderPromoteResult::Setup(PopupType type, std::shared_ptr<Commander> cmd,
                                           std::int32_t talentSlotIndex, std::int32_t previousLevel,
                                           std::int32_t talentUnlockedSlot) {
    // All five values are stored before Draw, which reads them from the members. A
    // talentUnlockedSlot of -1 means that the promotion unlocked no talent.
    Type = type;
    AttachedCommander = std::move(cmd);
    TalentSlotIndex = talentSlotIndex;
    PreviousLevel = previousLevel;
    UnlockedTalentSlot = talentUnlockedSlot;
    Draw();
}

void UIWindowCommanderPromoteResult::OnShow() {
    // This may draw before Setup has stored a commander. Draw then sets just the visibility of the
    // halves and stops.
    BaseScreen::OnShow();
    Draw();
}

void UIWindowCommanderPromoteResult::Draw() {
    // This local flag hides the member `talent`, the picture slot, for the rest of Draw.
    // SetupAsTalentUpgrade uses the member.
    const bool talent = Type == PopupType::TalentUpgrade;
    views::Show(headerTalentUpgradeArea, talent);
    views::Show(contentTalentUpgradeArea, talent);
    views::Show(headerCommanderPromoteArea, !talent);
    views::Show(contentCommanderPromoteArea, !talent);
    if (!AttachedCommander) return;
    // The name is escaped so that markup characters in it are shown as text and not read as rich
    // text tags.
    views::SetText(commanderNameLabel, Utils::EscapeRichText(AttachedCommander->Name()));
    if (talent) {
        SetupAsTalentUpgrade();
    } else {
        SetupAsCommanderPromote();
    }
}

void UIWindowCommanderPromoteResult::SetupAsTalentUpgrade() {
    // Cleared before the early returns below, so a missing talent or level leaves an empty list
    // and not the rows of the previous draw.
    PromoteClear(talentBonusesArea);
    const std::shared_ptr<CommanderTalent> upgraded = AttachedCommander->TalentAt(TalentSlotIndex);
    if (!upgraded) return;
    if (CommanderWindowTalentSlot* slot = talent.Get())
        slot->SetupForSlotIndex(AttachedCommander, TalentSlotIndex, false);
    const CommanderTalent& held = *upgraded;
    // The new level is taken to be one above the stored one: a PreviousLevel of 2 shows 2 and 3.
    // The level the talent holds now is not asked for.
    views::SetText(previousLevelLabel, std::to_string(PreviousLevel));
    views::SetText(currentLevelLabel, std::to_string(PreviousLevel + 1));
    // The data of both levels is looked up by number. Without data for the old level no rows are
    // drawn, though the picture and level labels are already set; without data for the new level
    // the rows show the old values alone.
    const CommanderTalent::Level* before = held.GetLevelData(PreviousLevel);
    const CommanderTalent::Level* after = held.GetLevelData(PreviousLevel + 1);
    SceneObject* area = talentBonusesArea.Get();
    if (before == nullptr || area == nullptr) return;
    ItemsPort& items = Ports::Get<ItemsPort>();
    const ResearchNamesPort& researches = Ports::Get<ResearchNamesPort>();
    // Every row after the first stands under a separator, bonuses and benefits alike.
    const auto row = [&](const std::string& name, const std::string& value) {
        // Asks the area and not a loop index, so the first benefit also gets a separator when
        // bonuses stand above it, and none when the list is still empty.
        if (!area->Children().empty()) PromoteSeparator(*area);
        PromoteRow(*area, name, value);
    };
    // The old level decides which rows exist, and the new level just adds its value. With 5 and 8
    // the row reads "5% > 8%"; when the new level lacks the type or holds 0 for it, the row reads
    // "5%".
    for (const auto& [type, value] : held.Bonuses(*before)) {
        std::int32_t next = 0;
        if (after != nullptr) {
            if (const std::int32_t* found = held.Bonuses(*after).Find(type)) next = *found;
        }
        row(items.BonusName(type),
            next > 0 ? fmt::format("{}% > {}%", value, next) : fmt::format("{}%", value));
    }
    for (const auto& [key, value] : held.Benefits(*before)) {
        const std::string name = researches.ResearchNameByStringId(key);
        // This check comes before the row is added, so a benefit that is left out leaves no stray
        // separator behind.
        if (name.empty()) {
            log::Warn("[commanders] talent benefit \"{}\" names no research: its row is left out", key);
            continue;
        }
        std::int32_t next = 0;
        if (after != nullptr) {
            if (const std::int32_t* found = held.Benefits(*after).Find(key)) next = *found;
        }
        // Benefits follow the same rule as bonuses but are written as plain numbers, without a
        // percent sign: "5 > 8" or "5".
        row(name, next > 0 ? fmt::format("{} > {}", value, next) : std::to_string(value));
    }
}

void UIWindowCommanderPromoteResult::SetupAsCommanderPromote() {
    const Commander& commander = *AttachedCommander;
    // The rank is read from the commander at the time of drawing, so the model must already hold
    // the new rank. The old one is derived as one less, and a rank of 0 gives 0 for both rows of
    // stars. PreviousLevel and TalentSlotIndex play no part in this half.
    const std::int32_t rank = commander.playerData.Rank;
    if (CommanderPopupButton* icon = commanderIcon.Get()) icon->Setup(AttachedCommander);
    const std::int32_t maxRanks = commander.staticData.MaxRanks;
    if (CommanderWindowRanksHelper* stars = previousRank.Get())
        stars->SetupForRank(std::max(rank - 1, 0), maxRanks);
    if (CommanderWindowRanksHelper* stars = currentRank.Get()) stars->SetupForRank(rank, maxRanks);
    PromoteClear(promoteBonusArea);
    if (SceneObject* area = promoteBonusArea.Get()) {
        // The rank is shown by a text term built from its number, so rank 3 looks up
        // "CommanderRank3". Each rank that can be reached needs such a term.
        PromoteRow(*area, texts::Term("Rank"), texts::Term("CommanderRank" + std::to_string(rank)));
        // The rules decide whether the cap gets a row. The separator belongs to that row and is
        // added inside the condition, so the rank row can stand alone. A cap of 40 with 10 added
        // reads "40 (+10)".
        const commander_upgrade::LevelCapRow cap = commander_upgrade::LevelCapRowFor(commander);
        if (cap.shown) {
            PromoteSeparator(*area);
            PromoteRow(*area, texts::Term("LevelCapText"), fmt::format("{} (+{})", cap.cap, cap.added));
        }
    }
    // The area is set on each draw, so one left visible by an earlier promotion is hidden again
    // when this one unlocked nothing.
    views::Show(unlockedTalentArea, UnlockedTalentSlot != -1);
    if (UnlockedTalentSlot == -1) return;
    views::SetText(unlockedTalentLabel, texts::Term("CommanderTalentUnlockedText"));
    if (CommanderWindowTalentSlot* slot = unlockedTalent.Get())
        slot->SetupForSlotIndex(AttachedCommander, UnlockedTalentSlot, false);
}

// Creates both halves once, with empty lists, and wires the members to them. The members are weak
// references, so the scene objects belong to the scene and not to this component.
SceneObject* UIWindowCommanderPromoteResult::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* result = root->AddComponent<UIWindowCommanderPromoteResult>();
    Button* close = MakeButton("Close", root, {300, 110}, {0, -700}, TermKey{"Ok"});
    result->closeButton = Weak<Button>(close);
    // The click handler holds the window weakly, so a click that comes after the window is gone
    // does nothing.
    Weak<UIWindowCommanderPromoteResult> self(result);
    close->onClick.AddListener([self] {
        ScreenManager* screens = ScreenManager::Find();
        if (screens != nullptr && self.Get() != nullptr) screens->Hide(self.Get());
    });
    Text* name = Label("Name", root, {900, 70}, {0, 640}, 40);
    name->alignment = Text::Alignment::Center;
    result->commanderNameLabel = Weak<Text>(name);

    // The talent upgrade: its header, the old and new level, the bonus rows.
    SceneObject* talentHeader = MakeRect("Talent Header", root, {900, 80}, {0, 760});
    Text* talentTitle = Label("Title", talentHeader, {900, 80}, {}, 44);
    talentTitle->alignment = Text::Alignment::Center;
    talentTitle->text = texts::Term("CommanderTalentUpgradedTitle");
    result->headerTalentUpgradeArea = Weak<SceneObject>(talentHeader);
    SceneObject* talentContent = MakeRect("Talent Content", root, {1000, 1000}, {0, 0});
    CommanderWindowTalentSlot* picture = CommanderWindowTalentSlot::Build(*talentContent, 150);
    picture->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 480};
    result->talent = Weak<CommanderWindowTalentSlot>(picture);
    Text* previous = Label("Previous Level", talentContent, {200, 60}, {-150, 340}, 36);
    previous->alignment = Text::Alignment::Center;
    result->previousLevelLabel = Weak<Text>(previous);
    Label("Arrow", talentContent, {80, 60}, {0, 340}, 36)->text = ">";
    Text* currentLevel = Label("Current Level", talentContent, {200, 60}, {150, 340}, 36);
    currentLevel->alignment = Text::Alignment::Center;
    result->currentLevelLabel = Weak<Text>(currentLevel);
    // The height of 400 matches kPromoteAreaTop. Five rows with their separators take 60 + 4 * 84
    // = 396 and still fit; a sixth would reach below the area.
    result->talentBonusesArea = Weak<SceneObject>(MakeRect("Bonuses", talentContent, {900, 400}, {0, 0}));
    result->contentTalentUpgradeArea = Weak<SceneObject>(talentContent);

    // The promotion: its header, the ranks, the rank and level-cap rows, the unlocked talent.
    SceneObject* promoteHeader = MakeRect("Promote Header", root, {900, 80}, {0, 760});
    Text* promoteTitle = Label("Title", promoteHeader, {900, 80}, {}, 44);
    promoteTitle->alignment = Text::Alignment::Center;
    promoteTitle->text = texts::Term("CommanderPromotedTitle");
    result->headerCommanderPromoteArea = Weak<SceneObject>(promoteHeader);
    SceneObject* promoteContent = MakeRect("Promote Content", root, {1000, 1000}, {0, 0});
    CommanderPopupButton* icon = CommanderPopupButton::Build(*promoteContent, 150);
    icon->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 480};
    result->commanderIcon = Weak<CommanderPopupButton>(icon);
    result->previousRank =
        Weak<CommanderWindowRanksHelper>(PromoteStars("Previous Rank", *promoteContent, {-250, 340}));
    Label("Arrow", promoteContent, {80, 60}, {0, 340}, 36)->text = ">";
    result->currentRank =
        Weak<CommanderWindowRanksHelper>(PromoteStars("Current Rank", *promoteContent, {250, 340}));
    // Placed at 100, this area spans 300 down to -100, which keeps it clear of the unlocked talent
    // below, whose top edge is at -260 + 120 = -140.
    result->promoteBonusArea = Weak<SceneObject>(MakeRect("Bonuses", promoteContent, {900, 400}, {0, 100}));
    SceneObject* unlocked = MakeRect("Unlocked Talent", promoteContent, {900, 240}, {0, -260});
    Text* unlockedText = Label("Text", unlocked, {900, 60}, {0, 80}, 32);
    unlockedText->alignment = Text::Alignment::Center;
    result->unlockedTalentLabel = Weak<Text>(unlockedText);
    CommanderWindowTalentSlot* unlockedSlot = CommanderWindowTalentSlot::Build(*unlocked, 130);
    unlockedSlot->Object().GetComponent<RectTransform>()->anchoredPosition = {0, -40};
    result->unlockedTalent = Weak<CommanderWindowTalentSlot>(unlockedSlot);
    result->unlockedTalentArea = Weak<SceneObject>(unlocked);
    result->contentCommanderPromoteArea = Weak<SceneObject>(promoteContent);
    // The talent half starts hidden to agree with the default Type, which is the promotion. Draw
    // sets all four areas again.
    talentHeader->SetActive(false);
    talentContent->SetActive(false);
    return root;
}

}  // namespace bluegray
