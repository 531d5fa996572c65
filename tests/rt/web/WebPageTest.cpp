/*
 * Checks that readWebPage finds the title and links in loosely written HTML, and that resolveLink
 * turns an href into a full address using that of the page it stands on.
 */
#include <gtest/gtest.h>

#include "rt/web/WebPage.h"

namespace {

// Tag and attribute names count in any case, and values may have double, single or no quotes. Runs
// of white space in the title shrink to one blank, and &amp; is decoded. The page's file name and
// query are dropped before joining, so deep/two.html lands under /v/2/.
TEST(WebPage, ReadsTheTitleAndTheLinksMadeAbsolute) {
  auto page = rt::readWebPage(R"(<HTML><head><Title>
      More   Games </title></head><body>
      <a class="x" href="/store?id=1&amp;g=2">one</a> <A HREF='deep/two.html'>two</A>
      <a href=three.html>three</a> <a name="anchor">no link</a> <abbr href="x">not a link</abbr>
      <a href="wrapper://close/">close</a></body></HTML>)",
                               "http://127.0.0.1:8000/v/2/page.html?x=1");
  EXPECT_EQ(page.title, "More Games");
  EXPECT_EQ(page.links, (std::vector<std::string>{"http://127.0.0.1:8000/store?id=1&g=2",
                                                  "http://127.0.0.1:8000/v/2/deep/two.html",
                                                  "http://127.0.0.1:8000/v/2/three.html", "wrapper://close/"}));
}

TEST(WebPage, ResolvesLinksAgainstEveryKindOfPageAddress) {
  struct Case {
    const char *href, *page, *expected;
  };
  // A host without a path gets a slash, //cdn/x takes over only the scheme, and /x keeps host and
  // port. An href with its own scheme stays as it is, and a relative page address gives a relative
  // result.
  for (auto c : {Case{"a.html", "http://h", "http://h/a.html"}, Case{"a.html", "http://h/", "http://h/a.html"},
                 Case{"//cdn/x", "https://h/p", "https://cdn/x"}, Case{"/x", "http://h:1/p/q", "http://h:1/x"},
                 Case{"b.html", "pages/a.html", "pages/b.html"}, Case{"mailto:a@b", "http://h/", "mailto:a@b"}}) {
    EXPECT_EQ(rt::resolveLink(c.href, c.page), c.expected) << c.href << " on " << c.page;
  }
}

TEST(WebPage, APageWithoutTitleOrLinks) {
  auto page = rt::readWebPage("<p>plain <a href=\"\">empty</a>", "http://h/");
  EXPECT_EQ(page.title, "");
  EXPECT_TRUE(page.links.empty());
}

}  // namespace
