#pragma once
// A combo box as the data readers see it: they clear it, add items and set
// the text it shows, and never read it back. The screen that owns the combo
// box implements it over its widget; tests record it.

#include <string_view>

namespace qel {

class ListSink {
public:
    virtual ~ListSink() = default;

    // Removes every item and empties the text shown.
    virtual void clear() = 0;
    // Appends one item (Windows-1252 bytes) after the last.
    virtual void addItem(std::string_view item) = 0;
    // The text the box shows, whether or not it is one of the items.
    virtual void setText(std::string_view text) = 0;
};

} // namespace qel
