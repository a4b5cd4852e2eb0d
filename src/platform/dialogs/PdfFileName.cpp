/*
 * Builds the PDF file name offered for a printout from its title and a day, and runs the save
 * dialog for that file through the Dialogs seam, with replacement confirmed first.
 */
#include "platform/dialogs/PdfFileName.h"

#include "platform/dialogs/Dialogs.h"

#include <QRegularExpression>

namespace vako {

QString pdfNameFor(const QString& title, const QDate& day)
{
    // Each run of path separators, reserved punctuation or control characters becomes one blank,
    // e.g. "Poule A/B" gives "Poule A B" after the second simplified().
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]+"));
    QString name = title.simplified();
    name.replace(forbidden, QStringLiteral(" "));
    name = name.simplified();
    // A title made only of such characters, or one that is "." or "..", leaves no usable name, so
    // "Impression" is used instead.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("Impression");
    return name + QLatin1Char(' ') + day.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

QString askPdfFile(Dialogs& dialogs, const QString& folder, const QString& title, const QDate& day)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Enregistrer l'impression");
    request.filter = QStringLiteral("Document PDF (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    // A starting place that names a file has the dialog offer that file.
    const QString name = pdfNameFor(title, day);
    // With no folder, the bare file name is passed on as the starting place.
    request.directory = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
    request.save = true;
    request.confirmOverwrite = true;
    return dialogs.fileName(request);
}

} // namespace vako
