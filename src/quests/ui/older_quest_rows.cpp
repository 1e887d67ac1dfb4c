/*
 * Shows a town quest in a row and, separately, a badge with the number of available quests. A row
 * draws from the quest given to SetQuest, and its buttons pass that same quest on to
 * QuestCollection; the last tapped quest is kept in a static shared by the rows. TypeText writes
 * the adviser's line a character at a time, and OnDisable puts the whole text back if the row is
 * hidden meanwhile. The badge follows GameManager's count between OnEnable and OnDisable and
 * compares each count with the previous one to decide whether to pulse.
 */
#include "quests/ui/older_quest_rows.hpp"

#include <cstddef>
#include <string>
#include <utility>

#include "core/game/game_manager.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "quests/collection/quest_collection.hpp"

namespace bluegray {
namespace {

// Logs nothing when there is no game manager or the row has no quest.
void OlderRowMetric(const char* name, const std::shared_ptr<CityQuest>& quest) {
    if (GameManager* controller = GameManager::Instance(); controller != nullptr && quest)
        controller->LogMetric(name, JsonObject{{"questId", quest->ID}});
}

// The holder's widget alpha, tweened.
void FadeHolder(SceneObject& holder, float to, float seconds) {
    Widget* widget = holder.GetComponent<Widget>();
    if (widget == nullptr) return;
    // The tween may outlive the widget, so both callbacks go through a weak reference: a lost
    // widget reads as 0 and is no longer written.
    Weak<Widget> target(widget);
    TweenTo([target] { return target.Get() ? target.Get()->alpha : 0.0f; },
            [target](float alpha) {
                if (Widget* w = target.Get()) w->alpha = alpha;
            },
            to, seconds)
        ->SetTarget(widget);
}

}  // namespace

// ---- QuestDisplay

void QuestDisplay::SetQuest(std::shared_ptr<CityQuest> cityQuest) {
    // A null quest is stored too, but the labels then keep the text of the quest before it;
    // DescriptionText and GetQuestCategory already answer empty and None.
    quest = std::move(cityQuest);
    if (quest) UpdateQuestDisplay();
}

CityQuest::Category QuestDisplay::GetQuestCategory() const {
    return quest ? quest->QuestCategory : CityQuest::Category::None;
}

std::string QuestDisplay::DescriptionText() const {
    if (!quest) return {};
    std::string text = quest->GetShortDescription();
    // With the term reading "Quest", a quest with ID 42 and no short description gives "Quest 42
    // not localised", which makes the gap visible by its number.
    if (text.empty()) text = texts::Term("Quest") + " " + std::to_string(quest->ID) + " not localised";
    return text;
}

void QuestDisplay::UpdateQuestDisplay() {
    if (!quest) return;
    WidgetLabel* description = shortDescription.Get();
    if (description != nullptr) description->text.clear();
    const std::string text = DescriptionText();
    // The title takes the plain text, while the description gets the colour mark in front of it.
    if (WidgetLabel* heading = title.Get()) heading->text = text;
    if (SceneObject* skip = dissmisButton.Get()) skip->SetActive(quest->Skippable);
    if (description != nullptr) description->text = kDescriptionMark + text;
}

void QuestDisplay::OnDisable() {
    // The adviser's line gets its whole text back (a typing effect may have left it half done).
    if (isAdvisorDisplay && quest)
        if (WidgetLabel* description = shortDescription.Get())
            description->text = kDescriptionMark + DescriptionText();
}

void QuestDisplay::OnClick() {
    // A header row leaves the last tapped quest as it was. The static shares ownership, so that
    // quest stays alive until another tap replaces it.
    if (rowType != TypeRow::HeaderRow) activeQuest = quest;
}

void QuestDisplay::CollectQuest() {
    if (!quest) return;
    // A row without a collect object still collects; it passes an empty button reference.
    SceneObject* button = collectButton.Get();
    quests::QuestCollection::CollectCityQuest(
        quest, Weak<Button>(button ? button->GetComponent<Button>() : nullptr));
}

void QuestDisplay::DissmisQuest() {
    if (quest) quests::QuestCollection::DismissCityQuest(quest, true);
}

void QuestDisplay::LogTapAdviserAvatar() const {
    OlderRowMetric("tapAdviserAvatar", quest);
}

void QuestDisplay::LogTapRecommendedQuest() const {
    OlderRowMetric("tapRecommendedQuest", quest);
}

// Appends to what the label already holds and does not clear it first. With "abc" the label gains
// "a", then reads "ab_", then the cursor is erased and it reads "abc".
Routine QuestDisplay::TypeText() {
    co_await WaitSeconds{2.0};
    for (std::size_t at = 0; at < typeMessage.size(); ++at) {
        // The first character follows the 2 second delay directly; the later ones wait a frame and
        // then 0.03 s.
        if (at > 0) {
            co_await NextFrame{};
            co_await WaitSeconds{0.03};
        }
        // Fetched again after the waits, because the label can be destroyed while the routine is
        // suspended; the routine then ends.
        WidgetLabel* label = shortDescription.Get();
        if (label == nullptr) co_return;
        // Every other character the cursor goes, then comes back after the next one.
        if (at % 2 == 0) {
            std::erase(label->text, '_');
            label->text += typeMessage[at];
        } else {
            label->text += typeMessage[at];
            label->text += '_';
        }
    }
}

QuestDisplay* QuestDisplay::Build(SceneObject& parent, const std::string& name) {
    SceneObject* root = SceneObject::Create(name, &parent);
    auto* row = root->AddComponent<QuestDisplay>();
    Weak<QuestDisplay> self(row);
    root->AddComponent<WidgetButton>()->onClick.push_back([self] {
        if (QuestDisplay* live = self.Get()) live->OnClick();
    });
    row->title = Weak<WidgetLabel>(SceneObject::Create("Title", root)->AddComponent<WidgetLabel>());
    row->shortDescription =
        Weak<WidgetLabel>(SceneObject::Create("Description", root)->AddComponent<WidgetLabel>());
    row->Icon = Weak<WidgetSprite>(SceneObject::Create("Icon", root)->AddComponent<WidgetSprite>());
    SceneObject* collect = SceneObject::Create("Collect", root);
    collect->AddComponent<WidgetButton>()->onClick.push_back([self] {
        if (QuestDisplay* live = self.Get()) live->CollectQuest();
    });
    row->collectButton = Weak<SceneObject>(collect);
    SceneObject* skip = SceneObject::Create("Skip", root);
    skip->AddComponent<WidgetButton>()->onClick.push_back([self] {
        if (QuestDisplay* live = self.Get()) live->DissmisQuest();
    });
    // Hidden until UpdateQuestDisplay has a quest to ask whether it may be skipped.
    skip->SetActive(false);
    row->dissmisButton = Weak<SceneObject>(skip);
    return row;
}

// ---- UICompletedQuestsNotify

void UICompletedQuestsNotify::OnEnable() {
    Weak<UICompletedQuestsNotify> self(this);
    // Subscribed on enabling and disposed on disabling, so a hidden badge gets no counts and
    // showing it again does not leave two subscriptions.
    _onAvailable = GameManager::UpdateAvailableQuests.Subscribe([self](std::int32_t count) {
        if (UICompletedQuestsNotify* live = self.Get()) live->OnUpdateAvailableQuests(count);
    });
}

void UICompletedQuestsNotify::OnDisable() {
    _onAvailable.Dispose();
}

void UICompletedQuestsNotify::OnUpdateAvailableQuests(int availableQuests) {
    SceneObject* holder = uncollectedQuestsHolder.Get();
    if (holder == nullptr) return;
    // The label is not touched here, so the old number stays readable while the badge fades out.
    if (availableQuests < 1) {
        FadeHolder(*holder, 0, kFadeSeconds);
    } else {
        FadeHolder(*holder, 1, kFadeSeconds);
        if (WidgetLabel* label = uncollectedQuestsLabel.Get()) label->text = std::to_string(availableQuests);
        RectTransform* rect = holder->GetComponent<RectTransform>();
        // Growth alone pulses: 2 to 3 does, 3 to 2 or an unchanged count does not. The stored
        // count starts at 0, so a first count of 1 pulses as well.
        if (availableQuests > lastUncollectedQuestsNumber && rect != nullptr) {
            Weak<RectTransform> target(rect);
            // Measured from the present scale, x and y by 0.7 each: from 1 the target is 1.7. If a
            // pulse is still running, the start may already be larger than 1.
            const Vector3 grown{rect->localScale.x + 0.7f, rect->localScale.y + 0.7f, rect->localScale.z};
            auto pulse =
                TweenTo([target] { return target.Get() ? target.Get()->localScale : Vector3::One(); },
                        [target](Vector3 scale) {
                            if (RectTransform* r = target.Get()) r->localScale = scale;
                        },
                        grown, 0.5f);
            pulse->SetTarget(rect);
            pulse->SetLoops(4, LoopType::Yoyo);
            // Sets the scale back to exactly 1, even when this pulse began from a scale that an
            // earlier one had left enlarged.
            pulse->OnComplete([target] {
                if (RectTransform* r = target.Get()) r->localScale = Vector3::One();
            });
        }
    }
    // Stored for a count of 0 too, so the next quest to appear counts as growth.
    lastUncollectedQuestsNumber = availableQuests;
}

UICompletedQuestsNotify* UICompletedQuestsNotify::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create("Completed Quests Notify", &parent);
    // Inactive while it is put together, so OnEnable does not subscribe before the holder and
    // label are bound. The holder needs a RectTransform for the pulse and a Widget for the fade;
    // its alpha of 0 keeps it unseen until a count arrives.
    root->SetActive(false);
    auto* notify = root->AddComponent<UICompletedQuestsNotify>();
    SceneObject* holder = SceneObject::Create("Holder", root);
    holder->AddComponent<RectTransform>();
    holder->AddComponent<Widget>()->alpha = 0;
    notify->uncollectedQuestsHolder = Weak<SceneObject>(holder);
    notify->uncollectedQuestsLabel =
        Weak<WidgetLabel>(SceneObject::Create("Label", holder)->AddComponent<WidgetLabel>());
    root->SetActive(true);
    return notify;
}

}  // namespace bluegray
