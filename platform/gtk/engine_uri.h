// The address the engine is handed: webkit_uri_request_new reads its argument
// as Latin-1, so the text as typed becomes the ASCII URI a browser would send.
#pragma once
#include <string>
#include <string_view>

namespace gtkbackend {

// The host in its ASCII (IDNA) form, every other non-ASCII character
// percent-encoded as UTF-8, ASCII left as it is (so '&', '#', '?' and '%' keep
// their meaning). Unpaired surrogates count as U+FFFD.
std::string engineUri(std::u16string_view address);

}  // namespace gtkbackend
