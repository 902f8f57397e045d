#pragma once

class TAnalyzerApp;

// Makes the analysis windows of recent draws known to the main window's buttons.
void RegisterAnalysisWindows(TAnalyzerApp& app);
