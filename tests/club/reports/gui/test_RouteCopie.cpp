// One road through the windows: a family created in Form87 and a tariff in
// Form88, two members attached to both in Form29, the family's dues copied
// from Form91, and the certificates list printed to a PDF from Form29.
#include "../ReportsFixture.h"
#include "support/FreshRoot.h"
#include "support/gui/Driving.h"

#include "club/members/gui/Form29.h"
#include "club/members/gui/Form5.h"
#include "club/members/gui/Form87.h"
#include "club/members/gui/Form88.h"
#include "club/members/gui/ListeDeroulante.h"
#include "club/reports/gui/Form91.h"
#include "platform/print/PdfPrinter.h"

#include <QCheckBox>
#include "club/members/gui/ChampDate.h"
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

using namespace vako;
using namespace vako::gui;
using namespace vako::test;

namespace {

struct RouteCopie : ReportsTest {
    void SetUp() override
    {
        ReportsTest::SetUp();
        // The club's licence number is set before the windows receive the club identity.
        club.Licence_FFJDA = "05500123";
    }

    // The first line of the list that starts with `debut`, chosen as the
    // user does.
    static void choisit(QComboBox* c, const QString& debut)
    {
        // The popup is opened and closed first, as a user does before picking a line.
        c->showPopup();
        c->hidePopup();
        int row = -1;
        // The loop stops at the first line that starts with the text.
        for (int i = 0; i < c->count() && row < 0; ++i)
            if (c->itemText(i).startsWith(debut))
                row = i;
        ASSERT_GE(row, 0) << debut.toStdString();
        c->setCurrentIndex(row);
        // setCurrentIndex alone never emits activated, which Qt sends only on a user's choice, so
        // it is emitted here for the window to react as to a real pick.
        emit c->activated(row);
    }

    // A new member of the family LEROY at the tariff FAMILLE, typed and
    // saved in a member record window; `payes`: the boxes of what he paid.
    void membre(const char* prenom, const QDate& naissance, bool certificat, std::initializer_list<int> payes)
    {
        // Each member is typed into its own new record window, destroyed when this helper returns.
        Form29 w(ts, ouvre(), club);
        showActive(w);
        w.mnuNouveau->trigger();
        focus(w.txtNom);
        // The name is typed in lower case; the saved message shows LEROY, so the window changes
        // its case.
        type(w.txtNom, "leroy");
        leave(w.txtNom);
        type(w.txtPrenom, prenom);
        leave(w.txtPrenom);
        w.dtpNaissance->setDate(naissance);
        choisit(w.cboFamille, "LEROY");
        // Tab 1 holds the tariff and payments, tab 3 the licence, tab 4 the belts.
        w.SSTab1->setCurrentIndex(1);
        choisit(w.cboTarif, "FAMILLE");
        if (certificat)
            w.chkCertificat->click();
        for (int i : payes)
            w.chkPaye[size_t(i)]->click();
        w.SSTab1->setCurrentIndex(3);
        // Two answers are queued for the questions the window asks while the licence box takes the
        // focus: a yes and the text "01".
        ts.dialogs << Answer::yes() << Answer::input("01");
        focus(w.txtLicence);
        w.SSTab1->setCurrentIndex(4);
        w.chkCeinture[0]->click();
        // Only messages shown from here on are checked: the save must show exactly its success
        // line.
        ts.dialogs.clear();
        w.cmdEnregistrer->click();
        // The success message names the member with his first name in lower case.
        EXPECT_EQ(ts.dialogs.messages(),
                  QStringList{QStringLiteral("les modifications de LEROY %1 ont étées enregistrées avec succès")
                                  .arg(QString::fromUtf8(prenom).toLower())})
            << ts.dialogs.messages().join('|').toStdString();
    }
};

} // namespace

