/*
 * Plays each script on its own application, then compares a shot of the front window with the
 * named golden picture.
 */
#include "ShotPictures.h"

#include "GoldenPictures.h"
#include "ShellScript.h"

#include <gtest/gtest.h>

void ExpectShotsMatchGoldens(std::span<const std::pair<const char*, const char*>> cases) {
    for (auto [name, script] : cases) {
        // Traces the script, not the name, because two cases may share one golden picture.
        SCOPED_TRACE(script);
        std::string made = MadePicturePath(name);
        ScriptOutcome run = RunShellScript(std::string(script) + "shot " + made + "\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(CompareWithGolden(made, name), "");
    }
}
