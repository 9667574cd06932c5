// SPDX-License-Identifier: GPL-3.0-or-later
// The help document opened on F1: Greek HTML with a section for every
// screen, and a table of contents whose links all lead somewhere.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "audio_decode.h"

namespace {

// Bytes are kept as-is, so the UTF-8 Greek in the tests compares byte for byte.
std::string helpText() {
    const auto bytes = audiotest::readBytes(audiotest::dataDir() / "MRVHelp");
    return {bytes.begin(), bytes.end()};
}

TEST(HelpDocument, HasASectionForEveryScreen) {
    const std::string html = helpText();
    EXPECT_NE(html.find("<html lang=\"el\">"), std::string::npos);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    // A heading counts only right after `">`, the end of an opening tag with an attribute, so the
    // same words in running text do not satisfy it.
    for (const char* heading : {"Οθόνη τίτλων",
                                "Καλωσόρισμα",
                                "Το γραφείο του προέδρου",
                                "Το πρόγραμμα της ομάδας",
                                "Δυναμικότητα ομάδων",
                                "Αγώνας",
                                "Αποδυτήρια διαιτητή",
                                "Τα αποδυτήρια της ομάδας σου",
                                "Η εφημερίδα",
                                "Οικονομικά",
                                "Τοκογλύφος",
                                "Γήπεδο",
                                "Οπαδοί ομάδας",
                                "Πρόταση χορηγίας",
                                "Στήσιμο αγώνων",
                                "Πρόταση για στημένο αγώνα",
                                "Εκβιασμός",
                                "Δικαστήριο",
                                "Επείγον μήνυμα",
                                "Ευρώπη",
                                "Καλοκαιρινή προετοιμασία",
                                "Σκορ",
                                "Επιλογές παιχνιδιού"})
        EXPECT_NE(html.find(std::string("\">") + heading), std::string::npos) << heading;
}

TEST(HelpDocument, EveryLinkLeadsToASection) {
    const std::string html = helpText();
    std::set<std::string> ids, targets;
    // Only in-document links (href="#…") are collected; links to other files are not checked.
    const std::regex id(R"re(id="([^"]+)")re"), link(R"re(href="#([^"]+)")re");
    for (std::sregex_iterator it(html.begin(), html.end(), id), end; it != end; ++it)
        ids.insert((*it)[1]);
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it)
        targets.insert((*it)[1]);
    // Demands at least 20 distinct targets, so a missing contents table fails instead of passing
    // with nothing to check.
    ASSERT_GE(targets.size(), 20u);
    for (const auto& t : targets)
        EXPECT_TRUE(ids.count(t)) << t;
}

// The game's help window scrolls to a section by its named anchor: every
// section heading is one, named as the section.
TEST(HelpDocument, EverySectionHeadingIsANamedAnchor) {
    const std::string html = helpText();
    // The anchor group is optional, so a heading without one still matches. Its empty group 3 then
    // differs from the id and fails below. An h2 in any other form is neither matched nor counted.
    const std::regex heading(R"re(<h2 id="([^"]+)">(<a name="([^"]+)">[^<]+</a>)?</h2>)re");
    int sections = 0;
    for (std::sregex_iterator it(html.begin(), html.end(), heading), end; it != end; ++it) {
        ++sections;
        EXPECT_EQ((*it)[3].str(), (*it)[1].str()) << (*it)[0].str();
    }
    EXPECT_GE(sections, 24);
}

// The about section, the last of the document, says which version this is
// and under which licence it is free software.
TEST(HelpDocument, AboutSectionNamesTheVersionAndTheLicence) {
    const std::string html = helpText();
    // The about section is found by its id.
    const auto at = html.find("<h2 id=\"about\">");
    ASSERT_NE(at, std::string::npos);
    // Any later h2 would mean the about section is not last.
    EXPECT_EQ(html.find("<h2", at + 1), std::string::npos) << "the about section is not the last";
    const std::string about = html.substr(at);
    for (const std::string& wanted :
         {std::string("Σχετικά με το παιχνίδι"), "έκδοση " + std::string(ZELVORIA_VERSION) + ".",
          std::string("GNU General Public License"), std::string("GPL-3.0-or-later"),
          std::string("χωρίς καμία εγγύηση")})
        EXPECT_NE(about.find(wanted), std::string::npos) << wanted;
    // The whole document is searched, not only the about section.
    EXPECT_EQ(html.find('@'), std::string::npos) << "a mark left unfilled";
}

} // namespace
