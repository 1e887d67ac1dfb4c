/*
 * Fills reusable mission rows and stacks them in a list. A row comes out of the pool active, one
 * of its setters turns it into a header, a town quest, a daily task or a timed mission, and LayOut
 * then places it by its height. The setter stores the record and the view type, which SetRewards
 * uses to choose between lines in the expanded view and a fixed set of cells. Buttons hand the
 * record to QuestCollection, and ReturnToPool undoes the parts that the next setter does not reset
 * itself. Setting a row up must come before LayOut, since its height depends on its state.
 */
#include "quests/ui/ui_component_expandable_mission.hpp"

#include <algorithm>
#include <utility>

#include "core/game/game_manager.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "quests/collection/quest_collection.hpp"
#include "quests/ui/missions_rules.hpp"
#include "ui/core/components_color_library.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using quests::QuestCollection;

// Texts are light: the row pictures are drawn dark under light text.
const Color kInk = Color::White();
constexpr float kExpandedTop = 110;  // the expanded view hangs under the row's top part

const ComponentsColorLibrary& Colours() {
    return ComponentsColorLibrary::Instance();
}

// Also activates the image, so a caller that wants it hidden for an empty sprite has to hide it
// after this call.
void SetSprite(const Weak<Image>& image, const std::string& sprite, const std::string& atlas) {
    if (Image* i = image.Get()) {
        i->spriteName = sprite;
        i->atlasName = atlas;
        i->Object().SetActive(true);
    }
}

}  // namespace

// ---- reward cells

void UIComponentMissionReward::SetGameItem(const std::string& spriteName, const std::string& value) {
    // Set does not touch the atlas, so it is chosen here before the sprite name goes in.
    if (Image* icon = _icon.Get()) icon->atlasName = "GameItems";
    Set(spriteName, value);
}

void UIComponentMissionReward::Set(const std::string& sprite, const std::string& value) {
    if (Image* icon = _icon.Get()) {
        icon->spriteName = sprite;
        icon->Object().SetActive(true);
    }
    Set(value);
}

// Activates the cell as well, which undoes an earlier Hide when a row is reused.
void UIComponentMissionReward::Set(const std::string& value) {
    views::SetText(_text, value);
    Object().SetActive(true);
}

void UIComponentMissionReward::Hide() {
    Object().SetActive(false);
}

// ---- rows

void UIComponentExpandableMission::Awake() {
    // The pool creates a row inactive and binds its fields before activating it, so the toggle
    // button and the reward cells can be found here.
    Weak<UIComponentExpandableMission> self(this);
    if (Button* toggle = _toggleButton.Get())
        toggle->onClick.AddListener([self] {
            if (auto* row = self.Get()) row->OnToggle();
        });
    _horizontalRewards.clear();
    // `true` takes in inactive children, which is needed because Build leaves the cells' group
    // hidden. The cells keep their order, so index 0 is the leftmost.
    if (SceneObject* group = _horizontalGroup.Get())
        for (auto* cell : group->GetComponentsInChildren<UIComponentMissionReward>(true))
            _horizontalRewards.emplace_back(cell);
    // SetBackground picks between these two colours, so they have to be set before a row is first
    // filled.
    _initialBackgroundColor = Utils::HexToColor("E4DCC8");
    _greenColor = Utils::HexToColor("CFECA8");
}

void UIComponentExpandableMission::SetHeader(const std::string& text) {
    // Height and LayOut use this flag to give the strip its own height, and ReturnToPool uses it
    // to show the body and background again, which no setter does for the background.
    _isHeader = true;
    views::Show(_skipButton, false);
    views::Show(_body, false);
    views::Show(_background, false);
    if (Text* header = _header.Get()) {
        header->text = text;
        // The text sits inside the strip object, so the strip as a whole is switched through the
        // text's parent.
        header->Object().Parent()->SetActive(true);
    }
    if (Image* background = _background.Get()) background->color = _initialBackgroundColor;
}

void UIComponentExpandableMission::SetBackground(bool isGreen) {
    // The colour is set at once: the row is laid out in this frame and read in it.
    if (!Object().ActiveInHierarchy()) return;
    if (Image* background = _background.Get())
        background->color = isGreen ? _greenColor : _initialBackgroundColor;
}

