/*
 * Checks two separate questions about an address: whether a frame of the page may go there, and
 * whether the address belongs to the page itself. Each row gives one address and both expected
 * answers.
 */
#include "context/page_navigation.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmar::context {
namespace {

struct NavigationCase {
    std::string uri;
    bool frame_may_navigate;
    bool page_address;
};

// The address itself identifies the row, as this table has no names.
void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.uri; }

class PageNavigationTest : public ::testing::TestWithParam<NavigationCase> {};

// The answers are independent: a foreign https address may be loaded in a frame without being the
// page's own.
TEST_P(PageNavigationTest, TheLinkSchemeAndBlankDocumentsGoNowhereAndOnlyThePagesAddressesAreItsOwn) {
    const auto& c = GetParam();
    EXPECT_EQ(page_frame_may_navigate(c.uri), c.frame_may_navigate);
    EXPECT_EQ(is_page_address(c.uri), c.page_address);
}

// The page's own addresses need the slash after localhost, which keeps localhost.example.com out;
// a blob address is judged by the origin inside it. Of the about addresses, exactly about:srcdoc
// may load, in any case, while about:srcdoc?x may not. The link scheme is refused even without
// slashes, as in QUILLMAR:open, yet quillmar-app is a different scheme. No name generator is
// given, so the tests are numbered.
INSTANTIATE_TEST_SUITE_P(
    Addresses, PageNavigationTest,
    ::testing::Values(NavigationCase{"quillmar-app://localhost/", true, true},
                      NavigationCase{"quillmar-app://localhost/sales/pos?tab=1", true, true},
                      NavigationCase{"blob:quillmar-app://localhost/5d1c-77", true, true},
                      NavigationCase{"quillmar-app://localhost.example.com/", true, false},
                      NavigationCase{"quillmar-app://localhost", true, false},
                      NavigationCase{"https://127.0.0.1:8443/top.html", true, false},
                      NavigationCase{"blob:https://127.0.0.1:8443/5d1c-77", true, false},
                      NavigationCase{"blob:null/5d1c-77", true, false},
                      NavigationCase{"data:text/html,<p>x</p>", true, false},
                      NavigationCase{"about:srcdoc", true, false},
                      NavigationCase{"ABOUT:SRCDOC", true, false},
                      NavigationCase{"about:blank", false, false},
                      NavigationCase{"About:Blank", false, false},
                      NavigationCase{"about:blank#top", false, false},
                      NavigationCase{"about:srcdoc?x", false, false},
                      NavigationCase{"about:", false, false},
                      NavigationCase{"quillmar://open?url=%2Fsales", false, false},
                      NavigationCase{"QUILLMAR:open", false, false},
                      NavigationCase{"mailto:till@example.com", true, false},
                      NavigationCase{"", true, false}));

} // namespace
} // namespace quillmar::context
