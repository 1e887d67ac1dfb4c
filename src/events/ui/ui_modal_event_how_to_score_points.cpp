/*
 * Fills a popup with the scoring rules of one event. Build lays out the fixed parts and leaves
 * weak links to them on the modal; Set then takes the event, lets SetForKvkEvent choose the title
 * and the list's position, copies the rules into _data and reloads the list a moment later. From
 * then on the list pulls its rows through the three source methods, which read both _data and
 * _gameEvent, so the two must belong to the same event. PlaceList sizes the list for both layouts.
 */
#include "events/ui/ui_modal_event_how_to_score_points.hpp"

#include "events/ui/ui_event_ranking_rows.hpp"
#include "events/variants/kvk/kvk_event_kind.hpp"
#include "events/variants/kvk/ui/ui_kvk_competing_states.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/prefs_array.hpp"
#include "model/state/texts.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr float kScoringBodyHeight = 1560;
constexpr float kScoringListBottom = 140;

// Factory handed to the list when it needs a cell. The listing that holds the texts and the cell
// the list handles sit on the same object, so the cell's weak link to its row lasts as long as
// that object.
RecyclingCellView* ScoringRowCell(SceneObject& parent) {
    using namespace views;
    // 70 - 6 = 64 high, which leaves a gap of 6 between rows placed 70 apart.
    SceneObject* object =
        MakeRect("Points Row", &parent, {940, UIModalEventHowToScorePoints::kRowHeight - 6});
    object->AddComponent<Image>()->color = Utils::HexToColor("1E1A14");
    auto* row = object->AddComponent<UIEventPointsListing>();
    Text* requirement = Label("Requirement", object, {640, 60}, {-140, 0}, 24);
    requirement->enableAutoSizing = true;
    requirement->fontSizeMin = 12;
    requirement->fontSizeMax = 24;
    row->_requirement = Weak<Text>(requirement);
    row->_points = Weak<Text>(Label("Points", object, {260, 60}, {330, 0}, 24, Utils::HexToColor("7CD34A")));
    auto* cell = object->AddComponent<UIEventPointsCell>();
    cell->row = Weak<UIEventPointsListing>(row);
    return cell;
}

}  // namespace

// One type replaces the general explanation and another adds a second line to it. An unknown type,
// or the empty one Set passes when there is no event, gets the general text.
std::string UIModalEventHowToScorePoints::DescriptionFor(const std::string& eventType) {
    if (eventType == BasicEvent::EventServerType::PiggyBank) return texts::Term("PiggyBankInfoDescription");
    std::string text = texts::Term("HowToScorePointsTooltip");
    if (eventType == BasicEvent::EventServerType::Train) text += "\n" + texts::Term("EventUpgradeTroop");
    return text;
}

// A null event is accepted: the rows are emptied, the default title and layout are used and
// nothing is marked as seen. The list is placed before the reload, so the rows are laid out for
// the final viewport height.
void UIModalEventHowToScorePoints::Set(std::shared_ptr<GameEvent> gameEvent) {
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
    _gameEvent = std::move(gameEvent);
    SetForKvkEvent(_gameEvent);
    _data = _gameEvent ? _gameEvent->Requirements : std::vector<std::pair<std::string, float>>{};
    views::SetText(_description, DescriptionFor(_gameEvent ? _gameEvent->Type : std::string()));
    Weak<UIModalEventHowToScorePoints> self(this);
    // The modal and its list are looked up again when the delay ends, since either may be gone by
    // then; the weak self keeps the callback from touching a destroyed modal.
    _reload = After(0.2, [self] {
        UIModalEventHowToScorePoints* modal = self.Get();
        if (RecyclingList* list = modal != nullptr ? modal->_scroller.Get() : nullptr) list->ReloadData(0);
    });
    if (_gameEvent) Utils::AddToPrefsIntArray(Constants::EVENTS_SEEN_ARRAY, _gameEvent->Id);
}

void UIModalEventHowToScorePoints::SetForKvkEvent(const std::shared_ptr<GameEvent>& gameEvent) {
    // The cast of a null event also gives null, and it stands first, so the calls through
    // gameEvent after it are reached only with a live event.
    const bool block = dynamic_cast<const KvKGameEvent*>(gameEvent.get()) != nullptr &&
                       gameEvent->IsKillEvent() && gameEvent->State() == BasicEvent::EventState::Announced;
    views::Show(_kvkCompetingStatesHolder, block);
    if (block) {
        if (UIKvkCompetingStates* states = _kvkCompetingStates.Get())
            states->SetCompetingStatesInfo(gameEvent);
        views::SetText(_title, gameEvent->Title);
        PlaceList(kKvkListTop);
        return;
    }
    views::SetText(_title, texts::Term("HowToScorePoints"));
    PlaceList(kListTop);
}