void UIComponentExpandableMission::SetTitle(const std::string& title, TimeBasedQuest::Category rarity) {
    // The title and level labels occupy the same place, so exactly one of them is shown. A mission
    // of rarity 3 puts "3" in place of {LEVEL} in the term; its title is still written, but to the
    // hidden label.
    const bool plain = rarity == TimeBasedQuest::Category::None;
    views::SetText(_title, title);
    views::Show(_title, plain);
    views::Show(_level, !plain);
    if (!plain)
        views::SetText(_level, Utils::ReplaceAll(texts::Term("TimedQuestLevel"), "{LEVEL}",
                                                 std::to_string(static_cast<int>(rarity))));
}

// An empty `duration` selects the plain button with `text` and `colour`. Otherwise the timed
// button shows the duration, and both `text` and `colour` go unused, since Build has already
// coloured that button.
void UIComponentExpandableMission::SetActionButton(const std::string& text, Color colour,
                                                   std::function<void()> action,
                                                   const std::string& duration) {
    Button* shown = nullptr;
    if (duration.empty()) {
        views::Show(_actionButton, true);
        views::Show(_actionButtonWithTimer, false);
        views::SetText(_actionButtonText, text);
        shown = _actionButton.Get();
        if (shown != nullptr)
            if (auto* graphic = shown->targetGraphic.Get()) graphic->color = colour;
    } else {
        views::Show(_actionButton, false);
        views::Show(_actionButtonWithTimer, true);
        views::SetText(_duration, duration);
        shown = _actionButtonWithTimer.Get();
    }
    // Without an action the listeners from an earlier use stay on the button, so a caller that
    // passes none must also make it non-interactable, as the daily and timed setters do.
    if (shown == nullptr || !action) return;
    // Rows are reused, so the previous mission's listener has to go; otherwise one tap would act
    // on both missions.
    shown->onClick.RemoveAllListeners();
    shown->onClick.AddListener(std::move(action));
}

// Resets both buttons, because a tap or a disabled state from the row's earlier use may have left
// either one non-interactable. It runs before SetActionButton, which decides which of the two is
// visible.
void UIComponentExpandableMission::ShowPlainButton(bool interactable) {
    views::Show(_actionButton, true);
    views::SetInteractable(_actionButton, interactable);
    views::SetInteractable(_actionButtonWithTimer, true);
}

// Accepts a null quest: the title is then empty, and the description and the action button are
// hidden. The body shows the adviser of the player's side where other rows show the mission's
// icon.
void UIComponentExpandableMission::SetRecommendedQuest(std::shared_ptr<CityQuest> quest) {
    views::Show(_body, true);
    views::Show(_skipButton, false);
    views::Show(_missionTop, false);
    views::Show(_recommendedMission, true);
    views::Show(_toggleButton, true);
    _missionType = ViewType::Town;
    _townQuest = quest;
    views::Show(_title, true);
    views::Show(_level, false);
    views::SetText(_title, quest ? quest->GetShortDescription() : std::string());
    views::SetText(_description, quest ? quest->GetLongDescription() : std::string());
    views::Show(_description, quest != nullptr);
    if (const auto& user = Game::Instance().m_User)
        SetSprite(_advisorImage, std::to_string(static_cast<int>(user->PlayerSide)) + "_advisor_circle",
                  "UIAtlas");
    ShowPlainButton(true);
    SetActionButton(texts::Term("GuideMeQuests"), Colours().orangeButton,
                    [quest] { QuestCollection::GuideQuest(quest, "questsMenu"); });
    // Must follow SetActionButton, which shows the button whether or not there is a quest.
    views::Show(_actionButton, quest != nullptr);
    // Applies the row's present expanded flag and, when it is open, rebuilds the reward lines from
    // the quest stored above.
    SetExpandedState();
}

