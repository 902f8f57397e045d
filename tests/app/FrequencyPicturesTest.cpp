// Golden pictures of the frequency analyzer over the built-in history.

#include "GoldenPictures.h"
#include "ShellScript.h"

#include <gtest/gtest.h>

namespace {

TEST(FrequencyPictures, PastDraws) {
    const std::pair<const char*, const char*> cases[] = {
        {"frequency-208", "button 1000\n"},
        {"frequency-104", "button 1000\nbutton 718\n"},
        {"frequency-13", "button 1000\nbutton 721\n"},
        // Back to 208 after 13: the chart is the same, only the focus has moved to the clicked button.
        {"frequency-208-after-13", "button 1000\nbutton 721\nbutton 717\n"},
    };
    for (auto [name, script] : cases) {
        SCOPED_TRACE(script);
        std::string made = MadePicturePath(name);
        ScriptOutcome run = RunShellScript(std::string(script) + "shot " + made + "\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(CompareWithGolden(made, name), "");
    }
}

} // namespace
