// The reinforcement status view's "reinforce" button at a wonder: in its enabled look while the
// wonder can be fought over, in its disabled look while it is protected, where a tap explains with
// the error toast instead of opening the troops.
#include <gtest/gtest.h>

#include <string>

#include "marches/reinforcements/ui_reinforcements_status_helper.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

namespace rv = reinforcements_view;

class ReinforcementsStatusViewTest : public testing::SceneTest {
  protected:
    ReinforcementsStatusViewTest() {
        BuildScene();
        Steps(1);
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    ~ReinforcementsStatusViewTest() override { texts::SetTermLookup({}); }
};

TEST_F(ReinforcementsStatusViewTest, TheWondersStatusChoosesTheReinforceButtonsLookAndAction) {
    SceneObject* parent = SceneObject::Create("Holder", nullptr);
    parent->AddComponent<RectTransform>();
    UIReinforcementsStatusHelper* view = UIReinforcementsStatusHelper::Create(*parent, {1000, 1400}, {});
    Steps(1);
    struct Case {
        rv::WonderStatus status;
        bool enabled;
    };
    const Case cases[] = {{rv::WonderStatus::Protected, false},
                          {rv::WonderStatus::Contested, true},
                          {rv::WonderStatus::FirstOccupying, true},
                          {rv::WonderStatus::Occupying, true}};
    for (const Case& c : cases) {
        view->LoadView(rv::ReinforcementsType::Wonder, 42, 1, c.status);
        ScaleButton* reinforce = view->_reinforce.Get();
        EXPECT_TRUE(reinforce->Object().ActiveSelf());
        EXPECT_EQ(reinforce->State(),
                  c.enabled ? ScaleButton::ButtonState::Enabled : ScaleButton::ButtonState::Disabled)
            << static_cast<int>(c.status);
    }
    // Protected: the tap explains, naming the wonder.
    view->LoadView(rv::ReinforcementsType::Wonder, 42, 1, rv::WonderStatus::Protected);
    const std::size_t toasts = UINotification::Instance()->Queued().size();
    view->_reinforce.Get()->onClick.Invoke();
    EXPECT_EQ(UINotification::Instance()->Queued().size(), toasts + 1);
}

}  // namespace
}  // namespace bluegray
