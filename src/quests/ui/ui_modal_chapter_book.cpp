/*
 * Draws the current chapter as a header, task rows with reward cells, and a chest, rebuilding the
 * rows on each redraw rather than patching them. SetData is the one redraw path: it fetches the
 * chapter, then fills the header, the rows and the chest tooltip, in that order, because later
 * steps read what earlier ones stored. It runs on show, on a chapter data event and, while
 * visible, on a language change. Widgets come from a static Build that wires the tree, followed by
 * a Set that fills it. Taps start a claim or the guide and leave the drawn state alone; listeners
 * hold weak handles, so a destroyed widget is skipped.
 */
#include "quests/ui/ui_modal_chapter_book.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/items/item.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/item_model.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "quests/chapters/chapter_book.hpp"
#include "quests/collection/quest_collection.hpp"
#include "quests/helper/ui_quest_helper.hpp"
#include "quests/ui/ui_chapter_book_widget.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using quests::ChapterBooks;
using quests::ChapterBookTask;
using ChapterTooltips = TooltipTriggerItemsListingHelper::TooltipTypes;

// Distance from one row's centre to the next. The row itself is drawn 20 shorter (230), which
// leaves the gap between rows, so list height and row positions must both keep using this value.
constexpr float kChapterRowHeight = 250;
constexpr float kChapterListWidth = 960;
// Id of the one chapter whose header art and chest title depend on the player's side.
constexpr std::int32_t kChapterWithSides = 2;
const Color kChapterRowColour{0.97f, 0.95f, 0.9f, 1};
const Color kChapterClaimedRowColour{0.75f, 0.75f, 0.75f, 1};

// The modal last awakened, held weakly: the handle reads null before the first Awake and after the
// modal is destroyed, so Find's callers must check it.
Weak<UIModalChapterBook>& ModalLive() {
    static Weak<UIModalChapterBook> live;
    return live;
}

// Amounts are unsigned but the formatter takes a signed value, so anything above INT64_MAX is
// clamped first; a plain cast would turn it negative.
std::string ChapterKilo(std::uint64_t amount) {
    return Utils::FormatNumberKilo(static_cast<std::int64_t>(std::min<std::uint64_t>(amount, INT64_MAX)));
}

// Only the first placeholder is replaced, and a translation without one comes back unchanged.
// Chapter 3 puts "3" where {CHAPTER_NUMBER} stood.
std::string ChapterNumberText(std::int32_t id) {
    std::string text = texts::Term("ChapterBookChapterNumber");
    const std::string key = "{CHAPTER_NUMBER}";
    if (const auto at = text.find(key); at != std::string::npos)
        text.replace(at, key.size(), std::to_string(id));
    return text;
}

// These words become part of a text key in GetChapterChestTitle, so they must match the keys and
// must not be translated.
std::string ChapterSideName(PlayerSide side) {
    switch (side) {
        case PlayerSide::North:
            return "North";
        case PlayerSide::South:
            return "South";
        case PlayerSide::None:
            break;
    }
    return "None";
}

// With no user loaded the side reads as None, so callers need no null check of their own.
PlayerSide ChapterSide() {
    const auto& user = Game::Instance().m_User;
    return user ? user->PlayerSide : PlayerSide::None;
}

// Metrics are best effort: without a GameManager the event is dropped and the tap that caused it
// still takes effect.
void ChapterMetric(JsonObject parameters) {
    if (GameManager* controller = GameManager::Instance()) controller->LogMetric("chapterBook", parameters);
}

}  // namespace

// ---- reward cell

void UIChapterBookMissionRewardListing::Set(const ItemModel& model) {
    // The item may be absent from the catalogue. The cell then still shows its amount, but with an
    // empty icon name and no tooltip set. The amount is read from the reward model, whereas icon
    // and texts come from the item, after any swap to its gold form.
    ItemsPort& items = Ports::Get<ItemsPort>();
    std::shared_ptr<Item> item = items.GetItem(model.Id);
    // Gold shows as a gold item of the catalogue item's own quantity.
    if (item)
        if (std::shared_ptr<Item> gold = items.AsGoldItem(*item, std::nullopt)) item = std::move(gold);
    views::SetText(_amount, ChapterKilo(model.Amount));
    if (Image* image = _image.Get()) image->spriteName = item ? item->GetIconSpriteName() : std::string();
    if (Button* button = _itemButton.Get(); button != nullptr && item)
        SetTooltip(button->Object(), item->GetTitle(), item->GetDescription());
}

