#include "marches/ui/ui_window_select_troops.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "commanders/ports/select_troops_commanders_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "marches/core/march_requests.hpp"
#include "marches/core/march_travel.hpp"
#include "marches/ui/select_troops_rules.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;
using select_troops::TroopRow;

constexpr float kSelectTroopsRowHeight = 130;
constexpr float kSelectTroopsSlowestSpeed = 1;

std::uint32_t SelectTroopsKey(std::string_view key) {
    std::uint32_t value = 0;
    const auto [at, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    return error == std::errc() && at == key.data() + key.size() ? value : 0;
}

// The troops at home from the troops JSON (tier -> type -> count); unreadable entries are left out.
std::vector<TroopRow> SelectTroopsAtHome() {
    std::vector<TroopRow> rows;
    const JsonNode* troops = Game::Instance().UserTroopsJson.get();
    if (troops == nullptr || !troops->is_object()) return rows;
    for (const auto& [tierKey, ofTier] : troops->as_object()) {
        const std::uint32_t tier = SelectTroopsKey(tierKey);
        if (tier == 0 || !ofTier.is_object()) continue;
        for (const auto& [typeKey, count] : ofTier.as_object()) {
            const std::uint32_t type = SelectTroopsKey(typeKey);
            const std::int32_t atHome = tj::Int(&count, "troop count");
            if (type == 0 || atHome <= 0) continue;
            TroopRow row;
            row.TroopTier = tier;
            row.TroopType = type;
            row.totalTroopCount = atHome;
            rows.push_back(row);
        }
    }
    return rows;
}

std::string SelectTroopsRowName(const TroopRow& row) {
    return texts::Term("Troops") + " " + std::to_string(row.TroopTier) + "-" + std::to_string(row.TroopType);
}

bool SelectTroopsIsRally(March::Type type) {
    return type == March::Type::RallyStart || type == March::Type::RallyFortStart;
}

// "{0}: <b>{1}</b>" with a term and a number.
std::string SelectTroopsFigure(const char* term, std::int64_t value) {
    return fmt::format("{}: <b>{}</b>", texts::Term(term), Utils::FormatNumber(value));
}

// The player's commanders as the port lists them, the gathering sums for the resource's bonus.
std::vector<SelectTroopsCommandersPort::CommanderCard> SelectTroopsCommanderCards() {
    // The tapped tile's resource is not known here: the food bonus stands for it.
    return Ports::Get<SelectTroopsCommandersPort>().Commanders(
        select_troops::GetBonusTypeBasedOnResourceSelected(0));
}

std::vector<select_troops::CommanderChoice> SelectTroopsResting(
    const std::vector<SelectTroopsCommandersPort::CommanderCard>& cards) {
    std::vector<select_troops::CommanderChoice> resting;
    for (const auto& card : cards) {
        if (!card.resting) continue;
        resting.push_back({card.id, card.level, card.rarity, card.gathering, card.marchSpeed, card.load});
    }
    return resting;
}

}  // namespace

void UIWindowSelectTroops::Setup(const SelectTroopsArgs& args) {
    args_ = args;
    sending_ = false;
    ignoreFirstOpen_ = false;
    Ports::Get<SelectTroopsCommandersPort>().HideCommanderPicker(Object());
    SetUpCommander();
    views::SetText(messageLabel, "");
    BuildRowsAndSelection();
}

void UIWindowSelectTroops::BuildRowsAndSelection() {
    const std::uint32_t size = select_troops::MaxTroopsInMarch(Game::Instance().m_MarchSize, args_.maxTroops);
    state_.BuildRows(args_.type, size, SelectTroopsAtHome());
    const auto realLoad = [](const TroopRow& row) {
        return troopFigures ? troopFigures(row.TroopTier, row.TroopType).load : 0.0;
    };
    state_.SetInitialValues(nullptr, false, args_.neededLoad, realLoad);
    BuildRowViews();
    Refresh();
}

