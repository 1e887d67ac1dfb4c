/*
 * Checks the texts the log facade writes, the template rules of its format operations, and the MD5
 * keys made from an object's serialised form. Log output is read through a LogCapture, which has
 * to exist before the call whose messages it should hold. The small structs in the middle supply
 * one serialisation that succeeds and two that fail in different ways.
 */
#include "engine/log_capture.hpp"
#include "foundation/text/log.hpp"
#include "foundation/text/md5_hash_generator.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

TEST(LogFacade, LongTextsAreCutIntoPiecesOfAThousand) {
    // A piece is cut off as long as 1000 or more characters remain, and the rest, even an empty
    // one, becomes the last piece. There are thus length / 1000 + 1 pieces: 2500 gives three, 1000
    // gives a full one and an empty one, and 0 gives a single empty one.
    const struct {
        std::size_t length;
        std::vector<std::size_t> pieces;
    } cases[] = {{2500, {1000, 1000, 500}}, {0, {0}}, {1000, {1000, 0}}, {1999, {1000, 999}}, {7, {7}}};
    for (const auto& c : cases) {
        std::vector<std::size_t> sizes;
        for (const std::string& piece : Log::Pieces(std::string(c.length, 'x')))
            sizes.push_back(piece.size());
        EXPECT_EQ(sizes, c.pieces) << c.length;
    }
    // Characters, not bytes: 1000 two-byte letters stay one piece and a split never cuts a letter.
    std::string umlauts;
    for (int i = 0; i < 1001; ++i) umlauts += "\xC3\xA4";
    const auto pieces = Log::Pieces(umlauts);
    // The text is 2002 bytes long, so counting bytes would have given three pieces.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1], "\xC3\xA4");
}

TEST(LogFacade, InfoMaxWritesEachPieceWithItsPrefix) {
    testing::LogCapture capture;
    // 1999 characters fill exactly two pieces with no empty one at the end. The prefix does not
    // count towards the 1000.
    const std::string text = std::string(1000, 'a') + std::string(999, 'b');
    Log::InfoMax("net", text);
    const auto messages = capture.Messages(spdlog::level::info);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "net: " + std::string(1000, 'a'));
    EXPECT_EQ(messages[1], "net: " + std::string(999, 'b'));
}

TEST(LogFacade, EntriesNameTheirContextAndTheirLevel) {
    Engine engine;
    SceneObject* ok = SceneObject::Create("Ok", SceneObject::Create("Panel"));
    testing::LogCapture capture;
    Log::Warning(ok, "late");
    Log::Verbose("chatty");
    Log::Exception(std::runtime_error("boom"));
    // The context is the object's path from the root of its scene tree, parent first.
    EXPECT_EQ(capture.Messages(spdlog::level::warn),
              (std::vector<std::string>{"late [context: Panel/Ok]", "Exception: boom"}));
    // Three calls were made, and the count at the info level includes the two entries listed
    // above.
    EXPECT_EQ(capture.Messages(spdlog::level::info).size(), 3u) << "verbose is written at the info level";
}

TEST(LogFacade, FormatOperationsCheckTheirTemplateAndWriteNothing) {
    testing::LogCapture capture;
    EXPECT_THROW(Log::ErrorFormat("{0}", {}), CompositeFormatError);
    // The format part N0 is accepted for a text argument, and doubled braces stand for literal
    // ones.
    EXPECT_NO_THROW(Log::InfoFormat("{0} of {1:N0}, {{literal}}", {"a", "b"}));
    EXPECT_TRUE(capture.Messages().empty());
    // Arguments may be used in any order. The width in {0,5} is accepted but adds no padding.
    EXPECT_EQ(CompositeFormat("{1}-{0,5}-{{x}}", {"a", "b"}), "b-a-{x}");
    // Lone, unclosed and stray braces, an index that is no number, a negative one, and index 2
    // with only two arguments.
    for (const char* bad : {"{", "}", "{x}", "{2}", "{0", "a}b", "{-1}"}) {
        EXPECT_THROW(CompositeFormat(bad, {"a", "b"}), CompositeFormatError) << bad;
    }
}

struct Reward {
    std::string id;
    int amount = 0;
    void Serialize(BinaryObjectWriter& w) const {
        w.Write(id);
        w.Write(amount);
    }
};
struct Broken {
    void Serialize(BinaryObjectWriter&) const { throw SerializationError("field not serialisable"); }
};
struct Unsure {
    void Serialize(BinaryObjectWriter&) const { throw SerializationAmbiguityError("cycle"); }
};

TEST(MD5HashGenerator, KeysFollowTheSerialisedForm) {
    const Reward a{"gold", 5};
    const Reward same{"gold", 5};
    const Reward other{"gold", 6};
    const auto key = MD5HashGenerator::GenerateKey(&a);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 32u);
    EXPECT_EQ(key->find_first_not_of("0123456789ABCDEF"), std::string::npos) << "upper-case hex";
    // The key depends on the content and not on the object's address, so two equal rewards share
    // it.
    EXPECT_EQ(MD5HashGenerator::GenerateKey(&same), key);
    EXPECT_NE(MD5HashGenerator::GenerateKey(&other), key);
    // A standard container works without a Serialize member of its own.
    const std::vector<int> numbers{1, 2};
    EXPECT_TRUE(MD5HashGenerator::GenerateKey(&numbers));

    // The error's own text is checked too, so it is caught by hand; ADD_FAILURE covers the case
    // that nothing is thrown.
    try {
        MD5HashGenerator::GenerateKey(static_cast<const Reward*>(nullptr));
        ADD_FAILURE() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.paramName(), "Null as parameter is not allowed");
    }
    testing::LogCapture capture;
    const Broken broken;
    // A plain serialisation error is caught and logged in two entries, and the caller gets an
    // empty result.
    EXPECT_FALSE(MD5HashGenerator::GenerateKey(&broken));
    EXPECT_EQ(capture.Messages(spdlog::level::err),
              (std::vector<std::string>{"Error occured during serialization. Message: field not serialisable",
                                        "Hash has not been generated."}));
    const Unsure unsure;
    // The ambiguity error is not turned into an empty result; it reaches the caller as an
    // exception.
    EXPECT_THROW(MD5HashGenerator::GenerateKey(&unsure), std::runtime_error);
}

}  // namespace
}  // namespace bluegray
