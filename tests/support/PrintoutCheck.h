#pragma once
// The layout faults of a recorded printout: a text whose box overlaps the
// box of another text of the same page, and any drawing (text, line, box,
// circle, picture) reaching beyond the printable page. Each fault is one
// line naming the page and the texts or the call, for the failure message.

#include "platform/print/RecordingPrinter.h"

#include <QStringList>

namespace vako::test {

// Boxes may touch and share `toleranceMm` millimetres before they count as
// overlapping or outside.
QStringList overlappingTexts(const RecordingPrinter& p, double toleranceMm = 0.3);
QStringList beyondThePage(const RecordingPrinter& p, double toleranceMm = 0.3);

// Both lists, the overlaps first.
QStringList layoutFaults(const RecordingPrinter& p, double toleranceMm = 0.3);

// Long texts for the tests that put them on paper. Surnames hold at most
// 20 characters in both databases: the widest capitals, and a compound
// surname cut to that length; a club name or a town holds 30 capitals.
inline const QString LongSurname = QStringLiteral("WMWMWMWMWMWMWMWMWMWM");
inline const QString CompoundSurname = QStringLiteral("DE LA FONTAINE-MARCH");
inline const QString LongName30 = QStringLiteral("WMWMWMWMWMWMWMWMWMWMWMWMWMWMWM");

} // namespace vako::test
