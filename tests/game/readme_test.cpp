// The README says what the program does not do yet: its list of the screens that open a
// placeholder is the list the program computes (the names not built yet that no module builds, with
// every module of the program installed), so neither can change without the other. The order of the
// domains is written once, in scripts/check-stack: the README's table of the domains and the
// program's list of modules follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/domain_modules.hpp"
#include "game/game_root.hpp"
#include "platform/loop/engine.hpp"
#include "ui/screens/screen_names.hpp"

namespace bluegray {
namespace {

std::string SourceFile(const std::string& path) {
    std::ifstream file(std::string(BLUEGRAY_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The first group of every match of `pattern` in `text`, in order.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        found.push_back((*it)[1]);
    return found;
}

// The domains of check-stack's order: the quoted names of its `DOMAINS = [...]` list.
std::vector<std::string> CheckStackDomains() {
    const std::string script = SourceFile("scripts/check-stack");
    const std::size_t start = script.find("\nDOMAINS = [");
    if (start == std::string::npos) return {};
    const std::size_t end = script.find(']', start);
    return Matches(script.substr(start, end - start), std::regex("\"(\\w+)\""));
}

// The domains of the README's table, top down: the first cell of each row of the section.
std::vector<std::string> ReadmeDomains() {
    const std::string readme = SourceFile("README.md");
    const std::size_t section = readme.find("## What each domain does");
    if (section == std::string::npos) return {};
    const std::size_t end = readme.find("\n## ", section + 1);
    return Matches(readme.substr(section, end - section), std::regex("\n\\| `(\\w+)` \\|"));
}

// The names in backticks of the paragraph that follows the section's introduction.
std::vector<std::string> ReadmePlaceholders() {
    const std::string readme = SourceFile("README.md");
    const std::size_t section = readme.find("## What it does not do yet");
    if (section == std::string::npos) return {};
    // Within the section: when nothing is a placeholder, the section lists no names.
    const std::size_t next = readme.find("\n## ", section + 1);
    const std::size_t list = readme.find("\n\n`", section);
    if (list == std::string::npos || list > next) return {};
    const std::size_t end = readme.find("\n\n", list + 2);
    std::vector<std::string> names = Matches(readme.substr(list, end - list), std::regex("`([^`]+)`"));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReadmeTest, ItListsTheScreensThatAreStillPlaceholders) {
    Engine engine;
    GameRoot root(engine, GameRootOptions{});  // every module of the program
    const std::vector<std::string> computed = ScreenNames::Placeholders();
    EXPECT_EQ(ReadmePlaceholders(), computed);
}

TEST(ReadmeTest, TheDomainsFollowTheOneOrderOfBuilding) {
    const std::vector<std::string> order = CheckStackDomains();
    ASSERT_GE(order.size(), 18u) << "scripts/check-stack's DOMAINS list was not read";
    std::vector<std::string> modules;
    for (const auto& module : DomainModules()) modules.emplace_back(module->Name());
    EXPECT_EQ(modules, order) << "src/game/domain_modules.cpp installs the domains in another order";
    EXPECT_EQ(ReadmeDomains(), order) << "README.md's table of the domains has another order";
}

}  // namespace
}  // namespace bluegray
