/*
 * Builds a five-tab copy dialog whose pages are columns of checkboxes, each page ending with a
 * Copier button. A click reads that tab's boxes into its column struct, through colonnesJudokas
 * and the like. The slot passes that struct, with the dialogs and the base opener, to the free
 * copy function of the same name in vako, run inside sansErreurMoteur. The tab builders create
 * every widget the slots and readers use, so they run before the connections in the constructor.
 * Address frames follow their box, and of the checkboxes only Nom and Prénom start ticked.
 */
#include "club/reports/gui/Form91.h"

#include "common/EngineErrors.h"
#include "platform/dialogs/Services.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vako::gui {

const QString Form91::Caption = QStringLiteral("Copier");

namespace {

// The label is read as UTF-8 for its accents and "€", the object name as Latin-1. The box is owned
// by parent and placed in layout.
QCheckBox* case_(QWidget* parent, QBoxLayout* layout, const char* nom, const char* texte)
{
    auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
    c->setObjectName(QString::fromLatin1(nom));
    layout->addWidget(c);
    return c;
}

QPushButton* boutonCopier(QWidget* parent, QBoxLayout* layout, const char* nom)
{
    auto* b = new QPushButton(QStringLiteral("Copier"), parent);
    b->setObjectName(QString::fromLatin1(nom));
    // Not auto-default, so the button does not become the dialog's default button when it takes
    // focus.
    b->setAutoDefault(false);
    // With stretch 0 and right alignment, the button keeps its natural width at the right edge of
    // the page.
    layout->addWidget(b, 0, Qt::AlignRight);
    return b;
}

// The frame "Adresse" under its box, "En une seule donnée" chosen, usable
// only while the box is ticked.
CadreAdresse cadreAdresse(QWidget* parent, QBoxLayout* layout, QCheckBox* adresse, const char* nom)
{
    CadreAdresse c;
    c.cadre = new QGroupBox(QStringLiteral("Adresse"), parent);
    c.cadre->setObjectName(QString::fromLatin1(nom));
    c.optUneSeuleDonnee = new QRadioButton(QStringLiteral("En une seule donnée"), c.cadre);
    c.optPlusieursDonnees = new QRadioButton(QStringLiteral("En plusieurs données"), c.cadre);
    // The two radios share a parent and so exclude each other. Ticking the first makes format()
    // answer UneSeuleDonnee until the user picks the other.
    c.optUneSeuleDonnee->setChecked(true);
    auto* v = new QVBoxLayout(c.cadre);
    v->addWidget(c.optUneSeuleDonnee);
    v->addWidget(c.optPlusieursDonnees);
    // The frame takes its box's state now and follows every toggle after. The boxes passed in are
    // new and unticked, so each frame starts disabled.
    c.cadre->setEnabled(adresse->isChecked());
    // The connection has the frame as context, so it ends with the frame.
    QObject::connect(adresse, &QCheckBox::toggled, c.cadre, &QWidget::setEnabled);
    layout->addWidget(c.cadre);
    return c;
}

// A box with the box "€" beside it.
QCheckBox* caseEuros(QWidget* parent, QBoxLayout* layout, QCheckBox*& boite, const char* nom, const char* texte,
                     const char* nomEuros)
{
    // The box and its "€" box share one row, and the stretch holds them to the left.
    auto* ligne = new QHBoxLayout;
    // boite receives the main box through the reference and the "€" box is returned, so the caller
    // keeps both.
    boite = case_(parent, ligne, nom, texte);
    QCheckBox* euros = case_(parent, ligne, nomEuros, "€");
    ligne->addStretch();
    layout->addLayout(ligne);
    return euros;
}

} // namespace

FormatAdresse CadreAdresse::format() const
{
    // Only the second radio is read: since the two are exclusive, anything but it means a single
    // value.
    return optPlusieursDonnees->isChecked() ? FormatAdresse::PlusieursDonnees : FormatAdresse::UneSeuleDonnee;
}

