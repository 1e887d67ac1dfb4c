/*
 * Runs a panel that sends a typed code to the server and shows the answer. Each edit passes
 * through CheckInput, which normalises the text and decides whether the verify button works. A tap
 * on that button starts the routine IConsumeCoupon, which waits for the reply, empties the field
 * and ends in an error status or in ShowRewards. Both outcomes meet in ShowVerifyCouponStatus,
 * which owns the fades and the single timer that takes the status away again. Build wires the
 * widgets that the other methods reach through weak handles, so a widget that is gone is skipped.
 */
#include "profile/settings/ui_coupon.hpp"

#include <cstdint>
#include <exception>
#include <utility>

#include "core/net/response.hpp"
#include "core/ports/services_port.hpp"
#include "events/ports/prize_rows.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/culture.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "profile/record/profile_requests.hpp"
#include "profile/settings/coupons.hpp"
#include "ui/core/refusal_notice.hpp"

namespace bluegray::profile_settings {
namespace {

constexpr float kCouponFadeSeconds = 0.3f;
constexpr double kCouponStatusSeconds = 3.0;
constexpr float kCouponRowHeight = 90;
constexpr int kCouponDisplayWidth = 640;

// Transparent at once, ending a fade that is still running.
void CouponHideAtOnce(SceneObject& target) {
    TweenAlpha(target, 0, 0);
}

SceneObject* CouponPlace(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    WidgetTransform::Of(*object).localPosition = at;
    return object;
}

// Dark ink: the panel's texts lie on its light field, button and status plate.
WidgetLabel* CouponLabel(const std::string& name, SceneObject* parent, Vector3 at, int width) {
    auto* label = CouponPlace(name, parent, at)->AddComponent<WidgetLabel>();
    label->SetDimensions(width, 40);
    label->color = Color{0.1f, 0.1f, 0.1f, 1};
    return label;
}

// The gold a reply names, 0 when it names none or no number.
std::int64_t CouponRewardGold(const JsonNode& message) {
    const JsonObject* object = message.if_object();
    const JsonNode* gold = object != nullptr ? object->if_contains("gold") : nullptr;
    if (gold == nullptr) return 0;
    // The server has accepted the code by the time this runs, so an unreadable amount must not
    // stop the display: it costs the figure, while the prize rows and the status still follow.
    try {
        return ConvertJson::ToInt64(gold);
    } catch (const std::exception& error) {
        log::Warn("[coupons] the coupon's gold was read as 0: {}", error.what());
        return 0;
    }
}

}  // namespace

// A missing field reads as an empty code, which CheckInput treats like an empty field.
std::string UICoupon::CurrentCouponCode() const {
    const WidgetInput* input = codeInput.Get();
    return input != nullptr ? input->Value() : std::string();
}

void UICoupon::SetCurrentCouponCode(const std::string& code) {
    if (WidgetInput* input = codeInput.Get()) input->SetValue(code);
}

// The handlers are appended to the widgets' lists, so running this twice on one panel would answer
// each tap twice. They hold the panel weakly and do nothing once it is gone.
void UICoupon::Start() {
    const Weak<UICoupon> self(this);
    if (WidgetInput* input = codeInput.Get())
        input->onChange.push_back([self] {
            if (UICoupon* panel = self.Get()) panel->CheckInput();
        });
    if (WidgetButton* verify = verifyButton.Get())
        verify->onClick.push_back([self] {
            if (UICoupon* panel = self.Get()) panel->ConsumeCoupon();
        });
    if (WidgetSprite* status = statusSprite.Get())
        if (auto* tap = status->Object().GetComponent<WidgetButton>())
            tap->onClick.push_back([self] {
                if (UICoupon* panel = self.Get()) panel->FadeStatusOut();
            });
}

// Clears what an earlier showing left: the status and the rewards start transparent, and
// CheckInput matches the verify button to whatever text is still in the field.
void UICoupon::OnEnable() {
    if (WidgetSprite* status = statusSprite.Get()) CouponHideAtOnce(status->Object());
    if (SceneObject* display = rewardDisplay.Get()) CouponHideAtOnce(*display);
    CheckInput();
}

void UICoupon::CheckInput() {
    WidgetButton* verify = verifyButton.Get();
    // Control characters (a tab or line break typed or pasted) are no part of a code.
    const std::string code = StripControlCharacters(CurrentCouponCode());
    if (code.empty()) {
        if (verify != nullptr) verify->isEnabled = false;
        // A field holding just a tab strips to nothing and is emptied here; the check keeps an
        // already empty field from being set again. This branch returns before the reward display
        // is hidden, so emptying the field does not take rewards off the screen.
        if (!CurrentCouponCode().empty()) SetCurrentCouponCode({});
        return;
    }
    if (verify != nullptr) verify->isEnabled = true;
    if (SceneObject* display = rewardDisplay.Get()) CouponHideAtOnce(*display);
    // Setting the upper-case form runs this again only when it changed something.
    SetCurrentCouponCode(Localization::Instance().CurrentCulture().ToUpper(code));
}

void UICoupon::ConsumeCoupon() {
    const WidgetButton* verify = verifyButton.Get();
    // Guards calls that do not come from a tap. CheckInput disables the button for an empty field,
    // so this also keeps an empty code from being sent.
    if (verify != nullptr && !verify->isEnabled) return;
    // The code is read now and handed to the routine by value, so typing while the request runs
    // does not alter what is sent.
    StartRoutine(IConsumeCoupon(CurrentCouponCode()));
}

Routine UICoupon::IConsumeCoupon(std::string couponCode) {
    // Counted before the request goes out, so refused and lost attempts are in the count as well.
    Ports::Get<ServicesPort>().TrackAttributionEvent("trainConsumeCoupon");
    // Lives in the routine's frame, so the reference handed to the request stays valid while the
    // routine is suspended.
    Response response;
    co_await profile::ProfileRequests::ConsumeCoupon(std::move(couponCode), response);
    // The change reaches CheckInput through the field's onChange, which disables the verify button
    // until a new code is typed. It comes before the rewards are shown, so the clearing cannot
    // disturb them.
    SetCurrentCouponCode({});
    // A request whose connection ended is lost: nothing follows.
    if (response.Code() == 0) co_return;
    // Only an accepted code (200) is a success: a refusal of any other code shows the error, so
    // that no reward rows are shown for a code the server did not take.
    if (response.Code() != Response::OK) {
        ShowVerifyCouponStatus(true);
        co_return;
    }
    ShowRewards(response.Message());
}

// Rebuilds the grid from nothing for each accepted code: old rows out, the gold row, then the
// prizes, and the layout last, when the set of rows is complete.
void UICoupon::ShowRewards(const JsonNode& message) {
    if (WidgetGrid* grid = rewardGrid.Get()) {
        // `auto` makes a copy of the child list, so destroying the rows does not disturb the loop.
        // They go at once, not later, so that Reposition does not lay out old rows with the new
        // ones.
        auto rows = grid->Object().Children();
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) DestroyImmediate(*it);
    }
    // AddRewardRow(nullptr) gives a row with placeholder texts; the loops below replace its name
    // and icon. For a gold value of 500 the label becomes "500" and the translated "Gold", while
    // the row object itself keeps the name "1200 Gold".
    SceneObject* gold = AddRewardRow(nullptr);
    if (gold != nullptr) {
        const std::string name = Utils::FormatNumber(CouponRewardGold(message)) + " " + texts::Term("Gold");
        for (SceneObject* child : gold->Children())
            if (auto* label = child->GetComponent<WidgetLabel>(); label != nullptr && child->Name() == "Name")
                label->text = name;
        for (SceneObject* child : gold->Children())
            if (auto* icon = child->GetComponent<WidgetSprite>(); icon != nullptr && child->Name() == "Icon")
                icon->spriteName = "gold_s";
    }
    const JsonObject* object = message.if_object();
    const JsonNode* items = object != nullptr ? object->if_contains("items") : nullptr;
    // A reply whose "items" is missing or not an array still shows the gold row and the success
    // status.
    if (items != nullptr && items->is_array()) {
        SceneObject* last = nullptr;
        for (const JsonNode& prize : items->get_array())
            if ((last = AddRewardRow(&prize)) == nullptr) break;
        if (last != nullptr)
            for (SceneObject* child : last->Children())
                if (child->Name() == "Border") child->SetActive(false);
    }
    ShowVerifyCouponStatus(false);
    if (WidgetGrid* grid = rewardGrid.Get()) grid->Reposition();
}

