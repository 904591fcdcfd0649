/*
 * Checks how an address is split, normalised and hashed.
 */
#include "App/services/Url.h"

#include <gtest/gtest.h>

namespace {

TEST(Url, SplitsAnAddress) {
    const struct {
        const char *text, *scheme, *host, *path, *query;
    } cases[] = {
        {"HTTPS://Host.Example//A/b?b=2&a=1&b=3", "https", "host.example", "//A/b", "a=1&b=3"},
        {"rubitint:///library?k=x=y&&bare&open=", "rubitint", "", "/library", "bare=&k=x%3Dy&open="},
        {"http://Host?a=1", "http", "host?a=1", "", ""},
        {"No/Scheme?a=1", "no/scheme?a=1", "", "", ""},
        {"a://h/?q=%20 ._~-\xC3\xA9", "a", "h", "/", "q=%2520%20%2E%5F%7E%2D%C3%A9"},
    };
    // The same object takes all cases, so set() must also clear the parts that the new address
    // lacks. A repeated key keeps its last value, a question mark directly after the host stays in
    // the host, and %20 is not decoded, which is why its percent sign is escaped to %2520.
    Url url;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        url.set(expected.text);
        EXPECT_EQ(url.scheme, expected.scheme);
        EXPECT_EQ(url.host, expected.host);
        EXPECT_EQ(url.path, expected.path);
        EXPECT_EQ(url.getQueryString(), expected.query);
    }
}

TEST(Url, HashesTheWholeAddressInKeyOrder) {
    // From sha1sum.
    EXPECT_EQ(Url("http://h/p?b=2&a=1").getStrHash(), "1ca032bb79be07ced8ffb3b40ba17b387d1fa32b00");
    EXPECT_EQ(Url("http://h/p").getStrHash(), "a71c9ed9baa19061e6384253b7c1748a9a046e4400");
}

}  // namespace
