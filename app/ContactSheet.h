#pragma once
// The contact sheet: every screenshot a script has taken so far on one picture, in a grid and
// labelled with their file names, so a whole run can be looked over at a glance.
#include <filesystem>
#include <string>
#include <vector>

#include "app/Script.h"

namespace app {

class ScriptRunner;

// Remembers a screenshot the script wrote, in order; forgotten with the application.
void NoteScreenshot(const std::filesystem::path& file);
const std::vector<std::filesystem::path>& NotedScreenshots();

// Draws `shots` as a grid into the PNG `out`. A shot that cannot be read gets an empty card with
// its name (and a warning); false with `why` only when there is nothing to draw or `out` cannot
// be written.
bool WriteContactSheet(const std::vector<std::filesystem::path>& shots, const std::filesystem::path& out,
                       std::string& why);

// "sheet FILE": the sheet of the screenshots taken so far.
int StartSheet(ScriptRunner& r, const Command& c);

}  // namespace app
