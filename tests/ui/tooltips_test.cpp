/*
 * Checks two kinds of tooltip and the list of items shown in one. On the canvas, a trigger hands
 * its texts and options to the TooltipManager, which copies a style object, fills the copy's
 * fields and places it beside the control. The listing helper turns rewards or JSON prizes into
 * cells made from a template. The bubble is the second kind: it picks its pointer's corner from
 * the room around a point, fades in, and closes when the selection moves. The terms, the items
 * port and the selected object are shared state, which the fixtures set and undo.
 */
#include "ui/widgets/tooltips.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "canvas_ui_test_scene.hpp"
#include "fake_items.hpp"
#include "foundation/engine/ports.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/render/camera.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/tooltip.hpp"

namespace bluegray {
namespace {

using testing::FakeCell;
using testing::FakeItemsCatalogue;

// The clock starts at noon UTC, and the expiry texts in the tests are read against that moment;
// Second() moves it on.
class TooltipTest : public testing::CanvasUiTest {
  protected:
    TooltipTest() : clock_(UtcDateTime(2026, 3, 1, 12)) {
        Localization& terms = Localization::Instance();
        terms.Clear();
        terms.SetTerm("ExpiresIn", "English", "Expires in");
        terms.SetLanguage("English");
        Ports::Provide<ItemsPort>(catalogue_);

        SceneObject* managerObject = SceneObject::Create("Tooltips", canvas_);
        // The manager and the countdown are added while the object sleeps, so they wake together.
        managerObject->SetActive(false);
        managerObject->AddComponent<RectTransform>();
        manager_ = managerObject->AddComponent<TooltipManager>();
        managerObject->AddComponent<TooltipExpiryCountdown>();
        managerObject->SetActive(true);

        style_ = MakeRect("ItemTooltip", canvas_, {400, 200}, false);
        // The style stays inactive: it is the pattern that copies are made from, and the checks on
        // shown fields read those copies, not this object.
        style_->SetActive(false);
        // Each name serves three times: as the object's name, which Find uses, as the placeholder
        // text, and as the key by which Field looks the label up.
        for (const char* field : {"%Title%", "%Description%", "%DynamicText%"}) {
            SceneObject* text = MakeRect(field, style_, {400, 40}, false);
            text->AddComponent<Text>();
            text->AddComponent<TooltipTextField>()->templateText = field;
        }
        trigger_ = MakeRect("ItemCell", canvas_, {150, 150}, false)->AddComponent<TooltipTrigger>();
        trigger_->tooltipStyle = Weak<SceneObject>(style_);
    }
    ~TooltipTest() override {
        // The catalogue is a member of this fixture, so the port has to give it up before it is
        // destroyed.
        Ports::Withdraw<ItemsPort>(catalogue_);
        Localization::Instance().Clear();
    }
    // The shown tooltip's field of that template text.
    Text* Field(const std::string& templateText) const {
        // Asked anew on every call, because showing a tooltip again makes a new copy and the old
        // labels go with the old one. Null means that nothing is shown or that the shown tooltip
        // lacks the field.
        const DisplayedTooltip* shown = manager_->Current();
        if (!shown) return nullptr;
        for (const auto& field : shown->textFields) {
            if (field.templateText == templateText) return field.label.Get();
        }
        return nullptr;
    }
    void Second() {
        // The clock moves before the frame runs, so a countdown refreshed in that frame already
        // sees the new time: 01:30 becomes 01:29.
        clock_.Advance(Seconds(1));
        Steps(1, 1.0);
    }

