/*
 * Lists the places where a talent's part item can be had, under the talent's slot view and a bar
 * of the parts owned against the next level's need. OpenTalentHowToGet has the screen opener hand
 * the window to Setup, which stores the commander, the slot and its talent and then calls Draw.
 * OnShow calls Draw as well, so Draw clears the old rows first and can be run repeatedly. Build
 * creates the widgets and leaves weak handles in the window, and Draw checks those it reads
 * through before using them.
 */
#include "commanders/ui/ui_window_commander_talents_how_to_get.hpp"

#include <string>
#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/ui/commander_talent_widgets.hpp"
#include "commanders/ui/commander_talent_windows.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Distance from one row to the next. Rows are 140 high, so 150 leaves a gap of 10. Draw sizes the
// scroll content with the same value, so placement and height stay in step.
constexpr float kHowToGetRowHeight = 150;

// One source row: its icon, title and description, and the go button.
CommanderTalentHowToGetItem* HowToGetRow(SceneObject& content, std::size_t index) {
    using namespace views;
    // The half step puts the row's position in the middle of its band: index 0 gives -75, index 1
    // gives -225, index 2 gives -375.
    SceneObject* row = MakeRect(fmt::format("Source {}", index + 1), &content, {940, 140},
                                {0, -kHowToGetRowHeight * (static_cast<float>(index) + 0.5f)});
    // Both anchors sit at the top centre, so the offset counts from the content's top edge and the
    // rows keep their place when Draw changes the content's height.
    row->GetComponent<RectTransform>()->anchorMin = {0.5f, 1};
    row->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
    auto* item = row->AddComponent<CommanderTalentHowToGetItem>();
    item->icon = Weak<Image>(Picture("Icon", row, {110, 110}, {-400, 0}));
    Text* title = Label("Title", row, {540, 50}, {-60, 30}, 30);
    title->alignment = Text::Alignment::Left;
    item->titleLabel = Weak<Text>(title);
    Text* description = Label("Description", row, {540, 50}, {-60, -30}, 24);
    description->alignment = Text::Alignment::Left;
    item->descriptionLabel = Weak<Text>(description);
    Button* go = MakeButton("Go", row, {180, 90}, {360, 0}, TermKey{"Go"}, 30);
    // The listener holds a weak handle, so it does not keep the row alive and a click does nothing
    // once the row is gone.
    Weak<CommanderTalentHowToGetItem> weak(item);
    go->onClick.AddListener([weak] {
        if (CommanderTalentHowToGetItem* shown = weak.Get()) shown->OnClickGo();
    });
    return item;
}

}  // namespace

namespace commander_talent_windows {

// Without a commander or a screen manager no window opens. The lambda captures the shared pointer
// by value, which keeps the commander alive until Setup runs.
void OpenTalentHowToGet(std::shared_ptr<Commander> commander, std::int32_t slotIndex) {
    if (!commander || ScreenManager::Find() == nullptr) return;
    screen_opener::Open<UIWindowCommanderTalentsHowToGet>(
        commanders_screens::TalentHowToGet, true, screen_opener::StepText("Setup", commander, slotIndex),
        [commander, slotIndex](UIWindowCommanderTalentsHowToGet& window) {
            window.Setup(commander, slotIndex);
        });
}

}  // namespace commander_talent_windows

// A null commander gives a null talent, and Draw then stops right after clearing the rows.
void UIWindowCommanderTalentsHowToGet::Setup(std::shared_ptr<Commander> cmd, std::int32_t slotIndex) {
    AttachedCommander = std::move(cmd);
    TalentSlotIndex = slotIndex;
    AttachedTalent = AttachedCommander ? AttachedCommander->TalentAt(slotIndex) : nullptr;
    Draw();
}

// OnHide removed the rows, so they are made again here. If Setup has not run yet, the commander is
// still null and Draw adds nothing.
void UIWindowCommanderTalentsHowToGet::OnShow() {
    BaseScreen::OnShow();
    Draw();
}

void UIWindowCommanderTalentsHowToGet::OnHide() {
    ClearRows();
}

