// The `state` line is JSON whatever the captions hold: quotes, backslashes and control characters in a
// window's title and a message box's caption come back unchanged from a JSON reader.

#include "app/ShellScript.h"
#include "platform/window/MessageBox.h"
#include "shell/TAnalyzerWindow.h"
#include "shell/WindowStates.h"
#include "support/ScriptSteps.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

const std::string AwkwardTitle = "Say \"hi\" \\ to C:\\draws\t\x01\x1f end\nline";
const std::string AwkwardCaption = "\"\\\"\\\\\b\f\r\n\x7f";

constexpr ButtonPlace AwkwardButtons[] = {{id_Generate, "Box", 7, 395, 150, 40}};

// A window whose title, and whose message box's caption, need every kind of escape.
class AwkwardWindow : public TAnalyzerWindow {
  public:
    AwkwardWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
        : TAnalyzerWindow(app, parent, AwkwardTitle, ws_Random, "menu0", AwkwardButtons) {}

  protected:
    bool on_button(int id) override {
        if (id != id_Generate)
            return TAnalyzerWindow::on_button(id);
        platform::message_box(App().System(), this, "text", AwkwardCaption);
        return true;
    }
};

TEST(StateLine, EscapesWhatTheCaptionsHold) {
    ScriptOutcome run = RunShellScript(
        Button(id_Random) + "state\n" + Button(id_Generate) + "state\n", [](TAnalyzerApp& app) {
            app.RegisterAnalysisWindow(id_Random, TAnalyzerApp::FactoryOf<AwkwardWindow>());
        });
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    for (const StateProbe& probe : run.states) {
        EXPECT_EQ(probe.json.find('\n'), std::string::npos) << "one line";
        const nlohmann::json state = nlohmann::json::parse(probe.json, nullptr, false);
        ASSERT_TRUE(state.is_object()) << probe.json;
        EXPECT_EQ(state["front"], AwkwardTitle);
    }
    const nlohmann::json withBox = nlohmann::json::parse(run.states[1].json);
    EXPECT_EQ(withBox["dialog"], AwkwardCaption);
    EXPECT_EQ(withBox["window_state"], ws_Random);
}

} // namespace