    ScopedTestClock clock_;
    FakeItemsCatalogue catalogue_;
    TooltipManager* manager_ = nullptr;
    SceneObject* style_ = nullptr;
    TooltipTrigger* trigger_ = nullptr;
};

TEST_F(TooltipTest, ParametersFillTheFieldsAndAnExpiryCountsDown) {
    trigger_->SetText("Title", "Speed-up 100%");
    // A value is put in as it stands: %Days% inside it looks like a placeholder but is not
    // replaced in its turn, and the lone percent sign in the title survives.
    trigger_->SetText("Description", "Lasts %Days% days");
    trigger_->SetText("DynamicText", "2026-03-01T12:01:30Z");
    trigger_->ShowTooltip();
    Steps(1);
    ASSERT_NE(manager_->Current(), nullptr);
    EXPECT_EQ(Field("%Title%")->text, "Speed-up 100%");
    EXPECT_EQ(Field("%Description%")->text, "Lasts %Days% days");
    Text* countdown = Field("%DynamicText%");
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->Object().ActiveInHierarchy());
    // The expiry lies 90 seconds after the clock's noon and is written as minutes and seconds
    // behind the translated ExpiresIn term.
    EXPECT_EQ(countdown->text, "\xF0\x9F\x95\x91 Expires in: 01:30");
    Second();
    EXPECT_EQ(countdown->text, "\xF0\x9F\x95\x91 Expires in: 01:29");
    Second();
    EXPECT_EQ(countdown->text, "\xF0\x9F\x95\x91 Expires in: 01:28");
}

// A placeholder the trigger gives no value shows empty; a "%" that opens none stays.
TEST_F(TooltipTest, APlaceholderWithoutItsParameterShowsNothingOfIt) {
    trigger_->SetText("Title", "Plain");
    trigger_->ShowTooltip();
    Steps(1);
    ASSERT_NE(manager_->Current(), nullptr);
    EXPECT_EQ(Field("%Description%")->text, "");

    const std::map<std::string, std::string> parameters{{"Rate", "20"}};
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"%Rate%% faster", "20% faster"},
        {"%BodyText%", ""},
        {"Up %Rate%%, %Missing% today", "Up 20%,  today"},
        {"100% of 50%", "100% of 50%"},
        {"%%", "%%"},
    };
    // In "%Rate%% faster" the first two signs enclose the name and the third is plain text. That
    // spare sign must not pair with the next one: in "Up %Rate%%, %Missing% today" it stays, and
    // Missing still becomes empty, which leaves two spaces. Neither " of 50" nor the nothing
    // between two adjacent signs counts as a name.
    for (const auto& c : cases) EXPECT_EQ(TooltipManager::Substitute(c.text, parameters), c.shown) << c.text;
}

TEST_F(TooltipTest, AnExpiredOrUnreadableDateShowsNoCountdownLine) {
    const char* texts[] = {
        "2026-03-01T11:59:59Z",       // past
        "2026-03-01T13:30:00+02:00",  // 11:30 UTC, past
        "soon",
        "2026-02-30T12:00:00Z",
        "2026-03-01T12:10:00+25:00",
        "",
    };
    // Two texts name moments already past once their offset is applied; the others cannot be read
    // as a date, among them a 30th of February and an offset of 25 hours.
    for (const char* text : texts) {
        trigger_->SetText("DynamicText", text);
        trigger_->ShowTooltip();
        Steps(1);
        // The field must still be listed: the line is hidden by switching its object off, which is
        // not the same as a tooltip that has no such field.
        ASSERT_NE(Field("%DynamicText%"), nullptr) << text;
        EXPECT_FALSE(Field("%DynamicText%")->Object().ActiveSelf()) << text;
    }
    // An offset ahead of UTC that is still in the future counts down.
    trigger_->SetText("DynamicText", "2026-03-01T14:00:10.500+02:00");
    trigger_->ShowTooltip();
    Steps(1);
    EXPECT_TRUE(Field("%DynamicText%")->Object().ActiveSelf());
    // 14:00:10.5 at two hours ahead is 12:00:10.5 UTC. The 10.5 seconds left show as 00:10, cut
    // and not rounded up.
    EXPECT_EQ(Field("%DynamicText%")->text, "\xF0\x9F\x95\x91 Expires in: 00:10");
}

TEST_F(TooltipTest, ATooltipWithoutTheDynamicFieldIsLeftAlone) {
    // Removed at once and not at the end of the frame, so the copy made below no longer has the
    // field.
    DestroyImmediate(style_->Find("%DynamicText%"));
    trigger_->SetText("Title", "Plain");
    trigger_->ShowTooltip();
    Steps(1);
    EXPECT_EQ(Field("%Title%")->text, "Plain");
    EXPECT_EQ(Field("%DynamicText%"), nullptr);
}