Form91::Form91(Services& services, OuvreBaseClub ouvre, QWidget* parent)
    : QDialog(parent), m_services(services), m_ouvre(std::move(ouvre))
{
    setObjectName(QStringLiteral("Form91"));
    setWindowTitle(Caption);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Added in this order, the tabs take indexes 0 to 4, so index 1 below opens the dialog on
    // Judokas.
    SSTab1->addTab(construitClubs(), QStringLiteral("Clubs"));
    SSTab1->addTab(construitJudokas(), QStringLiteral("Judokas"));
    SSTab1->addTab(construitFamilles(), QStringLiteral("Familles"));
    SSTab1->addTab(construitTarifs(), QStringLiteral("Tarifs"));
    SSTab1->addTab(construitCours(), QStringLiteral("Cours"));
    SSTab1->setCurrentIndex(1);
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(SSTab1);

    // Connected after the builders, which create the buttons; before them these pointers are still
    // null.
    connect(cmdCopierJudokas, &QPushButton::clicked, this, &Form91::Copy_judokas);
    connect(cmdCopierClubs, &QPushButton::clicked, this, &Form91::Copie_Clubs);
    connect(cmdCopierFamilles, &QPushButton::clicked, this, &Form91::Copie_Familles);
    connect(cmdCopierTarifs, &QPushButton::clicked, this, &Form91::Copie_Tarifs);
    connect(cmdCopierCours, &QPushButton::clicked, this, &Form91::Copie_Cours);
}

QWidget* Form91::construitClubs()
{
    // The page has no parent until addTab takes it into the tab widget.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    chkNomClub = case_(page, v, "chkNomClub", "Nom du Club");
    chkPresident = case_(page, v, "chkPresident", "Nom du Président");
    chkAdresseClub = case_(page, v, "chkAdresseClub", "Adresse");
    fraAdresseClub = cadreAdresse(page, v, chkAdresseClub, "fraAdresseClub");
    chkTelephoneClub = case_(page, v, "chkTelephoneClub", "N° de téléphone");
    chkLicenceClubs = case_(page, v, "chkLicenceClubs", "N° de licence du cllub");
    // The stretch pushes the Copier button to the bottom of the page.
    v->addStretch();
    cmdCopierClubs = boutonCopier(page, v, "cmdCopierClubs");
    return page;
}

QWidget* Form91::construitJudokas()
{
    auto* page = new QWidget;
    // The three frames stand side by side in this layout, which goes into the page's layout at the
    // end.
    auto* cadres = new QHBoxLayout;

    fraInfosJudoka = new QGroupBox(QStringLiteral("Infos Judoka"), page);
    auto* infos = new QVBoxLayout(fraInfosJudoka);
    chkNom = case_(fraInfosJudoka, infos, "chkNom", "Nom");
    chkPrenom = case_(fraInfosJudoka, infos, "chkPrenom", "Prénom");
    chkLicence = case_(fraInfosJudoka, infos, "chkLicence", "N° de licence");
    chkNaissance = case_(fraInfosJudoka, infos, "chkNaissance", "Date de naissance");
    chkAdresse = case_(fraInfosJudoka, infos, "chkAdresse", "Adresse");
    fraAdresse = cadreAdresse(fraInfosJudoka, infos, chkAdresse, "fraAdresse");
    chkTelephone = case_(fraInfosJudoka, infos, "chkTelephone", "N° de téléphone");
    chkPortable = case_(fraInfosJudoka, infos, "chkPortable", "N° de téléphone portable");
    chkEmail = case_(fraInfosJudoka, infos, "chkEmail", "e-mail");
    chkFamille = case_(fraInfosJudoka, infos, "chkFamille", "Famille");
    infos->addStretch();
    cadres->addWidget(fraInfosJudoka);

    fraInfoClub = new QGroupBox(QStringLiteral("Info Club"), page);
    auto* club = new QVBoxLayout(fraInfoClub);
    chkClub = case_(fraInfoClub, club, "chkClub", "Club");
    chkLicenceClub = case_(fraInfoClub, club, "chkLicenceClub", "N° de licence du club");
    chkCours = case_(fraInfoClub, club, "chkCours", "Cours");
    chkCertificat = case_(fraInfoClub, club, "chkCertificat", "Certificat médical");
    chkTarifNom = case_(fraInfoClub, club, "chkTarifNom", "Tarif appliqué (Nmn)");
    // chkTarifPrix is set through the reference and chkTarifEuros from the return value.
    chkTarifEuros = caseEuros(fraInfoClub, club, chkTarifPrix, "chkTarifPrix", "Tarif appliqué (Prix)", "chkTarifEuros");
    chkReglement = case_(fraInfoClub, club, "chkReglement", "Règlement");
    club->addStretch();
    cadres->addWidget(fraInfoClub);

    fraCompetition = new QGroupBox(QStringLiteral("Compétition"), page);
    auto* competition = new QVBoxLayout(fraCompetition);
    chkPoids = case_(fraCompetition, competition, "chkPoids", "Poids");
    chkCeinture = case_(fraCompetition, competition, "chkCeinture", "Ceinture");
    chkDemandeResultats = case_(fraCompetition, competition, "chkDemandeResultats", "Demande des résultats");
    chkDatesCeintures = case_(fraCompetition, competition, "chkDatesCeintures", "Date des ceintures");
    competition->addStretch();
    cadres->addWidget(fraCompetition);

    // Of the checkboxes, only Nom and Prénom start ticked.
    chkNom->setChecked(true);
    chkPrenom->setChecked(true);

    // The page's own layout is made last, with the frames above and the Copier button below.
    auto* v = new QVBoxLayout(page);
    v->addLayout(cadres);
    cmdCopierJudokas = boutonCopier(page, v, "cmdCopierJudokas");
    return page;
}

