#pragma once
// The program's own pictures (start-up window, club window background,
// hot-spot drawings), drawn from the SVG files of the app resources.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

namespace vako::gui {

// Names of the pictures.
inline const char* const PictureClubLogo = "club_logo";       // start-up picture, default club logo
inline const char* const PictureProgramLogo = "program_logo"; // program logo
inline const char* const PictureBelt = "belt";                // the small moving picture
inline const char* const PictureClubBackground = "club_background"; // club window background

// Renders the named picture at `size` (its own size when empty).
QImage picture(const QString& name, QSize size = QSize());

// Native size of the named picture.
QSize pictureSize(const QString& name);

// The program's icon (its logo at the usual icon sizes).
QIcon programIcon();

// Gives every window of the run the program's icon; run once at start-up.
void installProgramIcon();

} // namespace vako::gui