// Returns null when the grid is gone or no row could be built; ShowRewards relies on that to stop.
// The caller has to call Reposition once its rows are in.
SceneObject* UICoupon::AddRewardRow(const JsonNode* item) {
    WidgetGrid* grid = rewardGrid.Get();
    if (grid == nullptr) return nullptr;
    const event_prize_rows::PrizeRowParts parts = event_prize_rows::BuildPrizeRow(grid->Object());
    if (parts.row == nullptr) return nullptr;
    if (item != nullptr) {
        event_prize_rows::SetPrizeItem(*parts.row, *item);
    } else {
        if (parts.name != nullptr) parts.name->text = "1200 Gold";
        if (parts.icon != nullptr) parts.icon->spriteName = "gold_l";
        if (parts.multiplier != nullptr) parts.multiplier->text = "1x";
        parts.row->SetName("1200 Gold");
    }
    // Ties the row's edges to the display: the left at 0 of its width plus 20, the right at its
    // full width less 20. For the display's 640 that is 20 to 620, a row 600 wide.
    if (Widget* widget = parts.row->GetComponent<Widget>(); widget != nullptr && rewardDisplay) {
        widget->leftAnchor.target = rewardDisplay;
        widget->leftAnchor.Set(0, 20);
        widget->rightAnchor.target = rewardDisplay;
        widget->rightAnchor.Set(1, -20);
        widget->ResetAnchors();
        widget->UpdateAnchors();
    }
    return parts.row;
}

