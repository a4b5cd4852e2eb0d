#pragma once
// Start of the program: the Qt application, the services and the first window.

namespace vako::gui {

// Runs the program. With the environment variable VAKO_STARTUP_PROBE set,
// the program ends as soon as the start-up window is on screen (used to
// time the start).
int runApplication(int argc, char** argv);

} // namespace vako::gui