// `quest` must not be null, as its texts are read directly. A completed quest gets a green row and
// a collect button; the others get a guide button and, where allowed, a skip.
void UIComponentExpandableMission::SetTownQuest(std::shared_ptr<CityQuest> quest) {
    views::Show(_body, true);
    views::Show(_missionTop, true);
    views::Show(_recommendedMission, false);
    if (Text* header = _header.Get()) header->Object().Parent()->SetActive(false);
    _missionType = ViewType::Town;
    _townQuest = quest;
    views::Show(_icon, false);
    views::Show(_toggleIcon, true);
    views::Show(_toggleButton, true);
    SetTitle(quest->GetShortDescription(), TimeBasedQuest::Category::None);
    views::SetText(_description, quest->GetLongDescription());
    views::Show(_description, true);
    ShowPlainButton(true);
    const bool completed = quest->QuestCategory == CityQuest::Category::Completed;
    if (completed) {
        // The handler holds the button weakly but the quest by shared ownership, so the quest
        // survives until the listener is replaced, even if the row has gone back to the pool.
        Weak<Button> button = _actionButton;
        SetActionButton(texts::Term("Collect"), Colours().greenButton, [quest, button] {
            // Disabled before the request, so that a second tap does not collect the same quest
            // again. ShowPlainButton enables it when the row is next filled.
            views::SetInteractable(button, false);
            QuestCollection::CollectCityQuest(quest);
        });
    } else {
        SetActionButton(texts::Term("GuideMeQuests"), Colours().orangeButton,
                        [quest] { QuestCollection::GuideQuest(quest, "questsMenu"); });
    }
    // A null quest hides the skip button, so a completed quest can be collected but not skipped.
    SetSkipButton(completed ? nullptr : quest);
    SetBackground(completed);
    SetExpandedState();
}

// A quest the server lets the player skip keeps a skip under its guide: the quest leaves the list
// once the server has answered, whatever the answer.
void UIComponentExpandableMission::SetSkipButton(const std::shared_ptr<CityQuest>& quest) {
    const bool shown = quest && quest->Skippable;
    views::Show(_skipButton, shown);
    Button* skip = _skipButton.Get();
    if (!shown || skip == nullptr) return;
    views::SetText(_skipButtonText, texts::Term("Skip"));
    // An earlier skip on this row left the button disabled, so it has to be enabled again for the
    // new quest.
    skip->interactable = true;
    skip->onClick.RemoveAllListeners();
    Weak<Button> button = _skipButton;
    skip->onClick.AddListener([quest, button] {
        views::SetInteractable(button, false);
        QuestCollection::DismissCityQuest(quest);
    });
}

// `task` must not be null. The record and view type are stored before SetRewards runs at the end,
// because they tell it which rewards to put in the cells.
void UIComponentExpandableMission::SetDailyTask(std::shared_ptr<DailyTask> task) {
    views::Show(_body, true);
    views::Show(_skipButton, false);
    views::Show(_missionTop, true);
    views::Show(_recommendedMission, false);
    views::Show(_description, false);
    _missionType = ViewType::DailyTasks;
    _dailyTask = task;
    const std::string sprite = task->GetSpriteName();
    // Item pictures ("food_l", a booster's) live in the items' atlas; without an answer about the
    // atlases the game's atlas is kept.
    const InterfaceHooks& atlases = InterfaceHooks::Instance();
    // If no atlas check is installed, the first test is already true and the second is not called.
    // With one installed, a sprite missing from "GameAtlas" is taken from "GameItems".
    const bool inGameAtlas = !atlases.atlasHasSprite || atlases.AtlasHasSprite("GameAtlas", sprite);
    SetSprite(_icon, sprite, inGameAtlas ? "GameAtlas" : "GameItems");
    // Follows SetSprite, which has just activated the icon; an empty sprite name hides it again.
    views::Show(_icon, !sprite.empty());
    SetTitle(missions::DailyTaskTitle(*task), TimeBasedQuest::Category::None);
    const bool ready = task->IsAvailableForCollect();
    SetBackground(ready);
    ShowPlainButton(true);
    if (ready) {
        Weak<Button> button = _actionButton;
        SetActionButton(texts::Term("Collect"), Colours().greenButton, [task, button] {
            views::SetInteractable(button, false);
            QuestCollection::CollectDailyTask(task);
        });
    } else {
        // A task that is not ready keeps the collect caption in grey. It passes no action, so the
        // next line has to disable the button.
        SetActionButton(texts::Term("Collect"), Colours().greyButton, {});
        views::SetInteractable(_actionButton, false);
    }
    SetRewards();
}

