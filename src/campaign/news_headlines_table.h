#pragma once
// The newspaper's fixed texts: the ten top lines a day with news draws from,
// and the front page of a day whose news file has no item dated today.

#include <array>
#include <string_view>

namespace qel {

// Both begin with a blank and the message also ends with one; the newspaper
// knows a day without a dated item by this heading, compared exactly.
inline constexpr std::string_view DEFAULT_NEWS_HEADING = " The War Continues!!";
inline constexpr std::string_view DEFAULT_NEWS_MESSAGE =
    " Our boys are glorious in their bravery and their devotion to duty. The Picture below is a typical scene from "
    "the Front Lines..... ";

struct NewsHeadlineRow {
    int n;                  // the number drawn, 1..10
    std::string_view text;  // the paper's top line
};

inline constexpr std::size_t NEWS_HEADLINE_COUNT = 10;
extern const std::array<NewsHeadlineRow, NEWS_HEADLINE_COUNT> NEWS_HEADLINES;

// The headline numbered `n`; numbers outside 1..10 take the nearest row.
std::string_view newsHeadline(int n);

} // namespace qel
