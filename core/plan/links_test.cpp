/*
 * One table of texts and the href clickableHref must give. Web and mail addresses come back as
 * typed once trimmed. Other schemes are refused, as are addresses holding tabs, line breaks,
 * spaces or a NUL. So are texts with no host or no scheme.
 */
#include "plan/links.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lumaro {
namespace {

// An empty href means the text must stay plain text.
struct LinkCase {
  std::string text;
  std::optional<std::string> href;
};

TEST(Links, OnlyWebAndMailAddressesAreClickable) {
  // Bytes above 0x7F, as in "exämple.org/café", pass, because only bytes up to 0x20 and 0x7F are
  // refused. The NUL case is built with an explicit length of 22, so the string keeps the NUL byte
  // and the "x" after it.
  const LinkCase cases[] = {
      {"https://example.org/run?day=1#top", "https://example.org/run?day=1#top"},
      {"http://example.org", "http://example.org"},
      {"HTTPS://Example.org/Path", "HTTPS://Example.org/Path"},
      {"mailto:sam@example.org", "mailto:sam@example.org"},
      {"MailTo:sam@example.org?subject=Hi", "MailTo:sam@example.org?subject=Hi"},
      {"  https://example.org/  \n", "https://example.org/"},
      {"https://exämple.org/café", "https://exämple.org/café"},
      // Schemes that run script, show made-up documents or reach local files.
      {"javascript:alert(1)", std::nullopt},
      {"JaVaScRiPt:alert(1)", std::nullopt},
      {"  javascript:alert(1)", std::nullopt},
      {"data:text/html,<script>alert(1)</script>", std::nullopt},
      {"data:image/png;base64,iVBORw0KGgo=", std::nullopt},
      {"vbscript:msgbox(1)", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"blob:https://example.org/1", std::nullopt},
      {"lumaro://app/index.html", std::nullopt},
      {"ftp://example.org", std::nullopt},
      // Browsers drop tabs and line breaks inside an address.
      {"java\tscript:alert(1)", std::nullopt},
      {"java\nscript:alert(1)", std::nullopt},
      {"https://exa\tmple.org", std::nullopt},
      {"https://example.org/a b", std::nullopt},
      {std::string("https://example.org/\0x", 22), std::nullopt},
      // No host, or no scheme at all.
      {"https:", std::nullopt},
      {"https:/example.org", std::nullopt},
      {"https:///example.org", std::nullopt},
      {"https:\\\\example.org", std::nullopt},
      {"https://", std::nullopt},
      {"https://?q", std::nullopt},
      {"mailto:", std::nullopt},
      {"httpx://example.org", std::nullopt},
      {"example.org/run", std::nullopt},
      {"/relative/path", std::nullopt},
      {"#goal.g1", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  // Compares the optionals whole, so both "none" and the exact returned text are checked.
  for (const LinkCase& c : cases) EXPECT_EQ(clickableHref(c.text), c.href) << c.text;
}

}  // namespace
}  // namespace lumaro