// The rows go at once rather than later, because Draw adds the new ones to the same content
// straight afterwards.
void UIWindowCommanderTalentsHowToGet::ClearRows() {
    ScrollRect* scroll = itemsScrollRect.Get();
    SceneObject* content =
        scroll != nullptr && scroll->content.Get() ? &scroll->content.Get()->Object() : nullptr;
    if (content == nullptr) return;
    for (SceneObject* child : content->Children()) DestroyImmediate(child);
}

void UIWindowCommanderTalentsHowToGet::Draw() {
    ClearRows();
    if (!AttachedCommander || !AttachedTalent) return;
    const auto part = AttachedTalent->PartItem();
    ScrollRect* scroll = itemsScrollRect.Get();
    SceneObject* content =
        scroll != nullptr && scroll->content.Get() ? &scroll->content.Get()->Object() : nullptr;
    if (part && content != nullptr) {
        std::size_t index = 0;
        for (const std::int32_t origin : part->HowToObtain) {
            // Numbers outside the enum's range are dropped before the cast below. The index
            // advances only when a row is made, so a dropped entry between two good ones leaves no
            // gap: they get indexes 0 and 1.
            if (origin < 0 || origin > static_cast<std::int32_t>(talent_slot::ItemOrigin::BlackMarket))
                continue;
            HowToGetRow(*content, index++)
                ->SetupFor(AttachedCommander, static_cast<talent_slot::ItemOrigin>(origin), TalentSlotIndex,
                           true);
        }
        // The scroll range follows the rows really made: three rows give a height of 450, none
        // gives 0.
        if (RectTransform* rect = content->GetComponent<RectTransform>())
            rect->sizeDelta.y = kHowToGetRowHeight * static_cast<float>(index);
    }
    // A talent without a part item counts as owning none.
    const std::int32_t owned = part ? part->Owned : 0;
    if (const CommanderTalent::Level* next = AttachedTalent->NextLevelData()) {
        if (Slider* bar = talentSlider.Get()) {
            // The maximum is at least 1, so a need of 0 does not give the bar an empty range. The
            // bar's value stops at the need while the text shows the true count: 70 parts owned
            // for a need of 50 fill the bar and read "70 / 50".
            bar->maxValue = static_cast<float>(std::max(next->PartsRequired, 1));
            bar->SetValueWithoutNotify(static_cast<float>(std::min(owned, next->PartsRequired)));
        }
        views::SetText(talentPartsLabel, fmt::format("{} / {}", owned, next->PartsRequired));
    }
    if (CommanderWindowTalentSlot* slot = TalentSlot.Get())
        slot->SetupForSlotIndex(AttachedCommander, TalentSlotIndex, true);
}

SceneObject* UIWindowCommanderTalentsHowToGet::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowCommanderTalentsHowToGet>();
    Weak<UIWindowCommanderTalentsHowToGet> self(window);
    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, "X");
    AnchorToTop(close->Object(), -80);
    close->onClick.AddListener([self] {
        ScreenManager* screens = ScreenManager::Find();
        if (screens != nullptr && self.Get() != nullptr) screens->Hide(self.Get());
    });
    window->closeButton = Weak<Button>(close);
    Text* title = Label("Title", root, {800, 70}, {0, 0}, 40);
    title->alignment = Text::Alignment::Center;
    title->text = texts::Term("HowToGetTitle");
    AnchorToTop(title->Object(), -200);

    CommanderWindowTalentSlot* slot = CommanderWindowTalentSlot::Build(*root, 160);
    slot->Object().GetComponent<RectTransform>()->anchoredPosition = {-380, 560};
    window->TalentSlot = Weak<CommanderWindowTalentSlot>(slot);
    Slider* bar = MakeSlider("Parts", root, {600, 40}, {100, 580});
    // The bar only displays progress, so the player cannot drag it.
    bar->interactable = false;
    window->talentSlider = Weak<Slider>(bar);
    Text* parts = Label("Parts Text", root, {600, 40}, {100, 520}, 26);
    parts->alignment = Text::Alignment::Center;
    window->talentPartsLabel = Weak<Text>(parts);
    window->itemsScrollRect = Weak<ScrollRect>(MakeVerticalScroll("Sources", root, {960, 1100}, {0, -160}));
    return root;
}

}  // namespace bluegray