// A trigger's options: a disabled one shows nothing and leaves the shown tooltip up, one that is
// not blocking shows without the closing area, a text width narrows the fields, an image field
// takes its sprite from a parameter, hiding for a trigger hides only its own tooltip, and a style
// name picks the manager's style of that name.
TEST_F(TooltipTest, TheTriggersOptionsAndImageFieldsShapeTheTooltip) {
    SceneObject* dismiss = MakeRect("Dismiss", canvas_, {1080, 1920}, false);
    // Starts hidden, so finding it active later shows that the manager switched it on.
    dismiss->SetActive(false);
    manager_->dismissArea = Weak<SceneObject>(dismiss);
    SceneObject* picture = MakeRect("Picture", style_, {100, 100}, false);
    picture->AddComponent<Image>();
    picture->AddComponent<TooltipImageField>()->parameter = "Building";
    trigger_->SetText("Building", "fort_small_3");

    trigger_->ShowTooltip();
    Steps(1);
    ASSERT_NE(manager_->Current(), nullptr);
    EXPECT_TRUE(dismiss->ActiveSelf()) << "blocking by default";
    EXPECT_EQ(manager_->Current()->root.Get()->Find("Picture")->GetComponent<Image>()->spriteName,
              "fort_small_3");
    // The 400 comes from the style; it is the width that maxTextWidth lowers to 300 further down.
    EXPECT_EQ(Field("%Title%")->Object().GetComponent<RectTransform>()->sizeDelta.x, 400);

    TooltipTrigger* other = MakeRect("Other", canvas_, {150, 150}, false)->AddComponent<TooltipTrigger>();
    other->tooltipStyle = Weak<SceneObject>(style_);
    other->options.enabled = false;
    other->ShowTooltip();
    Steps(1);
    ASSERT_NE(manager_->Current(), nullptr);
    EXPECT_EQ(manager_->Current()->trigger.Get(), &trigger_->Object()) << "the disabled one changed nothing";
    // This trigger has nothing shown, so hiding for it must leave the first trigger's tooltip
    // alone.
    manager_->Hide(*other);
    EXPECT_NE(manager_->Current(), nullptr);

    // Assigning default options also switches the trigger on again, since enabled was cleared
    // above.
    other->options = {};
    other->options.blocking = false;
    other->options.maxTextWidth = 300;
    other->ShowTooltip();
    Steps(1);
    ASSERT_NE(manager_->Current(), nullptr);
    EXPECT_EQ(manager_->Current()->trigger.Get(), &other->Object());
    EXPECT_FALSE(dismiss->ActiveSelf());
    EXPECT_EQ(Field("%Title%")->Object().GetComponent<RectTransform>()->sizeDelta.x, 300);
    manager_->Hide(*trigger_);
    EXPECT_NE(manager_->Current(), nullptr) << "not the one shown";
    manager_->Hide(*other);
    EXPECT_EQ(manager_->Current(), nullptr);

    // Without a style object the trigger's style name picks the manager's style of that name.
    SceneObject* named = MakeRect("CleanSimpleTitle", canvas_, {300, 100}, false);
    named->SetActive(false);
    manager_->AddStyle("CleanSimpleTitle", Weak<SceneObject>(named));
    other->tooltipStyle = {};
    other->options.styleName = "CleanSimpleTitle";
    other->ShowTooltip();
    Steps(1);
    ASSERT_NE(manager_->Current(), nullptr);
    // The suffix shows that a copy of the registered object is on display, not the object itself.
    EXPECT_EQ(manager_->Current()->root.Get()->Name(), "CleanSimpleTitle(Clone)");
}