void UICoupon::ShowVerifyCouponStatus(bool isError) {
    // The status line is the coupon's answer, a refusal's included.
    RefusalNotice::NoteShown();
    SceneObject* display = rewardDisplay.Get();
    if (display != nullptr) CouponHideAtOnce(*display);
    // Ends the timer of the previous answer. Without this, a second answer coming 2 s after the
    // first would be faded out by the old timer 1.3 s later.
    statusTimer_.Dispose();
    if (WidgetSprite* status = statusSprite.Get()) {
        TweenAlpha(status->Object(), 1, kCouponFadeSeconds, Ease::InQuad);
        // Once faded in, the status stays for a while and fades out.
        const Weak<UICoupon> self(this);
        // The delay counts from now, so it includes the fade-in: 0.3 + 3 = 3.3 s until the
        // fade-out starts.
        statusTimer_ = After(kCouponFadeSeconds + kCouponStatusSeconds,
                             [self] {
                                 if (UICoupon* panel = self.Get()) panel->FadeStatusOut();
                             },
                             {.owner = &Object()});
    }
    if (WidgetLabel* label = statusLabel.Get()) {
        label->text = texts::Term(isError ? "CouponError" : "CouponRewardsReceived");
        label->color = isError ? errorColor : successColor;
        label->alpha = 1;
    }
    // The display was made transparent above, so after an error it stays hidden, and after a
    // success it fades in from nothing even if the last rewards were still showing.
    if (!isError && display != nullptr) TweenAlpha(*display, 1, kCouponFadeSeconds, Ease::InQuad);
}