// Collecting comes first, then a running mission of the same kind, then starting. `mission` must
// not be null, and `type` chooses both the in-progress flag and what CanCollect is asked.
void UIComponentExpandableMission::SetTimeBased(std::shared_ptr<TimeBasedQuest> mission,
                                                TimeBasedQuestType type) {
    views::Show(_body, true);
    views::Show(_skipButton, false);
    views::Show(_missionTop, true);
    views::Show(_recommendedMission, false);
    views::Show(_description, false);
    // Cleared first and switched on again in the running case alone, so a reused row does not keep
    // the mark of its earlier mission.
    views::Show(_inProgressIndicator, false);
    _missionType = ViewType::TimeBased;
    _baseQuest = mission;
    SetSprite(_icon, mission->SpriteName, "WidgetUIAtlas");
    views::Show(_icon, !mission->SpriteName.empty());
    ShowPlainButton(true);
    SetTitle(mission->GetTitle(), mission->QuestRarity);
    SetRewards();
    const bool canCollect = mission->CanCollect(type);
    SetBackground(canCollect);
    // The flag covers the whole kind, not this mission: while one daily mission runs, the other
    // daily rows that cannot be collected take the disabled branch too.
    const bool running = type == TimeBasedQuestType::Daily      ? GameManager::isDailyQuestInProgress
                         : type == TimeBasedQuestType::Alliance ? GameManager::isAllianceQuestInProgress
                                                                : GameManager::isVipQuestInProgress;
    if (canCollect) {
        Weak<Button> button = _actionButton;
        SetActionButton(texts::Term("Collect"), Colours().greenButton, [mission, type, button] {
            views::SetInteractable(button, false);
            QuestCollection::CollectTimeBasedQuest(mission, type);
        });
    } else if (running) {
        // Of the rows blocked by the flag, just those whose own status is Started carry the
        // progress mark.
        views::Show(_inProgressIndicator, mission->QuestStatus == QuestStatus::Started);
        SetActionButton(texts::Term("DailyQuestStartButton"), Colours().greyButton, {});
        views::SetInteractable(_actionButton, false);
    } else {
        Weak<Button> timer = _actionButtonWithTimer;
        // The duration passed as the last argument brings up the timed button, so the tap disables
        // that one and not the plain button.
        SetActionButton(
            texts::Term("DailyQuestStartButton"), Colours().blueButton,
            [mission, type, timer] {
                views::SetInteractable(timer, false);
                QuestCollection::StartTimeBasedQuest(mission, type);
            },
            Utils::FormatTime(static_cast<double>(mission->TimeNeeded)));
        views::SetInteractable(_actionButton, true);
    }
}

// The arrow turns to -90 degrees when open and back to 0 when closed. The turn begins at the
// stored angle: closing a row whose arrow has reached -40 goes from -40 to 0 without a jump.
void UIComponentExpandableMission::SetExpandedState() {
    const float target = _isExpanded ? -90.0f : 0.0f;
    if (Image* icon = _toggleIcon.Get()) {
        Weak<RectTransform> rect(icon->Object().GetComponent<RectTransform>());
        // The callbacks use the row through a plain `this`, so the link below is needed to tell
        // the tween when the row no longer exists.
        TweenTo([this] { return _toggleAngle; },
                [this, rect](float angle) {
                    _toggleAngle = angle;
                    if (RectTransform* r = rect.Get()) r->localRotation = Quaternion::AboutZ(angle);
                },
                target, 0.3f)
            ->SetTarget(this)
            .SetLink([self = Weak<UIComponentExpandableMission>(this)] { return self.Get() != nullptr; });
    }
    views::Show(_expandedView, _isExpanded);
    // Reward lines of a town quest are made on opening, not on filling, so a closed row costs no
    // extra objects.
    if (_isExpanded) SetRewards();
}

// The order matters: the flag is flipped, the lines are rebuilt, and then the pool lays the rows
// out, because Height reads both. A row outside a pool just opens or closes.
void UIComponentExpandableMission::OnToggle() {
    _isExpanded = !_isExpanded;
    SetExpandedState();
    if (auto* pool = Object().Parent() ? Object().Parent()->GetComponent<MissionsObjectPool>() : nullptr)
        pool->LayOut();
}

