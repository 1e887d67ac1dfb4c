// The list header's four forms (title, icon, action button, leaderboard claim button) with and
// without a button, and the rows' fills.
#include "ui/widget_layer/ui_list_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.hpp"
#include "foundation/engine/ports.hpp"
#include "ui/ports/event_rankings_port.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {
namespace {

// The fake is the registered rankings port for exactly as long as it lives. It withdraws itself on
// destruction, so a later test cannot reach a dead object through Ports.
struct FakeRankings : EventRankingsPort {
    FakeRankings() { Ports::Provide<EventRankingsPort>(*this); }
    ~FakeRankings() override { Ports::Withdraw<EventRankingsPort>(*this); }
    void ClaimEventLeaderBoard(const std::string& scope, SceneObject* button) override {
        // One string holds both arguments, so a single comparison checks the scope and the object
        // handed over. A null button would be logged as "kvk-8 from none".
        claims.push_back(scope + (button != nullptr ? " from " + button->Name() : std::string(" from none")));
    }
    std::vector<std::string> claims;
};

class ListRowsTest : public testing::CanvasTest {
  protected:
    // Wires the parts by hand, as nothing else fills them here. With withButton false, _button
    // stays an empty Weak, which is the state the second test needs.
    UIComponentListHeader* MakeHeader(bool withButton) {
        SceneObject* object = MakeRect("Header", canvas_, {600, 80});
        auto* header = object->AddComponent<UIComponentListHeader>();
        header->_title = Weak<Text>(MakeText("Title", object));
        header->_icon = Weak<Image>(MakeRect("Icon", object, {40, 40})->AddComponent<Image>());
        // The icon starts switched off, so finding it active later proves that Set switched it on.
        header->_icon.Get()->Object().SetActive(false);
        if (withButton)
            header->_button =
                Weak<ScaleButton>(MakeRect("Button", object, {100, 60})->AddComponent<ScaleButton>());
        return header;
    }
    // Follows _button without a check, so it may be called only on a header made with a button.
    static bool Shown(const UIComponentListHeader& header) {
        return header._button.Get()->Object().ActiveSelf();
    }
    FakeRankings rankings;
};

TEST_F(ListRowsTest, HeaderFormsShowAndHideTheButton) {
    UIComponentListHeader* header = MakeHeader(true);
    int pressed = 0;
    header->Set("Food", [&pressed] { ++pressed; });
    EXPECT_EQ(header->_title.Get()->text, "Food");
    ASSERT_TRUE(Shown(*header));
    header->_button.Get()->Press();
    // The new action adds 10 instead of 1 to tell replacing from stacking: 1 + 10 gives 11, while
    // a kept first action would give 12.
    header->Set("Again", [&pressed] { pressed += 10; });
    header->_button.Get()->Press();
    EXPECT_EQ(pressed, 11) << "the action replaces the earlier one";

    // The typed empty function selects the title-and-action form while carrying nothing to call.
    header->Set("Kept", std::function<void()>());
    EXPECT_TRUE(Shown(*header)) << "without an action the button is left as it was";

    // False greys the claim button out but does not hide it: it stays shown with interactable off.
    header->Set(false, "kvk-7");
    EXPECT_EQ(header->_title.Get()->text, "Kept") << "the claim form leaves the title";
    EXPECT_TRUE(Shown(*header));
    EXPECT_FALSE(header->_button.Get()->interactable);
    header->Set(true, "kvk-8");
    EXPECT_TRUE(header->_button.Get()->interactable);
    header->_button.Get()->Press();
    // The object that reaches the port is named after the scope, although MakeHeader created the
    // button as "Button". Exactly one entry also shows that the refused "kvk-7" left no claim
    // behind.
    EXPECT_EQ(rankings.claims, (std::vector<std::string>{"kvk-8 from kvk-8"}));
    EXPECT_EQ(pressed, 11) << "the claim replaced the action";

    header->Set("Plain");
    EXPECT_FALSE(Shown(*header)) << "a title after a ranking header hides its button again";
    // The claim form comes first so that the icon form is tested right after a form that uses the
    // button.
    header->Set(true, "kvk-9");
    header->Set("Wood", "wood_l");
    EXPECT_FALSE(Shown(*header));
    EXPECT_TRUE(header->_icon.Get()->Object().ActiveSelf());
    EXPECT_EQ(header->_icon.Get()->spriteName, "wood_l");
}

// Each form has to cope with an empty _button and still do the rest of its work. The title forms
// write their text, and the claim form changes nothing and claims nothing.
TEST_F(ListRowsTest, AHeaderWithoutAButtonTakesEveryForm) {
    UIComponentListHeader* header = MakeHeader(false);
    header->Set("One");
    header->Set("Two", "icon");
    header->Set("Three", [] {});
    EXPECT_EQ(header->_title.Get()->text, "Three");
    header->Set(true, "kvk");
    EXPECT_EQ(header->_title.Get()->text, "Three");
    EXPECT_TRUE(rankings.claims.empty());
}

TEST_F(ListRowsTest, RowsFillTheirParts) {
    SceneObject* object = MakeRect("Row", canvas_, {600, 80});
    auto* row = object->AddComponent<UIRowListing>();
    row->leftLabel = Weak<Text>(MakeText("Left", object));
    row->rightLabel = Weak<Text>(MakeText("Right", object));
    row->icon = Weak<Image>(MakeRect("Icon", object, {40, 40})->AddComponent<Image>());
    row->Set("Power", "1,200", "power_icon", "game_items");
    // Joining both labels catches a swap as well as a missing text: exchanged sides would read
    // "1,200 Power".
    EXPECT_EQ(row->leftLabel.Get()->text + " " + row->rightLabel.Get()->text, "Power 1,200");
    // Set takes the sprite before the atlas, while this check puts the atlas first.
    EXPECT_EQ(row->icon.Get()->atlasName + "/" + row->icon.Get()->spriteName, "game_items/power_icon");

    auto* rank = MakeRect("Rank", canvas_, {80, 80})->AddComponent<UIRankDisplay>();
    rank->check = Weak<SceneObject>(MakeRect("Check", &rank->Object(), {20, 20}));
    rank->darkOverlay = Weak<SceneObject>(MakeRect("Dark", &rank->Object(), {80, 80}));
    // Selected and normal set the two flags in opposite ways. Going through both states shows each
    // flag on and off, so the result does not hang on how the objects started.
    rank->SetSelected();
    EXPECT_TRUE(rank->check.Get()->ActiveSelf());
    EXPECT_FALSE(rank->darkOverlay.Get()->ActiveSelf());
    rank->SetNormal();
    EXPECT_FALSE(rank->check.Get()->ActiveSelf());
    EXPECT_TRUE(rank->darkOverlay.Get()->ActiveSelf());

    SceneObject* itemObject = MakeRect("Item", canvas_, {200, 80});
    auto* item = itemObject->AddComponent<UIDisplayAmountItem>();
    item->label = Weak<Text>(MakeText("Label", itemObject));
    item->amount = Weak<Text>(MakeText("Amount", itemObject));
    item->icon = Weak<Image>(MakeRect("Icon", itemObject, {40, 40})->AddComponent<Image>());
    item->iconBorder = Weak<Image>(MakeRect("Border", itemObject, {40, 40})->AddComponent<Image>());
    // The last three names are icon, background and border. The check below makes sure the border
    // receives "border_gold" and not the "bg_blue" passed just before it.
    item->SetItem("Speed-up", "x3", "speedup", "bg_blue", "border_gold");
    EXPECT_EQ(item->label.Get()->text + " " + item->amount.Get()->text, "Speed-up x3");
    EXPECT_EQ(item->icon.Get()->spriteName + " " + item->iconBorder.Get()->spriteName, "speedup border_gold");
}

}  // namespace
}  // namespace bluegray
