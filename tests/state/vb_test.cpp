/*
 * Pins down number conversion, rounding and number text in the vb helpers with small tables of
 * input and expected result. Conversions that can fail give an empty optional, while Val falls
 * back to zero. Rounding takes halves to the even neighbour, and number text is cut to 15
 * significant digits. One test changes the process-wide locale and has to put it back.
 */
#include "state/vb.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace qel {
namespace {

TEST(Vb, CIntRoundsHalvesToEvenWithinSixteenBits) {
    struct Case {
        std::string_view text;
        std::optional<int> expected;
    };
    // The range is tested after rounding: 32767.5 lies halfway between 32767 and 32768, goes to
    // the even 32768 and no longer fits. Blanks around a number are accepted, but trailing letters
    // make the whole text invalid.
    for (const auto& c : std::initializer_list<Case>{{"12.5", 12},
                                                     {"7.5", 8},
                                                     {"6.5", 6},
                                                     {"-2.5", -2},
                                                     {" 42 ", 42},
                                                     {"32767", 32767},
                                                     {"-32768", -32768},
                                                     {"32767.5", std::nullopt},
                                                     {"40000", std::nullopt},
                                                     {"abc", std::nullopt},
                                                     {"", std::nullopt},
                                                     {"12abc", std::nullopt}}) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(vb::CInt(c.text), c.expected);
    }
}

TEST(Vb, BooleansFromWordsOrNumbers) {
    EXPECT_EQ(vb::CBool("True"), true);
    EXPECT_EQ(vb::CBool("FALSE"), false);
    // A number counts as true when it is not zero; a word other than true or false gives no value.
    EXPECT_EQ(vb::CBool("-1"), true);
    EXPECT_EQ(vb::CBool("0"), false);
    EXPECT_EQ(vb::CBool("yes"), std::nullopt);
    EXPECT_EQ(vb::boolText(true), "True");
}

TEST(Vb, IntIsFloorAndStrIsShortest) {
    EXPECT_EQ(vb::Int(2.7), 2);
    // Int goes down, not towards zero, so -2.3 becomes -3.
    EXPECT_EQ(vb::Int(-2.3), -3);
    EXPECT_EQ(vb::Str(300.0), "300");
    EXPECT_EQ(vb::Str(0.08), "0.08");
    EXPECT_EQ(vb::Str(-1.5), "-1.5");
    // The double sum is 0.30000000000000004; at 15 digits this shortens to 0.3.
    EXPECT_EQ(vb::Str(0.1 + 0.2), "0.3");
    EXPECT_EQ(vb::Str(0.0), "0");
}

TEST(Vb, StrWritesAPointWhateverTheLocale) {
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma-decimal locale is installed on this machine";
    const std::string text = vb::Str(1.6);
    // Restored before the check, so that later tests run in the original locale whatever the
    // result.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(text, "1.6");
}

TEST(Vb, RoundingToWholesAndDecimalsTakesHalvesToEven) {
    EXPECT_EQ(vb::CInt(750.5), 750);
    EXPECT_EQ(vb::CInt(751.5), 752);
    EXPECT_EQ(vb::CInt(-2.5), -2);
    EXPECT_EQ(vb::CInt(2.4999), 2);
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // The half is judged at the last kept decimal: 0.0125 to three places is 12.5 thousandths and
    // goes to 12, while 0.0135 is 13.5 and goes to 14. A carry may run through to the whole part,
    // as in 59.99996 to 60.
    for (const Case& c : std::initializer_list<Case>{{0.0125, 3, 0.012},
                                                     {0.0135, 3, 0.014},
                                                     {0.125, 2, 0.12},
                                                     {0.375, 2, 0.38},
                                                     {59.99996, 4, 60.0},
                                                     {1.23456, 0, 1.0},
                                                     {-0.00125, 4, -0.0012}}) {
        SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.decimals));
        EXPECT_DOUBLE_EQ(vb::roundTo(c.value, c.decimals), c.expected);
    }
}

TEST(Vb, ProductsWithRndAreSinglePrecision) {
    // 0.1f x 3 is 0.3 in double but 0.30000001 in single, which the
    // program's Int and CInt see.
    const float product = vb::rndTimes(0.1f, 3);
    EXPECT_EQ(product, 0.1f * 3.0f);
    EXPECT_NE(static_cast<double>(product), static_cast<double>(0.1f) * 3.0);
    // Just below 1 times a count never reaches the count, and a whole number
    // added keeps the sum in single precision.
    const float below1 = std::nextafter(1.0f, 0.0f);
    // The product is the last float below 7, and adding 1 gives just under 8, so Int yields 7.
    // With a draw of 0 it yields 1, so the pattern covers 1 to 7.
    EXPECT_EQ(vb::Int(vb::rndTimes(below1, 7) + 1), 7);
    EXPECT_EQ(vb::Int(vb::rndTimes(0.0f, 7) + 1), 1);
}

TEST(Vb, DecimalTextIsPlainShortestAndUsesTheGivenSeparator) {
    struct Case {
        double value;
        char separator;
        std::string_view text;
    };
    // Digits beyond the fifteenth are rounded away and filled with zeros, so 123456789012345678
    // ends in 6000. Negative zero loses its sign.
    for (const Case& c : std::initializer_list<Case>{{12.5, ',', "12,5"},
                                                     {12.5, '.', "12.5"},
                                                     {60.0, ',', "60"},
                                                     {0.0, ',', "0"},
                                                     {-0.0, '.', "0"},
                                                     {36.00000000000001, '.', "36"},   // 15 digits, as Str
                                                     {0.1 + 0.2, '.', "0.3"},
                                                     {0.0001, ',', "0,0001"},
                                                     {0.00001, '.', "0.00001"},        // no exponent
                                                     {123456789012345678.0, '.', "123456789012346000"},
                                                     {-1.5, ',', "-1,5"},
                                                     {30.0001, '.', "30.0001"}}) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(vb::decimalText(c.value, c.separator), c.text);
    }
}

TEST(Vb, ValReadsTheLeadingNumber) {
    // Unlike CInt, Val stops at the first character that does not belong to the number and keeps
    // what it has read.
    EXPECT_EQ(vb::Val("12abc"), 12.0);
    EXPECT_EQ(vb::Val(" -3.5 km"), -3.5);
    EXPECT_EQ(vb::Val("abc"), 0.0);
}

} // namespace
} // namespace qel
