// The pool view: the block Class9 draws in twips over the window's area,
// the member texts, pools of 0 and of more than 6 lines, members whose
// judoka or club is gone, and the rank entry behind the rank boxes.
#include "PoolDatabase.h"

#include "competition/pools/Class9.h"
#include "competition/pools/PoolViewWindow.h"
#include "platform/print/RecordingPrinter.h"
#include "support/FileSizeLimit.h"

namespace vako::test {
namespace {

const QString kInvalide = QStringLiteral("Un ou plusieurs classements ne sont pas valides : ligne 3.");
const QSizeF kZone(10000, 4000);
constexpr double MmParTwip = 25.4 / 1440;

// A window that only counts what Class9 asks of it.
class FenetreEnregistree : public PoolViewWindow {
public:
    explicit FenetreEnregistree(ScriptedDialogs& ui) : m_ui(ui) { }
    QSizeF zoneTwips() const override { return kZone; }
    void montrePoule() override
    {
        ++montree;
        sablierPendantAffichage = m_ui.busyDepth() > 0;
    }
    void fermeVue() override { ++fermee; }
    int montree = 0;
    int fermee = 0;
    bool sablierPendantAffichage = false;

private:
    ScriptedDialogs& m_ui;
};

class Vue : public PoolDatabase {
protected:
    void SetUp() override
    {
        PoolDatabase::SetUp();
        cata(1, QStringLiteral("Benjamins"));
        catp(1, 34, true, false, 1);
        club(1, QStringLiteral("JUDO CLUB DE LA VALLEE"), QStringLiteral("JCV"));
        club(2, QStringLiteral("DOJO D'ANNECY"), QStringLiteral("DA"));
        const QStringList noms{"MARTIN", "PETIT", "DURAND", "LEFEBVRE", "MOREAU", "GARNIER", "ROUSSEL"};
        for (int j = 1; j <= noms.size(); ++j)
            judoka(j, noms[j - 1], 1 + j % 2, 30 + j);
        ASSERT_TRUE(c6.Enregistre_Tableau(1, false, 1));
        ts.dialogs.clear();
        vue.setFenetre(&fenetre);
    }
    // A pool of the table holding the judokas given, in that order.
    int poule(const QList<int>& judokas)
    {
        const int id = c6.ID_Nouveau_STableau(false);
        EXPECT_TRUE(c6.Enregistre_STableau(1, 6));
        for (int i = 0; i < judokas.size(); ++i)
            EXPECT_TRUE(c6.Enregistre_Judoka_ds_STableau(id, i + 1, judokas[i]));
        return id;
    }
    const RecordingPrinter& dessin() { return *vue.dessin(); }
    QStringList textes() { return dessin().texts(); }
    // Grey boxes of the drawing within `r` (twips, give or take one for the
    // rounding of the drawing's single-precision positions).
    int grisDans(const QRectF& zone)
    {
        const QRectF r = zone.adjusted(-1, -1, 1, 1);
        int n = 0;
        for (const PrintCall& c : dessin().callsOfKind(PrintCallKind::Line))
            if (c.mode == BoxMode::FilledBox && r.contains(QRectF(QPointF(c.x, c.y), QPointF(c.x2, c.y2))))
                ++n;
        return n;
    }
    QStringList rangsStockes(const QList<int>& jtab)
    {
        QStringList out;
        for (int id : jtab)
            out << c6.Cherche_Judokas_ds_STab_ID(id).value(4);
        return out;
    }