TEST_F(RouteCopie, FamilyAndTariffThenTwoMembersThenDuesCopiedAndCertificatesToPdf)
{
    {
        Form87 familles(ts, ouvre(), club);
        showActive(familles);
        // A new family is typed with its name in lower case and "0" in all three telephone boxes.
        familles.mnuNouvelle->trigger();
        type(familles.txtNom, "leroy");
        familles.txtPrenom->setText("Marc");
        familles.txtAdresse->setText("5 rue du Port");
        familles.txtCodePostal->setText("50100");
        familles.txtVille->setText("Cherbourg");
        for (QLineEdit* e : {familles.txtTel, familles.txtTelPortable, familles.txtTelBureau})
            e->setText("0");
        familles.cmdEnregistrer->click();
        EXPECT_EQ(ts.dialogs.lastMessage(), "Famille enregistrée");
    }
    {
        Form88 tarifs(ts, ouvre());
        showActive(tarifs);
        tarifs.mnuNouveau->trigger();
        type(tarifs.txtDesignation, "famille");
        const std::pair<QLineEdit*, const char*> boites[] = {
            {tarifs.txtLicence, "40"}, {tarifs.txtUnTri, "50"},     {tarifs.txtDeuxTri, "50"},
            {tarifs.txtTroisTri, "50"}, {tarifs.txtDivers, "10,5"}, {tarifs.txtEnveloppes, "4"},
            {tarifs.txtPCoupSport, "0"}, {tarifs.txtPPassSport, "0"}, {tarifs.txtPTarifAmen, "0"}};
        for (const auto& [boite, texte] : boites) {
            boite->clear();
            type(boite, texte);
        }
        // The total adds licence and terms: 40 + 50 + 50 + 50 + 10,5 = 200,5; envelopes and the
        // other boxes are left out.
        EXPECT_EQ(tarifs.txtTotal->text(), "200,5");
        ts.dialogs.clear();
        tarifs.cmdEnregistrer->click();
        // A good save shows no message.
        EXPECT_TRUE(ts.dialogs.messages().isEmpty()) << ts.dialogs.lastMessage().toStdString();
    }
    // The first pays his licence, first term and envelopes, and has no
    // certificate; the second pays nothing yet.
    membre("Paul", QDate(2010, 3, 5), false, {0, 1, 5});
    membre("Lea", QDate(2012, 6, 1), true, {});
    // Both members are attached to the LEROY family and the FAMILLE tariff.
    ASSERT_EQ(compte("SELECT Count(*) FROM Judokas WHERE Des_tarifs = 'FAMILLE' AND nfamille = "
                     "(SELECT Nfami FROM Familles WHERE nom_fam = 'LEROY')"),
              2);

    {
        Form91 copie(ts, ouvre());
        showActive(copie);
        copie.SSTab1->setCurrentIndex(2);
        copie.chkNomFamille->click();
        copie.chkCotisations->click();
        copie.chkCotisationsEuros->click();
        ts.dialogs.clear();
        copie.cmdCopierFamilles->click();
        // The dues line starts with a tab, its first cell being empty; the rest is 401 - 90 = 311.
        ASSERT_EQ(ts.dialogs.clipboard().size(), 1);
        // 2 x 200,5 owed, 40 + 50 paid, 4 of the 8 envelopes missing.
        EXPECT_TRUE(ts.dialogs.clipboard()[0].contains("\n\tLEROY\t401 €\t90 €\t311 €\t8\t4\n"))
            << ts.dialogs.clipboard()[0].toStdString();
    }

    Form29 fiche(ts, ouvre(), club);
    showActive(fiche);
    // The menu opens the list of members without a certificate as a child of the record window;
    // only Paul is on it.
    fiche.mnuSansCertificat->trigger();
    Form5* liste = fiche.findChild<Form5*>();
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->List1->count(), 1);
    EXPECT_TRUE(liste->List1->item(0)->text().startsWith("LEROY paul, N° licence : "));
    const QString path = testRoot() + "/certificats.pdf";
    // The printer choice is answered with a PDF printer writing under the test root.
    ts.dialogs << Answer::printerChosen(std::make_shared<PdfPrinter>(path));
    liste->cmdImprimer->click();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with "%PDF", so the file was really written.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    liste->close();
}
