/*
 * Holds the fixed table of the fourteen meet categories and two text helpers used when a meet is
 * shown or printed: a date written out in French words, and the printed wording of a meet type.
 * The table is built once, on the first call, as a function-local static and is handed out by
 * reference, so every caller sees the same entries in the same order.
 */
#include "club/meets/Rencontre.h"

namespace vako {

const std::array<CategorieRencontre, NbCategoriesRencontre>& categoriesRencontre()
{
    // The position of each row is the category index used by Rencontre::horaires and by the time
    // boxes of Form41, so inserting or moving a row shifts every category after it.
    static const std::array<CategorieRencontre, NbCategoriesRencontre> table{{
        {QStringLiteral("Poussinet"), QStringLiteral("Poussinets"), QStringLiteral("Poussinets : ")},
        {QStringLiteral("Poussinette"), QStringLiteral("Poussinettes"), QStringLiteral("Poussinettes : ")},
        {QStringLiteral("Poussin"), QStringLiteral("Poussins"), QStringLiteral("Poussins : ")},
        {QStringLiteral("Poussine"), QStringLiteral("Poussines"), QStringLiteral("Poussines : ")},
        {QStringLiteral("Benjamin"), QStringLiteral("Benjamins"), QStringLiteral("Benjamins : ")},
        {QStringLiteral("Benjamine"), QStringLiteral("Benjamines"), QStringLiteral("Benjamines : ")},
        {QStringLiteral("Minime_G"), QStringLiteral("Minimes G"), QStringLiteral("Minimes G : ")},
        {QStringLiteral("Minime_F"), QStringLiteral("Minimes F"), QStringLiteral("Minimes F : ")},
        {QStringLiteral("Cadet"), QStringLiteral("Cadets"), QStringLiteral("Cadets : ")},
        {QStringLiteral("Cadette"), QStringLiteral("Cadettes"), QStringLiteral("Cadettes : ")},
        {QStringLiteral("Junior_G"), QStringLiteral("Juniors G"), QStringLiteral("Juniors G : ")},
        {QStringLiteral("Junior_F"), QStringLiteral("Juniors F"), QStringLiteral("Juniors F : ")},
        {QStringLiteral("Senior_G"), QStringLiteral("Seniors G"), QStringLiteral("Seniors G : ")},
        {QStringLiteral("Senior_F"), QStringLiteral("Seniors F"), QStringLiteral("Seniors F : ")},
    }};
    return table;
}

QString dateEnLettres(const QDate& date)
{
    static const char* const jours[] = {"Lundi ", "Mardi ", "Mercredi ", "Jeudi ", "Vendredi ", "Samedi ", "Dimanche "};
    static const char* const mois[] = {" Janvier ", " Février ", " Mars ", " Avril ", " Mai ", " Juin ", " Juillet ",
                                       " Aout ", " Septembre ", " Octobre ", " Novembre ", " Décembre "};
    // A null or invalid date gives an empty string; dayOfWeek() would be 0 there and the table
    // lookups below would read before the start of both arrays.
    if (!date.isValid())
        return QString();
    // dayOfWeek() runs from 1 (Monday) to 7 and month() from 1 to 12, hence the minus one. Each
    // table entry carries its own blanks, so the added spaces double them: a Monday the 3rd of May
    // gives "Lundi " + " " + "3" + " Mai " + " " + year. fromUtf8 is needed because the month
    // names contain accented letters.
    return QString::fromUtf8(jours[date.dayOfWeek() - 1]) + QLatin1Char(' ') + QString::number(date.day())
        + QString::fromUtf8(mois[date.month() - 1]) + QLatin1Char(' ') + QString::number(date.year());
}

QString texteTypeRencontre(const QString& type, bool affiche)
{
    // Only these two exact spellings are rewritten. The comparison is case-sensitive, so "amicale"
    // or any other typed text is returned unchanged, whatever `affiche` is.
    if (type == QLatin1String("Amicale"))
        return affiche ? QStringLiteral("Compétition amicale") : QStringLiteral("Une compétition amicale");
    if (type == QLatin1String("Officielle"))
        return affiche ? QStringLiteral("Compétition officielle") : QStringLiteral("Une compétition officielle");
    return type;
}

} // namespace vako
