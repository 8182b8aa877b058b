#pragma once
// Controls as the data readers see them: they set what a text box or a combo
// box shows, clear a combo box and add items, and never read them back. The
// screen that owns the control implements the sink over its widget; tests
// record it.

#include <string_view>

namespace qel {

// A control that shows one text: a text box, or the text of a combo box.
class TextSink {
public:
    virtual ~TextSink() = default;

    // The text shown (Windows-1252 bytes), whether or not it is one of a list's items.
    virtual void setText(std::string_view text) = 0;
};

class ListSink : public TextSink {
public:
    // Removes every item and empties the text shown.
    virtual void clear() = 0;
    // Appends one item (Windows-1252 bytes) after the last.
    virtual void addItem(std::string_view item) = 0;
};

} // namespace qel
