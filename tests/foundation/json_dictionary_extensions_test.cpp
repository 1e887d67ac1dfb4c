#include "foundation/json/dictionary_extensions.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace bluegray {
namespace {

TEST(DictionaryExtensions, GetValueReadsAFieldOrNothing) {
    const JsonNode node = boost::json::parse(R"({"id":7,"nothing":null})");
    ASSERT_NE(DictionaryExtensions::GetValue(node, "id"), nullptr);
    EXPECT_EQ(*DictionaryExtensions::GetValue(node, "id"), JsonNode(7));
    EXPECT_EQ(DictionaryExtensions::GetValue(node, "absent"), nullptr);
    ASSERT_NE(DictionaryExtensions::GetValue(node, "nothing"), nullptr);  // present, holding null
    EXPECT_EQ(DictionaryExtensions::GetValue(nullptr, "id"), nullptr);
    EXPECT_EQ(DictionaryExtensions::GetValue(JsonNode(), "id"), nullptr);
    EXPECT_EQ(DictionaryExtensions::GetValue(boost::json::parse("[1,2]"), "0"), nullptr);
    EXPECT_EQ(DictionaryExtensions::GetValue(JsonNode("id"), "id"), nullptr);
}

enum class Kind { A, B };

TEST(DictionaryExtensions, ReadWriteHelpers) {
    std::unordered_map<Kind, int> counts{{Kind::A, 3}};
    EXPECT_EQ(DictionaryExtensions::GetOrDefault(counts, Kind::A, 9), 3);
    EXPECT_EQ(DictionaryExtensions::GetOrDefault(counts, Kind::B, 9), 9);
    EXPECT_EQ(counts.size(), 1u);

    std::unordered_map<std::string, int> byName;
    EXPECT_EQ(DictionaryExtensions::GetOrInsertNew(byName, std::string("x")), 0);
    EXPECT_EQ(byName.size(), 1u);
    DictionaryExtensions::GetOrInsertNew(byName, std::string("x")) = 5;
    EXPECT_EQ(DictionaryExtensions::GetOrInsertNew(byName, std::string("x")), 5);

    std::unordered_map<int, bool> flags{{1, false}};
    DictionaryExtensions::UpdateOrInsert(DictionaryExtensions::UpdateOrInsert(flags, 1, true), 2, false);
    EXPECT_EQ(flags, (std::unordered_map<int, bool>{{1, true}, {2, false}}));
}

TEST(DictionaryExtensions, FindGivesTheFirstMatchInOrder) {
    using Record = std::shared_ptr<std::string>;
    const std::map<int, Record> records{{3, std::make_shared<std::string>("c-late")},
                                        {1, std::make_shared<std::string>("a")},
                                        {2, std::make_shared<std::string>("c-early")}};
    const auto startsWithC = [](const Record& r) { return r->front() == 'c'; };
    EXPECT_EQ(*DictionaryExtensions::Find(records, startsWithC), "c-early");
    EXPECT_EQ(DictionaryExtensions::Find(std::map<int, Record>{}, startsWithC), nullptr);
    EXPECT_EQ(DictionaryExtensions::Find(records, [](const Record&) { return false; }), nullptr);

    try {
        DictionaryExtensions::Find(static_cast<const std::map<int, Record>*>(nullptr), startsWithC);
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.paramName(), "source");
        EXPECT_STREQ(e.what(), "The sequence is null and contains no elements.");
    }
    try {
        DictionaryExtensions::Find(records, std::function<bool(const Record&)>{});
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.paramName(), "predicate");
        EXPECT_STREQ(e.what(), "The predicate function is null and cannot be executed.");
    }
    EXPECT_THROW(
        DictionaryExtensions::Find(records, [](const Record&) -> bool { throw std::runtime_error("x"); }),
        std::runtime_error);
}

TEST(DictionaryExtensions, Swap) {
    std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(&DictionaryExtensions::Swap(list, 0, 2), &list);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    DictionaryExtensions::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_THROW(DictionaryExtensions::Swap(list, 0, 3), std::out_of_range);
    EXPECT_THROW(DictionaryExtensions::Swap(list, -1, 0), std::out_of_range);
}

}  // namespace
}  // namespace bluegray
