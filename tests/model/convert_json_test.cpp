#include "model/config/convert_json.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace bluegray {
namespace {

JsonNode J(const char* text) {
    return boost::json::parse(text);
}

TEST(ConvertJson, NodesReadTheirTextWithTheDecimalPointOnlyStyle) {
    struct Case {
        const char* json;
        double asDouble;
        std::int32_t asInt32;
    };
    const Case cases[] = {
        {"12", 12, 12},      {"12.5", 12.5, 12},                // halfway goes to even
        {"13.5", 13.5, 14},  {"0.25", 0.25, 0},  {"-1", 0, 0},  // a sign does not fit the style
        {"1e3", 1000, 1000},                    // the node keeps the value, not the text: see the header
        {"0.0000001", 0, 0}, {R"("7")", 7, 7},  // numbers sent as strings read like numbers
        {R"(" 7")", 0, 0},   {R"("7.")", 7, 7},  {R"(".5")", 0, 0}, {R"("1,000")", 0, 0}, {R"("")", 0, 0},
        {"true", 0, 0},      {"null", 0, 0},     {"{}", 0, 0},      {"[1]", 0, 0},
    };
    for (const auto& c : cases) {
        const JsonNode node = J(c.json);
        EXPECT_EQ(ConvertJson::ToDouble(node), c.asDouble) << c.json;
        EXPECT_EQ(ConvertJson::ToFloat(node), static_cast<float>(c.asDouble)) << c.json;
        EXPECT_EQ(ConvertJson::ToInt32(node), c.asInt32) << c.json;
        EXPECT_EQ(ConvertJson::ToInt64(node), c.asInt32) << c.json;
    }
}

TEST(ConvertJson, WholeNumberNodesReadAsTheirDigitsWould) {
    for (const char* json : {"0", "7", "9007199254740993", "9223372036854775807", "18446744073709551615"}) {
        EXPECT_EQ(ConvertJson::ToDouble(J(json)), ConvertJson::ToDouble(std::string_view(json))) << json;
    }
    EXPECT_EQ(ConvertJson::ToDouble(J("-9223372036854775808")), 0);
    EXPECT_EQ(ConvertJson::ToUInt32(J("4294967295")), 4294967295u);
    EXPECT_THROW(ConvertJson::ToUInt32(J("4294967296")), std::overflow_error);
}

// Whole-number nodes convert to each width as through their double: a negative one is 0, the
// width's maximum is itself, one past it is out of range, and beyond 2^53 the double's rounding holds.
TEST(ConvertJson, WholeNumberNodesConvertToEachWidthAsThroughTheirDouble) {
    EXPECT_EQ(ConvertJson::ToInt16(J("32767")), 32767);
    EXPECT_THROW(ConvertJson::ToInt16(J("32768")), std::overflow_error);
    EXPECT_EQ(ConvertJson::ToInt16(J("-32768")), 0);
    EXPECT_EQ(ConvertJson::ToUInt16(J("65535")), 65535);
    EXPECT_THROW(ConvertJson::ToUInt16(J("65536")), std::overflow_error);
    EXPECT_EQ(ConvertJson::ToInt32(J("2147483647")), 2147483647);
    EXPECT_THROW(ConvertJson::ToInt32(J("2147483648")), ArgumentError);
    EXPECT_EQ(ConvertJson::ToInt32(J("-5")), 0);
    EXPECT_EQ(ConvertJson::ToUInt32(J("-1")), 0u);
    EXPECT_EQ(ConvertJson::ToInt64(J("9007199254740991")), 9007199254740991);
    EXPECT_EQ(ConvertJson::ToInt64(J("9007199254740993")), 9007199254740992);     // the double's value
    EXPECT_THROW(ConvertJson::ToInt64(J("9223372036854775807")), ArgumentError);  // 2^63 as a double
    EXPECT_THROW(ConvertJson::ToInt64(J("18446744073709551615")), ArgumentError);
}

TEST(ConvertJson, NothingAndPlainValuesTakeTheStandardConversion) {
    EXPECT_EQ(ConvertJson::ToInt32(nullptr), 0);
    EXPECT_EQ(ConvertJson::ToInt32(static_cast<const JsonNode*>(nullptr)), 0);
    EXPECT_EQ(ConvertJson::ToInt32("42"), 42);  // an object key
    EXPECT_EQ(ConvertJson::ToInt32("-5"), -5);  // unlike a node
    EXPECT_EQ(ConvertJson::ToDouble(" +1,234.5e1 "), 12345);
    EXPECT_EQ(ConvertJson::ToInt32(2.5), 2);
    EXPECT_EQ(ConvertJson::ToInt32(true), 1);
    EXPECT_EQ(ConvertJson::ToInt16(-7), -7);
    EXPECT_THROW(ConvertJson::ToDouble("abc"), FormatError);
    EXPECT_THROW(ConvertJson::ToDouble(""), FormatError);
    EXPECT_THROW(ConvertJson::ToDouble("inf"), FormatError);
}

TEST(ConvertJson, OutOfRangeIntegers) {
    const JsonNode big = J("4294967296");
    EXPECT_THROW(ConvertJson::ToUInt32(big), std::overflow_error);
    EXPECT_EQ(ConvertJson::ToInt64(big), 4294967296);
    try {
        ConvertJson::ToInt32(big);
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Cannot convert argument to int32. Value is 4294967296");
        EXPECT_EQ(e.paramName(), "obj");
        EXPECT_THROW(e.rethrow_nested(), std::overflow_error);
    }
    try {
        ConvertJson::ToInt64(1e30);
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Cannot convert argument to int64.");
    }
    EXPECT_THROW(ConvertJson::ToInt32("x"), ArgumentError);
    EXPECT_THROW(ConvertJson::ToInt16(J("40000")), std::overflow_error);
    EXPECT_THROW(ConvertJson::ToUInt16(-1), std::overflow_error);
    EXPECT_EQ(ConvertJson::ToUInt16(J("65535")), 65535);
    EXPECT_THROW(ConvertJson::ToInt32(std::nan("")), ArgumentError);
}

TEST(ConvertJson, HugeNumbersAreOutOfRangeNotZero) {
    // 22 or more plain digits arrive as a double; the node keeps its value, as with 1e3.
    for (const char* json : {"1000000000000000000000", "1e21", "123456789012345678901234567890"}) {
        const JsonNode node = J(json);
        const double value = node.as_double();
        EXPECT_EQ(ConvertJson::ToDouble(node), value) << json;
        EXPECT_EQ(ConvertJson::ToDouble(ConvertJson::ToString(node)), value) << json;  // plain digits
        EXPECT_THROW(ConvertJson::ToInt32(node), ArgumentError) << json;
        EXPECT_THROW(ConvertJson::ToInt64(node), ArgumentError) << json;
        EXPECT_THROW(ConvertJson::ToUInt32(node), std::overflow_error) << json;
        EXPECT_THROW(ConvertJson::To_UInt64(node), std::overflow_error) << json;
        EXPECT_THROW(ConvertJson::ToUInt64(node), std::runtime_error) << json;
    }
    EXPECT_EQ(ConvertJson::ToString(J("1000000000000000000000")), "1000000000000000000000");
    EXPECT_EQ(ConvertJson::ToDouble(J("-1e21")), 0);  // a sign still does not fit the style
}

TEST(ConvertJson, UInt64ReadersStrictAndLenient) {
    struct Case {
        const char* json;
        bool strictOk;
        std::uint64_t strict;
        bool lenientOk;
        std::uint64_t lenient;
    };
    const Case cases[] = {
        {"12.0", true, 12, true, 12},
        {"12", true, 12, true, 12},
        {"18446744073709551615", true, 18446744073709551615u, false, 0},  // the double rounds past the range
        {"12.5", false, 0, true, 12},
        {"-3", false, 0, false, 0},
        {"1e3", true, 1000, true, 1000},
        {"1e21", false, 0, false, 0},
        {R"("2.5e2")", false, 0, true, 250},
        {R"("x")", false, 0, false, 0},
        {"{}", false, 0, false, 0},
    };
    for (const auto& c : cases) {
        const JsonNode node = J(c.json);
        if (c.strictOk) {
            EXPECT_EQ(ConvertJson::ToUInt64(node), c.strict) << c.json;
        } else {
            EXPECT_THROW(ConvertJson::ToUInt64(node), std::runtime_error) << c.json;
        }
        if (c.lenientOk) {
            EXPECT_EQ(ConvertJson::To_UInt64(node), c.lenient) << c.json;
        } else {
            EXPECT_ANY_THROW(ConvertJson::To_UInt64(node)) << c.json;
        }
    }
    try {
        ConvertJson::ToUInt64(J("12.5"));
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot parse 12.5 to ulong");
    }
    EXPECT_THROW(ConvertJson::To_UInt64(J(R"("x")")), FormatError);
    EXPECT_THROW(ConvertJson::To_UInt64(-1), std::overflow_error);
}

TEST(ConvertJson, BytesAndBooleans) {
    EXPECT_EQ(ConvertJson::ToByte(J(R"(" +7 ")")), 7);
    EXPECT_EQ(ConvertJson::ToByte(J("256")), 0);
    EXPECT_EQ(ConvertJson::ToByte(J("1.5")), 0);
    EXPECT_EQ(ConvertJson::ToByte(J("-0")), 0);
    EXPECT_EQ(ConvertJson::ToByte(200), 200);
    EXPECT_THROW(ConvertJson::ToByte(300), std::overflow_error);
    EXPECT_THROW(ConvertJson::ToByte("x"), FormatError);

    struct Case {
        const char* json;
        bool expected;
    };
    for (const auto& c :
         {Case{R"("TRUE")", true}, Case{"true", true}, Case{R"(" True ")", true}, Case{"false", false},
          Case{"1", false}, Case{R"("yes")", false}, Case{"null", false}}) {
        EXPECT_EQ(ConvertJson::ToBoolean(J(c.json)), c.expected) << c.json;
    }
    const JsonNode holder = J(R"({"a":1})");
    EXPECT_FALSE(ConvertJson::ToBoolean(holder.as_object().if_contains("absent")));
    EXPECT_TRUE(ConvertJson::ToBoolean(2));
    EXPECT_TRUE(ConvertJson::ToBoolean("True"));
    EXPECT_THROW(ConvertJson::ToBoolean("1"), FormatError);
}

TEST(ConvertJson, TextsAndShapes) {
    EXPECT_EQ(ConvertJson::ToString(J(R"({"a":1})")), "");
    EXPECT_EQ(ConvertJson::ToString(nullptr), "");
    EXPECT_EQ(ConvertJson::ToString(1.5), "1.5");
    EXPECT_EQ(ConvertJson::ToString(J(R"("text")")), "text");
    EXPECT_EQ(ConvertJson::ToString(J("12.0")), "12");
    EXPECT_EQ(ConvertJson::ToString(J("-3")), "-3");
    EXPECT_EQ(ConvertJson::ToString(true), "True");

    EXPECT_FALSE(ConvertJson::HasChildNodes(J("{}")));
    EXPECT_TRUE(ConvertJson::HasChildNodes(J(R"({"a":1})")));
    EXPECT_TRUE(ConvertJson::HasChildNodes(J("[0]")));
    EXPECT_FALSE(ConvertJson::HasChildNodes(J("5")));
    EXPECT_FALSE(ConvertJson::HasChildNodes(nullptr));

    EXPECT_FALSE(ConvertJson::HasEmptyValue(J("0")));
    EXPECT_TRUE(ConvertJson::HasEmptyValue(J(R"("")")));
    EXPECT_TRUE(ConvertJson::HasEmptyValue(J("[1]")));
    EXPECT_TRUE(ConvertJson::HasEmptyValue(5));
    EXPECT_TRUE(ConvertJson::HasEmptyValue(nullptr, true));
}

}  // namespace
}  // namespace bluegray