void UIWindowSelectTroops::BuildRowViews() {
    RectTransform* content = rowsContent.Get();
    if (content == nullptr) return;
    for (RowView& view : rowViews) {
        if (SceneObject* line = view.line.Get()) Destroy(line);
    }
    rowViews.clear();
    const auto& rows = state_.Rows();
    content->sizeDelta = {content->sizeDelta.x, kSelectTroopsRowHeight * static_cast<float>(rows.size())};
    Weak<UIWindowSelectTroops> self(this);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SceneObject* line = views::MakeRect("Row " + std::to_string(i), &content->Object(), {900, 120});
        auto* rect = line->GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = {0, -kSelectTroopsRowHeight * (static_cast<float>(i) + 0.5f)};
        RowView view;
        view.line = Weak<SceneObject>(line);
        Text* name = views::Label("Name", line, {260, 60}, {-310, 0}, 28);
        view.name = Weak<Text>(name);
        Slider* slider = views::MakeSlider("Slider", line, {420, 60}, {40, 0});
        slider->wholeNumbers = true;
        slider->minValue = 0;
        slider->maxValue = static_cast<float>(std::max<std::uint32_t>(rows[i].MaxTroopsAvailable, 1));
        slider->onValueChanged.AddListener([self, i](float value) {
            if (UIWindowSelectTroops* window = self.Get()) window->OnRowChanged(i, value);
        });
        view.slider = Weak<Slider>(slider);
        view.count = Weak<Text>(views::Label("Count", line, {180, 60}, {360, 0}, 28));
        rowViews.push_back(view);
    }
}

void UIWindowSelectTroops::OnRowChanged(std::size_t index, float count) {
    if (syncing_ || index >= state_.Rows().size()) return;
    state_.Rows()[index].SetTroopCount(std::llround(count));
    state_.OnUserChangedTroopCount(index);
    Refresh();
}

void UIWindowSelectTroops::OnClear() {
    state_.OnClearButtonPressed(false);
    Refresh();
}

void UIWindowSelectTroops::SetUpCommander() {
    const auto resting = SelectTroopsResting(SelectTroopsCommanderCards());
    std::uint32_t chosen = 0;
    if (args_.type == March::Type::Gather) {
        chosen = select_troops::FindCommanderByGatheringBonuses(resting);
    } else {
        const bool stillResting = std::any_of(resting.begin(), resting.end(), [this](const auto& choice) {
            return choice.id == attachedCommander_;
        });
        if (attachedCommander_ != 0 && stillResting) chosen = attachedCommander_;
    }
    if (chosen == 0) chosen = select_troops::FindFreeCommander(resting);
    attachedCommander_ = chosen;
    SetupCommanderData();
}

void UIWindowSelectTroops::SetupCommanderData() {
    const auto cards = SelectTroopsCommanderCards();
    const auto card = std::find_if(cards.begin(), cards.end(),
                                   [this](const auto& c) { return c.id == attachedCommander_; });
    if (RectTransform* slot = commanderSlot.Get()) {
        for (SceneObject* child : slot->Object().Children()) Destroy(child);
    }
    if (attachedCommander_ == 0 || card == cards.end()) {
        attachedCommander_ = 0;
        views::SetText(commanderNameLabel, texts::Term("NoCommanderAvailable"));
        views::SetText(commanderPowerLabel, "");
        return;
    }
    if (RectTransform* slot = commanderSlot.Get()) {
        Weak<UIWindowSelectTroops> self(this);
        Ports::Get<SelectTroopsCommandersPort>().BuildCommanderButton(
            slot->Object(), attachedCommander_, [self] {
                if (UIWindowSelectTroops* window = self.Get()) window->OnTapCommanderButton();
            });
    }
    views::SetText(commanderNameLabel, Utils::EscapeRichText(card->name));
    views::SetText(commanderPowerLabel,
                   SelectTroopsFigure("CommanderPowerKey", static_cast<std::int64_t>(card->power)));
}

void UIWindowSelectTroops::OnTapCommanderButton() {
    ignoreFirstOpen_ = true;
    Weak<UIWindowSelectTroops> self(this);
    const bool shown = Ports::Get<SelectTroopsCommandersPort>().ShowCommanderPicker(
        Object(), attachedCommander_, [self](std::uint32_t id) {
            if (UIWindowSelectTroops* window = self.Get()) window->OnCommanderSelected(id);
        });
    if (!shown) ignoreFirstOpen_ = false;
}

void UIWindowSelectTroops::OnCommanderSelected(std::uint32_t commanderId) {
    if (commanderId != attachedCommander_ && commanderId != 0) {
        attachedCommander_ = commanderId;
        SetupCommanderData();
        BuildRowsAndSelection();
    }
    if (!ignoreFirstOpen_) Ports::Get<SelectTroopsCommandersPort>().HideCommanderPicker(Object());
    ignoreFirstOpen_ = false;
}

