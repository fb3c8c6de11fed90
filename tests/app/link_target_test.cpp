/*
 * Checks the functions that decide whether a link's text or a file name may be used. WebLinkTarget
 * and MailLinkTarget give back the string to open, or nullopt to refuse it; StaysInFolder answers
 * with a bool. The tests run tables of accepted and refused strings and need no window, file or
 * order.
 */
#include "app/windows/link_target.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(WebLinkTarget, OpensOnlyWebAddresses) {
    const struct {
        const char* text;
        std::optional<std::string> target;
    } cases[] = {
        {"https://www.example.org/fotoskop/", "https://www.example.org/fotoskop/"},
        {"http://example.org", "http://example.org"},
        {"HTTPS://EXAMPLE.ORG/", "HTTPS://EXAMPLE.ORG/"},
        {"www.example.org", "http://www.example.org"},
        {"WWW.example.org/a?b=c&d=e", "http://WWW.example.org/a?b=c&d=e"},
        {"", std::nullopt},
        {"example.org", std::nullopt},
        {"C:\\Windows\\System32\\calc.exe", std::nullopt},
        {"calc.exe", std::nullopt},
        {"file:///C:/Windows/System32/calc.exe", std::nullopt},
        {"\\\\server\\share\\setup.exe", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"mailto:a@example.org", std::nullopt},
        {"ftp://example.org/", std::nullopt},
        {" https://example.org/", std::nullopt},
        {"https://example.org/ --new-window", std::nullopt},
        {"https://example.org/\" --argument", std::nullopt},
        {"https://example.org/\r\nline", std::nullopt},
        {"https://example.org/\t", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WebLinkTarget(c.text), c.target);
    }
}

TEST(MailLinkTarget, OpensOnlyPlainAddresses) {
    // The subject goes in as it stands, so its space is not turned into %20.
    EXPECT_EQ(MailLinkTarget("anna.nowak@example.org", "Fotoskop 1.1.0"),
              "mailto:anna.nowak@example.org?subject=Fotoskop 1.1.0");
    // Bytes outside ASCII, here the UTF-8 form of an o with umlaut, are accepted in an address.
    EXPECT_EQ(MailLinkTarget("j\xC3\xB6rg@example.org", "S"),
              "mailto:j\xC3\xB6rg@example.org?subject=S");
    // An address needs exactly one @ with text on both sides. The characters ?, & and % are
    // refused because they have a meaning of their own in a mailto link.
    for (const char* address :
         {"", "anna", "@example.org", "anna@", "a@b@example.org",
          "a@example.org?attach=C:\\secret.txt", "a@example.org&body=x", "a%40example.org@x.org",
          "anna nowak@example.org", "\"anna\"@example.org", "'anna'@example.org",
          "a@example.org\r\nBcc: b@example.org", "a@example.org\t"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(MailLinkTarget(address, "Fotoskop 1.1.0"), std::nullopt);
    }
}

TEST(StaysInFolder, RefusesNamesThatLeaveTheFolder) {
    // Two dots matter only as a whole path part, so a..b.gif is accepted.
    for (const char* name :
         {"Intern.gif", "Polski.gif", "flags\\de.gif", "flags/de.gif", "a..b.gif", ".\\de.gif"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(StaysInFolder(name));
    }
    // Windows drops dots and spaces at the end of a path part, so ".. " is refused like "..".
    // C:x.gif is relative to the drive's current folder, and a colon after a name selects another
    // stream of the file.
    for (const char* name : {"", "..\\outside.gif", "../outside.gif", "flags\\..\\..\\x.gif",
                             "flags\\..", "...\\x.gif", ".. \\x.gif", "C:\\x.gif", "C:x.gif",
                             "\\x.gif", "/x.gif", "\\\\server\\share\\x.gif",
                             "//server/share/x.gif", "\\\\?\\C:\\x.gif", "de.gif:hidden"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(StaysInFolder(name));
    }
}

}  // namespace