// Resources have no catalogue item: the sprite is the resource id plus "_l", and the tooltip body
// is put together from the receive term, the shortened amount and the localized name.
void UIChapterBookMissionRewardListing::Set(const std::string& resId, std::int32_t resAmount) {
    const std::string amount = Utils::FormatNumberKilo(std::int64_t{resAmount});
    views::SetText(_amount, amount);
    if (Image* image = _image.Get()) image->spriteName = resId + "_l";
    const std::string name = ResourcesTypes::GetLocalizedResourceName(std::string_view(resId));
    if (Button* button = _itemButton.Get())
        SetTooltip(button->Object(), name, texts::Term("PacksReceiveGold") + " " + amount + " " + name);
}

// Writes the texts and all the options in one go, so calling it again on the same object replaces
// what it said before. The trigger sits on the icon button's object, which is where ShowTooltip
// looks for it.
void UIChapterBookMissionRewardListing::SetTooltip(SceneObject& object, const std::string& title,
                                                   const std::string& description) {
    TooltipTrigger* trigger = &TooltipTriggerOn(object);
    trigger->SetText("TitleText", title);
    trigger->SetText("BodyText", description);
    TooltipOptions& options = trigger->options;
    options.styleName = "CleanSimpleTitle";
    options.blocking = false;
    options.position = TooltipPosition::Above;
    options.alignment = TooltipAlignment::End;
    options.maxTextWidth = 300;
    options.staysOpen = true;
    options.openedByCode = true;
}

// Does nothing when the button has no trigger, as happens for a cell whose item was not found.
void UIChapterBookMissionRewardListing::ShowTooltip() {
    Button* button = _itemButton.Get();
    TooltipTrigger* trigger = button ? button->Object().GetComponent<TooltipTrigger>() : nullptr;
    if (trigger == nullptr) return;
    // One cell's tooltip at a time: the one shown before (they stay open) gives way.
    if (TooltipManager* tooltips = TooltipManager::Instance()) tooltips->HideAll();
    trigger->ShowTooltip();
}

// Builds an empty cell centred on x; Set must follow to give it an icon, an amount and a tooltip.
UIChapterBookMissionRewardListing* UIChapterBookMissionRewardListing::Build(SceneObject& parent, float x) {
    using namespace views;
    SceneObject* object = MakeRect("Reward", &parent, {110, 100}, {x, 0});
    auto* cell = object->AddComponent<UIChapterBookMissionRewardListing>();
    Image* icon = Picture("Icon", object, {70, 70}, {0, 14});
    icon->raycastTarget = true;  // the cell's button
    cell->_image = Weak<Image>(icon);
    Button* button = icon->Object().AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(icon);
    cell->_itemButton = Weak<Button>(button);
    // The listener keeps a weak handle because rows destroy their cells on every redraw; a tap
    // that arrives late finds null and is ignored.
    Weak<UIChapterBookMissionRewardListing> self(cell);
    button->onClick.AddListener([self] {
        if (auto* live = self.Get()) live->ShowTooltip();
    });
    Text* amount = Label("Amount", object, {110, 32}, {0, -34}, 24, Color{0.05f, 0.05f, 0.05f, 1});
    amount->alignment = Text::Alignment::Center;
    // The label slightly overlaps the icon (the icon spans y -21 to 49, the label -50 to -18), so
    // it must not take taps meant for the button.
    amount->raycastTarget = false;
    cell->_amount = Weak<Text>(amount);
    return cell;
}

// ---- task row

std::string UIChapterBookMissionListing::GetTextColor(bool counterDone) {
    return counterDone ? "000000" : "FF0000";
}

