/*
 * Checks the two steps behind the page's policy. inline_scripts finds the text of each script
 * element that has no src attribute. content_policy then adds one sha256 source per text to
 * script-src.
 */
#include "embed/inline_scripts.h"

#include <gtest/gtest.h>

#include "embed/content_policy.h"

namespace lumaro::shell {
namespace {

using Scripts = std::vector<std::string>;

TEST(InlineScripts, TakesTheTextOfScriptsWithoutSource) {
  struct Case {
    const char* html;
    Scripts scripts;
  };
  // Tag names match in any letter case, and a quoted attribute may hold ">". data-src is not src,
  // and a comment hides the script inside it. An unclosed script runs to the end of the text.
  const Case cases[] = {
      {R"(<script id="lumaro-seed" type="application/json">null</script>)", {"null"}},
      {R"(<script type="module" crossorigin src="/assets/index-PMlpxuLC.js"></script>)", {}},
      {"<SCRIPT>a()</SCRIPT><script>\n  b();\n</script >", {"a()", "\n  b();\n"}},
      {R"(<script data-x="a > b">c()</script>)", {"c()"}},
      {R"(<script data-src="x">d()</script>)", {"d()"}},
      {R"(<script SRC=x.js></script><script></script>)", {""}},
      {R"(<!-- <script>old()</script> --><script>e()</script>)", {"e()"}},
      {R"(<scripted>f</scripted><noscript>g</noscript>)", {}},
      {R"(<script>let s = "<p>";</script>)", {"let s = \"<p>\";"}},
      {R"(<script>never closed)", {"never closed"}},
  };
  for (const Case& c : cases) EXPECT_EQ(inline_scripts(c.html), c.scripts) << c.html;
}

TEST(ContentPolicy, HashesEachInlineScript) {
  // Known SHA-256 digests of "null" and "", in base64.
  EXPECT_EQ(script_hash_source("null"), "sha256-dCNOmK/nSY+12vHzasLXiswzlGT5UHA7jAGYkvmCuQs=");
  EXPECT_EQ(script_hash_source(""), "sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");

  // Hashes appear in the order the texts are given, followed by 'wasm-unsafe-eval', which allows
  // WebAssembly without allowing eval.
  std::string policy = content_policy({"null", ""});
  EXPECT_NE(policy.find("script-src 'self' "
                        "'sha256-dCNOmK/nSY+12vHzasLXiswzlGT5UHA7jAGYkvmCuQs=' "
                        "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=' "
                        "'wasm-unsafe-eval';"),
            std::string::npos)
      << policy;
  EXPECT_EQ(policy.find("'unsafe-eval'"), std::string::npos);  // eval stays off
}

}  // namespace
}  // namespace lumaro::shell
