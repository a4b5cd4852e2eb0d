// One road through the club's families and tariffs: a family and a tariff
// created, two members attached to both, the family's members listed, the
// tariff renamed under them, and the certificates list printed to a PDF.
#include "MembersFixture.h"

#include "app/ClubIdentity.h"
#include "club/members/FichesFamilles.h"
#include "club/members/FichesTarifs.h"
#include "club/members/SansCertificat.h"
#include "platform/print/PdfPrinter.h"
#include "support/FreshRoot.h"

#include <QFile>

using namespace vako;
using namespace vako::test;

TEST_F(MembersTest, FamilyAndTariffWithTwoMembersThenCertificatesToPdf)
{
    // One factory shared by the family, tariff and printing code; each call opens a new connection
    // to the same club database.
    const OuvreBaseClub ouvre = [] { return openClubDatabase(); };
    FichesFamilles familles(ts, ouvre);
    FichesTarifs tarifs(ts, ouvre);

    Famille f;
    f.nom = "Leroy";
    f.prenom = "Marc";
    f.adresse = "5 rue du Port";
    f.codePostal = "50100";
    f.ville = "Cherbourg";
    f.tel = "0233112233";
    f.telp = f.telb = "0";
    // std::nullopt marks a new family; enregistre writes its number back into f, and 4 follows the
    // fixture's families.
    ASSERT_TRUE(familles.enregistre(f, std::nullopt));
    EXPECT_EQ(f.Nfami, 4);

    SaisieTarif t;
    t.designation = "Famille";
    t.licence = "40";
    t.unTri = t.deuxTri = t.troisTri = "50";
    t.divers = "0";
    t.enveloppes = "4";
    t.pCoupSport = "10";
    t.pPassSport = "0";
    t.pTarifAmen = "0";
    // Ticking the coupon takes its price off divers, 0 - 10 = -10, the value read back after the
    // save.
    ASSERT_TRUE(changeReduction(t, Reduction::CoupSport, true, ts.dialogs));
    // An empty previous name means a new tariff.
    ASSERT_TRUE(tarifs.enregistre(t, QString()));

    FicheJudoka a = valide(), b = valide();
    a.nfamille = b.nfamille = f.Nfami;
    // Members refer to the tariff by its designation in capitals, the name that charge reads it
    // under.
    a.desTarifs = b.desTarifs = "FAMILLE";
    b.nom = "LEROY";
    b.prenom = "lea";
    b.licence = "F01012012LE***01";
    b.certificat = true;
    ajoute(a);
    ajoute(b);

    const auto membres = familles.membres(f.Nfami);
    ASSERT_TRUE(membres);
    EXPECT_EQ(membres->size(), 2);
    const auto stocke = tarifs.charge("FAMILLE");
    ASSERT_TRUE(stocke);
    EXPECT_EQ(stocke->divers, "-10");
    // 40 for the licence, 3 × 50 for the terms and -10 of divers give 180.
    EXPECT_EQ(totalTarif(*stocke), "180");

    SaisieTarif renomme = *stocke;
    renomme.designation = "Famille 2";
    // Saving under the old name renames the tariff and carries both members over to the new
    // capitalised name.
    ASSERT_TRUE(tarifs.enregistre(renomme, "FAMILLE"));
    EXPECT_EQ(compte("SELECT Count(*) FROM Judokas WHERE Des_tarifs = 'FAMILLE 2'"), 2);

    ClubIdentity club;
    club.Nom_Club = "Judo Club Cherbourg";
    const QString path = testRoot() + "/route.pdf";
    // The queued printer choice sends the printout to a PDF file, whose first bytes are checked.
    ts.dialogs << Answer::printerChosen(std::make_shared<PdfPrinter>(path));
    ASSERT_TRUE(SansCertificat::imprime(ts, club, ouvre));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}
