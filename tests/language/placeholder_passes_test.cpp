// The lookup fills placeholders in one scan when it can; the result must always be what the
// passes in increasing order give. The passes are written out here as the reference.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "language/lang_table.h"

namespace {

// Each pass works on the result of the one before, so an inserted piece can itself hold a later
// placeholder. With the pieces "$s2$" and "two", "$s1$ $s2$" becomes "$s2$ $s2$" and then "two
// two".
std::string InPasses(std::string text, const std::vector<std::string>& pieces) {
    if (text == "$$") return {};
    // Empty arguments hold no piece at all.
    if (pieces.size() == 1 && pieces[0].empty()) return text;
    for (std::size_t k = 1; k <= pieces.size(); ++k) {
        text = ReplaceAll(text, "$s" + std::to_string(k) + "$", pieces[k - 1]);
    }
    return text;
}

// A NUL stands between pieces and none behind the last, so a single empty piece gives the same
// empty string as no arguments at all.
std::string Joined(const std::vector<std::string>& pieces) {
    std::string arguments;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) arguments += '\0';
        arguments += pieces[i];
    }
    return arguments;
}

// Some placeholders only come about during the passes: in "$s$s1$2$" an empty first piece leaves
// "$s2$", which the second pass turns into "x".
TEST(PlaceholderPasses, TrickyTextsGiveWhatThePassesGive) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"$s1$s2$", {"a", "b"}},
        {"$s$s1$2$", {"", "x"}},
        {"$s2$s1$", {"a", "b"}},
        {"$s1$$s2$", {"", "b"}},
        {"$s1$ and $s12$", {"one"}},
        {"$s01$ $s1$", {"one"}},
        {"$s1$ $s2$", {"$s2$", "two"}},
        {"$s2$ $s1$", {"$s2$", "two"}},
        {"$s3$ $s1$", {"a", "b"}},
        {"$$s1$$", {"x"}},
        {"price $ 5 $s1$", {"x"}},
    };
    for (const auto& [text, pieces] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GetLangText("Test|Key", text, Joined(pieces)), InPasses(text, pieces));
    }
}

TEST(PlaceholderPasses, RandomTextsGiveWhatThePassesGive) {
    // The fixed seed makes a failing round come back in the next run.
    std::mt19937 random(20261222);
    // Three of the eight characters are '$' and two are 's', so whole and broken placeholders turn
    // up often in short texts.
    const std::string alphabet = "$$$ss12x";
    auto randomText = [&](std::size_t maxLength) {
        std::string text(random() % (maxLength + 1), ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string text = randomText(12);
        std::vector<std::string> pieces(1 + random() % 3);
        for (std::string& piece : pieces) piece = randomText(4);
        const std::string result = GetLangText("Test|Key", text, Joined(pieces));
        ASSERT_EQ(result, InPasses(text, pieces)) << "text " << text << " pieces " << Joined(pieces);
    }
}

}  // namespace
