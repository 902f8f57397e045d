#include "program/HeadlessAnalyzer.h"

#include "program/ProgramWindows.h"

HeadlessAnalyzer::HeadlessAnalyzer(std::istream& script, std::ostream& out, std::ostream& errors,
                                   const Options& options)
    : m_face(script, out, errors, options.timeOfDay),
      // Only while it writes does a headless run hold the history lock, so it never keeps a desktop copy
      // from starting.
      m_app(m_face.system(), options.historyFile, options.faultReport, LockHolding::WhileWriting,
            options.simulateSeed) {
    RegisterProgramWindows(m_app);
}

int HeadlessAnalyzer::Run(platform::ScriptRunner::StateCallback state) {
    if (!state)
        state = [this] { return m_app.StateJson(); };
    m_face.read_script(std::move(state));
    return m_app.Run();
}
