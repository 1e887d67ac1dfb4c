// The README says what the program does not do yet: its list of the screens that open a
// placeholder is the list the program computes (the names not built yet that no module builds, with
// every module of the program installed), so neither can change without the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_root.hpp"
#include "platform/loop/engine.hpp"
#include "ui/screens/screen_names.hpp"

namespace bluegray {
namespace {

// The names in backticks of the paragraph that follows the section's introduction.
std::vector<std::string> ReadmePlaceholders() {
    std::ifstream file(std::string(BLUEGRAY_SOURCE_DIR) + "/README.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    const std::size_t section = readme.find("## What it does not do yet");
    if (section == std::string::npos) return {};
    const std::size_t list = readme.find("\n\n`", section);
    const std::size_t end = readme.find("\n\n", list + 2);
    if (list == std::string::npos) return {};
    const std::string paragraph = readme.substr(list, end - list);
    std::vector<std::string> names;
    const std::regex quoted("`([^`]+)`");
    for (auto it = std::sregex_iterator(paragraph.begin(), paragraph.end(), quoted);
         it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReadmeTest, ItListsTheScreensThatAreStillPlaceholders) {
    Engine engine;
    GameRoot root(engine, GameRootOptions{});  // every module of the program
    const std::vector<std::string> computed = ScreenNames::Placeholders();
    ASSERT_FALSE(computed.empty());
    EXPECT_EQ(ReadmePlaceholders(), computed);
}

}  // namespace
}  // namespace bluegray
