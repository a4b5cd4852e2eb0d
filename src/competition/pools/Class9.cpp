#include "competition/pools/Class9.h"

#include "common/EngineErrors.h"
#include "common/FieldText.h"
#include "competition/pools/CompetitionPools.h"
#include "competition/pools/PoolStore.h"
#include "competition/pools/PoolViewWindow.h"
#include "competition/pools/RankEntry.h"
#include "competition/pools/SheetLayer.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/print/RecordingPrinter.h"

#include <QHash>

#include <algorithm>

namespace vako {

namespace {
// The view's header row is one unit high.
constexpr double HauteurEnteteEcran = 1;
constexpr double MmParTwip = 25.4 / 1440;
constexpr int TwipsMode = 1;
} // namespace

Class9::Class9(CompetitionPools& classe6) : m_classe6(classe6) { }

Class9::~Class9() = default;

void Class9::Poule(float x, float y, float largeur, float hauteur, const TextRows& membres, int nbMembres,
                   int lignes, bool colonneCeinture, const QString& etiquette)
{
    const bool saisie = Enregistre_Class;
    Enregistre_Class = false;
    // Ranks typed over the pool on screen are not lost without a word.
    if (!Quitte_Saisie())
        return;
    Services& services = m_classe6.services();
    BusyCursor sablier(services.dialogs);

    // A fresh drawing as large as the window's area (or the block when
    // there is no window), in twips.
    const QSizeF zone = m_fenetre ? m_fenetre->zoneTwips() : QSizeF(x + largeur, y + hauteur);
    m_dessin = std::make_unique<RecordingPrinter>(zone * MmParTwip);
    m_dessin->setScaleMode(TwipsMode);
    SheetLayer feuille([this] { return static_cast<Printer*>(m_dessin.get()); }, services.clock,
                       SheetUnits::twips());
    m_geometrie.emplace(QRectF(x, y, largeur, hauteur), lignes, colonneCeinture, false, HauteurEnteteEcran);
    m_tailles = Dessine_Bloc_Poule(feuille, *m_geometrie, membres, nbMembres, etiquette);

    // Rank entry: a box over the "Class" cell of every member line.
    m_saisie = saisie;
    m_cases.clear();
    NB_Lign = 0;
    if (saisie) {
        const int n = std::min({nbMembres, m_geometrie->lignes(), int(membres.size())});
        const QList<QString> rangs = rangsStockes(membres, n);
        for (int i = 1; i <= n; ++i)
            m_cases << CaseClassement{m_geometrie->resultat(i, PoolBlockGeometry::Class),
                                      membres.at(i - 1).value(7).toInt(), rangs.value(i - 1)};
        NB_Lign = n;
    }
    if (m_fenetre)
        m_fenetre->montrePoule();
}

void Class9::Visualise_Poule(int pool, bool classement)
{
    const int tableau = m_classe6.Cherche_STab_proprietes(pool).value(1).toInt();
    const TextRows membres = m_classe6.Cherche_Judokas_ds_STab(tableau, pool);
    const int n = int(membres.size());
    const QSizeF zone = m_fenetre ? m_fenetre->zoneTwips() : QSizeF();
    Enregistre_Class = classement;
    Poule(0, 0, float(zone.width()), float(zone.height()), membres, n, n, true, QString::number(pool));
}

QList<QString> Class9::rangsStockes(const TextRows& membres, int n)
{
    QList<QString> rangs;
    if (n <= 0)
        return rangs;
    QVariantList ids;
    QStringList marques;
    for (int i = 0; i < n; ++i) {
        ids << membres.at(i).value(7).toInt();
        marques << QStringLiteral("?");
    }
    QHash<int, int> parLigne;
    try {
        auto rs = m_classe6.db().openRecordset(
            QStringLiteral("SELECT JTAB_ID, JTAB_Classement FROM Judoka_ds_Stab WHERE JTAB_ID IN (%1)")
                .arg(marques.join(QStringLiteral(", "))),
            ids);
        for (; !rs->eof(); rs->moveNext())
            parLigne.insert(fieldInt(*rs, QStringLiteral("JTAB_ID")), fieldInt(*rs, QStringLiteral("JTAB_Classement")));
    } catch (const dao::DaoError& e) {
        reportEngineError(m_classe6.services().dialogs, e);
    }
    for (int i = 0; i < n; ++i) {
        // No rank yet reads as 0: the box stays empty.
        const int rang = parLigne.value(ids.at(i).toInt(), 0);
        rangs << (rang == 0 ? QString() : QString::number(rang));
    }
    return rangs;
}

bool Class9::Enregistre_Classements(const QStringList& textes)
{
    QList<RankLine> lignes;
    for (int i = 0; i < NB_Lign && i < m_cases.size(); ++i)
        lignes << RankLine{m_cases.at(i).jtabId, textes.value(i)};
    Dialogs& ui = m_classe6.services().dialogs;
    if (!Verifie_Classements(ui, lignes))
        return false;
    bool tous = false;
    const EngineErrorWatch erreurs;
    try {
        // The lines go to the file together, in one flush. The lines saved
        // before a refused one are kept: the transaction is committed then
        // too.
        dao::Transaction tr(m_classe6.db());
        tous = vako::Enregistre_Classements(m_classe6.poolStore(), ui, lignes);
        tr.commit();
    } catch (const dao::DaoError& e) {
        tous = false;
        // After a failed write the engine may have given the transaction up;
        // the user has already been shown why.
        if (erreurs.reported())
            logEngineError(e, "Class9::Enregistre_Classements");
        else
            reportEngineError(ui, e);
    }
    if (!tous)
        return false;
    Oublie_Saisie();
    if (m_fenetre)
        m_fenetre->fermeVue();
    return true;
}

void Class9::Oublie_Saisie()
{
    m_saisie = false;
    m_cases.clear();
    NB_Lign = 0;
}

bool Class9::Quitte_Saisie(bool annulable)
{
    if (!m_saisie || !m_fenetre)
        return true;
    const std::optional<QStringList> textes = m_fenetre->textesClassement();
    bool change = false;
    for (int i = 0; textes && i < NB_Lign && i < m_cases.size(); ++i)
        change = change || textes->value(i) != m_cases.at(i).rang;
    if (!change)
        return true;
    const MsgResult r = m_classe6.services().dialogs.message(
        QStringLiteral("Enregistrer les classements de cette poule ?"), MsgIcon::Question,
        annulable ? MsgButtons::YesNoCancel : MsgButtons::YesNo);
    if (r == MsgResult::Yes)
        return Enregistre_Classements(*textes);
    if (r == MsgResult::No) {
        Oublie_Saisie();
        return true;
    }
    return false;
}

} // namespace vako
