#pragma once

class TAnalyzerApp;

// Makes every window of the program known to the application: the analyses of recent draws and the date
// windows with their views.
void RegisterProgramWindows(TAnalyzerApp& app);