// A tooltip of 100 x 50 beside a control from (100, 100) to (300, 200), 10 away.
TEST(TooltipManagerPlace, ThePositionAndAlignmentPlaceTheTooltipBesideItsControl) {
    using P = TooltipPosition;
    using A = TooltipAlignment;
    // Rect takes x, y, width and height. With y growing upwards, Above puts the centre at 200 + 10
    // + 25 = 235 and Below at 100 - 10 - 25 = 65; Left gives 100 - 10 - 50 = 40 and Right 300 + 10
    // + 50 = 360. Start and End line up an edge: above the control, 100 + 50 = 150 and 300 - 50 =
    // 250.
    const Rect control{100, 100, 200, 100};
    const struct {
        P position;
        A alignment;
        Rect bounds;
        Vector2 centre;
    } cases[] = {
        {P::Above, A::Middle, {}, {200, 235}},
        {P::Above, A::Start, {}, {150, 235}},
        {P::Above, A::End, {}, {250, 235}},
        {P::Below, A::Middle, {}, {200, 65}},
        {P::Below, A::End, {}, {250, 65}},
        {P::Left, A::Middle, {}, {40, 150}},
        {P::Left, A::Start, {}, {40, 175}},  // a side tooltip starts at the top
        {P::Left, A::End, {}, {40, 125}},
        {P::Right, A::Middle, {}, {360, 150}},
        // No room on that side: the opposite one; past an edge: moved inside.
        {P::Above, A::Middle, {0, 0, 400, 240}, {200, 65}},
        {P::Below, A::Middle, {0, 60, 400, 400}, {200, 235}},
        {P::Right, A::Start, {-20, 0, 400, 400}, {40, 175}},
        {P::Left, A::Middle, {60, 0, 400, 400}, {360, 150}},
        {P::Above, A::Start, {120, 0, 400, 400}, {170, 235}},
    };
    // Empty bounds set no limit. Under a top of 240, Above would reach 260 and turns to Below;
    // with a right edge at 380, Right would reach 410 and turns to Left. Along the other axis the
    // tooltip slides instead: a left edge at 100 is moved to the bound of 120, so the centre goes
    // from 150 to 170.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.position) << "/"
                                          << static_cast<int>(c.alignment) << " bounds " << c.bounds.width);
        const Vector2 at = TooltipManager::Place(control, {100, 50}, c.position, c.alignment, 10, c.bounds);
        EXPECT_FLOAT_EQ(at.x, c.centre.x);
        EXPECT_FLOAT_EQ(at.y, c.centre.y);
    }
    // Wider than the bounds: centred on them.
    EXPECT_FLOAT_EQ(TooltipManager::Place(control, {500, 50}, P::Above, A::Start, 10, {0, 0, 400, 400}).x,
                    200);
}

