#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "foundation/text/base_class.hpp"
#include "foundation/text/collection_helpers.hpp"
#include "platform/loop/engine.hpp"

namespace bluegray {
namespace {

TEST(CollectionHelpers, BatchAndChunkGroupInOrder) {
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7};
    auto groups = EnumerableExtensions::Batch(items, 3);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(groups[2], (std::vector<int>{7}));
    EXPECT_EQ(Extensions::ChunkBy(items, 7).size(), 1u);
    EXPECT_TRUE(Extensions::ChunkBy(std::vector<int>{}, 2).empty());
    EXPECT_THROW(EnumerableExtensions::Batch(items, 0), std::invalid_argument);
}

TEST(CollectionHelpers, ExcludeByKey) {
    struct Item {
        int id;
        char tag;
    };
    std::vector<Item> source{{1, 'a'}, {2, 'b'}, {3, 'c'}, {2, 'd'}};
    auto kept = EnumerableExtensions::Exclude(source, {{2, 'x'}}, [](const Item& i) { return i.id; });
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].tag, 'a');
    EXPECT_EQ(kept[1].tag, 'c');
}

TEST(CollectionHelpers, AddUniqueAddsARepeatOnce) {
    std::vector<int> list{1, 2};
    EXPECT_EQ(Extensions::AddUnique(list, {2, 3, 3}), (std::vector<int>{1, 2, 3}));
}

TEST(CollectionHelpers, IsNotSet) {
    std::vector<int> values{0};
    std::vector<std::shared_ptr<int>> withNull{std::make_shared<int>(1), nullptr};
    std::vector<std::shared_ptr<int>> full{std::make_shared<int>(1)};
    EXPECT_TRUE(Extensions::IsNotSet<int>(nullptr));
    EXPECT_TRUE(Extensions::IsNotSet(&withNull));
    EXPECT_FALSE(Extensions::IsNotSet(&full));
    EXPECT_FALSE(Extensions::IsNotSet(&values));  // a value type element is never missing
    std::vector<int> empty;
    EXPECT_TRUE(Extensions::IsNotSet(&empty));
}

TEST(CollectionHelpers, SequenceHashIsOrderSensitive) {
    std::vector<int> empty, ab{1, 2}, ba{2, 1}, withDefault{0, 5};
    EXPECT_EQ(Extensions::GetSequenceHashCode<int>(nullptr), 0);
    EXPECT_EQ(Extensions::GetSequenceHashCode(&empty), 757602046);
    EXPECT_NE(Extensions::GetSequenceHashCode(&ab), Extensions::GetSequenceHashCode(&ba));
    // Wrapping arithmetic: ((757602046 * 397) + 0) * 397 + 5, mod 2^32.
    std::uint32_t expected = (757602046u * 397u + 0u) * 397u + 5u;
    EXPECT_EQ(Extensions::GetSequenceHashCode(&withDefault), static_cast<std::int32_t>(expected));
}

TEST(CollectionHelpers, ScrambledEquals) {
    EXPECT_TRUE(Utils::ScrambledEquals<int>({1, 1, 2}, {1, 2, 1}));
    EXPECT_FALSE(Utils::ScrambledEquals<int>({1, 1, 2}, {1, 2, 2}));
    EXPECT_FALSE(Utils::ScrambledEquals<int>({1}, {1, 1}));
    EXPECT_FALSE(Utils::ScrambledEquals<int>({1, 1}, {1}));
    std::vector<std::shared_ptr<int>> withNull{nullptr};
    EXPECT_THROW(Utils::ScrambledEquals(withNull, withNull), std::invalid_argument);
}

TEST(CollectionHelpers, ShuffleKeepsElementsAndFollowsTheGenerator) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    std::mt19937 r1(42), r2(42);
    ZOLT_Utils::Shuffle(a, &r1);
    ZOLT_Utils::Shuffle(b, &r2);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(Utils::ScrambledEquals(a, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> one{9};
    ZOLT_Utils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(CollectionHelpers, ToEnumMatchesNamesExactly) {
    enum class Side { None, Union, Confederate };
    static constexpr std::array<std::pair<std::string_view, Side>, 2> kNames{
        {{"Union", Side::Union}, {"Confederate", Side::Confederate}}};
    EXPECT_EQ(Extensions::ToEnum(std::string_view("Union"), Side::None, kNames), Side::Union);
    EXPECT_EQ(Extensions::ToEnum(std::string_view("union"), Side::None, kNames), Side::None);
    EXPECT_EQ(Extensions::ToEnum(std::string_view("1"), Side::None, kNames), Side::None);
}

TEST(CollectionHelpers, ArrayHelpers) {
    std::vector<int> values{1, 2, 3};
    EXPECT_EQ(ArrayExtensions::ShowContent(std::span<const int>(values)), "{1, 2, 3}");
    EXPECT_EQ(ArrayExtensions::ShowContent(std::span<const int>()), "{");
    ArrayExtensions::Fill(values, 7);
    EXPECT_EQ(values, (std::vector<int>{7, 7, 7}));
    EXPECT_TRUE(TypeHelper::IsDefault(std::pair<int, int>{0, 0}));
    EXPECT_FALSE(TypeHelper::IsDefault(std::string("x")));
    EXPECT_TRUE(Utils::IsNullOrEmpty<std::vector<int>>(nullptr));
    std::vector<int> empty;
    EXPECT_TRUE(Utils::IsNullOrEmpty(&empty));
    EXPECT_FALSE(Utils::IsNullOrEmpty(&values));
}

TEST(CollectionHelpers, HasComponent) {
    Engine engine;
    struct Marker : Component {};
    SceneObject* object = SceneObject::Create("o");
    EXPECT_FALSE(Extensions::HasComponent<Marker>(object));
    object->AddComponent<Marker>();
    EXPECT_TRUE(Extensions::HasComponent<Marker>(object));
    EXPECT_FALSE(Extensions::HasComponent<Marker>(nullptr));
}

TEST(BaseClassRecord, ReadsFieldsAndCachesTheFirstBonus) {
    BaseClass record(boost::json::parse(R"({"id": 3, "name": "Attack"})"));
    EXPECT_EQ(record.Id, 3);
    EXPECT_EQ(record.Name, "Attack");
    EXPECT_EQ(BaseClassExtensions::GetBonusValue(record, 5),
              (std::pair<std::string, std::string>{"Attack", "15%"}));
    EXPECT_EQ(BaseClassExtensions::GetBonusValue(record, 10),
              (std::pair<std::string, std::string>{"Attack", "15%"}));
    BaseClass tens(boost::json::parse(R"({"id": "3", "name": "Attack"})"));
    EXPECT_EQ(BaseClassExtensions::GetBonusValue(tens, 10),
              (std::pair<std::string, std::string>{"Tens of Attack", "30%"}));
    BaseClass bad(boost::json::parse(R"({"id": [1], "other": 1})"));
    EXPECT_EQ(bad.Id, 0);
    EXPECT_EQ(bad.Name, "");
    BaseClass halves(boost::json::parse(R"({"id": 12.5})"));
    EXPECT_EQ(halves.Id, 12);
}

}  // namespace
}  // namespace bluegray
