// A caption given by its term follows the term table: it fills in when the table arrives after the
// screen was built and when the language changes, and it leaves alone a text that code set since.
#include "ui/widgets/localized_text.hpp"

#include <gtest/gtest.h>

#include "platform/localization/localization.hpp"
#include "ui/canvas_fixture.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

class LocalizedTextTest : public testing::CanvasTest {
  protected:
    LocalizedTextTest() { Localization::Instance().Clear(); }
    ~LocalizedTextTest() override { Localization::Instance().Clear(); }
};

TEST_F(LocalizedTextTest, ACaptionBuiltBeforeItsTermFollowsTheTableAndTheLanguage) {
    Localization& texts = Localization::Instance();
    Button* upgrade = views::MakeButton("Upgrade", canvas_, {300, 100}, {}, views::TermKey{"Upgrade"});
    Text* caption = views::Caption(upgrade);
    Steps(1);
    EXPECT_EQ(caption->text, "") << "no term yet";

    texts.SetTerm("Upgrade", "English", "Upgrade");
    texts.SetTerm("Upgrade", "German", "Ausbauen");
    texts.LocalizeAll();  // what a downloaded table does
    EXPECT_EQ(caption->text, "Upgrade");
    ASSERT_TRUE(texts.SetLanguage("German"));
    texts.LocalizeAll();
    EXPECT_EQ(caption->text, "Ausbauen");

    // A caption set by the screen's own code stays, through a refresh and a show.
    caption->text = "Reconnect";
    texts.LocalizeAll();
    upgrade->Object().SetActive(false);
    upgrade->Object().SetActive(true);
    EXPECT_EQ(caption->text, "Reconnect");
}

TEST_F(LocalizedTextTest, ACopyOfALocalizedCaptionListensOnItsOwn) {
    Localization& texts = Localization::Instance();
    Text* label = views::Localize(views::Label("Title", canvas_, {600, 60}, {}), "Rewards");
    SceneObject* copy = Instantiate(label->Object(), canvas_);
    DestroyImmediate(&label->Object());
    Steps(1);
    texts.SetTerm("Rewards", texts.CurrentLanguage(), "Rewards");
    texts.LocalizeAll();
    EXPECT_EQ(copy->GetComponent<Text>()->text, "Rewards");
}

}  // namespace
}  // namespace bluegray
