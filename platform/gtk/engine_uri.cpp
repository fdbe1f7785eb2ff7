#include "platform/gtk/engine_uri.h"

#include <glib.h>

#include "platform/forms/strings.h"

namespace gtkbackend {
namespace {

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

void appendEscaped(std::string& out, std::string_view s) {
    static const char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : s) {
        if (c < 0x80) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

// Where the scheme's "//" ends, or npos when the address has no authority.
size_t authorityStart(std::string_view s) {
    size_t colon = s.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::string_view::npos;
    for (size_t i = 0; i < colon; ++i) {
        unsigned char c = s[i];
        bool ok = g_ascii_isalpha(c) || (i > 0 && (g_ascii_isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return std::string_view::npos;
    }
    if (s.substr(colon + 1, 2) != "//") return std::string_view::npos;
    return colon + 3;
}

void appendHost(std::string& out, std::string_view host) {
    if (isAscii(host)) {
        out += host;
        return;
    }
    std::string h(host);
    if (gchar* ascii = g_hostname_to_ascii(h.c_str())) {
        out += ascii;
        g_free(ascii);
    } else {
        // Not a valid international name: the engine gets it escaped and fails it.
        appendEscaped(out, host);
    }
}

}  // namespace

std::string engineUri(std::u16string_view address) {
    const std::string text = forms::toUtf8(address);
    const std::string_view s = text;
    std::string out;
    out.reserve(s.size());
    const size_t start = authorityStart(s);
    if (start == std::string_view::npos) {
        appendEscaped(out, s);
        return out;
    }
    // A backslash ends the authority as a slash does, as the engine parses it.
    size_t end = s.find_first_of("/?#\\", start);
    if (end == std::string_view::npos) end = s.size();
    std::string_view authority = s.substr(start, end - start);
    out += s.substr(0, start);
    size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        appendEscaped(out, authority.substr(0, at + 1));
        authority.remove_prefix(at + 1);
    }
    // A port follows the last colon, unless the host is a bracketed literal.
    std::string_view port;
    size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        port = authority.substr(colon);
        authority = authority.substr(0, colon);
    }
    appendHost(out, authority);
    appendEscaped(out, port);
    appendEscaped(out, s.substr(end));
    return out;
}

}  // namespace gtkbackend
