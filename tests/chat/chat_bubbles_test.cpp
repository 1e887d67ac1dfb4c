// The chat-bubble lists: their rows (the default first, owned bubbles only, the one in use marked),
// the choice sent with its reply codes, the canvas list rebuilt with the new mark after a pick, and
// the older list's rows, whose marks stay until it shows again.
#include "chat/ui/settings/chat_bubbles.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/chat_fixture.hpp"
#include "chat/ui/settings/ui_chat_settings.hpp"
#include "chat/ui/settings/ui_modal_chat_settings.hpp"
#include "chat/ui/views/ui_chat_message_views.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/items/item.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

// Builds bubbles as real items and tests them at two levels: the row list worked out from plain
// arguments, and two scene lists that read the owned bubbles through a replaced catalogue port. A
// pick becomes a request to the fake server, and the reply's code decides whether Game's
// ActiveChatBubbleId changes. That id is shared state: it tells which row carries the mark and
// whether a pick sends anything. So a scene test picks, steps until the request is out, answers
// it, and only then looks at the id and the marks.
std::shared_ptr<Item> Bubble(const char* id) {
    auto data = std::make_shared<BaseItemChatBubble>();
    data->SetId(id);
    data->ItemCategory = ItemCategory::VanityChat;
    return std::make_shared<ItemChatBubble>(std::move(data));
}

// Hands out the owned list for the category "vanityChat" and an empty list for another one, so a
// list that asked under a different name would show no owned bubbles.
struct OwnedBubbles : ItemCataloguePort {
    ItemList owned;
    ItemList GetMyItems(std::string_view category, bool) const override {
        return category == "vanityChat" ? owned : ItemList{};
    }
};

// Needs no scene. Each row is flattened to its id plus "*" when marked, so one vector comparison
// covers count, order and mark.
TEST(ChatBubbleRowsTest, TheDefaultComesFirstAndTheBubbleInUseIsMarked) {
    struct Case {
        std::vector<const char*> owned;
        std::int32_t active;
        std::vector<std::string> rows;  // id ("" for the default) and "*" when marked
    };
    // With 623 and 624 owned and 624 in use, the rows become "", "623", "624*". In the last case
    // the id in use, 999, is not owned: no row is marked then, not even the default, whose mark
    // belongs to id 0.
    const Case cases[] = {
        {{}, 0, {"*"}},
        {{"623", "624"}, 0, {"*", "623", "624"}},
        {{"623", "624"}, 624, {"", "623", "624*"}},
        {{"623"}, 999, {"", "623"}},
    };
    for (const Case& c : cases) {
        ItemCataloguePort::ItemList owned;
        for (const char* id : c.owned) owned.push_back(Bubble(id));
        std::vector<std::string> rows;
        for (const chat::ChatBubbleRow& row : chat::ChatBubbleRows(owned, c.active)) {
            rows.push_back(row.bubble->Id() + (row.isSelected ? "*" : ""));
            // The default is the row with the empty id, and it is the one that must come without a
            // frame.
            EXPECT_EQ(row.showFrame, !row.bubble->Id().empty());
        }
        EXPECT_EQ(rows, c.rows) << c.active;
    }
}

// The order of the members matters: bubbles is built before catalogue registers it as the port and
// is destroyed after it.
class ChatBubbleSceneTest : public testing::ChatSceneTest {
  protected:
    ChatBubbleSceneTest() { bubbles.owned = {Bubble("623"), Bubble("624")}; }
    // The id lives in the Game singleton, which outlasts the fixture; left at 623 it would mark
    // the wrong row in the next test.
    ~ChatBubbleSceneTest() override { Game::Instance().ActiveChatBubbleId = 0; }
    OwnedBubbles bubbles;
    testing::ScopedPort<ItemCataloguePort> catalogue{bubbles};
    testing::ChatPlayer player{0};
};

TEST_F(ChatBubbleSceneTest, OnlyA200TakesTheChoice) {
    struct Case {
        const char* reply;
        std::int32_t active;
    };
    // The accepting reply has to come last. Once a 200 has set the id to 623 it stays there, and a
    // wrongly accepted 500 or 201 after it could not be told apart.
    const Case cases[] = {
        {R"({"code":500,"msg":{"errorMessage":"not yours"}})", 0},
        {R"({"msg":{}})", 0},
        {R"({"code":201,"msg":{}})", 0},
        {R"({"code":200,"msg":{}})", 623},
    };
    int refreshed = 0;
    // Declared after the counter its callback writes to, so the handle is destroyed first.
    const Subscription counted =
        GameManagerEvents::OnRefreshChatPersonalize.Subscribe([&refreshed] { ++refreshed; });
    for (const Case& c : cases) {
        chat::UseVanityChatBubble(623);
        Steps(1);
        // Requests of earlier rounds stay in the list, so back() picks the one this round sent.
        EXPECT_EQ(boost::json::serialize(Sent(chat::kUseVanityChatBubbleRoute).back().body),
                  R"({"itemId":623})");
        Answer(chat::kUseVanityChatBubbleRoute, c.reply);
        EXPECT_EQ(Game::Instance().ActiveChatBubbleId, c.active) << c.reply;
    }
    // Four choices and one refresh: the three refused replies raise none.
    EXPECT_EQ(refreshed, 1);
}