UIWindowSelectTroops::Details UIWindowSelectTroops::CurrentDetails() const {
    Details details;
    double slowest = 0;
    for (const TroopRow& row : state_.Rows()) {
        if (row.CurrentTroopCount == 0) continue;
        const TroopFigures figures =
            troopFigures ? troopFigures(row.TroopTier, row.TroopType) : TroopFigures{};
        details.load += figures.load * row.CurrentTroopCount;
        details.power += figures.power * row.CurrentTroopCount;
        if (figures.speed > 0 && (slowest == 0 || figures.speed < slowest)) slowest = figures.speed;
    }
    if (state_.SelectedMarchSize() == 0) return details;
    const User* user = Game::Instance().m_User.get();
    const GridVector start = user != nullptr ? user->GridPosition : GridVector{};
    const double seconds = march_travel::GetMarchTotalTimePreview(
        start, args_.target, {}, {}, slowest > 0 ? slowest : kSelectTroopsSlowestSpeed, 1, false);
    details.seconds = static_cast<float>(std::max(0.0, seconds));
    return details;
}

void UIWindowSelectTroops::Refresh() {
    syncing_ = true;
    const auto& rows = state_.Rows();
    for (std::size_t i = 0; i < rowViews.size() && i < rows.size(); ++i) {
        views::SetText(rowViews[i].name, SelectTroopsRowName(rows[i]));
        if (Slider* slider = rowViews[i].slider.Get())
            slider->SetValueWithoutNotify(static_cast<float>(rows[i].CurrentTroopCount));
        views::SetText(rowViews[i].count,
                       Utils::FormatNumber(static_cast<std::int64_t>(rows[i].CurrentTroopCount)));
    }
    syncing_ = false;
    const Details details = CurrentDetails();
    views::SetText(selectedLabel,
                   texts::Term("Troops") + " " +
                       Utils::FormatNumber(static_cast<std::int64_t>(state_.SelectedMarchSize())) + " / " +
                       Utils::FormatNumber(static_cast<std::int64_t>(state_.MaxTroops())));
    views::SetText(timeLabel, Utils::FormatTime(details.seconds));
    views::SetText(loadLabel, texts::Term("ResearchTroopLoad") + " " +
                                  Utils::FormatNumber(static_cast<std::int64_t>(std::llround(details.load))));
    views::SetText(powerLabel,
                   texts::Term("Power") + " " +
                       Utils::FormatNumber(static_cast<std::int64_t>(std::llround(details.power))));
    if (Text* caption = views::Caption(clearButton.Get()))
        caption->text = texts::Term(state_.ClearButtonTerm());
    views::SetInteractable(marchButton,
                           state_.SelectedMarchSize() > 0 && attachedCommander_ != 0 && !sending_);
}

void UIWindowSelectTroops::OnMarch() {
    if (sending_ || state_.SelectedMarchSize() == 0 || attachedCommander_ == 0) return;
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) return;
    const bool rally = SelectTroopsIsRally(args_.type);
    JsonObject body;
    if (rally) {
        body = march_requests::StartRallyBody(state_.RallyArgs(5, args_.target, attachedCommander_, 0));
    } else {
        const Details details = CurrentDetails();
        body = march_requests::StartMarchBody(state_.MarchArgs(
            args_.target, details.seconds, attachedCommander_, args_.isResourceCenterGather, false));
    }
    sending_ = true;
    views::SetText(messageLabel, "");
    Refresh();
    manager->StartRoutine(SendMarch(std::move(body), rally));
}

Routine UIWindowSelectTroops::SendMarch(JsonObject body, bool rally) {
    Weak<UIWindowSelectTroops> self(this);
    auto response = std::make_shared<Response>();
    if (rally) {
        co_await march_requests::StartRally(std::move(body), *response);
    } else {
        co_await march_requests::StartMarch(std::move(body), *response);
    }
    UIWindowSelectTroops* window = self.Get();
    if (window == nullptr) co_return;
    window->sending_ = false;
    if (response->Code() == Response::OK) {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide(window);
        co_return;
    }
    log::Warn("[marches] the march start was refused: {}", ResponseCodeName(response->Code()));
    // The server's text, as the reply itself or as its "errorMessage".
    const JsonNode& message = response->Message();
    const JsonNode* error = message.is_string() ? &message : tj::Member(message, "errorMessage");
    const std::string text = tj::Text(error);
    const std::string shown = text.empty() ? ResponseCodeName(response->Code()) : text;
    views::SetText(window->messageLabel, Utils::EscapeRichText(shown));
    window->Refresh();
}