// Positions are measured from the body's centre, with y upwards, so the top edge is at 1560 / 2 =
// 780. With top 100 the height is 1560 - 100 - 140 = 1320 and the centre 780 - 100 - 660 = 20;
// with top 420 they are 1000 and -140.
void UIModalEventHowToScorePoints::PlaceList(float top) {
    RectTransform* rect = _scrollRect.Get();
    if (rect == nullptr) return;
    // The list hangs from `top` below the body's top down to its bottom margin.
    const float height = kScoringBodyHeight - top - kScoringListBottom;
    rect->sizeDelta.y = height;
    rect->anchoredPosition.y = kScoringBodyHeight / 2 - top - height / 2;
    // The recycling list keeps its own copy of the visible height, which has to follow the
    // rectangle whenever that changes.
    if (RecyclingList* list = _scroller.Get()) list->viewportHeight = height;
}

// Inverts PlaceList from the rectangle itself: centre 20 and height 1320 give 780 - 20 - 660 =
// 100. Without a rectangle the answer is 0.
float UIModalEventHowToScorePoints::ListTop() const {
    const RectTransform* rect = _scrollRect.Get();
    if (rect == nullptr) return 0;
    return kScoringBodyHeight / 2 - rect->anchoredPosition.y - rect->sizeDelta.y / 2;
}

std::int32_t UIModalEventHowToScorePoints::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}

float UIModalEventHowToScorePoints::GetCellViewSize(RecyclingList&, std::int32_t) {
    return kRowHeight;
}

RecyclingCellView* UIModalEventHowToScorePoints::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    auto* cell = dynamic_cast<UIEventPointsCell*>(list.GetCellView(ScoringRowCell));
    // An index outside _data or a missing event leaves the cell as it is, and a view of another
    // type comes back as null because of the cast above.
    if (cell == nullptr || cell->row.Get() == nullptr || dataIndex < 0 ||
        static_cast<std::size_t>(dataIndex) >= _data.size() || !_gameEvent)
        return cell;
    cell->Object().SetName("Row " + std::to_string(dataIndex));
    const bool kill =
        _gameEvent->GameEventScope == GameEvent::EventScope::KVKEvent && _gameEvent->IsKillEvent();
    cell->row->Set(_data[static_cast<std::size_t>(dataIndex)], kill, _gameEvent->Type,
                   _gameEvent->GameEventScope == GameEvent::EventScope::SuperWonder, _gameEvent->EventTheme);
    return cell;
}

SceneObject* UIModalEventHowToScorePoints::Build(SceneObject& parent) {
    using namespace views;
    auto* modal = BuildPopupRoot<UIModalEventHowToScorePoints>(parent);
    SceneObject* root = &modal->Object();
    SceneObject* body = MakeRect("Body", root, {1000, kScoringBodyHeight});
    body->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    Text* title =
        Label("Title", body, {760, 80}, {0, kScoringBodyHeight / 2 - 60}, 38, Utils::HexToColor("FFCE54"));
    title->enableAutoSizing = true;
    title->fontSizeMin = 16;
    title->fontSizeMax = 38;
    title->text = texts::Term("HowToScorePoints");
    modal->_title = Weak<Text>(title);
    Button* close = MakeButton("Close", body, {90, 90}, {445, kScoringBodyHeight / 2 - 55}, "X");
    modal->_closeButton = Weak<Button>(close);
    Weak<UIModalEventHowToScorePoints> self(modal);
    close->onClick.AddPersistentListener([self] {
        UIModalEventHowToScorePoints* m = self.Get();
        if (ScreenManager* screens = m ? m->screenManager.Get() : nullptr) screens->Hide();
    });
    Text* description = Label("Description", body, {940, 100}, {0, -kScoringBodyHeight / 2 + 75}, 24);
    description->enableAutoSizing = true;
    description->fontSizeMin = 12;
    description->fontSizeMax = 24;
    description->text = texts::Term("HowToScorePointsTooltip");
    modal->_description = Weak<Text>(description);

    // The competing kingdoms, between the title and the list.
    SceneObject* holder = MakeRect("Kvk Holder", body, {960, 300}, {0, kScoringBodyHeight / 2 - 250});
    modal->_kvkCompetingStatesHolder = Weak<SceneObject>(holder);
    modal->_kvkCompetingStates = Weak<UIKvkCompetingStates>(UIKvkCompetingStates::Build(*holder, 960, 300));
    holder->SetActive(false);

    ScrollRect* scroll = MakeVerticalScroll("Scroll View", body, {960, 1000}, {0, 0}, 960);
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    modal->_scroller = Weak<RecyclingList>(list);
    modal->_scrollRect = Weak<RectTransform>(scroll->Object().GetComponent<RectTransform>());
    // Comes after both links are set, because PlaceList does nothing without _scrollRect and skips
    // the viewport without _scroller. It replaces the provisional height of 1000 given above.
    modal->PlaceList(kListTop);
    return root;
}

}  // namespace bluegray
