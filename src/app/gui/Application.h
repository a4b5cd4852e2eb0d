#pragma once
// Start of the program: the Qt application, the services and the first window.

namespace vako::gui {

int runApplication(int argc, char** argv);

} // namespace vako::gui
