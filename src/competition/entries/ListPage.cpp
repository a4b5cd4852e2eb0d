/*
 * Each helper fetches the printer from the kit anew on every call and returns before touching it,
 * so a list can go on calling them after a cancel without checks of its own. Positions go straight
 * to the printer's current X and Y. Only titreCentre reads and advances the kit's Y_actuel, and
 * finDocument calls endDoc after the footer.
 */
#include "competition/entries/ListPage.h"

#include "app/pagekit/Class7.h"
#include "platform/print/FittedText.h"
#include "platform/print/Printer.h"

namespace vako {

void ecritTexte(Class7& kit, double x, double y, const QString& texte)
{
    Printer* p = kit.Imprimante();
    if (!p || kit.Annuler)
        return;
    p->setCurrentX(x);
    p->setCurrentY(y);
    p->print(texte, false);
}

void ecritTexteDans(Class7& kit, double x, double y, double largeur, const QString& texte)
{
    Printer* p = kit.Imprimante();
    if (!p || kit.Annuler)
        return;
    printWithin(*p, x, y, largeur, texte);
}

void titreCentre(Class7& kit, const QString& titre)
{
    Printer* p = kit.Imprimante();
    if (!p || kit.Annuler)
        return;
    kit.Format_Texte(QStringLiteral("Arial"), kit.Taille_Titre, true, true, true, Qt::black);
    // Measured before the page check so that Verif_Place knows the room the title needs.
    kit.Taille_Texte(titre);
    kit.Verif_Place(kit.Texte_Height, 10, 15, titre);
    // Measured again after Verif_Place, so that the centring and the step below use the title's
    // measure whatever the page check did.
    kit.Taille_Texte(titre);
    printCentredWithin(*p, 10, p->scaleWidth() - 10, kit.Y_actuel, titre);
    // Example: a title 6 mm tall at Y 15 leaves the next line at Y 25.
    kit.Y_actuel += kit.Texte_Height + 4;
}

void finDocument(Class7& kit, const QString& texte_pied)
{
    Printer* p = kit.Imprimante();
    if (!p || kit.Annuler)
        return;
    kit.pied(texte_pied);
    p->endDoc();
}

} // namespace vako
