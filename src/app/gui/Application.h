#pragma once
// Start of the program: the Qt application, the services and the first window.

#include <QString>

namespace vako::gui {

// Runs the program; `fichier`, when given, is the competition file to open
// once the club window stands. When the program already runs for this user
// and program root, the file is handed to it and this start ends. With the
// environment variable VAKO_STARTUP_PROBE set, the program ends as soon as
// the start-up window is on screen (used to time the start).
int runApplication(int argc, char** argv, const QString& fichier = QString());

} // namespace vako::gui
