#pragma once
// Values put into the XML files CFS3 reads, which the program writes as text
// line by line: "&", "<", ">" and the double quote become entities, so a
// name that holds them neither breaks the file nor changes its meaning.

#include <string>
#include <string_view>

namespace qel {

// Escapes a text for an XML attribute value or element content. Control
// characters XML 1.0 cannot hold (all below a blank but tab, line feed and
// carriage return) are left out.
std::string xmlEscape(std::string_view text);

} // namespace qel
