#pragma once
// The labels of the member record beside the field names of the club
// database, for the settings of the personalised backup ("P_1tri" is the
// "1er trimestre" paid, "Bl" the date of the white belt).

#include <QString>

namespace vako {

// The label of `champ` of `table` as the member record shows it; empty for
// a field the record does not show.
QString Libelle_Champ(const QString& table, const QString& champ);

// "<champ> (<label>)", or the field name alone when it has no label.
QString Champ_Avec_Libelle(const QString& table, const QString& champ);

} // namespace vako