// Reached from a tap on the status and from the timer. Disposing of the timer means that a tap
// leaves no second fade-out waiting.
void UICoupon::FadeStatusOut() {
    statusTimer_.Dispose();
    if (WidgetSprite* status = statusSprite.Get())
        TweenAlpha(status->Object(), 0, kCouponFadeSeconds, Ease::OutQuad);
}

std::vector<SceneObject*> UICoupon::RewardRows() const {
    std::vector<SceneObject*> rows;
    if (const WidgetGrid* grid = rewardGrid.Get())
        for (SceneObject* child : grid->Object().Children())
            if (child->ActiveSelf()) rows.push_back(child);
    return rows;
}

UICoupon* UICoupon::Build(SceneObject& parent) {
    SceneObject* root = CouponPlace(kObjectName, &parent, {});
    // OnEnable and Start use the widgets assigned below, so the object stays inactive until the
    // caller activates the finished panel.
    root->SetActive(false);
    root->AddComponent<WidgetPanel>();
    auto* panel = root->AddComponent<UICoupon>();

    // The code field: a frame over its text; a tap selects it for typing.
    SceneObject* field = CouponPlace("Input", root, {-90, 300, 0});
    field->AddComponent<WidgetSprite>()->SetDimensions(440, 80);
    auto* input = field->AddComponent<WidgetInput>();
    input->label = Weak<WidgetLabel>(CouponLabel("Text", field, {}, 400));
    // Has to follow SetDimensions: the tap area is taken from the widget's size. The same order
    // holds for the button and the status below.
    field->AddComponent<WidgetCollider>()->ResizeToWidget();
    panel->codeInput = Weak<WidgetInput>(input);

    SceneObject* verify = CouponPlace("Verify", root, {230, 300, 0});
    verify->AddComponent<WidgetSprite>()->SetDimensions(180, 80);
    CouponLabel("Label", verify, {}, 160)->text = texts::Term("Verify");
    verify->AddComponent<WidgetCollider>()->ResizeToWidget();
    panel->verifyButton = Weak<WidgetButton>(verify->AddComponent<WidgetButton>());

    // The status: a plate with its text; a tap on it fades it out.
    SceneObject* status = CouponPlace("Status", root, {0, 190, 0});
    auto* plate = status->AddComponent<WidgetSprite>();
    plate->SetDimensions(kCouponDisplayWidth, 70);
    status->AddComponent<WidgetPanel>();
    panel->statusLabel = Weak<WidgetLabel>(CouponLabel("Label", status, {}, kCouponDisplayWidth - 40));
    status->AddComponent<WidgetCollider>()->ResizeToWidget();
    // Must sit on the same object as the plate, because Start looks it up through statusSprite.
    status->AddComponent<WidgetButton>();
    panel->statusSprite = Weak<WidgetSprite>(plate);

    // The rewards: a gold row and a row per prize, one under the other.
    SceneObject* display = CouponPlace("Rewards", root, {0, -120, 0});
    // A dark area under the prize rows' light texts.
    auto* area = display->AddComponent<WidgetSprite>();
    area->SetDimensions(kCouponDisplayWidth, 500);
    area->color = Color{0.2f, 0.2f, 0.24f, 1};
    display->AddComponent<WidgetPanel>();
    panel->rewardDisplay = Weak<SceneObject>(display);
    auto* grid = CouponPlace("Grid", display, {0, 200, 0})->AddComponent<WidgetGrid>();
    grid->arrangement = WidgetGrid::Arrangement::Vertical;
    // One cell per row: five rows take 5 x 90 = 450 of the area's 500.
    grid->cellHeight = kCouponRowHeight;
    grid->cellWidth = static_cast<float>(kCouponDisplayWidth);
    panel->rewardGrid = Weak<WidgetGrid>(grid);
    return panel;
}

}  // namespace bluegray::profile_settings
