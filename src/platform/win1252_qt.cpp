/*
 * Converts one character at a time through the codepage functions, giving one byte for each QChar
 * and one QChar for each byte.
 */
#include "win1252.h"

#include "codepage.h"

namespace qel {

QString fromWin1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // Without the unsigned cast, bytes from 0x80 up could reach the lookup as negative numbers.
    for (char c : bytes) text.append(QChar(static_cast<char16_t>(win1252ToUnicode(static_cast<unsigned char>(c)))));
    return text;
}

std::string toWin1252(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        int mapped = unicodeToWin1252(ch.unicode());
        out.push_back(mapped < 0 ? '?' : static_cast<char>(mapped));
    }
    return out;
}

} // namespace qel
