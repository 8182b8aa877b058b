#pragma once
// A control for the readers' tests, recording what a reader did to it.

#include "data/list_sink.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel::test {

// A combo box or text box that remembers what was done to it, in order.
class RecordingList : public ListSink {
public:
    void clear() override {
        ops.push_back("clear");
        items.clear();
        text.clear();
    }
    void addItem(std::string_view item) override {
        ops.push_back("add " + std::string(item));
        items.emplace_back(item);
    }
    void setText(std::string_view t) override {
        ops.push_back("text " + std::string(t));
        text = t;
    }
    std::vector<std::string> ops;
    std::vector<std::string> items;
    std::string text;
};

} // namespace qel::test
