#include "commanders/ui/ui_window_commander_promote_result.hpp"

#include <string>
#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/ui/commander_upgrade_rules.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"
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

constexpr float kPromoteRowHeight = 70;

std::string PromoteRankText(std::int32_t rank) {
    return texts::Term("Rank") + ": " + texts::Term("CommanderRank" + std::to_string(rank));
}

// One row of a bonus list: its name, and its value with the new one after an arrow.
void PromoteRow(SceneObject& area, const std::string& name, const std::string& value) {
    const auto index = static_cast<float>(area.Children().size());
    SceneObject* row = views::MakeRect("Row " + std::to_string(area.Children().size() + 1), &area, {900, 60},
                                       {0, 150 - kPromoteRowHeight * index});
    Text* label = views::Label("Name", row, {520, 60}, {-180, 0}, 30);
    label->text = name;
    Text* shown = views::Label("Value", row, {360, 60}, {270, 0}, 30);
    shown->alignment = Text::Alignment::Right;
    shown->text = value;
}

void PromoteClear(const Weak<SceneObject>& area) {
    if (SceneObject* object = area.Get()) {
        for (SceneObject* child : object->Children()) Destroy(child);
    }
}

}  // namespace

void OpenCommanderPromoteResult(UIWindowCommanderPromoteResult::PopupType type,
                                std::shared_ptr<Commander> cmd, std::int32_t talentSlotIndex,
                                std::int32_t previousLevel, std::int32_t talentUnlockedSlot) {
    if (!cmd || ScreenManager::Find() == nullptr) return;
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
    Type = type;
    AttachedCommander = std::move(cmd);
    TalentSlotIndex = talentSlotIndex;
    PreviousLevel = previousLevel;
    UnlockedTalentSlot = talentUnlockedSlot;
    Draw();
}

void UIWindowCommanderPromoteResult::OnShow() {
    BaseScreen::OnShow();
    Draw();
}

void UIWindowCommanderPromoteResult::Draw() {
    const bool talent = Type == PopupType::TalentUpgrade;
    views::Show(headerTalentUpgradeArea, talent);
    views::Show(contentTalentUpgradeArea, talent);
    views::Show(headerCommanderPromoteArea, !talent);
    views::Show(contentCommanderPromoteArea, !talent);
    if (!AttachedCommander) return;
    views::SetText(commanderNameLabel, Utils::EscapeRichText(AttachedCommander->Name()));
    if (talent) {
        SetupAsTalentUpgrade();
    } else {
        SetupAsCommanderPromote();
    }
}

void UIWindowCommanderPromoteResult::SetupAsTalentUpgrade() {
    PromoteClear(talentBonusesArea);
    const std::shared_ptr<CommanderTalent> talent = AttachedCommander->TalentAt(TalentSlotIndex);
    if (!talent) return;
    const CommanderTalent& held = *talent;
    views::SetText(previousLevelLabel, std::to_string(PreviousLevel));
    views::SetText(currentLevelLabel, std::to_string(PreviousLevel + 1));
    const CommanderTalent::Level* before = held.GetLevelData(PreviousLevel);
    const CommanderTalent::Level* after = held.GetLevelData(PreviousLevel + 1);
    SceneObject* area = talentBonusesArea.Get();
    if (before == nullptr || area == nullptr) return;
    ItemsPort& items = Ports::Get<ItemsPort>();
    for (const auto& [type, value] : before->ReceivedBonuses) {
        std::int32_t next = 0;
        if (after != nullptr) {
            const auto found = after->ReceivedBonuses.find(type);
            if (found != after->ReceivedBonuses.end()) next = found->second;
        }
        PromoteRow(*area, items.BonusName(type),
                   next > 0 ? fmt::format("{}% > {}%", value, next) : fmt::format("{}%", value));
    }
    for (const auto& [key, value] : before->ReceivedBenefits) {
        std::int32_t next = 0;
        if (after != nullptr) {
            const auto found = after->ReceivedBenefits.find(key);
            if (found != after->ReceivedBenefits.end()) next = found->second;
        }
        PromoteRow(*area, key, next > 0 ? fmt::format("{} > {}", value, next) : std::to_string(value));
    }
}

