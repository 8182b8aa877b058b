#pragma once
// The one place where Windows-1252 bytes become text for a widget and back.

#include <QString>
#include <string>
#include <string_view>

namespace qel {

QString fromWin1252(std::string_view bytes);
// Characters outside Windows-1252 become "?".
std::string toWin1252(const QString& text);

} // namespace qel