void UIComponentExpandableMission::SetRewards() {
    if (_missionType == ViewType::Town) {
        // The lines are rebuilt from scratch, as the list may still hold those of an earlier
        // opening or quest.
        for (const auto& line : _rewardLines)
            if (SceneObject* object = line.Get()) Destroy(object);
        _rewardLines.clear();
        SceneObject* list = _verticalGroup.Get();
        if (list == nullptr || !_townQuest) return;
        // A line is placed by its centre: the first at half a line height below the top, the
        // second at one and a half, and so on. Each is 6 shorter than its step, which leaves a gap
        // between neighbours.
        float y = -kRewardLineHeight / 2;
        for (const MissionReward& reward : _townQuest->Rewards) {
            SceneObject* line = views::MakeRect("Reward", list, {900, kRewardLineHeight - 6}, {0, y});
            views::Picture("Icon", line, {44, 44}, {-420, 0}, reward.Icon);
            Text* name = views::Label("Name", line, {560, 44}, {-100, 0}, 26, kInk);
            name->text = reward.Name;
            Text* value = views::Label("Value", line, {220, 44}, {320, 0}, 26, kInk);
            value->text = Utils::FormatNumberKiloSmall(static_cast<std::int64_t>(reward.Value));
            value->alignment = Text::Alignment::Right;
            _rewardLines.emplace_back(line);
            y -= kRewardLineHeight;
        }
        return;
    }
    views::Show(_horizontalGroup, true);
    // Stays null when the record for the view type is missing, and the cells are then hidden.
    const std::vector<MissionReward>* rewards = nullptr;
    if (_missionType == ViewType::DailyTasks && _dailyTask) rewards = &_dailyTask->Rewards;
    if (_missionType == ViewType::TimeBased && _baseQuest) rewards = &_baseQuest->Rewards;
    // Rewards beyond the last cell are not shown. With two rewards, cells 0 and 1 are filled and
    // the remaining ones hidden, so a reused row shows nothing from its previous mission.
    for (std::size_t i = 0; i < _horizontalRewards.size() && i < _maxHorizontalRewards; ++i) {
        UIComponentMissionReward* cell = _horizontalRewards[i].Get();
        if (cell == nullptr) continue;
        if (rewards != nullptr && i < rewards->size()) {
            const MissionReward& reward = (*rewards)[i];
            cell->SetGameItem(reward.Icon,
                              Utils::FormatNumberKiloSmall(static_cast<std::int64_t>(reward.Value)));
        } else {
            cell->Hide();
        }
    }
}

// Joins the texts of each line with spaces, name before value as they were created, for example
// "Wood 500". Lines that have been destroyed are left out.
std::vector<std::string> UIComponentExpandableMission::RewardLines() const {
    std::vector<std::string> lines;
    for (const auto& weak : _rewardLines) {
        const SceneObject* line = weak.Get();
        if (line == nullptr) continue;
        std::string text;
        for (const Text* label : line->GetComponentsInChildren<Text>(true))
            text += (text.empty() ? "" : " ") + label->text;
        lines.push_back(text);
    }
    return lines;
}

void UIComponentExpandableMission::ReturnToPool() {
    _isExpanded = false;
    // The stored angle and the actual rotation are reset together; otherwise the next turn would
    // start from the old angle and the arrow would jump.
    _toggleAngle = 0;
    if (Image* icon = _toggleIcon.Get())
        if (auto* rect = icon->Object().GetComponent<RectTransform>())
            rect->localRotation = Quaternion::Identity();
    views::Show(_expandedView, false);
    views::Show(_toggleIcon, false);
    views::Show(_toggleButton, false);
    views::Show(_horizontalGroup, false);
    views::Show(_inProgressIndicator, false);
    views::Show(_skipButton, false);
    // SetHeader hid the body and background, so they are shown again for the next use, and the
    // strip is hidden.
    if (_isHeader) {
        views::Show(_body, true);
        views::Show(_background, true);
        if (Text* header = _header.Get()) header->Object().Parent()->SetActive(false);
        _isHeader = false;
    }
    _dailyTask.reset();
    _townQuest.reset();
    _baseQuest.reset();
    // An inactive object is what marks a row as free for GetPooledObject, so this comes after the
    // state is cleared.
    Object().SetActive(false);
}

