#pragma once
// Fonts on the printer. The Windows font names the program asks for resolve
// to their metric-compatible Liberation fonts. Text is laid out at one large
// reference size and scaled to the size asked for, so that measures grow in
// exact proportion to the size and do not depend on the device: the printer,
// the PDF writer and the recording printer measure and place text alike.

#include "platform/print/PrintCall.h"

#include <QFont>
#include <QString>

namespace vako {

// The resolution of the PDF writer and of the recording printer's pixels.
constexpr int DefaultPrintResolution = 1200;

// Em size, in pixels, at which text is laid out before scaling.
constexpr int ReferencePixelSize = 2048;

// Maps "Arial", "Times New Roman" and "Courier New" to the Liberation fonts
// when the font configuration does not already do it. Called by every printer.
void installPrintFontSubstitutions();

// The font at its size in points.
QFont toQFont(const PrintFont& font);
// The font at the reference size.
QFont referenceFont(const PrintFont& font);
// Size of the em in millimetres.
inline double emMm(const PrintFont& font) { return font.size / 72.0 * 25.4; }

// Advance width of one line of text, the distance from the top of a line to
// its base line, and the height of a line with its leading, in millimetres.
double lineWidthMm(const PrintFont& font, const QString& line);
double ascentMm(const PrintFont& font);
double lineHeightMm(const PrintFont& font);

} // namespace vako