// The task text is escaped because it is joined with colour markup of our own; unescaped, a
// bracket in it could be read as a tag. With 3 of 5 done the counter is red, and from 5 of 5 on it
// is black.
std::string UIChapterBookMissionListing::GetTaskDescription() const {
    if (!_chapterBookTask) return {};
    const ChapterBookTask& task = *_chapterBookTask;
    std::string text = Utils::EscapeRichText(task.GetShortDescription());
    const std::int64_t howMany = task.ChapterBookTaskRequirements.HowMany;
    // A requirement below 1 has no counter to show. The check also guards the casts below, where a
    // negative count would wrap to a huge unsigned one.
    if (howMany >= 1) {
        const bool done = task.TaskCounterValue >= static_cast<std::uint64_t>(howMany);
        text += " [<color=#" + GetTextColor(done) + ">" + ChapterKilo(task.TaskCounterValue) + "/" +
                ChapterKilo(static_cast<std::uint64_t>(howMany)) + "</color>]";
    }
    return text;
}

// Keeps a share of the task for the later go and claim taps, then redraws from its flags. A null
// task clears that share and leaves the drawing as it was, and both taps then do nothing.
void UIChapterBookMissionListing::Set(std::shared_ptr<ChapterBookTask> task, bool hasAnimation) {
    _chapterBookTask = std::move(task);
    if (!_chapterBookTask) return;
    const ChapterBookTask& t = *_chapterBookTask;
    views::SetText(_title, GetTaskDescription());
    // The three conditions exclude each other and cover all cases, so exactly one of go, claim and
    // claimed shows. They share the same spot in the row, so a change here must keep that
    // property. Claimed wins over completed.
    views::Show(_goButton, !t.TaskIsCompleted && !t.TaskIsClaimed);
    views::Show(_claimButton, t.TaskIsCompleted && !t.TaskIsClaimed);
    views::Show(_claimedStatus, t.TaskIsClaimed);
    // A claimed task steps back: its row greys (a faded row would leave its text unreadable).
    if (CanvasGroup* group = _taskCanvasGroup.Get()) group->alpha = 1.0f;
    if (Image* background = _background.Get())
        background->color = t.TaskIsClaimed ? kChapterClaimedRowColour : kChapterRowColour;
    views::Show(_particlesAnimationHolder, hasAnimation);
    SceneObject* rewards = _rewardsContainer.Get();
    if (rewards == nullptr) return;
    for (SceneObject* old : rewards->Children()) Destroy(old);
    // Centres the cells around x 0 at a pitch of 120: three rewards start at -(3 - 1) * 60 = -120
    // and land on -120, 0 and 120. The count becomes a float before 1 is taken off, so an empty
    // list cannot wrap around. Up to five cells (590 wide) fit the 640 wide container.
    float x =
        -(static_cast<float>(t.ChapterBookTaskRewardItems.size() + t.ChapterBookTaskRewardResources.size()) -
          1) *
        60;
    for (const ItemModel& item : t.ChapterBookTaskRewardItems) {
        UIChapterBookMissionRewardListing::Build(*rewards, x)->Set(item);
        x += 120;
    }
    // Resources carry on from the x where the items stopped, so both kinds form one centred line.
    for (const auto& [resource, amount] : t.ChapterBookTaskRewardResources) {
        UIChapterBookMissionRewardListing::Build(*rewards, x)->Set(resource, amount);
        x += 120;
    }
}

// Hides the screens first so the guide has the game view to point at. The metric falls back to
// chapter id 0 when no chapter is current.
void UIChapterBookMissionListing::OnGoClick() {
    if (!_chapterBookTask) return;
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    // The guide runs on the game controller's routine host rather than on this row, whose screen
    // has just been hidden and whose object goes with the next redraw.
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (UIQuestHelperComponent* helper = UIQuestHelperComponent::Find(); helper != nullptr && host != nullptr)
        host->StartRoutine(helper->QuestGuideIE(_chapterBookTask->ChapterBookTaskRequirements));
    if (UIChapterBookWidget* widget = UIChapterBookWidget::Find()) widget->SetWidgetArrow(false);
    const quests::ChapterBook* chapter = ChapterBooks::Current();
    ChapterMetric({{"chapterBookId", chapter ? chapter->ID : 0},
                   {"chapterBookTaskId", _chapterBookTask->ID},
                   {"chapterBookTrigger", "chapterBookTaskGuide"}});
}

