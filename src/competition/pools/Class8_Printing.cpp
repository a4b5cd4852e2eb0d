// Printing of a table's pool sheets: the table read before the printer is
// chosen, the page plans of the friendly and youth grand-prix tables, the
// sheet header, and the tables of a series printed into one document.
#include "competition/pools/Class8.h"

#include "app/ClubIdentity.h"
#include "app/pagekit/Class7.h"
#include "common/EngineErrors.h"
#include "competition/pools/CompetitionPools.h"
#include "platform/print/Printer.h"

namespace vako {

namespace {

// Font family of every text on the sheet.
const QString Arial = QStringLiteral("Arial");
// Friendly sheet of several pools: blocks at 70 % of their size, from
// 55 mm down, 10 mm apart, above the footer rule.
constexpr double ReductionAmicale = 0.7;
constexpr double HautBlocs = 55;
constexpr double EcartBlocs = 10;
// Bottom margin given to Places_Blocs, so a block that would reach the footer rule moves to the
// next page.
constexpr double BasDePage = 7;

// The block size of a pool of n lines; a pool without judokas (left by a
// removal, not yet purged) takes the size of one line and shows its header.
QSizeF tailleBloc(int lignes, int type)
{
    // qMax keeps the line count at least 1, so an empty pool still gets a block of one line.
    return Taille_Poule(qMax(lignes, 1), type);
}

} // namespace

// ---- Reading ------------------------------------------------------------------------

Class8::TableauImprime Class8::lireTableau(qint16 table)
{
    // Reads everything needed for printing in one pass. existe is true when the table row has a
    // field 1. The category text joins two lookups, the first also keyed on the sex flag in field
    // 3. poules and membres are parallel lists in the order Cherche_STab_ds_Tab returns them, and
    // judokas is their total size. A DaoError propagates to the caller.
    TableauImprime t;
    t.table = table;
    t.type = Typ_Compet();
    const TextRow tableau = m_classe6.Cherche_Tab(table);
    t.existe = !col(tableau, 1).isEmpty();
    if (!t.existe)
        return t;
    const bool sexe = col(tableau, 3).toInt() != 0;
    t.categorie = QStringLiteral("Catégorie : ") + col(m_classe6.Cherche_Cata(col(tableau, 2).toInt(), sexe), 5)
        + QStringLiteral(" ; ") + col(m_classe6.Cherche_Catp(col(tableau, 4).toInt()), 6);
    for (const TextRow& poule : m_classe6.Cherche_STab_ds_Tab(table)) {
        const qint16 id = qint16(col(poule, 1).toInt());
        t.poules << id;
        t.membres << m_classe6.Cherche_Judokas_ds_STab(table, id);
        t.judokas += int(t.membres.last().size());
    }
    return t;
}

// The table already held is reused without reading again. A read error is reported and leaves an
// empty TableauImprime, so the result is false.
bool Class8::tableauCourant(qint16 table)
{
    if (m_tableau.existe && m_tableau.table == table)
        return true;
    try {
        m_tableau = lireTableau(table);
    } catch (const dao::DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        m_tableau = TableauImprime();
    }
    return m_tableau.existe;
}

// ---- Tables ---------------------------------------------------------------------------

void Class8::Impr_Tableau(qint16 table)
{
    Impr_Tableaux({table});
}

// All tables are read and checked before the printer is asked for. Missing or empty tables are
// announced and skipped, and a DaoError cancels the whole batch. m_serie keeps finTravail from
// closing the document after each table, so the series ends with a single Fin_Document.
void Class8::Impr_Tableaux(const QList<qint16>& tableaux)
{
    if (!m_kit)
        return;
    // Everything is read first: what cannot be printed is said before the
    // printer is chosen, and an engine error prints nothing.
    QList<TableauImprime> lus;
    try {
        for (const qint16 table : tableaux) {
            TableauImprime t = lireTableau(table);
            if (!t.existe)
                m_services.dialogs.inform(
                    QStringLiteral("Le tableau n°%1 n'existe plus : il n'est pas imprimé.").arg(table),
                    MsgIcon::Exclamation);
            else if (t.judokas == 0)
                m_services.dialogs.inform(
                    QStringLiteral("Le tableau n°%1 ne contient aucun judoka : il n'est pas imprimé.").arg(table),
                    MsgIcon::Exclamation);
            else
                lus << t;
        }
    } catch (const dao::DaoError& e) {
        reportEngineError(m_services.dialogs, e);
        return;
    }
    if (lus.isEmpty())
        return;

    // paysage() reads m_tableau, so the first table must be set before the paper is chosen for it.
    m_tableau = lus.first();
    m_kit->Dim_papier(paysage());
    if (m_kit->Annuler)
        return;
    m_serie = true;
    for (const TableauImprime& t : lus) {
        m_tableau = t;
        // m_abandon is reset for each table, so a cancel at one table's first page stops only that
        // table's pools.
        m_abandon = false;
        const int nbPoules = int(t.poules.size());
        for (int i = 1; i <= nbPoules && !m_abandon; ++i) {
            const TextRows& membres = t.membres[i - 1];
            // Pools go in index order starting at 1. At index 1 tableauCourant finds m_tableau
            // already holding t, so nothing is read again.
            Impr_Poule_Position(nbPoules, membres, int(membres.size()), t.table, t.poules[i - 1], t.judokas, i);
        }
    }
    m_serie = false;
    m_kit->Fin_Document();
    // Cleared so that a later print reads its table afresh instead of hitting the cache.
    m_tableau = TableauImprime();
}

void Class8::finTravail()
{
    // A series ends its one document after its last table.
    if (!m_serie && m_kit) {
        m_kit->Fin_Document();
        m_tableau = TableauImprime();
    }
}

int Class8::pageCourante() const
{
    // The page being drawn: the pages already finished plus one.
    return m_kit->Nb_Pages() + 1;
}

bool Class8::paysage() const
{
    // Landscape is used only for a friendly table of exactly one pool.
    return m_tableau.type == Class10::Amicale && m_tableau.poules.size() == 1;
}

// ---- Pools ------------------------------------------------------------------------------

void Class8::Impr_Poule_Position(int nbPoules, const TextRows& membres, int nbMembres, qint16 table,
                                 qint16 poule, int judokasTableau, int index)
{
    if (!m_kit)
        return;
    // Index 1 starts a table: the cancel flag is reset and the table is loaded. Later indexes rely
    // on the state set up here, so calls must come in order 1..nbPoules.
    if (index == 1) {
        m_abandon = false;
        if (!tableauCourant(table))
            return;
    }
    if (m_abandon)
        return;
    // Clamped to the rows actually given. Example: 9 with 6 rows gives 6, and −2 gives 0.
    nbMembres = qBound(0, nbMembres, int(membres.size()));
    switch (m_tableau.type) {
    case Class10::Amicale:
        if (nbPoules == 1)
            pouleAmicaleSeule(membres, nbMembres, poule);
        else
            pouleAmicale(nbPoules, membres, nbMembres, poule, index);
        break;
    case Class10::GrandPrixJeunes:
        pouleGrandPrix(nbPoules, membres, nbMembres, judokasTableau, index);
        break;
    default:
        // The official type (and an unknown one) has no sheet of its own:
        // the friendly sheet of several pools.
        pouleAmicale(nbPoules, membres, nbMembres, poule, index);
        break;
    }
}

void Class8::pouleAmicaleSeule(const TextRows& membres, int n, qint16 poule)
{
    entete(true);
    if (m_abandon)
        return;
    const QSizeF taille = tailleBloc(n, Class10::Amicale);
    // The single friendly pool is drawn full size at (10, 80) on the landscape page, and its
    // footer closes the work.
    Poule(10, 80, taille.width(), taille.height(), membres, n, n, true, QString::number(poule), false);
    m_kit->pied(QStringLiteral("Poule n°") + QString::number(m_tableau.table));
    finTravail();
}

QString Class8::piedAmical() const
{
    // Singular or plural page wording, from m_pages as computed at index 1.
    return m_pages == 1 ? QStringLiteral("Tableau n°%1 (1 Page)").arg(m_tableau.table)
                        : QStringLiteral("Tableau n°%1 (%2 Pages)").arg(m_tableau.table).arg(m_pages);
}

void Class8::pouleAmicale(int nbPoules, const TextRows& membres, int n, qint16 poule, int index)
{
    // At the first pool the place of every block is computed from the stored member counts. This
    // is needed because each footer names the total page count. A pool index beyond the stored
    // lists uses this call's n.
    if (index == 1) {
        Y_Debu = HautBlocs;
        entete(true);
        if (m_abandon)
            return;
        // Blocks that would reach the footer go on a new page: the pages
        // are known before the first footer names their number.
        QList<double> hauteurs;
        for (int i = 0; i < nbPoules; ++i) {
            const int lignes = i < m_tableau.membres.size() ? int(m_tableau.membres[i].size()) : n;
            hauteurs << ReductionAmicale * tailleBloc(lignes, Class10::Amicale).height();
        }
        m_blocs = Places_Blocs(hauteurs, HautBlocs, EcartBlocs, m_kit->Imprimante()->scaleHeight(), BasDePage);
        // The page count is the page of the last block, or 1 when there are no blocks.
        m_pages = m_blocs.isEmpty() ? 1 : m_blocs.last().page;
    }
    const QSizeF taille = ReductionAmicale * tailleBloc(n, Class10::Amicale);
    // A block placed on a later page first closes the current page with its footer and opens a
    // continuation header, then starts again at the top.
    if (index - 1 < m_blocs.size() && m_blocs[index - 1].page > pageCourante()) {
        m_kit->pied(piedAmical());
        entete(false);
        Y_Debu = HautBlocs;
    }
    Poule(15, Y_Debu, taille.width(), taille.height(), membres, n, n, true, QString::number(poule), false);
    // Advances by the same reduced height and gap that Places_Blocs used, so the drawing follows
    // the computed pages.
    Y_Debu += taille.height() + EcartBlocs;
    // The last pool writes the final footer and ends the work.
    if (index >= nbPoules) {
        m_kit->pied(piedAmical());
        finTravail();
    }
}

// ---- Youth grand prix --------------------------------------------------------------------

QString Class8::piedGrandPrix() const
{
    return QStringLiteral("Tableau n°%1 (%2 Pages)").arg(m_tableau.table).arg(m_pages);
}

void Class8::allerPage(int page, const QString& pied)
{
    // Writes footer and header until pageCourante() reaches page. The loop also stops as soon as
    // dessin() returns null.
    while (pageCourante() < page && m_kit->dessin()) {
        m_kit->pied(pied);
        entete(false);
    }
}

void Class8::pouleGrandPrix(int nbPoules, const TextRows& membres, int n, int judokas, int index)
{
    // Index 1 builds the page plan from the table's total judokas and the repechage setting,
    // counts the pages and reads the adjustment setting, then draws the first header.
    if (index == 1) {
        m_plan = Plan_Grand_Prix(judokas, m_regedit.Repech_Seulm_Prem());
        m_pages = Pages_Grand_Prix(m_plan, nbPoules);
        m_ajuste = m_regedit.Poules_Ajust();
        m_lignesPrecedentes = 0;
        entete(true);
        if (m_abandon)
            return;
    }
    const int places = int(m_plan.places.size());
    // A pool never shows fewer lines than it has judokas.
    const auto lignes = [&](int fixes) { return m_ajuste ? n : qMax(fixes, n); };
    if (index <= places) {
        const PlacePoule& place = m_plan.places[index - 1];
        allerPage(place.page, piedGrandPrix());
        dessineGrandPrix(index, place.y, lignes(place.lignes), membres, n);
        // After the last pool the plan places (or the last pool of all, when fewer), the plan is
        // completed.
        if (index == qMin(nbPoules, places))
            finPlanGrandPrix(index, nbPoules);
        return;
    }
    // Pools the plan does not place: four to a page after the plan's pages.
    const int rang = index - places - 1;
    if (rang % PoulesParPageSupplementaire == 0)
        entete(false);
    // Pools outside the plan take the line count of the plan's last place.
    dessineGrandPrix(index, Y_Poule_Supplementaire(rang), lignes(m_plan.places.last().lignes), membres, n);
    if (rang % PoulesParPageSupplementaire == PoulesParPageSupplementaire - 1 || index >= nbPoules)
        m_kit->pied(piedGrandPrix());
    if (index >= nbPoules)
        finTravail();
}

void Class8::dessineGrandPrix(int index, double y, int lignes, const TextRows& membres, int n)
{
    // A letter label is shown when the plan uses letters, and always for pools beyond the plan.
    const bool lettre = m_plan.lettres || index > m_plan.places.size();
    const QSizeF taille = tailleBloc(lignes, Class10::GrandPrixJeunes);
    Poule(5, y, taille.width(), taille.height(), membres, n, lignes, true,
          lettre ? Lettre_Poule(index) : QString(), lettre);
    // Remembered so the empty placeholders in finPlanGrandPrix take the size of the last pool
    // drawn.
    m_lignesPrecedentes = lignes;
}

void Class8::finPlanGrandPrix(int dernier, int nbPoules)
{
    const int places = int(m_plan.places.size());
    // Places left without a pool are drawn empty only when the plan marks them videSiAbsente,
    // sized like the last pool.
    for (int i = dernier + 1; i <= places; ++i) {
        const PlacePoule& place = m_plan.places[i - 1];
        if (!place.videSiAbsente)
            continue;
        allerPage(place.page, piedGrandPrix());
        dessineGrandPrix(i, place.y, m_lignesPrecedentes, {}, 0);
    }
    allerPage(m_plan.pageFinale, piedGrandPrix());
    if (m_plan.avecElimination) {
        const TableauElimination& e = m_plan.elimination;
        // The elimination table is drawn only when the plan asks for it.
        Tableau_Imp(e.entrees, e.cadre.x(), e.cadre.y(), e.cadre.width(), e.cadre.height(), e.colonnes);
    }
    const QRectF& c = m_plan.classement;
    Classement_Tableau(c.x(), c.y(), c.width(), c.height());
    m_kit->pied(piedGrandPrix());
    // When pools beyond the plan follow, their path ends the work after the last one instead.
    if (nbPoules <= places)
        finTravail();
}

// ---- Header -----------------------------------------------------------------------------

void Class8::Entete_Tableau(qint16 table, bool premier)
{
    if (m_kit && tableauCourant(table))
        entete(premier);
}

void Class8::entete(bool premier)
{
    const bool enPaysage = paysage();
    // Only a first page chooses the paper: inside a series it continues the open document with
    // Suite_papier, otherwise Dim_papier starts one. A cancel sets m_abandon, which the callers
    // check.
    if (premier) {
        if (m_serie)
            m_kit->Suite_papier(enPaysage);
        else
            m_kit->Dim_papier(enPaysage);
        if (m_kit->Annuler) {
            m_abandon = true;
            return;
        }
    }
    const Printer* p = m_kit->dessin();
    if (!p)
        return;
    const int type = m_tableau.type;
    if (enPaysage) {
        Titre_Tableau(10, 10, 140, 20, type, m_tableau.table);
        Categorie_Tableau(10, 40, 140, 7, m_tableau.table);
        m_kit->LOGO_Club(160, 10, 50, 50);
        m_kit->Logo_Vako(220, 12, 30, 8);
    } else {
        Titre_Tableau(35, 10, 140, 30, type, m_tableau.table);
        Categorie_Tableau(35, 40, 140, 7, m_tableau.table);
        m_kit->LOGO_Club(0, 10, 30, 30);
        // Right-aligned: 25 units from the drawing's width, rounded to a qint16.
        m_kit->Logo_Vako(qint16(qRound(p->scaleWidth() - 25)), 0, 25, 7);
    }
}

void Class8::Titre_Tableau(double x, double y, double largeur, double hauteur, int type, qint16 table)
{
    if (!m_kit || !m_kit->dessin())
        return;
    const QString ligne1 = Type_Competition(type) + QStringLiteral(" de ") + m_kit->Club().Nom_Club;
    const QString ligne2 = QStringLiteral("Du ") + m_feuille.Txt_Date() + QStringLiteral(". Tableau n° ")
        + QString::number(table);
    const float demi = float(hauteur / 2);
    // One font size is fitted to both half-height lines, so they print at the same size with
    // different style flags.
    const float taille = m_feuille.Format_Texte({{ligne1, float(largeur), demi}, {ligne2, float(largeur), demi}},
                                                Arial, true, false, false, Qt::black);
    m_feuille.Dim_Texte(Arial, taille, true, false, false, Qt::black);
    m_feuille.Imp_TXT_Centre(ligne1, float(x), float(y), float(largeur), demi, false, false, false);
    m_feuille.Dim_Texte(Arial, taille, false, true, false, Qt::black);
    m_feuille.Imp_TXT_Centre(ligne2, float(x), float(y) + demi, float(largeur), demi, false, false, false);
    // The frame spans both lines.
    m_feuille.Rectangle(float(x), float(y), float(largeur), float(hauteur), Qt::black, false, false, false);
}

void Class8::Categorie_Tableau(double x, double y, double largeur, double hauteur, qint16 table)
{
    if (!m_kit || !m_kit->dessin() || !tableauCourant(table))
        return;
    const QString& texte = m_tableau.categorie;
    // The box is fitted one unit smaller than its size each way, a margin inside the cell.
    m_feuille.Format_Texte({{texte, float(largeur - 1), float(hauteur - 1)}}, Arial, true, false, false, Qt::black);
    m_feuille.Imp_TXT_Centre(texte, float(x), float(y), float(largeur), float(hauteur), false, false, true);
}

} // namespace vako
