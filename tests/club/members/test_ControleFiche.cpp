// The checks of a member record before saving, in their order, as one table.
#include "MembersFixture.h"

#include "club/members/ControleFiche.h"

using namespace vako;
using namespace vako::test;

namespace {

// One row of the table. name labels the failure trace, change alters a valid record, and message
// is the single expected text, or nullptr when the record must pass.
struct CheckCase {
    const char* name;
    std::function<void(FicheJudoka&)> change;
    const char* message;   // nullptr: saved
};

} // namespace

// Every case starts from a fresh valid record with one change. A failing record shows only its
// first failed check. "surname wins over a bad town" shows that the surname is reported while the
// town is never mentioned.
TEST_F(MembersTest, SaveChecksInTheirOrder)
{
    const CheckCase cases[] = {
        {"empty surname", [](FicheJudoka& f) { f.nom.clear(); }, "Le nom du judoka n'est pas valide."},
        {"surname with a dot", [](FicheJudoka& f) { f.nom = "ST. JEAN"; }, "Le nom du judoka n'est pas valide. Le caractère « . » n'est pas accepté."},
        {"surname wins over a bad town", [](FicheJudoka& f) { f.nom = "A#"; f.ville = "?"; }, "Le nom du judoka n'est pas valide. Le caractère « # » n'est pas accepté."},
        {"first name with a comma", [](FicheJudoka& f) { f.prenom = "jean,paul"; }, "L'adresse n'est pas valide. Le caractère « , » n'est pas accepté."},
        // A French address holds a comma; its other refused characters keep their rule.
        {"first address line with a comma passes", [](FicheJudoka& f) { f.adresse = "12, rue de l'Église"; }, nullptr},
        {"second line with a comma passes", [](FicheJudoka& f) { f.adresseSuite = "Bât. B, 3e étage"; }, nullptr},
        {"first address line with ;", [](FicheJudoka& f) { f.adresse = "12; rue de l'Église"; }, "L'adresse n'est pas valide. Le caractère « ; » n'est pas accepté."},
        {"second line with !", [](FicheJudoka& f) { f.adresseSuite = "Bat B!"; }, "L'adresse du judoka n'est pas valide. Le caractère « ! » n'est pas accepté."},
        {"empty first line, first name given", [](FicheJudoka& f) { f.adresse.clear(); f.adresseSuite = "Bat B"; },
         "L'adresse du judoka n'est pas valide. Remplire la case du haut en premier."},
        {"no club licence", [](FicheJudoka& f) { f.licenceClub.clear(); }, "Le n° du club n'est pas valide.\nLe n° de licence du club vient du « Numéro licenceFFJDA » de la fenêtre de démarrage (8 caractères au plus). Corrigez-le avec le bouton « Corriger... » de l'onglet « Club »."},
        {"postcode 20a1", [](FicheJudoka& f) { f.codePostal = "20a1"; }, "Le code postal n'est pas valide."},
        {"postcode of 3 digits", [](FicheJudoka& f) { f.codePostal = "501"; }, "Le code postal n'est pas valide."},
        {"postcode of 4 digits passes", [](FicheJudoka& f) { f.codePostal = "5010"; }, nullptr},
        {"town with ;", [](FicheJudoka& f) { f.ville = "CHERBOURG;"; }, "Le nom de la ville n'est pas valide. Le caractère « ; » n'est pas accepté."},
        {"empty club name", [](FicheJudoka& f) { f.club.clear(); }, "Le nom du club n'est pas valide."},
        {"weight 63.3", [](FicheJudoka& f) { f.poids = "63.3"; },
         "Le poids n'est pas valide. Indiquez seulement le poids et non la catégorie ex : 63.3Kg -> 63"},
        {"weight 99999", [](FicheJudoka& f) { f.poids = "99999"; },
         "Le poids n'est pas valide. Indiquez seulement le poids et non la catégorie ex : 63.3Kg -> 63"},
        {"weight 20a1", [](FicheJudoka& f) { f.poids = "20a1"; },
         "Le poids n'est pas valide. Indiquez seulement le poids et non la catégorie ex : 63.3Kg -> 63"},
        {"empty licence", [](FicheJudoka& f) { f.licence.clear(); }, "Le n° de licence du judoka est incorrect."},
        {"licence with #", [](FicheJudoka& f) { f.licence = "M05032010LI###01"; }, "Le n° de licence du judoka est incorrect. Le caractère « # » n'est pas accepté."},
        {"phone with dots", [](FicheJudoka& f) { f.ntel = "02.33.00.00.00"; }, "Le n° de téléphone fixe du judoka est incorrect. Le caractère « . » n'est pas accepté."},
        {"mobile with ?", [](FicheJudoka& f) { f.ntelp = "06?"; }, "Le n° de téléphone portable du judoka est incorrect. Le caractère « ? » n'est pas accepté."},
        {"no tariff", [](FicheJudoka& f) { f.desTarifs.clear(); }, "La case désignation des tarif n'est pas valide."},
        {"no family", [](FicheJudoka& f) { f.nfamille = -1; }, "La case famille du judoka n'a pas étée validée."},
        {"e-mail with a comma", [](FicheJudoka& f) { f.email = "a,b@x.fr"; }, "L'e-mail n'est pas valide. Le caractère « , » n'est pas accepté."},
        {"weight 63,0 passes", [](FicheJudoka& f) { f.poids = "63"; }, nullptr},
        {"e-mail with a dot passes", [](FicheJudoka& f) { f.email = "li.wei@x.fr"; }, nullptr},
    };
    // SCOPED_TRACE adds the case name to any failure inside this pass of the loop.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialogs are cleared per case so that exactly one message can be expected.
        ts.dialogs.clear();
        FicheJudoka f = valide();
        c.change(f);
        // controleFiche returns true exactly when no error message is expected.
        EXPECT_EQ(controleFiche(f, ts.dialogs), c.message == nullptr);
        if (c.message) {
            // ASSERT stops the loop at the first case that shows the wrong messages, so later
            // cases don't pile up misleading failures.
            ASSERT_EQ(ts.dialogs.messages(), QStringList{QString::fromUtf8(c.message)});
            // Every refusal is shown with the exclamation icon.
            EXPECT_EQ(ts.dialogs.shown().last().icon, MsgIcon::Exclamation);
        } else {
            EXPECT_TRUE(ts.dialogs.messages().isEmpty());
        }
    }
}

// A missing belt only informs: controleFiche still returns true. It also rewrites the record in
// place, so empty phones become "-" and an empty weight becomes "0".
TEST_F(MembersTest, MissingBeltOnlyInformsAndEmptiesBecomePlaceholders)
{
    FicheJudoka f = valide();
    f.ceinture.clear();
    EXPECT_TRUE(controleFiche(f, ts.dialogs));
    EXPECT_EQ(ts.dialogs.messages(), QStringList{"Sélectionnez une ceinture !"});
    EXPECT_EQ(f.ntel, "-");
    EXPECT_EQ(f.ntelp, "-");
    EXPECT_EQ(f.poids, "0");

    // The belt message comes in its place: after the club licence check.
    ts.dialogs.clear();
    f.codePostal = "1";
    // The belt is still empty, so its message shows again, before the postcode failure, and the
    // call returns false.
    EXPECT_FALSE(controleFiche(f, ts.dialogs));
    EXPECT_EQ(ts.dialogs.messages(), (QStringList{"Sélectionnez une ceinture !", "Le code postal n'est pas valide."}));
}