// A header has its own height and a closed row a fixed one, even if it still holds reward lines.
// An open row with 3 lines is kRowHeight + 3 * kRewardLineHeight high.
float UIComponentExpandableMission::Height() const {
    if (_isHeader) return kHeaderHeight;
    if (!_isExpanded) return kRowHeight;
    return kRowHeight + static_cast<float>(_rewardLines.size()) * kRewardLineHeight;
}

UIComponentExpandableMission* UIComponentExpandableMission::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Mission", &parent, {1000, kRowHeight});
    // Kept inactive so that Awake runs after the fields at the end are bound; the pool activates
    // the row when it hands it out.
    root->SetActive(false);
    Image* background = Picture("Background", root, {1000, kRowHeight - 10}, {}, "mission_row_background");
    background->color = Utils::HexToColor("E4DCC8");

    SceneObject* strip = MakeRect("Header", root, {1000, kHeaderHeight - 10});
    Image* band = strip->AddComponent<Image>();
    band->spriteName = "mission_header_band";
    band->color = Utils::HexToColor("3A3A3A");
    Text* header = Label("Text", strip, {940, kHeaderHeight - 20}, {}, 32);
    header->alignment = Text::Alignment::Center;
    strip->SetActive(false);

    SceneObject* body = MakeRect("Body", root, {1000, kRowHeight - 10});
    SceneObject* top = MakeRect("Mission", body, {140, 140}, {-420, 30});
    Image* icon = Picture("Icon", top, {120, 120}, {});
    Image* progress = Picture("In Progress", top, {48, 48}, {50, -50}, "quest_in_progress");
    progress->Object().SetActive(false);
    // Shares its place with the mission picture above; the setters show one and hide the other.
    SceneObject* recommended = MakeRect("Recommended", body, {140, 140}, {-420, 30});
    Image* advisor = Picture("Advisor", recommended, {130, 130}, {});
    recommended->SetActive(false);

    Text* title = Label("Title", body, {560, 60}, {-60, 70}, 30, kInk);
    Text* level = Label("Level", body, {560, 60}, {-60, 70}, 30, kInk);
    level->Object().SetActive(false);
    Text* description = Label("Description", body, {560, 90}, {-60, 0}, 24, kInk);

    Button* action = MakeButton("Action", body, {240, 90}, {360, 40}, "");
    Text* caption = Caption(action);
    caption->color = kInk;
    // Lies exactly over the plain action button, and SetActionButton shows one of the two.
    Button* timed = MakeButton("Start", body, {240, 90}, {360, 40}, "");
    Text* duration = Caption(timed);
    duration->color = kInk;
    if (auto* graphic = timed->targetGraphic.Get())
        graphic->color = ComponentsColorLibrary::Instance().blueButton;
    timed->Object().SetActive(false);
    Button* skip = MakeButton("Skip", body, {240, 64}, {360, -58}, "");
    Text* skipCaption = Caption(skip);
    skipCaption->color = kInk;
    if (auto* graphic = skip->targetGraphic.Get())
        graphic->color = ComponentsColorLibrary::Instance().blueButton;
    skip->Object().SetActive(false);

    SceneObject* toggleObject = MakeRect("Expand", body, {80, 70}, {-420, -70});
    Image* toggleFrame = toggleObject->AddComponent<Image>();
    toggleFrame->spriteName = "button";
    auto* toggle = toggleObject->AddComponent<Button>();
    toggle->targetGraphic = Weak<Graphic>(toggleFrame);
    Image* toggleIcon = Picture("Arrow", toggleObject, {40, 40}, {}, "expand_arrow");
    toggleObject->SetActive(false);

    SceneObject* cells = MakeRect("Rewards", body, {680, 90}, {-60, -60});
    for (int i = 0; i < _maxHorizontalRewards; ++i) {
        SceneObject* cellObject =
            MakeRect("Reward", cells, {105, 90}, {-285.0f + 114.0f * static_cast<float>(i), 0});
        auto* cell = cellObject->AddComponent<UIComponentMissionReward>();
        cell->_icon = Weak<Image>(Picture("Icon", cellObject, {50, 50}, {0, 18}));
        Text* value = Label("Value", cellObject, {105, 34}, {0, -28}, 22, kInk);
        value->alignment = Text::Alignment::Center;
        cell->_text = Weak<Text>(value);
    }
    cells->SetActive(false);

    SceneObject* expanded = MakeRect("Expanded", root, {1000, 10}, {0, -kExpandedTop});
    SceneObject* lines = MakeRect("Lines", expanded, {1000, 10});
    // The pivot at the top edge keeps the list's upper end fixed, and the lines are placed
    // downwards from it.
    if (auto* rect = lines->GetComponent<RectTransform>()) rect->pivot = {0.5f, 1};
    expanded->SetActive(false);

    auto* row = root->AddComponent<UIComponentExpandableMission>();
    row->_header = Weak<Text>(header);
    row->_body = Weak<SceneObject>(body);
    row->_missionTop = Weak<SceneObject>(top);
    row->_recommendedMission = Weak<SceneObject>(recommended);
    row->_icon = Weak<Image>(icon);
    row->_advisorImage = Weak<Image>(advisor);
    row->_background = Weak<Image>(background);
    row->_toggleIcon = Weak<Image>(toggleIcon);
    row->_toggleButton = Weak<Button>(toggle);
    row->_title = Weak<Text>(title);
    row->_level = Weak<Text>(level);
    row->_description = Weak<Text>(description);
    row->_inProgressIndicator = Weak<SceneObject>(&progress->Object());
    row->_actionButton = Weak<Button>(action);
    row->_actionButtonText = Weak<Text>(caption);
    row->_actionButtonWithTimer = Weak<Button>(timed);
    row->_duration = Weak<Text>(duration);
    row->_skipButton = Weak<Button>(skip);
    row->_skipButtonText = Weak<Text>(skipCaption);
    row->_expandedView = Weak<SceneObject>(expanded);
    row->_horizontalGroup = Weak<SceneObject>(cells);
    row->_verticalGroup = Weak<SceneObject>(lines);
    return row;
}