void UIWindowSelectTroops::BindButtons() {
    Weak<UIWindowSelectTroops> self(this);
    const auto bind = [self](const Weak<Button>& weak, void (UIWindowSelectTroops::*action)()) {
        if (Button* button = weak.Get()) {
            button->onClick.AddListener([self, action] {
                if (UIWindowSelectTroops* window = self.Get()) (window->*action)();
            });
        }
    };
    bind(clearButton, &UIWindowSelectTroops::OnClear);
    bind(marchButton, &UIWindowSelectTroops::OnMarch);
    if (Button* close = closeButton.Get()) {
        close->onClick.AddListener([self] {
            ScreenManager* screens = ScreenManager::Find();
            if (screens != nullptr && self.Get() != nullptr) screens->Hide(self.Get());
        });
    }
}

SceneObject* UIWindowSelectTroops::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowSelectTroops>();
    const auto fromTop = [](SceneObject& part, float y) {
        auto* rect = part.GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = {rect->anchoredPosition.x, y};
    };
    const auto fromBottom = [](SceneObject& part, float y) {
        auto* rect = part.GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 0};
        rect->anchoredPosition = {rect->anchoredPosition.x, y};
    };
    Text* title = Label("Title", root, {700, 80}, {}, 44);
    title->alignment = Text::Alignment::Center;
    title->text = texts::Term("Troops");
    fromTop(title->Object(), -80);
    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, "X");
    fromTop(close->Object(), -80);
    window->closeButton = Weak<Button>(close);
    Text* selected = Label("Selected", root, {900, 60}, {}, 32);
    selected->alignment = Text::Alignment::Center;
    fromTop(selected->Object(), -170);
    window->selectedLabel = Weak<Text>(selected);
    // The rows scroll between the header and the details.
    ScrollRect* scroll = MakeVerticalScroll("Rows", root, {1000, 1150}, {}, 960);
    fromTop(scroll->Object(), -805);
    window->rowsContent = scroll->content;
    // The commander's line between the rows and the details: its button, name and power.
    SceneObject* slot = MakeRect("Commander", root, {120, 120});
    fromBottom(*slot, 460);
    slot->GetComponent<RectTransform>()->anchoredPosition.x = -430;
    window->commanderSlot = Weak<RectTransform>(slot->GetComponent<RectTransform>());
    Text* commanderName = Label("Commander Name", root, {400, 60}, {-130, 0}, 30);
    fromBottom(commanderName->Object(), 460);
    window->commanderNameLabel = Weak<Text>(commanderName);
    Text* commanderPower = Label("Commander Power", root, {360, 60}, {290, 0}, 30);
    fromBottom(commanderPower->Object(), 460);
    window->commanderPowerLabel = Weak<Text>(commanderPower);
    // The details and the buttons stand at the foot.
    Text* time = Label("Time", root, {300, 60}, {-320, 0}, 30);
    fromBottom(time->Object(), 330);
    window->timeLabel = Weak<Text>(time);
    Text* load = Label("Load", root, {300, 60}, {0, 0}, 30);
    fromBottom(load->Object(), 330);
    window->loadLabel = Weak<Text>(load);
    Text* power = Label("Power", root, {300, 60}, {320, 0}, 30);
    fromBottom(power->Object(), 330);
    window->powerLabel = Weak<Text>(power);
    Text* message = Label("Message", root, {900, 60}, {}, 28);
    message->alignment = Text::Alignment::Center;
    fromBottom(message->Object(), 250);
    window->messageLabel = Weak<Text>(message);
    Button* clear = MakeButton("Clear", root, {380, 110}, {-220, 0}, TermKey{"ClearButton"});
    fromBottom(clear->Object(), 130);
    window->clearButton = Weak<Button>(clear);
    Button* march = MakeButton("March", root, {380, 110}, {220, 0}, TermKey{"March"});
    fromBottom(march->Object(), 130);
    window->marchButton = Weak<Button>(march);
    window->BindButtons();
    return root;
}

}  // namespace bluegray
