"""Addresses in any script reach the server as a browser sends them: the host in
its ASCII form, the rest percent-encoded as UTF-8, ASCII as typed."""

import e2e
from address_bar_e2e import ADDRESS_BAR, SEARCH_AREA

# (box, typed, the address on the wire, its Host)
CASES = [
    ("address", "пример.испытание/путь",
     "http://xn--e1afmkfd.xn--80akhbyknj4f/%D0%BF%D1%83%D1%82%D1%8C", "xn--e1afmkfd.xn--80akhbyknj4f"),
    ("search", "مرحبا",
     "http://www.google.com/search?q=%D9%85%D8%B1%D8%AD%D8%A8%D8%A7", "www.google.com"),
    # Space, '&', '#' and '%41' mean what they meant before: the engine encodes
    # the space and reads the escape as the letter it stands for, '&' stays and
    # the fragment is not sent.
    ("address", "ascii.example/a b%41&c=d#e", "http://ascii.example/a%20bA&c=d", "ascii.example"),
]


def test_typed_addresses_reach_the_server_encoded(binary):
    failures = []
    for box, typed, address, host in CASES:
        with e2e.Session(binary) as s:
            s.origin.add(e2e.START_PAGE, colour="#00c000")
            s.origin.add(address, colour="#0000c0")
            s.start()
            s.wait_log("^pointer default$")
            s.wait_colour(e2e.SCREEN_SPOT, (0, 192, 0))
            s.click(ADDRESS_BAR if box == "address" else SEARCH_AREA)
            s.wait_keyboard(up=True)
            s.x("xdotool", "type", "--delay", "20", typed)
            s.x("xdotool", "key", "Return")
            try:
                s.origin.wait_requests(address, 1, timeout=10)
            except AssertionError:
                failures.append("%s %r: requests %r" % (box, typed, [r[:2] for r in s.origin.requests]))
                continue
            line, got_host, _, _ = s.origin.requests_for(address)[0]
            if line != "GET %s HTTP/1.1" % address or got_host != host:
                failures.append("%s %r: %r, Host %r" % (box, typed, line, got_host))
            s.wait_colour(e2e.SCREEN_SPOT, (0, 0, 192))
    assert not failures, failures


if __name__ == "__main__":
    e2e.run([("typed addresses reach the server encoded", test_typed_addresses_reach_the_server_encoded)])
