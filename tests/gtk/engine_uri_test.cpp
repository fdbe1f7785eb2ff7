// The address handed to the engine: ASCII only, host in IDNA form, the rest
// percent-encoded as UTF-8, ASCII untouched.
#include "platform/gtk/engine_uri.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    std::u16string address;
    std::string uri;
};

const Case kCases[] = {
    {"international host and path", u"http://пример.испытание/путь",
     "http://xn--e1afmkfd.xn--80akhbyknj4f/%D0%BF%D1%83%D1%82%D1%8C"},
    {"host in capitals is lowered by the IDNA form", u"http://ПРИМЕР.испытание/",
     "http://xn--e1afmkfd.xn--80akhbyknj4f/"},
    {"ideographic full stop separates labels", u"http://пример。испытание/",
     "http://xn--e1afmkfd.xn--80akhbyknj4f/"},
    {"search words in the query", u"http://search.example/search?q=مرحبا",
     "http://search.example/search?q=%D9%85%D8%B1%D8%AD%D8%A8%D8%A7"},
    {"ASCII keeps its meaning", u"http://a.example/a b&c=d#e%41?f", "http://a.example/a b&c=d#e%41?f"},
    {"ASCII host keeps its case", u"http://A.Example/É", "http://A.Example/%C3%89"},
    {"control characters pass", u"http://a.example/\t\x01\x7f", "http://a.example/\t\x01\x7f"},
    {"port after an international host", u"http://пр.example:8080/п", "http://xn--o1ac.example:8080/%D0%BF"},
    {"user and password are escaped, not converted", u"http://юз:пар@пр.example/",
     "http://%D1%8E%D0%B7:%D0%BF%D0%B0%D1%80@xn--o1ac.example/"},
    {"bracketed literal with a port", u"http://[::1]:8080/ü", "http://[::1]:8080/%C3%BC"},
    {"query right after the host", u"http://пр.example?q=ü", "http://xn--o1ac.example?q=%C3%BC"},
    {"fragment right after the host", u"http://пр.example#ü", "http://xn--o1ac.example#%C3%BC"},
    {"backslash ends the host", u"http://пр.example\\п", "http://xn--o1ac.example\\%D0%BF"},
    {"a host that has no IDNA form is escaped", u"http://\u202e.example/",
     "http://%E2%80%AE.example/"},
    {"label too long for IDNA is escaped", u"http://" + std::u16string(70, u'я') + u".a/",
     "http://" + [] { std::string s; for (int i = 0; i < 70; ++i) s += "%D1%8F"; return s; }() + ".a/"},
    {"empty host", u"http://", "http://"},
    {"empty address", u"", ""},
    {"no authority: all escaped", u"javascript:alert('é')", "javascript:alert('%C3%A9')"},
    {"scheme with no slashes", u"mailto:ü@пр.example", "mailto:%C3%BC@%D0%BF%D1%80.example"},
    {"not a scheme before the colon", u"пр.example:80/п", "%D0%BF%D1%80.example:80/%D0%BF"},
    {"character beyond the BMP", u"http://a.example/\U0001F600", "http://a.example/%F0%9F%98%80"},
    {"lone high surrogate", std::u16string(u"http://a.example/") + char16_t(0xD800) + u"x",
     "http://a.example/%EF%BF%BDx"},
    {"lone low surrogate in the host", std::u16string(u"http://a") + char16_t(0xDC00) + u".example/",
     "http://a%EF%BF%BD.example/"},
    {"right-to-left override in the path", u"http://a.example/\u202e", "http://a.example/%E2%80%AE"},
};

TEST(EngineUri, ConvertsEachAddress) {
    for (const Case& c : kCases) {
        std::string got = gtkbackend::engineUri(c.address);
        EXPECT_EQ(got, c.uri) << c.what;
        for (unsigned char ch : got) ASSERT_LT(ch, 0x80) << c.what;
    }
}

}  // namespace