// Needs both a task and a current chapter, since the claim is addressed by the two ids. Nothing in
// the row changes here; it is redrawn when the chapter data event reaches the modal.
void UIChapterBookMissionListing::OnClaimClick() {
    const quests::ChapterBook* chapter = ChapterBooks::Current();
    if (!_chapterBookTask || chapter == nullptr) return;
    quests::QuestCollection::ChapterBookClaimTask(chapter->ID, _chapterBookTask->ID);
    ChapterMetric({{"chapterBookId", chapter->ID},
                   {"chapterBookTaskId", _chapterBookTask->ID},
                   {"chapterBookTrigger", "chapterBookTaskClaim"}});
}

// Builds a blank row whose centre lies at y, measured from the top of the list. Text and rewards
// take the left (x -450 to 190) and the buttons the right (220 to 440), so widening one side eats
// into a gap of 30.
UIChapterBookMissionListing* UIChapterBookMissionListing::Build(SceneObject& parent, float y) {
    using namespace views;
    SceneObject* object = MakeRect("Task", &parent, {kChapterListWidth - 20, kChapterRowHeight - 20}, {0, y});
    auto* rect = object->GetComponent<RectTransform>();
    // Anchored to the middle of the content's top edge, so the negative y values from
    // ListChapterTasks count downwards whatever the content's height.
    rect->anchorMin = rect->anchorMax = Vector2{0.5f, 1};
    auto* group = object->AddComponent<CanvasGroup>();
    auto* row = object->AddComponent<UIChapterBookMissionListing>();
    Image* background =
        Picture("Background", object, {kChapterListWidth - 20, kChapterRowHeight - 20}, {}, "");
    background->color = kChapterRowColour;
    row->_background = Weak<Image>(background);
    row->_taskCanvasGroup = Weak<CanvasGroup>(group);
    SceneObject* particles =
        MakeRect("Particles", object, {kChapterListWidth - 20, kChapterRowHeight - 20}, {});
    particles->AddComponent<Image>()->spriteName = "chapter_task_glow";
    // The glow covers the whole row, so it must let touches through.
    particles->GetComponent<Image>()->raycastTarget = false;
    particles->GetComponent<Image>()->color = Color{1, 0.85f, 0.3f, 0.25f};
    // The sparkle over the task to claim first: plays whenever its holder shows.
    particles->AddComponent<ParticleSystem>();
    row->_particlesAnimationHolder = Weak<SceneObject>(particles);
    Text* title = Label("Title", object, {640, 90}, {-130, 60}, 30, Color{0.05f, 0.05f, 0.05f, 1});
    title->alignment = Text::Alignment::Left;
    row->_title = Weak<Text>(title);
    row->_rewardsContainer = Weak<SceneObject>(MakeRect("Rewards", object, {640, 100}, {-130, -50}));
    Weak<UIChapterBookMissionListing> self(row);
    Button* go = MakeButton("Go", object, {220, 90}, {330, 0}, TermKey{"GuideMeQuests"});
    go->onClick.AddListener([self] {
        if (auto* live = self.Get()) live->OnGoClick();
    });
    row->_goButton = Weak<Button>(go);
    Button* claim = MakeButton("Claim", object, {220, 90}, {330, 0}, TermKey{"Claim"});
    claim->onClick.AddListener([self] {
        if (auto* live = self.Get()) live->OnClaimClick();
    });
    row->_claimButton = Weak<Button>(claim);
    Text* claimed = Label("Claimed", object, {220, 90}, {330, 0}, 30, Color{0.05f, 0.3f, 0.05f, 1});
    claimed->alignment = Text::Alignment::Center;
    Localize(claimed, "ChapterBookTaskClaimed");
    row->_claimedStatus = Weak<SceneObject>(&claimed->Object());
    return row;
}

// ---- modal

UIModalChapterBook* UIModalChapterBook::Find() {
    return ModalLive().Get();
}

// The language listener lives as long as the modal, unlike the subscriptions made in OnShow. It
// skips a hidden modal, because OnShow draws everything again anyway.
void UIModalChapterBook::Awake() {
    SimpleTweenScreen::Awake();
    ModalLive() = Weak<UIModalChapterBook>(this);
    Weak<UIModalChapterBook> self(this);
    _localizeListener = Localization::Instance().AddLocalizeListener([self] {
        UIModalChapterBook* modal = self.Get();
        if (modal != nullptr && modal->isVisible) modal->SetData();
    });
}