    FenetreEnregistree fenetre{ts.dialogs};
    Class9 vue{c6};
};

TEST_F(Vue, PoolOfSixFillsTheAreaWithItsLinesAndTexts)
{
    const int p = poule({1, 2, 3, 4, 5, 6});
    vue.Visualise_Poule(p, false);
    EXPECT_EQ(fenetre.montree, 1);
    EXPECT_TRUE(fenetre.sablierPendantAffichage);
    EXPECT_EQ(ts.dialogs.busyDepth(), 0);
    ASSERT_TRUE(vue.dessin());
    ASSERT_TRUE(vue.geometrie());
    const PoolBlockGeometry& g = *vue.geometrie();
    EXPECT_EQ(g.bloc(), QRectF(QPointF(0, 0), kZone));
    EXPECT_EQ(g.lignes(), 6);
    EXPECT_DOUBLE_EQ(g.UM_Vert(), 4000.0 / 13);

    // The drawing is in twips on a page as large as the area.
    EXPECT_NEAR(dessin().printableSizeMm().width(), 10000 * MmParTwip, 1e-9);
    const QStringList t = textes();
    for (const char* attendu : {"1", "2", "3", "4", "5", "6", "NOM, Prénom", "Gde", "Club, n°", "1x2", "2x3",
                                "Vict.", "Pts", "Class", "MARTIN", "GARNIER", "Jean"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(attendu))) << attendu;
    // The label is the pool number, alone in the top left cell.
    const PrintCall* etiquette = dessin().findText(QString::number(p));
    ASSERT_TRUE(etiquette);
    EXPECT_TRUE(g.numero(0).contains(QPointF(etiquette->x, etiquette->y))) << dessin().dump().toStdString();

    // Each line's surname in the upper half of its name cell, first name below.
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const QString nom = QStringList{"MARTIN", "PETIT", "DURAND", "LEFEBVRE", "MOREAU", "GARNIER"}[i - 1];
        const PrintCall* n = dessin().findText(nom);
        ASSERT_TRUE(n);
        const QRectF cellule = g.nom(i);
        EXPECT_GE(n->y, cellule.top());
        EXPECT_LE(n->y2, cellule.center().y() + 1);
        EXPECT_GE(n->x, cellule.left());
        EXPECT_LE(n->x2, cellule.right());
        // Five fights a line, ten grey cells.
        EXPECT_EQ(grisDans(QRectF(g.combat(i, 1).topLeft(), g.combat(i, 15).bottomRight())), 10);
    }
    // 15 fight headings in the order of a pool of 6.
    QStringList titres;
    for (const QString& s : t)
        if (s.contains(QLatin1Char('x')))
            titres << s;
    EXPECT_EQ(titres, (QStringList{"1x2", "3x4", "5x6", "1x4", "3x6", "2x5", "1x3", "2x6", "4x5", "1x6", "2x4",
                                   "3x5", "4x6", "1x5", "2x3"}));
    // The names of the clubs fit on screen; the members' numbers go below.
    EXPECT_TRUE(t.contains(QStringLiteral("Judo Club De La Vallee")) || t.contains(QStringLiteral("JCV")));
    // No rank box in view mode.
    EXPECT_FALSE(vue.saisieClassement());
    EXPECT_TRUE(vue.casesClassement().isEmpty());
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
}

TEST_F(Vue, PoolWithoutMembersDrawsTheHeaderOnly)
{
    const int p = poule({});
    vue.Visualise_Poule(p, false);
    EXPECT_EQ(fenetre.montree, 1);
    EXPECT_EQ(textes(), (QStringList{QString::number(p), "NOM, Prénom", "Gde", "Club, n°", "Vict.", "Pts", "Class"}));
    EXPECT_EQ(grisDans(QRectF(QPointF(0, 0), kZone)), 0);
    // Sized as a block of one line, as on paper: the header keeps its height.
    EXPECT_DOUBLE_EQ(vue.geometrie()->UM_Vert(), 4000.0 / 3);
}

TEST_F(Vue, DamagedPoolOfSevenDrawsEveryLine)
{
    const int p = poule({1, 2, 3, 4, 5, 6, 7});
    vue.Visualise_Poule(p, true);
    const PoolBlockGeometry& g = *vue.geometrie();
    EXPECT_EQ(g.lignes(), 7);
    EXPECT_EQ(g.combats(), 15);
    EXPECT_TRUE(textes().contains(QStringLiteral("7")));
    EXPECT_TRUE(textes().contains(QStringLiteral("ROUSSEL")));
    // The seventh line fights in no column.
    EXPECT_EQ(grisDans(QRectF(g.combat(7, 1).topLeft(), g.combat(7, 15).bottomRight())), 15);
    EXPECT_EQ(vue.casesClassement().size(), 7);
    EXPECT_EQ(vue.NB_Lign, 7);
}

TEST_F(Vue, MemberWhoseJudokaOrClubIsGoneShowsEmptyTexts)
{
    const int p = poule({1, 2, 3});
    db().execute(QStringLiteral("DELETE FROM Judokas WHERE J_ID = 2"));
    db().execute(QStringLiteral("DELETE FROM Clubs WHERE C_ID = 2"));   // the club of judokas 1 and 3
    vue.Visualise_Poule(p, true);
    const QStringList t = textes();
    EXPECT_TRUE(t.contains(QStringLiteral("MARTIN")));
    EXPECT_FALSE(t.contains(QStringLiteral("PETIT")));
    EXPECT_TRUE(t.contains(QStringLiteral("DURAND")));
    EXPECT_FALSE(t.contains(QStringLiteral("Dojo D'annecy")));
    EXPECT_FALSE(t.contains(QStringLiteral("DA")));
    // The line of the gone judoka still has its number and its rank box.
    EXPECT_TRUE(t.contains(QStringLiteral("2")));
    EXPECT_EQ(vue.casesClassement().size(), 3);
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
}

TEST_F(Vue, RankBoxesLieOverTheClassCellsAndShowTheStoredRanks)
{
    const int p = poule({1, 2, 3});
    // Membership rows 1, 2, 3: rank 2, none (0), rank 1.
    ASSERT_TRUE(c6.Modifie_Judoka_ds_STableau_Classem(1, 2));
    ASSERT_TRUE(c6.Modifie_Judoka_ds_STableau_Classem(3, 1));
    vue.Visualise_Poule(p, true);
    EXPECT_FALSE(vue.Enregistre_Class);     // set back once drawn
    EXPECT_TRUE(vue.saisieClassement());
    EXPECT_EQ(vue.NB_Lign, 3);
    ASSERT_EQ(vue.casesClassement().size(), 3);
    const PoolBlockGeometry& g = *vue.geometrie();
    QStringList rangs;
    for (int i = 1; i <= 3; ++i) {
        const Class9::CaseClassement& c = vue.casesClassement().at(i - 1);
        EXPECT_EQ(c.boite, g.resultat(i, PoolBlockGeometry::Class));
        EXPECT_EQ(c.jtabId, i);
        rangs << c.rang;
    }
    EXPECT_EQ(rangs, (QStringList{"2", "", "1"}));
    EXPECT_GT(vue.tailleClassement(), 1);
    EXPECT_FLOAT_EQ(vue.tailleClassement(), vue.tailles().Taille_Etiquette);
}

TEST_F(Vue, SavingStopsAtTheFirstBadRankAndClosesOnlyWhenAllAreSaved)
{
    const int p = poule({1, 2, 3});
    vue.Visualise_Poule(p, true);
    EXPECT_FALSE(vue.Enregistre_Classements({"1", "2", "a"}));
    EXPECT_EQ(rangsStockes({1, 2, 3}), (QStringList{"1", "2", ""}));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{kInvalide});
    EXPECT_EQ(fenetre.fermee, 0);
    EXPECT_TRUE(vue.saisieClassement());

