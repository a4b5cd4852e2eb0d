// Form27: the list of an age category by clubs.
#include "competition/entries/gui/Form27.h"

#include "app/pagekit/Class7.h"
#include "common/EngineErrors.h"
#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/ListLines.h"
#include "competition/entries/ListPrintouts.h"
#include "competition/entries/ListTexts.h"
#include "competition/entries/gui/CadreCategorie.h"
#include "competition/entries/gui/ListeJudokas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

Form27::Form27(CompetitionEntries& c6, QWidget* parent) : QWidget(parent), m_c6(c6)
{
    setWindowTitle(QStringLiteral("Impression et consultation de la liste des judokas"));
    cadre = new CadreCategorie(c6);
    lstJudokas = new ListeJudokas(c6);
    QHBoxLayout* bas = ligneNombreEtImprimer(lblNombre, cmdImprimer);
    auto* l = new QVBoxLayout(this);
    l->addWidget(cadre);
    l->addWidget(lstJudokas);
    l->addLayout(bas);
    resize(600, 520);

    // A change of sex empties the list and forgets the category, so "Imprimer" does nothing until
    // a category is loaded again.
    connect(cadre, &CadreCategorie::sexeChange, this, [this] {
        lstJudokas->clear();
        lblNombre->setText(QStringLiteral("0"));
        m_cata = -1;
    });
    connect(cadre, &CadreCategorie::cataChoisie, this, [this] { charge(); });
    connect(cmdImprimer, &QPushButton::clicked, this, [this] { Imprimer_Click(); });
}

void Form27::charge()
{
    const int cata = cadre->cata();
    // -1 means no category is chosen.
    if (cata == -1)
        return;
    Dialogs& ui = m_c6.services().dialogs;
    sansErreurMoteur(ui, [&] {
        // The busy cursor lasts while the list is loaded and shown.
        BusyCursor sablier(ui);
        m_liste = m_c6.judokaLists().listeCategorie(cata, cadre->sexe());
        // m_cata is set only once the list is loaded; the printout uses m_liste.
        m_cata = cata;
        lstJudokas->remplit(lignesParClubs(m_liste, ListTexts::lire(m_c6.db())));
        // The count shown is the competition's Nb_Judokas, read after listeCategorie.
        lblNombre->setText(QString::number(m_c6.Nb_Judokas));
    });
}

void Form27::Imprimer_Click()
{
    if (m_cata == -1)
        return;
    sansErreurMoteur(m_c6.services().dialogs, [&] {
        Class7 kit(m_c6.services());
        // The printout's title is the text of the category combo box; the count is the size of the
        // kept list.
        ListPrintouts(kit, m_c6).IMPR_Liste_Cata_Club(cadre->cboCata->currentText(), m_liste.judokas,
                                                      int(m_liste.judokas.size()));
    });
}

} // namespace vako::gui
