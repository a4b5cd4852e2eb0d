#pragma once
// A comma-separated line for spreadsheets: a field that a spreadsheet would
// read as a formula gets a leading apostrophe (common/FormuleTableur.h); a
// field holding a comma, a quote or a line break is quoted, its quotes
// doubled.

#include <QString>
#include <QStringList>

namespace vako {

QString champCsv(const QString& champ);
QString ligneCsv(const QStringList& champs);

} // namespace vako