    ts.dialogs.clear();
    EXPECT_TRUE(vue.Enregistre_Classements({"3", "1", "2"}));
    EXPECT_EQ(rangsStockes({1, 2, 3}), (QStringList{"3", "1", "2"}));
    EXPECT_TRUE(ts.dialogs.shown().isEmpty());
    EXPECT_EQ(fenetre.fermee, 1);
    EXPECT_EQ(vue.NB_Lign, 0);
}

// A judoka taken out of the pool (table management) while its ranks are
// being typed: the save says so at his line, the lines before are kept.
TEST_F(Vue, AJudokaGoneFromThePoolIsSaidAtHisLine)
{
    const int p = poule({1, 2, 3});
    vue.Visualise_Poule(p, true);
    c6.db().execute(QStringLiteral("DELETE FROM Judoka_ds_Stab WHERE JTAB_ID = 2"));
    EXPECT_FALSE(vue.Enregistre_Classements({"1", "2", "3"}));
    EXPECT_EQ(ts.dialogs.messages(),
              QStringList{QStringLiteral("Le judoka de la ligne 2 n'est plus dans cette poule : son classement n'est pas "
                                         "enregistré. Fermez la poule et rouvrez-la.")});
    EXPECT_EQ(rangsStockes({1, 3}), (QStringList{"1", ""}));
    EXPECT_EQ(fenetre.fermee, 0);
}

TEST_F(Vue, FullDiskWhileSavingShowsTheEngineMessageOnceAndKeepsTheView)
{
    const int p = poule({1, 2, 3});
    vue.Visualise_Poule(p, true);
    {
        FileSizeLimit plein;
        ASSERT_TRUE(plein.active());
        ts.dialogs.expectCritical();
        EXPECT_FALSE(vue.Enregistre_Classements({"1", "2", "3"}));
    }
    ASSERT_EQ(ts.dialogs.messages().size(), 1);
    EXPECT_TRUE(ts.dialogs.messages().first().startsWith(QStringLiteral("Erreur n°")));
    EXPECT_EQ(rangsStockes({1, 2, 3}), (QStringList{"", "", ""}));
    EXPECT_EQ(fenetre.fermee, 0);
    EXPECT_EQ(vue.NB_Lign, 3);
    // The file is whole: the same ranks are saved once there is room.
    ts.dialogs.clear();
    EXPECT_TRUE(vue.Enregistre_Classements({"1", "2", "3"}));
    EXPECT_EQ(rangsStockes({1, 2, 3}), (QStringList{"1", "2", "3"}));
}

TEST_F(Vue, WithoutWindowPouleDrawsTheBlockAndShowsNothing)
{
    vue.setFenetre(nullptr);
    const int p = poule({1, 2});
    const TextRows membres = c6.Cherche_Judokas_ds_STab(1, p);
    vue.Poule(100, 200, 5000, 2000, membres, 2, 2, false, QStringLiteral("A"));
    EXPECT_EQ(fenetre.montree, 0);
    ASSERT_TRUE(vue.geometrie());
    EXPECT_EQ(vue.geometrie()->bloc(), QRectF(100, 200, 5000, 2000));
    EXPECT_FALSE(textes().contains(QStringLiteral("Gde")));
    EXPECT_TRUE(textes().contains(QStringLiteral("PETIT")));
}

} // namespace
} // namespace vako::test
