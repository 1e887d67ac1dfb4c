// The names of parts made in code and of rows copied from a template: a name a sibling holds is
// numbered, the first keeps it, and a sibling on its way out leaves its name to the one made after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas_fixture.hpp"
#include "platform/widgets/copy_references.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

class ViewBuilderNamesTest : public testing::CanvasTest {
  protected:
    static std::vector<std::string> Names(const SceneObject& parent) {
        std::vector<std::string> names;
        for (const SceneObject* child : parent.Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(ViewBuilderNamesTest, SiblingsOfOneNameAreNumberedAndAGoingOneFreesItsName) {
    SceneObject* list = views::MakeRect("List", canvas_);
    views::MakeRect("Row", list);
    views::Label("Row", list, {100, 40}, {});
    views::MakeButton("Row", list, {100, 40}, {}, "Go");
    views::MakeRect("Header", list);
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"Row", "Row (2)", "Row (3)", "Header"}));

    // A list rebuilt in one frame: the rows destroyed at the frame's end leave their names free.
    for (SceneObject* child : list->Children()) Destroy(child);
    SceneObject* first = views::MakeRect("Row", list);
    EXPECT_EQ(first->Name(), "Row");

    // Copies of one template: "(Clone)", then numbered.
    SceneObject* holder = views::MakeRect("Holder", canvas_);
    SceneObject* templ = views::MakeRect("Cell", canvas_);
    InstantiateWithReferences(*templ, holder);
    InstantiateWithReferences(*templ, holder);
    EXPECT_EQ(Names(*holder), (std::vector<std::string>{"Cell(Clone)", "Cell(Clone) (2)"}));
}

}  // namespace
}  // namespace bluegray
