#include "settings_file_text.h"

#include "codepage.h"

#include <cctype>

namespace qel {

namespace {

constexpr char HEX[] = "0123456789abcdef";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Files of earlier versions held bytes 0x80..0x9F as the code points of the
// same number, so every decoding here takes those back to their bytes.
void appendCodePoint(std::string& out, char32_t cp) {
    int byte = unicodeToWin1252OrLatin1(cp);
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
}

void trimTrailingBlanks(std::string& text, size_t keep) {
    while (text.size() > keep && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
}

} // namespace

std::string encodeSettingsValue(std::string_view win1252) {
    std::string out;
    bool quote = !win1252.empty() && (win1252.front() == ' ' || win1252.back() == ' ');
    if (!win1252.empty() && win1252.front() == '@') out += '@';
    bool escapeHexDigit = false;  // after "\xNN" a hex digit would join the number
    for (char c : win1252) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || c == ',' || c == '=') quote = true;
        if (escapeHexDigit && std::isxdigit(byte)) {
            out.append("\\x").push_back(HEX[byte >> 4]);
            out.push_back(HEX[byte & 15]);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0': out += "\\0"; escapeHexDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (byte <= 0x1F || byte == 0x7F) {
                out += "\\x";
                if (byte >= 16) out.push_back(HEX[byte >> 4]);
                out.push_back(HEX[byte & 15]);
                escapeHexDigit = true;
            } else if (byte < 0x80) {
                out.push_back(c);
            } else {
                out += win1252ToUtf8(std::string_view(&c, 1));
            }
        }
    }
    return quote ? "\"" + out + "\"" : out;
}

std::string decodeSettingsValue(std::string_view text) {
    std::string result;
    std::string joined;  // the items before the last unquoted comma
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;  // the current item had quotes: its blanks are its own
    size_t keep = 0;      // an escaped blank at the end is not trimmed
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    skipBlanks();
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            if (++i >= text.size()) break;
            const char e = text[i++];
            switch (e) {
            case 'a': result += '\a'; break;
            case 'b': result += '\b'; break;
            case 'f': result += '\f'; break;
            case 'n': result += '\n'; break;
            case 'r': result += '\r'; break;
            case 't': result += '\t'; break;
            case 'v': result += '\v'; break;
            case '"': case '?': case '\'': case '\\': result += e; break;
            case 'x': {
                char32_t cp = 0;
                while (i < text.size() && hexValue(text[i]) >= 0 && cp <= 0x10FFFF) cp = cp * 16 + hexValue(text[i++]);
                appendCodePoint(result, cp);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    char32_t cp = static_cast<char32_t>(e - '0');
                    while (i < text.size() && text[i] >= '0' && text[i] <= '7' && cp <= 0x10FFFF)
                        cp = cp * 8 + static_cast<char32_t>(text[i++] - '0');
                    appendCodePoint(result, cp);
                }
                // any other escaped character is dropped, as the form has it
                break;
            }
            keep = result.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
        } else if (!inQuotes && c == ';') {
            break;
        } else if (!inQuotes && c == ',') {
            if (!quoted) trimTrailingBlanks(result, keep);
            if (isList) joined += ", ";
            joined += result;
            isList = true;
            result.clear();
            quoted = false;
            keep = 0;
            ++i;
            skipBlanks();
        } else {
            size_t j = i + 1;
            while (j < text.size() && text[j] != '\\' && text[j] != '"' && text[j] != ',' && text[j] != ';') ++j;
            result += utf8ToWin1252OrLatin1(text.substr(i, j - i));
            i = j;
        }
    }
    if (!quoted) trimTrailingBlanks(result, keep);
    if (isList) result = joined + ", " + result;
    if (result.size() >= 2 && result[0] == '@' && result[1] == '@') result.erase(0, 1);
    return result;
}

std::string encodeSettingsKey(std::string_view path) {
    std::string out;
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '/') {
            out += '\\';
        } else if (std::isalnum(byte) && byte < 0x80) {
            out += c;
        } else if (c == '_' || c == '-' || c == '.') {
            out += c;
        } else {
            const char32_t cp = win1252ToUnicode(byte);
            if (cp <= 0xFF) {
                out += '%';
                out.push_back(static_cast<char>(std::toupper(HEX[cp >> 4])));
                out.push_back(static_cast<char>(std::toupper(HEX[cp & 15])));
            } else {
                out += "%U";
                for (int shift = 12; shift >= 0; shift -= 4)
                    out.push_back(static_cast<char>(std::toupper(HEX[(cp >> shift) & 15])));
            }
        }
    }
    return out;
}

std::string decodeSettingsKey(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\\' || c == '/') {
            out += '/';
            ++i;
            continue;
        }
        if (c == '%') {
            const bool wide = i + 1 < text.size() && text[i + 1] == 'U';
            const size_t start = i + (wide ? 2 : 1);
            const size_t digits = wide ? 4 : 2;
            char32_t cp = 0;
            size_t n = 0;
            while (n < digits && start + n < text.size() && hexValue(text[start + n]) >= 0)
                cp = cp * 16 + hexValue(text[start + n++]);
            if (n == digits) {
                appendCodePoint(out, cp);
                i = start + n;
                continue;
            }
        }
        size_t j = i + 1;
        while (j < text.size() && text[j] != '\\' && text[j] != '/' && text[j] != '%') ++j;
        out += utf8ToWin1252OrLatin1(text.substr(i, j - i));
        i = j;
    }
    return out;
}

} // namespace qel