// The id starts at -1, so a modal destroyed before its Awake has no listener to remove.
void UIModalChapterBook::OnDestroy() {
    if (_localizeListener >= 0) Localization::Instance().RemoveLocalizeListener(_localizeListener);
    SimpleTweenScreen::OnDestroy();
}

// Subscribes before the first draw, so data changing from here on triggers a redraw. OnHide drops
// both subscriptions, and each show makes new ones.
void UIModalChapterBook::OnShow() {
    SimpleTweenScreen::OnShow();
    Weak<UIModalChapterBook> self(this);
    _onData = GameManager::UpdateChapterBookData.Subscribe([self] {
        if (auto* modal = self.Get()) modal->SetData();
    });
    // The task list follows the tutorial's active flag while it shows (its value at once, then each
    // change).
    _onTutorial = Ports::Get<TutorialPort>().ObserveActive([self](bool active) {
        if (auto* modal = self.Get()) modal->OnEnableGameTutorial(active);
    });
    SetData();
}

// Tooltips here are set to stay open, so closing the modal has to hide them itself; otherwise one
// would remain over the next screen.
void UIModalChapterBook::OnHide() {
    _onData.Dispose();
    _onTutorial.Dispose();
    HideTooltip();
}

void UIModalChapterBook::OnEnableGameTutorial(bool isOn) {
    if (ScrollRect* scroller = _scroller.Get()) scroller->SetEnabled(!isOn);
}

// Fetches the chapter again each time instead of relying on the stored pointer. Without a current
// chapter it returns early and the last drawing stays. SetChapterData must come before
// ShowTooltip, whose title depends on the side flag set there. The false argument refreshes the
// chest tooltip's contents without opening it.
void UIModalChapterBook::SetData() {
    _currentChapterBook = ChapterBooks::Current();
    if (_currentChapterBook == nullptr) return;
    SetChapterData();
    ListChapterTasks();
    ShowTooltip(false);
}

// The side flag is written onto the chapter itself, and GetChapterChestTitle reads it, so it is
// set before any text. For a South player chapter 2 uses "chapter_header_2_south"; chapter 3 uses
// "chapter_header_3_north" for both sides.
void UIModalChapterBook::SetChapterData() {
    quests::ChapterBook& chapter = *_currentChapterBook;
    // The header table: chapter 2's art differs by side.
    chapter.ChapterHasSide = chapter.ID == kChapterWithSides;
    const bool south = chapter.ChapterHasSide && ChapterSide() != PlayerSide::North;
    if (Image* header = _headerImage.Get())
        header->spriteName = "chapter_header_" + std::to_string(chapter.ID) + (south ? "_south" : "_north");
    views::SetText(_headerTitle, Utils::EscapeRichText(chapter.GetChapterBookTitle()));
    views::SetText(_headerChapterNumber, ChapterNumberText(chapter.ID));
    views::SetText(_rewardTitleLabel, Utils::EscapeRichText(GetChapterChestTitle()));
    views::SetText(_rewardDescriptionLabel, texts::Term("ChapterBookChapterRewardDescription"));
    // Glow and exclamation mark share one condition, the same one under which OnChestClick claims
    // instead of explaining.
    const bool ready = chapter.IsChapterCompleted() && !chapter.IsChapterCompletedAndClaimed;
    views::Show(_rewardParticles, ready);
    views::Show(_chestAnimation, ready);
}

// Chapter 3 reads "ChapterBookChapterReward3"; chapter 2 for a North player reads
// "ChapterBookChapterReward2SideNorth". A new chapter needs its key in the texts, and one with
// sides needs a key for each.
std::string UIModalChapterBook::GetChapterChestTitle() const {
    if (_currentChapterBook == nullptr) return {};
    std::string key = "ChapterBookChapterReward" + std::to_string(_currentChapterBook->ID);
    if (_currentChapterBook->ChapterHasSide) key += "Side" + ChapterSideName(ChapterSide());
    return texts::Term(key);
}