QWidget* Form91::construitFamilles()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    chkNomFamille = case_(page, v, "chkNomFamille", "Nom de la famille");
    chkChefFamille = case_(page, v, "chkChefFamille", "Prénom du chef de famille");
    chkAdresseFamille = case_(page, v, "chkAdresseFamille", "Adresse");
    fraAdresseFamille = cadreAdresse(page, v, chkAdresseFamille, "fraAdresseFamille");
    chkTelephoneFamille = case_(page, v, "chkTelephoneFamille", "N° de téléphone");
    chkCotisationsEuros = caseEuros(page, v, chkCotisations, "chkCotisations", "Cotisations", "chkCotisationsEuros");
    v->addStretch();
    cmdCopierFamilles = boutonCopier(page, v, "cmdCopierFamilles");
    return page;
}

QWidget* Form91::construitTarifs()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // Seven texts for the seven boxes of chkTarifs, in the order colonnesTarifs reads them: index
    // 1, "Prix licence", fills k.licence.
    const char* const textes[] = {"Désignation",    "Prix licence",  "1er Trimestre", "2nd Trimestre",
                                  "3eme Trimestre", "Nb Enveloppes", "Divers"};
    for (size_t i = 0; i < chkTarifs.size(); ++i)
    {
        chkTarifs[i] = case_(page, v, "chkTarifs", textes[i]);
        // The indexed name, chkTarifs0 to chkTarifs6, replaces the one case_ gave.
        chkTarifs[i]->setObjectName(QStringLiteral("chkTarifs%1").arg(i));
    }
    v->addStretch();
    cmdCopierTarifs = boutonCopier(page, v, "cmdCopierTarifs");
    return page;
}

QWidget* Form91::construitCours()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // Four texts in the order of chkCoursTab and of colonnesCours: index 3, "Horaires du cours",
    // fills k.horaires.
    const char* const textes[] = {"Désignation", "Durée", "Catégories d'âge invitées au cours", "Horaires du cours"};
    for (size_t i = 0; i < chkCoursTab.size(); ++i)
    {
        chkCoursTab[i] = case_(page, v, "chkCoursTab", textes[i]);
        // Named chkCoursTab0 to chkCoursTab3.
        chkCoursTab[i]->setObjectName(QStringLiteral("chkCoursTab%1").arg(i));
    }
    v->addStretch();
    cmdCopierCours = boutonCopier(page, v, "cmdCopierCours");
    return page;
}

