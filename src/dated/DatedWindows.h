#pragma once

class TAnalyzerApp;

// Makes the date selection windows known to the main window's buttons, and the views they open known to
// them.
void RegisterDatedWindows(TAnalyzerApp& app);
