#pragma once
// Where a printout made to a PDF file goes. A printer set to a PDF file
// asks for the file at each printout, offering a name made of the
// printout's title and the day, so that a second printout never silently
// replaces the first: replacing an existing file is asked first.

#include <QDate>
#include <QString>

namespace vako {

class Dialogs;

// "Feuille de cours Baby judo 2026-12-13.pdf": the title (else
// "Impression") and the day, the characters a file name cannot hold
// replaced by blanks.
QString pdfNameFor(const QString& title, const QDate& day);

// The save dialog for the PDF file of a printout, opened in `folder` with
// pdfNameFor() offered (the request's starting place is that file); an existing file is replaced only after the
// question. The path chosen, empty when the user cancelled.
QString askPdfFile(Dialogs& dialogs, const QString& folder, const QString& title, const QDate& day);

} // namespace vako