void UIWindowCommanderPromoteResult::SetupAsCommanderPromote() {
    const Commander& commander = *AttachedCommander;
    const std::int32_t rank = commander.playerData.Rank;
    views::SetText(previousRank, PromoteRankText(std::max(rank - 1, 1)));
    views::SetText(currentRank, PromoteRankText(std::max(rank, 1)));
    PromoteClear(promoteBonusArea);
    if (SceneObject* area = promoteBonusArea.Get()) {
        PromoteRow(*area, texts::Term("Rank"), texts::Term("CommanderRank" + std::to_string(rank)));
        const commander_upgrade::LevelCapRow cap = commander_upgrade::LevelCapRowFor(commander);
        if (cap.shown)
            PromoteRow(*area, texts::Term("LevelCapText"), fmt::format("{} (+{})", cap.cap, cap.added));
    }
    views::Show(unlockedTalentArea, UnlockedTalentSlot != -1);
    if (UnlockedTalentSlot != -1)
        views::SetText(unlockedTalentLabel, fmt::format("{} {}", texts::Term("CommanderTalentUnlockedText"),
                                                        UnlockedTalentSlot + 1));
}

SceneObject* UIWindowCommanderPromoteResult::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* result = root->AddComponent<UIWindowCommanderPromoteResult>();
    Button* close = MakeButton("Close", root, {300, 110}, {0, -700}, TermKey{"Ok"});
    result->closeButton = Weak<Button>(close);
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
    Text* previous = Label("Previous Level", talentContent, {200, 60}, {-150, 420}, 36);
    previous->alignment = Text::Alignment::Center;
    result->previousLevelLabel = Weak<Text>(previous);
    Text* currentLevel = Label("Current Level", talentContent, {200, 60}, {150, 420}, 36);
    currentLevel->alignment = Text::Alignment::Center;
    result->currentLevelLabel = Weak<Text>(currentLevel);
    result->talentBonusesArea = Weak<SceneObject>(MakeRect("Bonuses", talentContent, {900, 400}, {0, 100}));
    result->contentTalentUpgradeArea = Weak<SceneObject>(talentContent);

    // The promotion: its header, the ranks, the rank and level-cap rows, the unlocked talent.
    SceneObject* promoteHeader = MakeRect("Promote Header", root, {900, 80}, {0, 760});
    Text* promoteTitle = Label("Title", promoteHeader, {900, 80}, {}, 44);
    promoteTitle->alignment = Text::Alignment::Center;
    promoteTitle->text = texts::Term("CommanderPromotedTitle");
    result->headerCommanderPromoteArea = Weak<SceneObject>(promoteHeader);
    SceneObject* promoteContent = MakeRect("Promote Content", root, {1000, 1000}, {0, 0});
    Text* previousRank = Label("Previous Rank", promoteContent, {440, 60}, {-230, 420}, 30);
    previousRank->alignment = Text::Alignment::Center;
    result->previousRank = Weak<Text>(previousRank);
    Text* currentRank = Label("Current Rank", promoteContent, {440, 60}, {230, 420}, 30);
    currentRank->alignment = Text::Alignment::Center;
    result->currentRank = Weak<Text>(currentRank);
    result->promoteBonusArea = Weak<SceneObject>(MakeRect("Bonuses", promoteContent, {900, 400}, {0, 100}));
    SceneObject* unlocked = MakeRect("Unlocked Talent", promoteContent, {900, 80}, {0, -250});
    Text* unlockedText = Label("Text", unlocked, {900, 80}, {}, 32);
    unlockedText->alignment = Text::Alignment::Center;
    result->unlockedTalentLabel = Weak<Text>(unlockedText);
    result->unlockedTalentArea = Weak<SceneObject>(unlocked);
    result->contentCommanderPromoteArea = Weak<SceneObject>(promoteContent);
    talentHeader->SetActive(false);
    talentContent->SetActive(false);
    return root;
}

}  // namespace bluegray
