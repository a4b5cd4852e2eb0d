#pragma once
// The drawing of the recap sheets, in tenths of a millimetre on a
// landscape page 2970 across and 2100 down: the page head of a year (club,
// age group, season, the header row with its optional columns), the family
// band, the member row and the numbered footer.

#include "app/ClubIdentity.h"
#include "club/db/cLass1.h"
#include "club/reports/DonneesRecap.h"
#include "club/reports/OptionsRecap.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace vako {

class PageClub;
class Printer;

// The date of the footers: "12 Décembre 2026".
QString dateRecap(const QDate& jour);

// The page total of a sheet of `lignes` rows, `parPage` to a page.
int pagesRecap(int lignes, int parPage);

// The drawing of the sheets on a page set up in landscape, with the running
// state of the run.
class ImpressionRecap {
public:
    static constexpr double L = 50;           // left edge of the table
    static constexpr double U = 275;          // column unit
    static constexpr double Droite = 2920;    // right edge of the table
    static constexpr double Largeur = 2970;
    static constexpr double LignePied = 2030;
    static constexpr double LargeurTexte = U / 2;       // an optional text column
    static constexpr double LargeurEtroite = U / 5;     // an upright-header column
    static constexpr double HauteurEtroite = 55.0 * 1605 / 345;

    ImpressionRecap(PageClub& page, Dialogs& ui, const ClubIdentity& club, const OptionsRecap& options,
                    const QDate& aujourdhui);

    // The head of a page of the sheet of year `annee` (`etAvant`: that year
    // and before), of age group `groupe`, `totalLignes` rows in all; sets
    // the rows per page, the page total and y.
    void Entete_Recap(int annee, bool etAvant, const QString& groupe, int totalLignes);
    // The head again, on the next page of the same sheet.
    void repeteEntete();
    // The family band above the next member row: nothing (y unchanged)
    // without family; `vierge`: the labels alone, for a blank row.
    void Ligne_Parents(const Famille* famille, bool vierge = false);
    // A member row, from y.
    void Ligne_Judoka(const LigneRecap& ligne);
    // The footer of the page: the rule, "Tableau édité ... Page n/total".
    void Pied_Recap();

    // The first-capital form of a text.
    QString majuscule1(QString texte);

    // Running state.
    double y = 0;
    double h = 0;            // height of "A1" at size 10
    double T = 0;            // top of the table
    int R = 1;               // rows per page
    int page = 0;            // page number within the sheet
    int totalPages = 0;
    int lignesPage = 0;      // rows on the current page

private:
    void police(double taille, bool gras = false, bool souligne = false);
    // A text from x, ending before the rule at `droite`.
    void texte(double x, double droite, double yTexte, const QString& t);
    double largeur(const QString& t);
    // A text centred between a and b, kept between them.
    void centre(double a, double b, double yTexte, const QString& t);
    void enteteEtroit(double x, const QString& mots);

    PageClub& m_page;
    Printer& m_p;
    cLass1 m_cls;
    const ClubIdentity& m_club;
    const OptionsRecap& m_o;
    QList<ColonneRecap> m_colonnes;
    QString m_date;
    int m_annee = 0;
    bool m_etAvant = false;
    QString m_groupe;
    int m_totalLignes = 0;
    QHash<QString, double> m_largeurs;   // by font and text
    double m_taille = -1;    // the font in force
    bool m_gras = false;
    bool m_souligne = false;
};

} // namespace vako
