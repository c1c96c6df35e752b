#include "core/pane_addresses.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace nominator {
namespace {

struct AddressCase {
    const char* name;
    std::string address;
    Destination destination;
};

void PrintTo(const AddressCase& row, std::ostream* out) { *out << row.address; }

class DestinationTest : public testing::TestWithParam<AddressCase> {};

TEST_P(DestinationTest, OnlyTheWikisOwnPagesStayInThePane) {
    EXPECT_EQ(DestinationOf(GetParam().address), GetParam().destination);
    EXPECT_EQ(IsWikiAddress(GetParam().address), GetParam().destination == Destination::Pane &&
                                                     !GetParam().address.starts_with("about:"));
}

const AddressCase kAddresses[] = {
    // The wiki's own hosts, and those its login and pictures pass through.
    {"Article", "https://en.wikipedia.org/wiki/Sample_page", Destination::Pane},
    {"Editor", "https://en.wikipedia.org/w/index.php?title=AT%26T&action=edit", Destination::Pane},
    {"TheDomainItself", "https://wikipedia.org/", Destination::Pane},
    {"AnotherLanguage", "https://de.wikipedia.org/wiki/Hauptseite", Destination::Pane},
    {"MobileSite", "https://en.m.wikipedia.org/wiki/Sample_page", Destination::Pane},
    {"TheLoginsHost", "https://auth.wikimedia.org/enwiki/wiki/Special:UserLogin",
     Destination::Pane},
    {"TheOldLoginsHost", "https://login.wikimedia.org/wiki/Special:CentralLogin/start",
     Destination::Pane},
    {"Pictures", "https://upload.wikimedia.org/wikipedia/commons/a/a9/Example.jpg",
     Destination::Pane},
    {"Commons", "https://commons.wikimedia.org/wiki/File:Example.jpg", Destination::Pane},
    {"NoPath", "https://en.wikipedia.org", Destination::Pane},
    {"AQueryRightAfterTheHost", "https://en.wikipedia.org?title=Sample_page", Destination::Pane},
    {"AFragmentRightAfterTheHost", "https://en.wikipedia.org#top", Destination::Pane},
    {"TheDefaultPortNamed", "https://en.wikipedia.org:443/wiki/Sample_page", Destination::Pane},
    {"UpperCaseHost", "https://EN.WikiPedia.ORG/wiki/Sample_page", Destination::Pane},
    {"UpperCaseScheme", "HTTPS://en.wikipedia.org/wiki/Sample_page", Destination::Pane},
    // A subdomain in Unicode, and in the ASCII form the browser hands on, is still the wiki's.
    {"UnicodeSubdomain",
     "https://b\xC3\xBC"
     "cher.wikipedia.org/",
     Destination::Pane},
    {"AsciiFormOfAUnicodeSubdomain", "https://xn--bcher-kva.wikipedia.org/", Destination::Pane},
    // A full-width dot is a dot to the browser.
    {"FullWidthDot", "https://en.wikipedia\xEF\xBC\x8Eorg/", Destination::Pane},
    // A backslash ends the host as a slash does.
    {"BackslashAfterTheHost", "https://en.wikipedia.org\\@evil.com/", Destination::Pane},
    {"TheToolsEmptyPage", "about:blank", Destination::Pane},
    {"AFramesInlinePage", "about:srcdoc", Destination::Pane},

    // Other sites go to the user's browser.
    {"AnotherSite", "https://example.org/reference", Destination::Browser},
    {"TheWikisNameInFront", "https://wikipedia.org.evil.com/", Destination::Browser},
    {"TheWikisNameAsALabel", "https://en.wikipedia.org.evil.com/wiki/Sample_page",
     Destination::Browser},
    {"TheWikisNameWithoutADot", "https://evilwikipedia.org/", Destination::Browser},
    {"TheWikisNameWithADash", "https://evil-wikipedia.org/", Destination::Browser},
    {"AnotherTopLevelDomain", "https://en.wikipedia.com/", Destination::Browser},
    {"ASisterProject", "https://en.wiktionary.org/wiki/sample", Destination::Browser},
    {"PlainHttp", "http://en.wikipedia.org/wiki/Sample_page", Destination::Browser},
    {"AUserNameInFront", "https://en.wikipedia.org@evil.com/", Destination::Browser},
    {"AUserNameAndPasswordInFront", "https://en.wikipedia.org:443@evil.com/", Destination::Browser},
    {"AUserNameBeforeTheWiki", "https://evil.com@en.wikipedia.org/", Destination::Browser},
    {"AnotherPort", "https://en.wikipedia.org:8443/wiki/Sample_page", Destination::Browser},
    {"AnEmptyPort", "https://en.wikipedia.org:/wiki/Sample_page", Destination::Browser},
    {"ATrailingDot", "https://en.wikipedia.org./wiki/Sample_page", Destination::Browser},
    {"AnEmptyLabel", "https://en..wikipedia.org/", Destination::Browser},
    {"AnEncodedDot", "https://en%2Ewikipedia.org/", Destination::Browser},
    {"ALookAlikeLetter", "https://wikipedi\xD0\xB0.org/", Destination::Browser},
    {"ALookAlikesAsciiForm", "https://xn--wikipedi-86g.org/", Destination::Browser},
    {"ALoopbackAddress", "https://127.0.0.1/wiki/Sample_page", Destination::Browser},
    {"AnIpv6Address", "https://[::1]/", Destination::Browser},
    {"Mail", "mailto:someone@example.org", Destination::Browser},
    {"MailInUpperCase", "MAILTO:someone@example.org", Destination::Browser},

    // Anything else goes nowhere.
    {"ALocalFile", "file:///etc/passwd", Destination::Refused},
    {"ALocalFileOnTheWikisName", "file://en.wikipedia.org/etc/passwd", Destination::Refused},
    {"AnotherProgramsScheme", "steam://run/1", Destination::Refused},
    {"Script", "javascript:alert(1)", Destination::Refused},
    {"Data", "data:text/html,<p>login</p>", Destination::Refused},
    {"AFileTransfer", "ftp://example.org/file", Destination::Refused},
    {"AnotherAboutPage", "about:config", Destination::Refused},
    {"NoScheme", "en.wikipedia.org/wiki/Sample_page", Destination::Refused},
    // A browser may read it as the wiki's address, or as another; the tool reads it as neither.
    {"NoSlashesAfterTheScheme", "https:en.wikipedia.org/wiki/Sample_page", Destination::Refused},
    {"Empty", "", Destination::Refused},
    {"AWebAddressWithoutAHost", "https://", Destination::Refused},
    {"AnEmptyMailAddress", "mailto:", Destination::Refused},
    {"ASpaceInTheHost", "https://en.wikipedia.org .evil.com/", Destination::Refused},
    {"ALineBreakInTheHost", "https://en.wiki\npedia.org/", Destination::Refused},
};

INSTANTIATE_TEST_SUITE_P(Addresses, DestinationTest, testing::ValuesIn(kAddresses),
                         [](const testing::TestParamInfo<AddressCase>& info) {
                             return std::string(info.param.name);
                         });

struct NoticeCase {
    const char* name;
    int tab;
    PaneNotice notice;
    std::string subject;
    std::string reason;
    StatusLine line;
};

void PrintTo(const NoticeCase& row, std::ostream* out) { *out << row.name; }

class PaneNoticeStatusTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(PaneNoticeStatusTest, NamesTheTabAndWhatItDidNotKeep) {
    EXPECT_EQ(
        PaneNoticeStatus(GetParam().tab, GetParam().notice, GetParam().subject, GetParam().reason),
        GetParam().line);
}

// 68 characters, of which the line keeps 60; "é" takes two bytes.
const std::string kLongAddress =
    "file:///home/user/Documents/r\xC3\xA9sum\xC3\xA9s/2026/March/the-seventh/draft.txt";

const NoticeCase kNotices[] = {
    {"ARefusedAddress",
     0,
     PaneNotice::AddressRefused,
     "file:///etc/passwd",
     "",
     {"Tab 0 did not open \"file:///etc/passwd\": the tabs show only the wiki, and only web and "
      "mail addresses go to your browser",
      "file:///etc/passwd", true}},
    {"ALongAddressIsShortenedBetweenCharacters",
     2,
     PaneNotice::AddressRefused,
     kLongAddress,
     "",
     {"Tab 2 did not open \"file:///home/user/Documents/r\xC3\xA9\u2026\": the tabs show only "
      "the wiki, and only web and mail addresses go to your browser",
      kLongAddress, true}},
    {"NoBrowser",
     1,
     PaneNotice::NotHandedOn,
     "https://example.org/",
     "",
     {"Tab 1 could not open \"https://example.org/\" in your browser: the desktop has no program "
      "for it",
      "https://example.org/", true}},
    {"ADownloadWithoutAPlace",
     3,
     PaneNotice::DownloadRefused,
     "Sample_page.pdf",
     "",
     {"Tab 3's download \"Sample_page.pdf\" was not saved: no place was chosen for it",
      "Sample_page.pdf", false}},
    {"ASavedDownload",
     0,
     PaneNotice::DownloadSaved,
     "/home/user/Downloads/Sample_page.pdf",
     "",
     {"Tab 0's download was saved as \"Sample_page.pdf\"", "/home/user/Downloads/Sample_page.pdf",
      false}},
    {"AFailedDownload",
     0,
     PaneNotice::DownloadFailed,
     "Sample_page.pdf",
     "Network error",
     {"Tab 0's download \"Sample_page.pdf\" stopped before it was saved: Network error",
      "Sample_page.pdf", true}},
};

INSTANTIATE_TEST_SUITE_P(Notices, PaneNoticeStatusTest, testing::ValuesIn(kNotices),
                         [](const testing::TestParamInfo<NoticeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace nominator
