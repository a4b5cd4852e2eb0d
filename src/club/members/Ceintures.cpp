/*
 * Builds the table of the seventeen belts that a member record stores, once, on the first call,
 * and derives from it the texts of the belt list.
 */
#include "club/members/Ceintures.h"

namespace vako {

const std::array<CeintureObtenue, NbCeinturesObtenues>& ceinturesObtenues()
{
    // A function-local static filled by a lambda that runs at once: the array is built on the
    // first call and later calls return that same array.
    static const std::array<CeintureObtenue, NbCeinturesObtenues> ceintures = [] {
        std::array<CeintureObtenue, NbCeinturesObtenues> c;
        const char* const table[NbCeinturesObtenues][3] = {
            {"Blanche", "Bl", "Blanche : "},
            {"Blanche-Jaune", "BJ", "Blanche/Jaune : "},
            {"Jaune", "J", "Jaune : "},
            {"Jaune-Orange", "JO", "Jaune/Orange : "},
            {"Orange", "O", "Orange : "},
            {"Orange-Verte", "OV", "Orange/Verte : "},
            {"Verte", "V", "Verte : "},
            {"Verte-Bleue", "VB", "Verte/Bleue : "},
            {"Bleue", "B", "Bleue : "},
            {"Marron", "M", "Marron : "},
            {"Noire 1 Dan", "N1", "Noir 1 Dan : "},
            {"Noire 2 Dan", "N2", "Noir 2 Dan : "},
            {"Noire 3 Dan", "N3", "Noir 3 Dan : "},
            {"Noire 4 Dan", "N4", "Noir 4 Dan : "},
            {"Noire 5 Dan", "N5", "Noir 5 Dan : "},
            {"Noire 6 Dan", "N6", "Noir 6 Dan : "},
            {"Noire 7 Dan", "N7", "Noir 7 Dan : "},
        };
        for (int i = 0; i < NbCeinturesObtenues; ++i) {
            const QString code = QString::fromUtf8(table[i][1]);
            // The flag field is the date field's code with "tst" added, so the row "Jaune-Orange"
            // gives date field "JO" and flag field "JOtst".
            c[i] = {QString::fromUtf8(table[i][0]), code, code + QStringLiteral("tst"),
                    QString::fromUtf8(table[i][2])};
        }
        return c;
    }();
    return ceintures;
}

QStringList listeCeintures()
{
    // "Inconnue" comes first and has no row in the table, so list index i+1 is belt i of
    // ceinturesObtenues.
    QStringList liste{QStringLiteral("Inconnue")};
    for (const CeintureObtenue& c : ceinturesObtenues())
        liste << c.texte;
    return liste;
}

} // namespace vako
