/*
 * Passes addresses to LinkOpener::Open and checks which reach the platform opener and in what
 * form. The opener is shared by the whole program, so each test installs its own recorder, or
 * none, before opening a link. Web addresses and well-formed mail links go through unchanged, a
 * resource path becomes a file address, and the rest is logged and answered with false.
 */
#include "config/TemporaryResources.h"
#include "engine/Debug.h"
#include "game/AppServices.h"
#include "game/LinkOpener.h"
#include "support/RecordingLinkOpener.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkOpenerTest, WebAddressesAreOpenedAsTheyAre) {
    RecordingLinkOpener& opener = RecordingLinkOpener::Install();
    EXPECT_TRUE(LinkOpener::Open("https://example.org/help?lang=ru"));
    EXPECT_TRUE(LinkOpener::Open("http://example.org/"));
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://example.org/help?lang=ru", "http://example.org/"}));
}

TEST(LinkOpenerTest, AResourcePathOpensTheFileItNames) {
    TemporaryResources resources;
    // The file has to exist for the path to open. The caller leaves out the extension, and the
    // address handed on includes it.
    resources.write("Help/howToPlay_en.html", "<html></html>");
    RecordingLinkOpener& opener = RecordingLinkOpener::Install();
    EXPECT_TRUE(LinkOpener::Open("Help/howToPlay_en"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].rfind("file://", 0), 0u) << opener.opened[0];
    EXPECT_NE(opener.opened[0].find("Help/howToPlay_en.html"), std::string::npos);
}

TEST(LinkOpenerTest, AnythingElseIsLoggedAndNotOpened) {
    TemporaryResources resources;
    RecordingLinkOpener& opener = RecordingLinkOpener::Install();
    // Other schemes, malformed mail links, paths that name no resource and addresses with nothing
    // after the scheme. "Help/missing" has the form of a resource path, but no such file was
    // written.
    for (const char* address :
         {"market://details?id=x", "mailto:", "mailto:a@b.c?body=two words", "mailto:a@b.c?body=\x01",
          "file:///etc/passwd", "javascript:alert(1)", "/etc/passwd", "../secret", "Help/missing", "", "https://"}) {
        // A new capture for each address, so an earlier message cannot satisfy the check.
        Debug::Capture log;
        EXPECT_FALSE(LinkOpener::Open(address)) << address;
        EXPECT_TRUE(log.contains("not opened")) << address;
    }
    EXPECT_TRUE(opener.opened.empty());
}

TEST(LinkOpenerTest, AnEscapedMailLinkIsHandedOnAsWritten) {
    RecordingLinkOpener& opener = RecordingLinkOpener::Install();
    // The blank in "Issue report" is enough to refuse the whole link, although its body is
    // escaped. The link below differs in the subject alone and keeps its %20 and %2B undecoded.
    const std::string link = "mailto:support@example.org?subject=Issue report&body=a%20b%2Bc%0D%0A";
    EXPECT_FALSE(LinkOpener::Open(link)) << "a blank outside the escapes";
    EXPECT_TRUE(LinkOpener::Open("mailto:support@example.org?subject=Feedback&body=a%20b%2Bc%0D%0A"));
    EXPECT_EQ(opener.opened,
              (std::vector<std::string>{"mailto:support@example.org?subject=Feedback&body=a%20b%2Bc%0D%0A"}));
}

TEST(LinkOpenerTest, TheStorePageGoesThroughTheOpenerAndIsOnlyLogged) {
    RecordingLinkOpener& opener = RecordingLinkOpener::Install();
    Debug::Capture log;
    AppServices::OpenStorePage();
    // The market address is not among the kinds that are opened, so it shows up in the log and the
    // recorder stays empty.
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_TRUE(log.contains("market://details?id=" + AppServices::packageId));
}

TEST(LinkOpenerTest, WithoutAPlatformOpenerALinkIsLoggedOnly) {
    // With no opener set, even a web address that is otherwise accepted returns false.
    LinkOpener::SetOpener(nullptr);
    Debug::Capture log;
    EXPECT_FALSE(LinkOpener::Open("https://example.org/"));
    EXPECT_TRUE(log.contains("would open https://example.org/"));
}

}  // namespace
