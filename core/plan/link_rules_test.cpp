/*
 * Table-driven checks of normaliseLink, linkIsValid and linkLabel. Each case pairs a typed text
 * with the address or label it must give.
 */
#include "plan/link_rules.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

TEST(NormaliseLink, TakesWebAddressesAsAPersonTypesThem) {
  struct Case {
    const char* text;
    const char* address;  // null for none
  } const cases[] = {
      {"example.com/article", "https://example.com/article"},
      {"  example.com/article  ", "https://example.com/article"},
      {"http://example.com", "http://example.com"},
      {"HTTPS://Example.com/Page", "HTTPS://Example.com/Page"},
      {"example.com:8080/x", "https://example.com:8080/x"},
      {"www.example.com/", "https://www.example.com/"},
      {"", nullptr},
      {"   ", nullptr},
      {"notes", nullptr},
      {"two words.com", nullptr},
      {"example.com/a b", nullptr},
      {"example.com/a\xC2\xA0" "b", nullptr},
      {"mailto:someone@example.com", nullptr},
      {"ftp://files.example.com", nullptr},
      {"javascript:alert(1)", nullptr},
      {"data:text/html,hi", nullptr},
      {"file:///etc/passwd", nullptr},
      {"localhost:3000", nullptr},
      {"https://localhost", nullptr},
  };
  // Each case checks normaliseLink against the expected address, then checks linkIsValid on the
  // same text.
  for (const auto& c : cases) {
    const std::optional<std::string> address = normaliseLink(c.text);
    if (c.address) EXPECT_EQ(address, std::optional<std::string>(c.address)) << c.text;
    else EXPECT_FALSE(address) << c.text << " gave " << address.value_or("");
    // linkIsValid must be true exactly when an address is expected or the text is only spaces.
    // find_first_not_of(' ') gives npos for "" and "   ".
    EXPECT_EQ(linkIsValid(c.text), c.address != nullptr || std::string_view(c.text).find_first_not_of(' ') == std::string_view::npos) << c.text;
  }
}

TEST(LinkLabel, HostWithoutWwwThenPath) {
  struct Case {
    const char* address;
    const char* label;
  } const cases[] = {
      {"https://example.com/article", "example.com/article"},
      {"https://www.example.com/", "example.com"},
      {"https://www.example.com", "example.com"},
      {"https://example.com/a?b=c#d", "example.com/a"},
      {"https://example.com/aaaaaaaaaa/bbbbbbbbbb/cccccccccc/dddddddddd", "example.com/aaaaaaaaaa/bbbbbbbbbb/cccccccccc/..."},
      // Exactly 48 characters stays whole.
      {"https://example.com/aaaaaaaaaa/bbbbbbbbbb/cccccccccc/ddd", "example.com/aaaaaaaaaa/bbbbbbbbbb/cccccccccc/ddd"},
      {"not an address", "not an address"},
  };
  // Each label is compared as plain text, so the "..." ending and the kept characters must match
  // exactly.
  for (const auto& c : cases) EXPECT_EQ(linkLabel(c.address), c.label) << c.address;
}

}  // namespace
}  // namespace lumaro