// Rebuilds the list from scratch, so pointers to rows must not be kept across a redraw.
void UIModalChapterBook::ListChapterTasks() {
    ScrollRect* scroller = _scroller.Get();
    RectTransform* content = scroller ? scroller->content.Get() : nullptr;
    if (content == nullptr || _currentChapterBook == nullptr) return;
    for (SceneObject* old : content->Object().Children()) Destroy(old);
    const auto& all = _currentChapterBook->ChapterBookTasks;
    // Finds the first task ready to claim, searching the chapter's own order rather than the
    // displayed one. At most that one row sparkles, and none does if the display list leaves the
    // task out.
    const auto highlighted = std::find_if(all.begin(), all.end(), [](const auto& task) {
        return task->TaskIsCompleted && !task->TaskIsClaimed;
    });
    const auto shown = _currentChapterBook->DisplayChapterBookTasks();
    // The height follows the number of rows while the width is kept. Three rows give 750, with
    // centres at -125, -375 and -625.
    content->sizeDelta = {content->sizeDelta.x, kChapterRowHeight * static_cast<float>(shown.size())};
    float y = -kChapterRowHeight / 2;
    int position = 1;
    for (const auto& task : shown) {
        UIChapterBookMissionListing* row = UIChapterBookMissionListing::Build(content->Object(), y);
        row->Set(task, highlighted != all.end() && *highlighted == task);
        // The number in the name is the place in the displayed list, counted from 1, not the
        // task's id, so it can point to another task once the order changes.
        views::NameUniquely(row->Object(), "ChapterBook-" + std::to_string(_currentChapterBook->ID) +
                                               "-Task-" + std::to_string(position));
        y -= kChapterRowHeight;
        ++position;
    }
    // Each redraw returns the list to its top, including one caused by a claim or a language
    // change.
    scroller->SetVerticalNormalizedPosition(1);
}

// Always refills the tooltip from the current chapter, then opens it only if asked. A chapter
// without rewards gives an empty item list but still a title and a body.
void UIModalChapterBook::ShowTooltip(bool setAndShow) {
    Button* chest = _chestButton.Get();
    if (chest == nullptr || _currentChapterBook == nullptr) return;
    JsonArray items;
    if (_currentChapterBook->ChapterBookRewards)
        for (const ItemModel& item : _currentChapterBook->ChapterBookRewards->ChapterBookRewardItems)
            items.push_back(
                JsonObject{{"id", item.Id}, {"amount", item.Id == "61" ? item.Quantity : item.Amount}});
    // The options are written after this call, so the values below are the ones that stand.
    TooltipTrigger& trigger = SetRewardsTooltip(chest->Object(), _tooltipStyle, ChapterTooltips::ChapterBook,
                                                items, GetChapterChestTitle());
    trigger.SetText("BodyText", texts::Term("ChapterBookChapterRewardDescription"));
    // Above the chest, over nothing a player needs meanwhile: the task rows stay in reach, and it
    // stays until the chest is claimed or the modal closes.
    trigger.options.blocking = false;
    trigger.options.position = TooltipPosition::Above;
    trigger.options.alignment = TooltipAlignment::Middle;
    trigger.options.maxTextWidth = 300;
    trigger.options.staysOpen = true;
    trigger.options.openedByCode = true;
    if (setAndShow) trigger.ShowTooltip();
}

// Hides all tooltips through the shared manager, the reward cells' included, not just the chest's.
void UIModalChapterBook::HideTooltip() {
    if (TooltipManager* tooltips = TooltipManager::Instance()) tooltips->HideAll();
}

// A chest that is unfinished or already claimed opens its tooltip; a ready one closes it and
// starts the claim. This metric names the chapter as text under "chapterBookNumber", while the
// task metrics send a numeric "chapterBookId".
void UIModalChapterBook::OnChestClick() {
    if (_currentChapterBook == nullptr) return;
    if (!_currentChapterBook->IsChapterCompleted() || _currentChapterBook->IsChapterCompletedAndClaimed) {
        ShowTooltip(true);
        return;
    }
    HideTooltip();
    quests::QuestCollection::ChapterBookClaimChestReward(_currentChapterBook->ID);
    ChapterMetric({{"chapterBookNumber", std::to_string(_currentChapterBook->ID)},
                   {"chapterBookTrigger", "chapterBookChestClaim"}});
}