// The shown copy stands where its trigger's options put it, beside the control as drawn.
TEST_F(TooltipTest, TheShownCopyStandsBesideItsControl) {
    manager_->gap = 10;
    RectTransform* control = trigger_->Object().GetComponent<RectTransform>();
    control->anchoredPosition = {-200, 300};
    // Corner 0 is the lower left and corner 2 the upper right, so the result is the rectangle as
    // drawn, in the same units for control and tooltip.
    const auto edges = [](const RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        return Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    };
    const Rect near = edges(*control);
    trigger_->options.position = TooltipPosition::Below;
    trigger_->options.alignment = TooltipAlignment::Start;
    trigger_->ShowTooltip();
    Steps(1);
    ASSERT_NE(manager_->Current(), nullptr);
    Rect shown = edges(*manager_->Current()->root.Get()->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(shown.x, near.x);
    EXPECT_FLOAT_EQ(shown.max().y, near.y - 10);

    trigger_->options.position = TooltipPosition::Right;
    trigger_->options.alignment = TooltipAlignment::Middle;
    trigger_->ShowTooltip();
    Steps(1);
    // The second show made a new copy, so the rectangle is measured from Current() again.
    shown = edges(*manager_->Current()->root.Get()->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(shown.x, near.max().x + 10);
    EXPECT_FLOAT_EQ(shown.center().y, near.center().y);
}

// A tooltip that stays open outlives what closes an ordinary one (another tooltip, the closing
// tap), and goes when its own trigger hides it, when all are hidden, or with its control.
TEST_F(TooltipTest, ATooltipThatStaysOpenOutlivesWhatClosesAnOrdinaryOne) {
    SceneObject* dismiss = MakeRect("Dismiss", canvas_, {1080, 1920}, false);
    dismiss->SetActive(false);
    manager_->dismissArea = Weak<SceneObject>(dismiss);
    TooltipTrigger* kept = MakeRect("Prize", canvas_, {100, 100}, false)->AddComponent<TooltipTrigger>();
    kept->tooltipStyle = Weak<SceneObject>(style_);
    kept->options.blocking = false;
    kept->options.staysOpen = true;
    kept->SetText("Title", "Kept");
    trigger_->SetText("Title", "Ordinary");
    // Goes through Shown(), because Current() gives one tooltip and two can be open here.
    const auto titles = [this] {
        std::vector<std::string> shown;
        for (const DisplayedTooltip* tooltip : manager_->Shown())
            for (const auto& field : tooltip->textFields)
                if (field.templateText == "%Title%") shown.push_back(field.label.Get()->text);
        return shown;
    };
    // Counts the manager's children, where the copies hang; a copy that was replaced but not
    // destroyed would show up as one too many.
    const auto copies = [this] { return manager_->Object().Children().size(); };

    kept->ShowTooltip();
    Steps(1);
    const std::size_t withOne = copies();
    trigger_->ShowTooltip();
    Steps(1);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Kept", "Ordinary"}));
    EXPECT_TRUE(dismiss->ActiveSelf()) << "the ordinary one blocks";
    manager_->Hide();  // the closing tap
    Steps(1);
    EXPECT_EQ(titles(), std::vector<std::string>{"Kept"});
    EXPECT_FALSE(dismiss->ActiveSelf()) << "the kept one does not block";
    // Showing it again replaces its own copy.
    kept->ShowTooltip();
    Steps(1);
    EXPECT_EQ(titles(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(copies(), withOne);
    manager_->Hide(*trigger_);
    EXPECT_EQ(titles(), std::vector<std::string>{"Kept"}) << "another trigger's hide";
    manager_->Hide(*kept);
    EXPECT_TRUE(titles().empty());

    kept->ShowTooltip();
    trigger_->ShowTooltip();
    Steps(1);
    // HideAll does not spare a tooltip with staysOpen, and both are gone from the list before
    // another frame runs.
    manager_->HideAll();
    EXPECT_TRUE(titles().empty());

    kept->ShowTooltip();
    Steps(1);
    // The control is switched off, not destroyed, and that is enough to take the tooltip away by
    // the next frame.
    kept->Object().SetActive(false);
    Steps(1);
    EXPECT_TRUE(titles().empty()) << "it goes with its control";
    EXPECT_EQ(manager_->Current(), nullptr);
}

// A reward whose answers are fixed by its constructor. The sprite name is built from the name, so
// "Pass points" answers "Pass points_icon".
struct Reward : IThresholdReward {
    int id;
    int amount;
    std::string name;
    Reward(int i, int a, std::string n) : id(i), amount(a), name(std::move(n)) {}
    int Id() const override { return id; }
    int Amount() const override { return amount; }
    std::string GetRewardName() const override { return name; }
    std::string GetRewardSprite() const override { return name + "_icon"; }
};

// Adds a list helper and a few catalogue items to the tooltip fixture. The tests compare cells as
// text, such as "61 q1200 x1" for id, quantity and count.
class ItemListTest : public TooltipTest {
  protected:
    ItemListTest() {
        SceneObject* holder = MakeRect("Content", canvas_, {400, 200}, false);
        content_ = holder;
        cell_ = SceneObject::Create("Cell");
        cell_->AddComponent<FakeCell>();
        cell_->SetActive(false);
        list_ = holder->AddComponent<TooltipTriggerItemsListingHelper>();
        list_->_content = Weak<SceneObject>(MakeRect("Items", holder, {400, 150}, false));
        list_->_itemTemplate = Weak<SceneObject>(cell_);
        // The 500 is a fallback quantity for rewards that bring none, and the 250 is a count that
        // replaces the reward's amount. No item 404 is added, so its line reads none.
        catalogue_.Add("61", 500, true);
        catalogue_.Add("77", 0, false, 250);
        catalogue_.Add("5");
    }
    std::vector<std::string> Cells() {
        Steps(1);  // the cells of an earlier fill go at the end of the frame
        std::vector<std::string> shown;
        for (SceneObject* cell : list_->_content->Children())
            shown.push_back(cell->GetComponent<FakeCell>()->Shown());
        return shown;
    }
    SceneObject* content_ = nullptr;
    SceneObject* cell_ = nullptr;
    TooltipTriggerItemsListingHelper* list_ = nullptr;
};

TEST_F(ItemListTest, RewardLinesShowGoldByQuantityAndTroopsByCount) {
    // The 1200 brought by 61 goes before the catalogue's 500. 77 asks for 3 but shows x250, 5
    // shows its own amount of 4, and the unknown 404 still takes a cell.
    list_->SetData(std::vector<ItemModel>{{"61", 1, 1200}, {"77", 3, 0}, {"5", 4, 0}, {"404", 2, 0}});
    EXPECT_TRUE(list_->_content->ActiveSelf());
    EXPECT_EQ(Cells(), (std::vector<std::string>{"61 q1200 x1", "77 q0 x250", "5 q0 x4", "none x2"}));
    EXPECT_FALSE(list_->_content->GetChild(0)->GetComponent<FakeCell>()->interactable);

    // An empty list hides the content as well as emptying it.
    list_->SetData(std::vector<ItemModel>{});
    EXPECT_FALSE(list_->_content->ActiveSelf());
    EXPECT_TRUE(Cells().empty());
}

TEST_F(ItemListTest, ThresholdRewardsAndJsonPrizes) {
    const Reward item(5, 3, "Chest");
    // Id 0 is not in the catalogue, so this cell takes its name and sprite from the reward itself,
    // where the chest above goes by its id.
    const Reward points(0, 40, "Pass points");
    list_->SetData(std::vector<const IThresholdReward*>{&item, &points});
    EXPECT_EQ(Cells(), (std::vector<std::string>{"5 q0 x3", "Pass points (Pass points_icon) x40"}));

    // Id and amount may come as numbers or as text. 61 brings no quantity here, so it shows the
    // catalogue's 500. The entry without an id and the bare 3 still take a cell each, and 1e12,
    // too large for a 32-bit int, counts as 0.
    list_->SetData(
        boost::json::parse(R"([{"id": 5, "amount": 7}, {"id": "61", "amount": "2"}, {"amount": 1e12}, 3])")
            .as_array());
    EXPECT_EQ(Cells(), (std::vector<std::string>{"5 q0 x7", "61 q500 x2", "none x0", "none x0"}));
    EXPECT_TRUE(list_->_content->GetChild(0)->GetComponent<FakeCell>()->canMarkAsSeen);

    // Switching the holder off drops the cells; the frame that follows lets their destruction
    // finish before the count.
    content_->SetActive(false);
    Steps(1);
    EXPECT_EQ(list_->_content->ChildCount(), 0u);
    // The helper's type was not set by the fixture, and its default answers to DailyTasks; a
    // search for Vip gives null although the helper is there.
    EXPECT_EQ(TooltipTriggerItemsListingHelper::Find(
                  *content_, TooltipTriggerItemsListingHelper::TooltipTypes::DailyTasks),
              list_);
    EXPECT_EQ(TooltipTriggerItemsListingHelper::Find(*content_,
                                                     TooltipTriggerItemsListingHelper::TooltipTypes::Vip),
              nullptr);
}

TEST(TooltipPlacement, TheFirstCornerThatFitsWins) {
    // The visible area of a 9:16 screen less the margins: x -0.5625..0.5625, y -0.9..0.9.
    const Rect bounds{-0.5625f, -0.9f, 1.125f, 1.8f};
    // Half the size plus the offset is (0.25, 0.2), the distance from the point to the bubble's
    // centre on the two axes.
    const Vector2 size{0.4f, 0.3f};
    const Vector2 offset{0.05f, 0.05f};
    const struct {
        const char* where;
        Vector3 position;
        TooltipOrientation orientation;
        const char* sprite;
        Vector3 centre;
    } cases[] = {
        {"middle", {0, 0}, TooltipOrientation::BottomLeft, "bottom_left_pointer", {0.25f, 0.2f}},
        {"near the top", {0, 0.8f}, TooltipOrientation::TopLeft, "top_left_pointer", {0.25f, 0.6f}},
        {"near the right", {0.4f, 0}, TooltipOrientation::BottomRight, "bottom_right_pointer", {0.15f, 0.2f}},
        {"upper right corner",
         {0.5f, 0.85f},
         TooltipOrientation::TopRight,
         "top_right_pointer",
         {0.25f, 0.65f}},
        {"lower left corner",
         {-0.55f, -0.88f},
         TooltipOrientation::BottomLeft,
         "bottom_left_pointer",
         {-0.3f, -0.68f}},
        {"right on the top edge",
         {0, 0.9f},
         TooltipOrientation::BottomRight,
         "bottom_right_pointer",
         {-0.25f, 1.1f}},
    };
    // The orientation names the corner the pointer sits in, so BottomLeft puts the bubble up and
    // to the right. At (0, 0.8) that would reach 0.8 + 0.05 + 0.3 = 1.15, past 0.9, so TopLeft
    // hangs it below with its centre at 0.8 - 0.2 = 0.6. At (0.4, 0) the right edge would be 0.85,
    // past 0.5625, so BottomRight moves the centre left to 0.15.
    for (const auto& c : cases) {
        const TooltipPlacement placement = PlaceTooltip(c.position, size, offset, bounds);
        EXPECT_EQ(placement.orientation, c.orientation) << c.where;
        EXPECT_STREQ(placement.sprite, c.sprite) << c.where;
        EXPECT_NEAR(placement.centre.x, c.centre.x, 1e-5) << c.where;
        EXPECT_NEAR(placement.centre.y, c.centre.y, 1e-5) << c.where;
        EXPECT_EQ(placement.centre.z, 0) << c.where;
    }
    // A bubble that fits nowhere takes BottomRight.
    EXPECT_EQ(PlaceTooltip({0, 0}, {2, 2}, {}, bounds).orientation, TooltipOrientation::BottomRight);
    EXPECT_STREQ(TooltipSprite(TooltipOrientation::None), "no_pointer");
}

struct Data : ITooltipData {
    std::string GetTooltipTitle() const override { return "Gold chest"; }
    std::string GetTooltipDescription() const override { return "Gives gold."; }
    std::string GetStoreTypeDisplay() const override { return "Chest"; }
};

// The bubble's parts are built asleep and linked before it is shown. A button is selected
// beforehand, because an open bubble closes once the selection goes to something other than the
// bubble itself.
class BubbleTest : public testing::CanvasUiTest {
  protected:
    BubbleTest() {
        SceneObject* root = SceneObject::Create("TooltipModal");
        root->SetActive(false);
        bubble_ = root->AddComponent<UITooltipModal>();
        SceneObject* background = SceneObject::Create("Background", root);
        bubble_->sprite = Weak<WidgetSprite>(background->AddComponent<WidgetSprite>());
        // Sprite and widget are the same component here, so the fade checked on widget is the fade
        // of the background.
        bubble_->widget = Weak<Widget>(bubble_->sprite.Get());
        background->AddComponent<WidgetCollider>();
        SceneObject* title = SceneObject::Create("Title", background);
        bubble_->titleLabel = Weak<WidgetLabel>(title->AddComponent<WidgetLabel>());
        bubble_->titleLabel->SetWidth(250);
        SceneObject* body = SceneObject::Create("Body", background);
        bubble_->descriptionLabel = Weak<WidgetLabel>(body->AddComponent<WidgetLabel>());
        bubble_->descriptionLabel->SetWidth(250);
        bubble_->rootManualHeight = 1920;
        camera_ = SceneObject::Create("WidgetCamera")->AddComponent<WidgetCameraInput>();
        button_ = SceneObject::Create("ItemButton");
        WidgetCameraInput::SetSelectedObject(button_);
    }
    // The selection is static and would outlast this test's button, so it is cleared for the next
    // test.
    ~BubbleTest() override { WidgetCameraInput::SetSelectedObject(nullptr); }

    UITooltipModal* bubble_ = nullptr;
    WidgetCameraInput* camera_ = nullptr;
    SceneObject* button_ = nullptr;
};

TEST_F(BubbleTest, OpensSizedAndPlacedAndClosesWhenTheSelectionMoves) {
    const Data data;
    bubble_->Show({0.5f, 0.85f, 0}, data, {150, 150, 0});
    EXPECT_TRUE(bubble_->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(bubble_->rootScale, 2.0f / 1920);
    // At 2/1920 per pixel the width of 275 is about 0.29, which does not fit between x = 0.5 and
    // the edge at 0.5625, and there is too little room above 0.85. The bubble therefore hangs down
    // and to the left of the point.
    EXPECT_EQ(bubble_->Orientation(), TooltipOrientation::TopRight);
    EXPECT_EQ(bubble_->sprite->spriteName, "top_right_pointer");
    EXPECT_EQ(bubble_->sprite->Width(), 275);
    EXPECT_EQ(bubble_->sprite->Height(),
              bubble_->titleLabel->Height() + bubble_->descriptionLabel->Height() + 60);
    EXPECT_EQ(bubble_->titleLabel->text, "Gold chest");
    const Vector3 centre = WidgetTransform::WorldPosition(bubble_->sprite->Object());
    EXPECT_LT(centre.x, 0.5f);
    EXPECT_LT(centre.y, 0.85f);
    EXPECT_EQ(bubble_->widget->alpha, 0);
    Steps(3);
    EXPECT_FLOAT_EQ(bubble_->widget->alpha, 1);
    EXPECT_EQ(bubble_->sprite->Object().GetComponent<WidgetCollider>()->size.x, 275);

    // Tapping the bubble itself keeps it; anything else closes it.
    WidgetCameraInput::SetSelectedObject(&bubble_->sprite->Object());
    Steps(1);
    EXPECT_TRUE(bubble_->Object().ActiveSelf());
    WidgetCameraInput::SetSelectedObject(SceneObject::Create("Elsewhere"));
    Steps(1);
    EXPECT_FALSE(bubble_->Object().ActiveSelf());
}

TEST_F(BubbleTest, LocalisedTextIsWiderAndHasNoButtonOffset) {
    bubble_->ShowLocalisedText({0, 0, 0}, "Title", "A body text.");
    EXPECT_EQ(bubble_->sprite->Width(), 300);
    EXPECT_EQ(bubble_->Orientation(), TooltipOrientation::BottomLeft);
    // 300 pixels are 0.3125 in world units. Without an offset the bubble's corner lies right on
    // the point, so from (0, 0) its centre is half its width and height away.
    const float w = 300 * bubble_->rootScale;
    const float h = static_cast<float>(bubble_->sprite->Height()) * bubble_->rootScale;
    const Vector3 centre = WidgetTransform::WorldPosition(bubble_->sprite->Object());
    EXPECT_NEAR(centre.x, w / 2, 1e-5);
    EXPECT_NEAR(centre.y, h / 2, 1e-5);
    bubble_->UpdateDescription("Changed");
    EXPECT_EQ(bubble_->descriptionLabel->text, "Changed");
    EXPECT_EQ(bubble_->titleLabel->text, "Title");

    const Data data;
    // The extra text is joined to the description as it stands, so the space between the two
    // sentences comes from the caller.
    bubble_->ShowItemSetDescriptionTooltip({0, 0, 0}, data, {}, " Set of three.");
    EXPECT_EQ(bubble_->sprite->Width(), 275);
    EXPECT_EQ(bubble_->descriptionLabel->text, "Gives gold. Set of three.");
    // Pausing the engine closes an open bubble at once, with no frame in between.
    engine_.SetPaused(true);
    EXPECT_FALSE(bubble_->Object().ActiveSelf());
    engine_.SetPaused(false);
}

TEST_F(BubbleTest, TheVisibleAreaComesFromTheWidgetCamera) {
    // An orthographic camera of half-height 1 moved right by 3: the area runs from 3 - 0.5625 to
    // 3 + 0.5625 and from -0.9 to 0.9.
    SceneObject* cameraObject = SceneObject::Create("UICamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->SetPosition({3, 0, 0});
    bubble_->widgetCamera = Weak<Camera>(camera);
    // The point is near the upper right of the shifted area: 3.5 plus the bubble's 0.3125 passes
    // 3.5625, so the pointer goes to the right corner and the bubble to the left.
    bubble_->ShowLocalisedText({3.5f, 0.85f, 0}, "Title", "Body");
    EXPECT_NEAR(bubble_->screenBounds.x, 3 - 0.5625f, 1e-5);
    EXPECT_NEAR(bubble_->screenBounds.width, 1.125f, 1e-5);
    EXPECT_NEAR(bubble_->screenBounds.y, -0.9f, 1e-5);
    EXPECT_NEAR(bubble_->screenBounds.height, 1.8f, 1e-5);
    EXPECT_EQ(bubble_->Orientation(), TooltipOrientation::TopRight);
    // The area is computed once.
    camera->SetPosition({0, 0, 0});
    bubble_->ShowLocalisedText({0, 0, 0}, "Title", "Body");
    // The kept area still lies around x = 3, so no corner fits at 0 and the fallback is taken. An
    // area computed again around 0 would give BottomLeft, as for the same point in the test of
    // localised text.
    EXPECT_EQ(bubble_->Orientation(), TooltipOrientation::BottomRight);
}

}  // namespace
}  // namespace bluegray
