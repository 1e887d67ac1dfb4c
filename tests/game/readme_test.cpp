// The README says what the program does not do yet: its list of the screens that open a
// placeholder is the list the program computes (the names not built yet that no module builds, with
// every module of the program installed), so neither can change without the other. The order of the
// domains is written once, in scripts/check-stack: the README's table of the domains and the
// program's list of modules follow it. The README and the page of commands and play guides it
// links to point at files and headings that exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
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

// The anchor a heading line ("## The player's finger") is reached by: lower case, spaces as
// hyphens, every other sign but hyphens and underscores dropped.
std::string HeadingAnchor(const std::string& heading) {
    std::string anchor;
    for (const char c : heading.substr(heading.find_first_not_of('#'))) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_')
            anchor.push_back(static_cast<char>(std::tolower(u)));
        else if (c == ' ' && !anchor.empty())
            anchor.push_back('-');
    }
    return anchor;
}

std::vector<std::string> HeadingAnchors(const std::string& page) {
    std::vector<std::string> anchors;
    for (const std::string& heading : Matches("\n" + SourceFile(page), std::regex("\n(#+ [^\n]+)")))
        anchors.push_back(HeadingAnchor(heading));
    return anchors;
}

// The relative links and pictures of a page that reach no file, or no heading of it, as
// "target: why".
std::vector<std::string> BrokenLinks(const std::string& page) {
    namespace fs = std::filesystem;
    std::vector<std::string> broken;
    const fs::path folder = fs::path(page).parent_path();
    for (const std::string& target : Matches(SourceFile(page), std::regex("\\]\\(([^)\\s]+)\\)"))) {
        if (target.find("://") != std::string::npos) continue;
        const std::size_t hash = target.find('#');
        const std::string file =
            hash == 0 ? page : (folder / target.substr(0, hash)).lexically_normal().generic_string();
        if (!fs::exists(fs::path(BLUEGRAY_SOURCE_DIR) / file)) {
            broken.push_back(target + ": no file " + file);
            continue;
        }
        if (hash == std::string::npos) continue;
        const std::vector<std::string> anchors = HeadingAnchors(file);
        if (std::find(anchors.begin(), anchors.end(), target.substr(hash + 1)) == anchors.end())
            broken.push_back(target + ": no such heading in " + file);
    }
    return broken;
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

TEST(ReadmeTest, ItsLinksAndThoseOfItsPagesReachTheirFilesAndHeadings) {
    const std::vector<std::string> anchors = HeadingAnchors("docs/PLAYING.md");
    ASSERT_NE(std::find(anchors.begin(), anchors.end(), "the-players-finger"), anchors.end())
        << "the headings of docs/PLAYING.md were not read";
    for (const std::string page : {"README.md", "docs/PLAYING.md"})
        EXPECT_EQ(BrokenLinks(page), std::vector<std::string>{}) << page;
}

}  // namespace
}  // namespace bluegray