// Creates the whole tree once and stores weak handles to the parts that later redraws change.
// Texts and art stay provisional until SetData runs.
SceneObject* UIModalChapterBook::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    // Deactivated before the modal and its children are added, so the tree is put together while
    // hidden.
    root->SetActive(false);
    auto* modal = root->AddComponent<UIModalChapterBook>();
    modal->layerPriority = LayerPriority::Popup;
    SceneObject* shade = Stretched("Background", root);
    shade->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    // The 1700 high body holds three bands that do not overlap: header y 620 to 840, task list
    // -500 to 580, chest -830 to -530. Resizing one means moving its neighbours.
    SceneObject* body = MakeRect("Body", root, {1020, 1700});
    body->AddComponent<Image>()->spriteName = "popup_background";
    body->GetComponent<Image>()->color = Color{0.16f, 0.18f, 0.26f, 1};

    SceneObject* header = MakeRect("Header", body, {1000, 220}, {0, 730});
    modal->_headerContainer = Weak<SceneObject>(header);
    modal->_headerImage = Weak<Image>(Picture("Art", header, {1000, 220}, {}, "chapter_header_1_north"));
    Text* number = Label("Chapter Number", header, {700, 50}, {-100, 60}, 30);
    number->alignment = Text::Alignment::Left;
    modal->_headerChapterNumber = Weak<Text>(number);
    Text* title = Label("Title", header, {700, 80}, {-100, -10}, 42);
    title->alignment = Text::Alignment::Left;
    modal->_headerTitle = Weak<Text>(title);
    Button* close = MakeButton("Close", header, {100, 100}, {430, 40}, "X");
    Weak<UIModalChapterBook> self(modal);
    // Closing goes through the screen manager that owns the modal, and does nothing if either is
    // gone.
    close->onClick.AddListener([self] {
        auto* live = self.Get();
        if (ScreenManager* screens = live ? live->screenManager.Get() : nullptr) screens->Hide();
    });
    modal->_closeButton = Weak<Button>(close);

    ScrollRect* scroll =
        MakeVerticalScroll("Tasks", body, {kChapterListWidth, 1080}, {0, 40}, kChapterListWidth);
    modal->_scroller = Weak<ScrollRect>(scroll);

    SceneObject* chestArea = MakeRect("Chest", body, {1000, 300}, {0, -680});
    Image* particles = Picture("Particles", chestArea, {260, 260}, {-340, 0}, "chest_glow");
    particles->color = Color{1, 0.85f, 0.3f, 0.35f};
    // The chest sparkles while it waits to be claimed (shown exactly then).
    particles->Object().AddComponent<ParticleSystem>();
    modal->_rewardParticles = Weak<SceneObject>(&particles->Object());
    // The chest is the tap target in all its states; OnChestClick decides what a tap means, so the
    // button is not disabled.
    SceneObject* chestObject = MakeRect("Chest Button", chestArea, {220, 220}, {-340, 0});
    Image* chestImage = chestObject->AddComponent<Image>();
    chestImage->spriteName = "chapter_chest";
    chestImage->color = Color{0.55f, 0.35f, 0.15f, 1};
    Button* chest = chestObject->AddComponent<Button>();
    chest->targetGraphic = Weak<Graphic>(chestImage);
    chest->onClick.AddListener([self] {
        if (auto* live = self.Get()) live->OnChestClick();
    });
    modal->_chestButton = Weak<Button>(chest);
    SceneObject* animation = MakeRect("Chest Animation", chestArea, {60, 60}, {-250, 90});
    animation->AddComponent<Image>()->spriteName = "exclamation_mark";
    // The mark overlaps the chest's upper right corner (x -280 to -230, y 60 to 110), so it must
    // let taps through to the button.
    animation->GetComponent<Image>()->raycastTarget = false;
    modal->_chestAnimation = Weak<SceneObject>(animation);
    Text* chestTitle = Label("Reward Title", chestArea, {600, 70}, {150, 60}, 34);
    chestTitle->alignment = Text::Alignment::Left;
    modal->_rewardTitleLabel = Weak<Text>(chestTitle);
    Text* chestText = Label("Reward Description", chestArea, {600, 120}, {150, -40}, 26);
    chestText->alignment = Text::Alignment::Left;
    modal->_rewardDescriptionLabel = Weak<Text>(chestText);
    // Built under the modal's root, so it goes away with the modal; ShowTooltip passes it on at
    // every refresh.
    modal->_tooltipStyle =
        Weak<SceneObject>(BuildRewardsTooltipStyle(*root, ChapterTooltips::ChapterBook, true));
    return root;
}

}  // namespace bluegray
