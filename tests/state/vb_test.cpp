#include "state/vb.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace qel {
namespace {

TEST(Vb, CIntRoundsHalvesToEvenWithinSixteenBits) {
    struct Case {
        std::string_view text;
        std::optional<int> expected;
    };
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
    EXPECT_EQ(vb::CBool("-1"), true);
    EXPECT_EQ(vb::CBool("0"), false);
    EXPECT_EQ(vb::CBool("yes"), std::nullopt);
    EXPECT_EQ(vb::boolText(true), "True");
}

TEST(Vb, IntIsFloorAndStrIsShortest) {
    EXPECT_EQ(vb::Int(2.7), 2);
    EXPECT_EQ(vb::Int(-2.3), -3);
    EXPECT_EQ(vb::Str(300.0), "300");
    EXPECT_EQ(vb::Str(0.08), "0.08");
    EXPECT_EQ(vb::Str(-1.5), "-1.5");
    EXPECT_EQ(vb::Str(0.1 + 0.2), "0.3");
    EXPECT_EQ(vb::Str(0.0), "0");
}

TEST(Vb, StrWritesAPointWhateverTheLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma-decimal locale is installed on this machine";
    const std::string text = vb::Str(1.6);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(text, "1.6");
}

TEST(Vb, ValReadsTheLeadingNumber) {
    EXPECT_EQ(vb::Val("12abc"), 12.0);
    EXPECT_EQ(vb::Val(" -3.5 km"), -3.5);
    EXPECT_EQ(vb::Val("abc"), 0.0);
}

} // namespace
} // namespace qel
