/*
 * Runs webAddress over a table of typed texts, each paired with the full address and list host it
 * should give, or with no address when the text must be refused.
 */
#include "plan/web_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lumaro {
namespace {

struct AddressCase {
  std::string typed;
  // Empty when the text must give no address; host is then not checked.
  std::optional<std::string> href;
  std::string host;
};

TEST(WebAddress, TypedAddressesAreReadAsAPersonMeansThem) {
  const AddressCase cases[] = {
      {"example.com/page", "https://example.com/page", "example.com"},
      {"  www.Example.COM  ", "https://www.example.com/", "example.com"},
      {"http://example.org", "http://example.org/", "example.org"},
      {"HTTPS://Shop.example.org:443/Book?day=1#top", "https://shop.example.org/Book?day=1#top", "shop.example.org"},
      {"example.org:8080/x", "https://example.org:8080/x", "example.org"},
      {"example.org?q=run", "https://example.org/?q=run", "example.org"},
      {"example.org/a b", "https://example.org/a%20b", "example.org"},
      {"sam@example.org", "https://sam@example.org/", "example.org"},
      // Not web addresses: no dot in the host, another scheme, no host at all.
      {"not a link", std::nullopt, ""},
      {"localhost/page", std::nullopt, ""},
      {"ftp://example.org", std::nullopt, ""},
      {"javascript:alert(1)", std::nullopt, ""},
      {"https://", std::nullopt, ""},
      {"https://.example.org", std::nullopt, ""},
      {"example..org", std::nullopt, ""},
      {"example.org:port", std::nullopt, ""},
      {"", std::nullopt, ""},
      {"   ", std::nullopt, ""},
  };
  for (const AddressCase& c : cases) {
    const std::optional<WebAddress> address = webAddress(c.typed);
    // ASSERT stops the test when only one side has a value, so *c.href below is only read when
    // both are present.
    ASSERT_EQ(address.has_value(), c.href.has_value()) << c.typed;
    if (!address) continue;
    EXPECT_EQ(address->href, *c.href) << c.typed;
    EXPECT_EQ(address->host, c.host) << c.typed;
  }
}

}  // namespace
}  // namespace lumaro