TEST_F(ChatBubbleSceneTest, APickMovesTheMarkOnceTheServerTookIt) {
    SceneObject* holder = SceneObject::Create("Holder");
    chat::UIModalChatSettings* list = chat::UIModalChatSettings::Build(*holder);
    // The rows are there as soon as the list is active; no step is needed before they are looked
    // up.
    list->Object().SetActive(true);
    // Finds the row by name on each call, since the list is rebuilt after an accepted pick and a
    // pointer kept from before would belong to an old row.
    const auto rowOf = [list](const char* name) {
        SceneObject* content = &list->_scroller.Get()->content.Get()->Object();
        SceneObject* row = content->Find(name);
        return row != nullptr ? row->GetComponent<chat::UITranslatableTextChatMessage>() : nullptr;
    };
    // An absent row counts as unmarked, which is why the default row is asserted to exist before
    // the marks are read.
    const auto marked = [&rowOf](const char* name) {
        const chat::UITranslatableTextChatMessage* row = rowOf(name);
        return row != nullptr && row->_checkmark.Get()->Object().ActiveSelf();
    };
    ASSERT_NE(rowOf("Default"), nullptr);
    EXPECT_TRUE(marked("Default"));
    EXPECT_FALSE(marked("624"));
    // Picking the bubble in use sends nothing; another one sends its id.
    rowOf("Default")->SelectBubble();
    rowOf("624")->SelectBubble();
    Steps(1);
    ASSERT_EQ(Sent(chat::kUseVanityChatBubbleRoute).size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent(chat::kUseVanityChatBubbleRoute)[0].body), R"({"itemId":624})");
    Answer(chat::kUseVanityChatBubbleRoute, R"({"code":200,"msg":{}})");
    EXPECT_TRUE(marked("624"));
    // The mark has to move, not spread: marking 624 alone would leave two rows marked.
    EXPECT_FALSE(marked("Default"));
}

// The older list: the default row without frame, the owned ones with theirs, each with the player's
// avatar; the mark and the use button never show together. A taken choice raises no refresh and
// leaves the marks until the list shows again; the bubble in use sends nothing.
TEST_F(ChatBubbleSceneTest, TheOlderListMarksTheBubbleInUseAndKeepsItsMarksUntilShownAgain) {
    // Set before the list is shown, because the rows take their marks when they are built.
    Game::Instance().ActiveChatBubbleId = 624;
    SceneObject* holder = SceneObject::Create("Holder");
    chat::UIChatSettings* list = chat::UIChatSettings::Build(*holder);
    list->Object().SetActive(true);
    // Writes the grid as one string in child order: the name, "*" when marked, and the frame's
    // sprite in brackets when the frame is active, as in "624*[chat-frame-default] ".
    const auto rows = [list] {
        std::string shown;
        for (SceneObject* row : list->itemsGrid.Get()->Object().Children()) {
            const auto* listing = row->GetComponent<chat::UIChatBubbleListing>();
            const bool marked = listing->isSelected.Get()->Object().ActiveSelf();
            // Unequal means that exactly one of the two shows, so a row with neither mark nor
            // button fails as well.
            EXPECT_NE(marked, listing->button.Get()->Object().ActiveSelf()) << row->Name();
            const WidgetSprite* frame = listing->bubbleFrame.Get();
            shown += row->Name() + (marked ? "*" : "") +
                     (frame->Object().ActiveSelf() ? "[" + frame->spriteName + "]" : "") + " ";
        }
        return shown;
    };
    EXPECT_EQ(rows(), "Default 623[chat-frame-default] 624*[chat-frame-default] ");
    const auto* first =
        list->itemsGrid.Get()->Object().Find("Default")->GetComponent<chat::UIChatBubbleListing>();
    EXPECT_EQ(first->title.Get()->text, first->chatBubble->GetTitle());
    EXPECT_EQ(first->userAvatarSprite.Get()->spriteName,
              Utils::GetAvatarIconName(static_cast<int>(PlayerSide::North), 0));

    int refreshed = 0;
    const Subscription counted =
        GameManagerEvents::OnRefreshChatPersonalize.Subscribe([&refreshed] { ++refreshed; });
    // Calls the handler directly, so that the row in use can be pressed although its button is
    // hidden.
    const auto press = [list](const char* name) {
        SceneObject* row = list->itemsGrid.Get()->Object().Find(name);
        row->GetComponent<chat::UIChatBubbleListing>()->OnUseButtonPressed();
    };
    press("624");
    Steps(1);
    EXPECT_TRUE(Sent(chat::kUseVanityChatBubbleRoute).empty()) << "the bubble in use";

    // A refusal changes nothing; the default's choice goes up as 0 and is kept without a refresh.
    SendWidgetClick(*list->itemsGrid.Get()->Object().Find("Default/Use"));
    Steps(1);
    ASSERT_EQ(Sent(chat::kUseVanityChatBubbleRoute).size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent(chat::kUseVanityChatBubbleRoute)[0].body), R"({"itemId":0})");
    // The msg is a plain string here, not an object; the refusal must still be handled and leave
    // 624 in use.
    Answer(chat::kUseVanityChatBubbleRoute, R"({"code":500,"msg":"the player owns no chat bubble 0"})");
    EXPECT_EQ(Game::Instance().ActiveChatBubbleId, 624);
    press("Default");
    Steps(1);
    Answer(chat::kUseVanityChatBubbleRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(Game::Instance().ActiveChatBubbleId, 0);
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(rows(), "Default 623[chat-frame-default] 624*[chat-frame-default] ");

    list->Object().SetActive(false);
    Steps(1);
    EXPECT_TRUE(list->itemsGrid.Get()->Object().Children().empty()) << "hidden, it keeps no rows";
    // Shown again, the rows are built from the id in use, now 0, so the mark lands on the default
    // and 624 gets its button back.
    list->Object().SetActive(true);
    EXPECT_EQ(rows(), "Default* 623[chat-frame-default] 624[chat-frame-default] ");
}

}  // namespace
}  // namespace bluegray
