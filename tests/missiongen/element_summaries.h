#pragma once
// Mission text read back for tables: each line of one element as its
// attribute values joined by blanks, so that a route reads as a list of places.

#include <regex>
#include <string>
#include <vector>

namespace qel::test {

inline std::vector<std::string> elementSummaries(const std::string& text, const std::string& name) {
    static const std::regex attribute(R"re( (\w+)="([^"]*)")re");
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = text.find("<" + name + " ", at)) != std::string::npos) {
        const size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        std::string summary;
        for (std::sregex_iterator it(line.begin(), line.end(), attribute), last; it != last; ++it) {
            if (!summary.empty()) summary += ' ';
            std::string value = (*it)[2];
            // The position texts' seconds mark, written escaped.
            if (value.size() > 6 && value.ends_with("&quot;")) value.resize(value.size() - 6);
            summary += value;
        }
        out.push_back(summary);
        at = end;
    }
    return out;
}

} // namespace qel::test
