/*
 * Turns values into JSON text and back, and checks that nothing is lost and that faulty text is
 * refused or, in the lenient reading, left out piece by piece.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Value.h"

#include <gtest/gtest.h>

#include <bit>

namespace Engine {
namespace {

TEST(Value, TextSurvivesARoundTrip)
{
    const std::string text = R"({"b":[10.0,0.75,1E-05,-3,true,null],"a":"ä \"\\\n\u0001","":{}})";
    EXPECT_EQ(Value::Parse(text).ToText(), text);
}

TEST(Value, FloatsReadBackBitForBit)
{
    RandomGenerator random(1);
    std::vector<float> samples{7.038531e-26f, -0.0f, 1e-45f, 3.4028235e38f};
    while (samples.size() < 20000) {
        // Infinity and NaN have no JSON form. The fixed seed gives the same samples in each run.
        if (const auto sample = std::bit_cast<float>(static_cast<std::uint32_t>(random.Bits())); std::isfinite(sample))
            samples.push_back(sample);
    }
    for (const float sample : samples) {
        const std::string text = Value(sample).ToText();
        // Compares bits, since -0.0f and 0.0f are equal as floats.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(Value::Parse(text).AsFloat()), std::bit_cast<std::uint32_t>(sample))
            << text;
    }
}

TEST(Value, BadTextIsRefused)
{
    // The long run of brackets must end in an error, not in an exhausted stack.
    for (const std::string& text :
         std::vector<std::string>{"", "{", "[1,]", "1e60", R"({"a":1,"a":2})", std::string(100000, '[')})
        EXPECT_THROW(Value::Parse(text), DataError) << text.substr(0, 20);
}

TEST(Value, ReadingLeavingOutKeepsAllButTheFaultyValues)
{
    std::vector<std::string> leftOut;
    // Places count as in the text: the record is reported as b[2] though it ends up at b[1].
    const Value value = Value::ParseLeavingOut(R"({"a":1e60,"b":[1,-1e40,{"c":2,"c":3}],"b":4,"d":5})", leftOut);
    EXPECT_EQ(value.ToText(), R"({"b":[1,{"c":2}],"d":5})");
    EXPECT_EQ(leftOut, (std::vector<std::string>{"a: 1e60 is out of range", "b[1]: -1e40 is out of range",
                                                 "b[2].c: stands twice in one object; the first is read",
                                                 "b: stands twice in one object; the first is read"}));

    // Broken syntax still throws, and so does a bad number that stands alone, with nothing around
    // it to keep.
    for (const std::string text : {"{", "1e60", "[1,]"})
        EXPECT_THROW(Value::ParseLeavingOut(text, leftOut), DataError) << text;
}

} // namespace
} // namespace Engine
