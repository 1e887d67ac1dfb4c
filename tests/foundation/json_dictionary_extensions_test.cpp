/*
 * Checks helpers that look up, insert, search and swap in JSON objects, maps and vectors. Lookups
 * report absence through a null pointer or a default value, while wrong arguments to the search
 * and the swap raise exceptions. Several checks look at the container after the call as well as at
 * the result, because some helpers must leave it unchanged and others must modify the caller's own
 * object.
 */
#include "foundation/json/dictionary_extensions.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace bluegray {
namespace {

TEST(DictionaryExtensions, GetValueReadsAFieldOrNothing) {
    const JsonNode node = boost::json::parse(R"({"id":7,"nothing":null})");
    ASSERT_NE(DictionaryExtensions::GetValue(node, "id"), nullptr);
    EXPECT_EQ(*DictionaryExtensions::GetValue(node, "id"), JsonNode(7));
    EXPECT_EQ(DictionaryExtensions::GetValue(node, "absent"), nullptr);
    // A field holding null is still present: the pointer is valid and leads to a null node.
    // Callers have to test the pointer and the node separately.
    ASSERT_NE(DictionaryExtensions::GetValue(node, "nothing"), nullptr);  // present, holding null
    EXPECT_EQ(DictionaryExtensions::GetValue(nullptr, "id"), nullptr);
    EXPECT_EQ(DictionaryExtensions::GetValue(JsonNode(), "id"), nullptr);
    // An array has no named fields, so "0" is not treated as an index; a plain string likewise has
    // none, even when its text equals the key.
    EXPECT_EQ(DictionaryExtensions::GetValue(boost::json::parse("[1,2]"), "0"), nullptr);
    EXPECT_EQ(DictionaryExtensions::GetValue(JsonNode("id"), "id"), nullptr);
}

// Small objects are searched in place and large ones through the library's index: both find each
// key exactly (not a prefix, not a key of the same length), and a key repeated in the text as the
// parse kept it.
TEST(DictionaryExtensions, GetValueFindsExactKeysInSmallAndLargeObjects) {
    const JsonNode small = boost::json::parse(R"({"ab":1,"ac":2,"abc":3,"":4,"b":5,"b":6})");
    std::string largeText = "{";
    // Twenty filler keys and the five tested ones make 25, which is what takes this object out of
    // the small case. Each round leaves a trailing comma, so the next piece must begin with a
    // field.
    for (int i = 0; i < 20; ++i) largeText += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    largeText += R"("ab":1,"ac":2,"abc":3,"":4,"b":6})";
    const JsonNode large = boost::json::parse(largeText);
    const struct {
        const char* key;
        // Zero can stand for absence because none of the looked-up keys holds 0; k0 does, so it
        // could not be added to this table as it is.
        std::int64_t value;  // 0: absent
    } cases[] = {{"ab", 1}, {"ac", 2}, {"abc", 3}, {"", 4}, {"b", 6}, {"a", 0}, {"abcd", 0}, {"ad", 0}};
    // The small text repeats "b" with 5 and then 6, and the parser keeps the later value, so both
    // objects answer 6.
    for (const JsonNode* object : {&small, &large}) {
        for (const auto& c : cases) {
            const JsonNode* found = DictionaryExtensions::GetValue(*object, c.key);
            if (c.value == 0) {
                EXPECT_EQ(found, nullptr) << c.key;
            } else {
                ASSERT_NE(found, nullptr) << c.key;
                EXPECT_EQ(*found, JsonNode(c.value)) << c.key;
            }
        }
    }
    EXPECT_EQ(*DictionaryExtensions::GetValue(large, "k19"), JsonNode(19));
}

enum class Kind { A, B };

TEST(DictionaryExtensions, ReadWriteHelpers) {
    std::unordered_map<Kind, int> counts{{Kind::A, 3}};
    EXPECT_EQ(DictionaryExtensions::GetOrDefault(counts, Kind::A, 9), 3);
    EXPECT_EQ(DictionaryExtensions::GetOrDefault(counts, Kind::B, 9), 9);
    // Reading with a default must not add the key, unlike the indexing operator of a standard map.
    EXPECT_EQ(counts.size(), 1u);

    std::unordered_map<std::string, int> byName;
    EXPECT_EQ(DictionaryExtensions::GetOrInsertNew(byName, std::string("x")), 0);
    EXPECT_EQ(byName.size(), 1u);
    // The result is a reference into the map, so assigning through it changes the stored value. A
    // new entry starts value-initialised, which is 0 for int.
    DictionaryExtensions::GetOrInsertNew(byName, std::string("x")) = 5;
    EXPECT_EQ(DictionaryExtensions::GetOrInsertNew(byName, std::string("x")), 5);

    std::unordered_map<int, bool> flags{{1, false}};
    // The inner call runs first, overwrites key 1 and returns the map itself. Were it a copy, key
    // 2 would never reach flags.
    DictionaryExtensions::UpdateOrInsert(DictionaryExtensions::UpdateOrInsert(flags, 1, true), 2, false);
    EXPECT_EQ(flags, (std::unordered_map<int, bool>{{1, true}, {2, false}}));
}

TEST(DictionaryExtensions, FindGivesTheFirstMatchInOrder) {
    using Record = std::shared_ptr<std::string>;
    // The entries are written out of order on purpose. A std::map iterates by key, so key 2 comes
    // before key 3 and "c-early" is the first match.
    const std::map<int, Record> records{{3, std::make_shared<std::string>("c-late")},
                                        {1, std::make_shared<std::string>("a")},
                                        {2, std::make_shared<std::string>("c-early")}};
    const auto startsWithC = [](const Record& r) { return r->front() == 'c'; };
    EXPECT_EQ(*DictionaryExtensions::Find(records, startsWithC), "c-early");
    // An empty map and a predicate that never matches both give a null record, not an error.
    EXPECT_EQ(DictionaryExtensions::Find(std::map<int, Record>{}, startsWithC), nullptr);
    EXPECT_EQ(DictionaryExtensions::Find(records, [](const Record&) { return false; }), nullptr);

    try {
        // The cast selects the pointer form with a null source. FAIL ends the test if nothing is
        // thrown, and an exception of another type would escape the handler and fail it too.
        DictionaryExtensions::Find(static_cast<const std::map<int, Record>*>(nullptr), startsWithC);
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.paramName(), "source");
        EXPECT_STREQ(e.what(), "The sequence is null and contains no elements.");
    }
    try {
        // An empty std::function would raise std::bad_function_call when called, so it has to be
        // recognised beforehand to give this error.
        DictionaryExtensions::Find(records, std::function<bool(const Record&)>{});
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.paramName(), "predicate");
        EXPECT_STREQ(e.what(), "The predicate function is null and cannot be executed.");
    }
    // Exceptions from the predicate itself reach the caller unchanged, not wrapped in
    // ArgumentError.
    EXPECT_THROW(
        DictionaryExtensions::Find(records, [](const Record&) -> bool { throw std::runtime_error("x"); }),
        std::runtime_error);
}

TEST(DictionaryExtensions, Swap) {
    std::vector<std::string> list{"a", "b", "c"};
    // Comparing addresses shows that the caller's list is returned, not a copy.
    EXPECT_EQ(&DictionaryExtensions::Swap(list, 0, 2), &list);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    DictionaryExtensions::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    // Index 3 equals the size and is the first invalid one. Negative indices are rejected in the
    // same way.
    EXPECT_THROW(DictionaryExtensions::Swap(list, 0, 3), std::out_of_range);
    EXPECT_THROW(DictionaryExtensions::Swap(list, -1, 0), std::out_of_range);
}

}  // namespace
}  // namespace bluegray