ColonnesJudokas Form91::colonnesJudokas() const
{
    // The boxes are read as they stand at the click. The address format is read even when Adresse
    // is unticked, since that only disables the frame.
    ColonnesJudokas k;
    k.nom = chkNom->isChecked();
    k.prenom = chkPrenom->isChecked();
    k.licence = chkLicence->isChecked();
    k.naissance = chkNaissance->isChecked();
    k.adresse = chkAdresse->isChecked();
    k.formatAdresse = fraAdresse.format();
    k.telephone = chkTelephone->isChecked();
    k.portable = chkPortable->isChecked();
    k.email = chkEmail->isChecked();
    k.famille = chkFamille->isChecked();
    k.club = chkClub->isChecked();
    k.licenceClub = chkLicenceClub->isChecked();
    k.cours = chkCours->isChecked();
    k.certificat = chkCertificat->isChecked();
    k.tarifNom = chkTarifNom->isChecked();
    k.tarifPrix = chkTarifPrix->isChecked();
    k.tarifEuros = chkTarifEuros->isChecked();
    k.reglement = chkReglement->isChecked();
    k.poids = chkPoids->isChecked();
    k.ceinture = chkCeinture->isChecked();
    k.demandeResultats = chkDemandeResultats->isChecked();
    k.datesCeintures = chkDatesCeintures->isChecked();
    return k;
}

ColonnesClubs Form91::colonnesClubs() const
{
    ColonnesClubs k;
    k.nom = chkNomClub->isChecked();
    k.president = chkPresident->isChecked();
    k.adresse = chkAdresseClub->isChecked();
    k.formatAdresse = fraAdresseClub.format();
    k.telephone = chkTelephoneClub->isChecked();
    k.licence = chkLicenceClubs->isChecked();
    return k;
}

ColonnesFamilles Form91::colonnesFamilles() const
{
    ColonnesFamilles k;
    k.nom = chkNomFamille->isChecked();
    k.prenom = chkChefFamille->isChecked();
    k.adresse = chkAdresseFamille->isChecked();
    k.formatAdresse = fraAdresseFamille.format();
    k.telephone = chkTelephoneFamille->isChecked();
    k.cotisations = chkCotisations->isChecked();
    k.cotisationsEuros = chkCotisationsEuros->isChecked();
    return k;
}

ColonnesTarifs Form91::colonnesTarifs() const
{
    ColonnesTarifs k;
    // Pointers into k, in the order of the boxes. This list, the texts in construitTarifs and the
    // size of chkTarifs must keep the same length and order.
    bool* cases[] = {&k.designation, &k.licence, &k.unTri, &k.deuxTri, &k.troisTri, &k.enveloppes, &k.divers};
    for (size_t i = 0; i < chkTarifs.size(); ++i)
        *cases[i] = chkTarifs[i]->isChecked();
    return k;
}

ColonnesCours Form91::colonnesCours() const
{
    ColonnesCours k;
    // Same pairing as for the tariffs, with the four course boxes.
    bool* cases[] = {&k.designation, &k.duree, &k.categories, &k.horaires};
    for (size_t i = 0; i < chkCoursTab.size(); ++i)
        *cases[i] = chkCoursTab[i]->isChecked();
    return k;
}

void Form91::Copy_judokas()
{
    // The lambda captures by reference and reads the boxes when it runs. The vako:: prefix picks
    // the free copy function, not this slot of the same name.
    sansErreurMoteur(m_services.dialogs, [&] { vako::Copy_judokas(m_services.dialogs, m_ouvre, colonnesJudokas()); });
}

void Form91::Copie_Clubs()
{
    // Same path, with the columns of the club directory.
    sansErreurMoteur(m_services.dialogs, [&] { vako::Copie_Clubs(m_services.dialogs, m_ouvre, colonnesClubs()); });
}

void Form91::Copie_Familles()
{
    // Same path, with the family columns.
    sansErreurMoteur(m_services.dialogs,
                     [&] { vako::Copie_Familles(m_services.dialogs, m_ouvre, colonnesFamilles()); });
}

void Form91::Copie_Tarifs()
{
    // Same path, with the tariff columns.
    sansErreurMoteur(m_services.dialogs, [&] { vako::Copie_Tarifs(m_services.dialogs, m_ouvre, colonnesTarifs()); });
}

void Form91::Copie_Cours()
{
    // Same path, with the course columns.
    sansErreurMoteur(m_services.dialogs, [&] { vako::Copie_Cours(m_services.dialogs, m_ouvre, colonnesCours()); });
}

} // namespace vako::gui