// ---- the pool

void MissionsObjectPool::PopulateList() {
    for (int i = 0; i < kInitialRows; ++i)
        _pooledMissions.emplace_back(UIComponentExpandableMission::Build(Object()));
}

// Returns the first free row in list order, already active. LayOut follows the same order, so rows
// taken one after another once all are free appear in the order they were taken.
UIComponentExpandableMission* MissionsObjectPool::GetPooledObject() {
    for (const auto& weak : _pooledMissions) {
        UIComponentExpandableMission* row = weak.Get();
        if (row != nullptr && !row->Object().ActiveSelf()) {
            row->Object().SetActive(true);
            return row;
        }
    }
    UIComponentExpandableMission* row = UIComponentExpandableMission::Build(Object());
    _pooledMissions.emplace_back(row);
    row->Object().SetActive(true);
    return row;
}

void MissionsObjectPool::HideAll(bool /*deleteHeaders*/) {
    for (const auto& weak : _pooledMissions)
        if (UIComponentExpandableMission* row = weak.Get()) row->ReturnToPool();
}

// Lists the active rows in pool order, headers included, and skips destroyed ones.
std::vector<UIComponentExpandableMission*> MissionsObjectPool::Shown() const {
    std::vector<UIComponentExpandableMission*> rows;
    for (const auto& weak : _pooledMissions) {
        UIComponentExpandableMission* row = weak.Get();
        if (row != nullptr && row->Object().ActiveSelf()) rows.push_back(row);
    }
    return rows;
}

// Walks down from the top: a first closed row has its centre at -kRowHeight / 2, and the next one
// at -(kRowHeight + 10) - kRowHeight / 2.
void MissionsObjectPool::LayOut() {
    float y = 0;
    for (UIComponentExpandableMission* row : Shown()) {
        const float height = row->Height();
        if (auto* rect = row->Object().GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            // The frame keeps its closed size even when the row is open. The extra height goes
            // into `y` alone, which leaves room below for the expanded view that hangs out of the
            // frame.
            rect->sizeDelta.y = row->_isHeader ? UIComponentExpandableMission::kHeaderHeight
                                               : UIComponentExpandableMission::kRowHeight;
            rect->anchoredPosition = {0, -y - rect->sizeDelta.y / 2};
        }
        // A header strip and its row share the row's frame: the strip keeps the middle.
        y += height + 10;
    }
    // The container becomes as high as the stacked rows, with 10 after the last one too; with no
    // row shown its height is 0.
    if (auto* rect = Object().GetComponent<RectTransform>()) rect->sizeDelta.y = y;
}

}  // namespace bluegray
