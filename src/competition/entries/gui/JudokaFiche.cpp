/*
 * Builds the editing grid for one judoka: name fields, sex radios, age and weight categories, club
 * with its district, department and region, belt, and presence. Each combo keeps its ids as item
 * data, and club items also keep their whole row so the three read-only club fields can be filled
 * without another query. The lists cascade: a sex change reloads the age categories, which reload
 * the weight categories, and a club choice fills the club fields. An event filter on the entry
 * fields turns Enter into a move to the next usable field and runs the licence and weight rules
 * when the focus leaves or enters. The windows use remplit or vide to load or clear a judoka,
 * saisie to read the values, and setLectureSeule to lock the fields.
 */
#include "competition/entries/gui/JudokaFiche.h"

#include "competition/entries/CompetitionEntries.h"
#include "competition/entries/WeightText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vako::gui {

namespace {

// Qt::UserRole holds a club's id; this second role holds the club's full row, which clubChange
// reads for district, department and region.
const int kRowRole = Qt::UserRole + 1;

// Returns -1 when nothing is chosen; otherwise the item data of the chosen line, read as an int.
int idOf(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
}

// Chooses the line of `id`, else the first line.
void choisitIdOuPremier(QComboBox* combo, int id)
{
    const int i = combo->findData(id);
    combo->setCurrentIndex(i >= 0 ? i : (combo->count() > 0 ? 0 : -1));
}

// A focus change that the user made inside the window (not a message box
// or a menu taking the focus for a while).
bool focusDansLaFenetre(QEvent* event)
{
    // Callers check that the event is a focus event before calling this. Without the filter, an
    // inform box shown by a field rule would take the focus and then give it back, and that rule
    // would run again.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

JudokaFiche::JudokaFiche(CompetitionEntries& c6, QWidget* parent) : QWidget(parent), m_c6(c6)
{
    auto* judoka = new QGroupBox(QStringLiteral("Judoka"));
    txtNom = new QLineEdit;
    txtNom->setMaxLength(20);
    txtPrenom = new QLineEdit;
    txtPrenom->setMaxLength(20);
    txtLicence = new QLineEdit;
    txtLicence->setMaxLength(16);
    auto* gJudoka = new QGridLayout(judoka);
    gJudoka->addWidget(new QLabel(QStringLiteral("Nom")), 0, 0);
    gJudoka->addWidget(txtNom, 0, 1);
    gJudoka->addWidget(new QLabel(QStringLiteral("Prénom")), 1, 0);
    gJudoka->addWidget(txtPrenom, 1, 1);
    gJudoka->addWidget(new QLabel(QStringLiteral("Licence")), 2, 0);
    gJudoka->addWidget(txtLicence, 2, 1);

    auto* sexe = new QGroupBox(QStringLiteral("Sexe"));
    optMasculin = new QRadioButton(QStringLiteral("Masculin"));
    optFeminin = new QRadioButton(QStringLiteral("Féminin"));
    optMasculin->setChecked(true);
    auto* lSexe = new QHBoxLayout(sexe);
    lSexe->addWidget(optMasculin);
    lSexe->addWidget(optFeminin);

    auto* cata = new QGroupBox(QStringLiteral("Catégorie d'âge"));
    cboCata = new QComboBox;
    cmdAnnee = new QPushButton(QStringLiteral("?"));
    // NoFocus lets the button be clicked without taking the focus, so clicking it runs no field's
    // focus-out rule.
    cmdAnnee->setFocusPolicy(Qt::NoFocus);
    auto* lCata = new QHBoxLayout(cata);
    lCata->addWidget(cboCata, 1);
    lCata->addWidget(cmdAnnee);

    auto* catp = new QGroupBox(QStringLiteral("Catégorie de poids"));
    txtPoids = new QLineEdit;
    // Stays disabled until an age category is chosen; cataChange turns it on.
    txtPoids->setEnabled(false);
    lstCatp = new QListWidget;
    lstCatp->setMaximumHeight(90);
    lblCatp = new QLabel;
    QFont grand = lblCatp->font();
    grand.setPointSize(18);
    grand.setBold(true);
    lblCatp->setFont(grand);
    auto* gCatp = new QGridLayout(catp);
    gCatp->addWidget(new QLabel(QStringLiteral("Poids exact")), 0, 0);
    gCatp->addWidget(txtPoids, 0, 1);
    gCatp->addWidget(new QLabel(QStringLiteral("Kg")), 0, 2);
    gCatp->addWidget(new QLabel(QStringLiteral("Catégorie")), 1, 0);
    gCatp->addWidget(lstCatp, 1, 1, 1, 2);
    gCatp->addWidget(lblCatp, 2, 0, 1, 3);

    auto* club = new QGroupBox(QStringLiteral("Club"));
    cboClub = new QComboBox;
    txtDistrict = new QLineEdit;
    txtDepartement = new QLineEdit;
    txtRegion = new QLineEdit;
    for (QLineEdit* e : {txtDistrict, txtDepartement, txtRegion}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    cmdMajClubs = new QPushButton(QStringLiteral("Mettre à jour"));
    cmdMajClubs->setFocusPolicy(Qt::NoFocus);
    auto* gClub = new QGridLayout(club);
    gClub->addWidget(cboClub, 0, 0, 1, 2);
    gClub->addWidget(cmdMajClubs, 0, 2);
    gClub->addWidget(new QLabel(QStringLiteral("District")), 1, 0);
    gClub->addWidget(txtDistrict, 1, 1, 1, 2);
    gClub->addWidget(new QLabel(QStringLiteral("Dép.")), 2, 0);
    gClub->addWidget(txtDepartement, 2, 1, 1, 2);
    gClub->addWidget(new QLabel(QStringLiteral("Région")), 3, 0);
    gClub->addWidget(txtRegion, 3, 1, 1, 2);

    auto* ceinture = new QGroupBox(QStringLiteral("Ceinture"));
    cboCeinture = new QComboBox;
    (new QHBoxLayout(ceinture))->addWidget(cboCeinture);

    auto* presence = new QGroupBox(QStringLiteral("Présence"));
    chkPresent = new QCheckBox(QStringLiteral("Présent"));
    (new QHBoxLayout(presence))->addWidget(chkPresent);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(judoka, 0, 0);
    grid->addWidget(sexe, 1, 0);
    grid->addWidget(cata, 2, 0);
    grid->addWidget(ceinture, 3, 0);
    grid->addWidget(catp, 0, 1, 2, 1);
    grid->addWidget(club, 2, 1);
    grid->addWidget(presence, 3, 1);

    // Only these widgets are filtered; lstCatp and the buttons get no Enter handling and no focus
    // rules.
    for (QWidget* w : QList<QWidget*>{txtNom, txtPrenom, txtLicence, optMasculin, optFeminin, cboCata, txtPoids,
                                      cboClub, cboCeinture, chkPresent})
        w->installEventFilter(this);

    // Toggling one radio of the pair also toggles the other, so a single connection sees each sex
    // change exactly once.
    connect(optFeminin, &QRadioButton::toggled, this, [this] { sexeChange(); });
    connect(cboCata, &QComboBox::currentIndexChanged, this, [this] { cataChange(); });
    connect(lstCatp, &QListWidget::currentRowChanged, this, [this] { catpChange(); });
    connect(cboClub, &QComboBox::currentIndexChanged, this, [this] { clubChange(); });
    // textEdited fires only for typing, so a call to setText from remplit or quittePoids does not
    // run the character check.
    connect(txtPoids, &QLineEdit::textEdited, this, [this](const QString& t) { poidsSaisi(t); });
    connect(chkPresent, &QCheckBox::toggled, this, [this](bool c) { presentClique(c); });
    connect(cmdAnnee, &QPushButton::clicked, this, [this] { choisitCataDeLAnnee(); });
    connect(cmdMajClubs, &QPushButton::clicked, this, [this] { chargeClubs(); });
}

Dialogs& JudokaFiche::ui() const
{
    return m_c6.services().dialogs;
}

// ---- Lists -------------------------------------------------------------------

void JudokaFiche::chargeListes()
{
    sexeChange();
    chargeClubs();
    // Belts are reloaded with signals blocked and left unchosen, so a fresh form has no belt.
    const QSignalBlocker bloque(cboCeinture);
    cboCeinture->clear();
    for (const TextRow& r : m_c6.Charge_Ceintures())
        cboCeinture->addItem(col(r, 2), col(r, 1).toInt());
    cboCeinture->setCurrentIndex(-1);
}

void JudokaFiche::chargeClubs()
{
    // Keeps the previous club by its id; if that id is no longer in the rebuilt list, findData
    // gives -1 and no club is chosen. clubChange runs once, after the blocker has ended.
    const int avant = clubChoisi();
    {
        const QSignalBlocker bloque(cboClub);
        cboClub->clear();
        auto ajoute = [this](const TextRow& r) {
            cboClub->addItem(col(r, 2), col(r, 1).toInt());
            cboClub->setItemData(cboClub->count() - 1, r, kRowRole);
        };
        for (const TextRow& r : m_c6.Liste_Clubs())
            ajoute(r);
        // The judoka shown keeps his club even when it is not ticked present:
        // saving him unchanged must not move him to another club.
        if (m_clubDuJudoka != -1 && cboClub->findData(m_clubDuJudoka) < 0) {
            for (const TextRow& r : m_c6.Cherche_Club_Tous())
                if (col(r, 1).toInt() == m_clubDuJudoka)
                    ajoute(TextRow{col(r, 1), col(r, 2), col(r, 10), col(r, 6), col(r, 8), col(r, 11)});
        }
        cboClub->setCurrentIndex(cboClub->findData(avant));
    }
    clubChange();
}

void JudokaFiche::sexeChange()
{
    {
        const QSignalBlocker bloque(cboCata);
        cboCata->clear();
        // The age category name is taken from column 4 for "Féminin" and from column 3 for
        // "Masculin".
        const int colonneNom = sexe() ? 4 : 3;
        for (const TextRow& r : m_c6.Charge_Cata())
            cboCata->addItem(col(r, colonneNom), col(r, 1).toInt());
        // No category is chosen after a reload, so the cataChange call below empties the weight
        // list and disables the weight field.
        cboCata->setCurrentIndex(-1);
    }
    cataChange();
}

void JudokaFiche::cataChange()
{
    {
        const QSignalBlocker bloque(lstCatp);
        lstCatp->clear();
        const int cata = cataChoisie();
        if (cata != -1) {
            for (const TextRow& r : m_c6.Charge_catP(cata, sexe())) {
                // A limit column of "-1" gives a "-" prefix and any other value gives "+". For
                // example, a row with 60 in column 2 and -1 in column 3 shows "-60 Kg".
                const QString signe = col(r, 3) == QLatin1String("-1") ? QStringLiteral("-") : QStringLiteral("+");
                auto* item = new QListWidgetItem(signe + col(r, 2) + QStringLiteral(" Kg"));
                item->setData(Qt::UserRole, col(r, 1).toInt());
                lstCatp->addItem(item);
            }
        }
    }
    lblCatp->clear();
    // The weight can be typed only in an editable form that has a category chosen.
    txtPoids->setEnabled(!m_lectureSeule && cataChoisie() != -1);
}

void JudokaFiche::catpChange()
{
    const QListWidgetItem* item = lstCatp->currentItem();
    lblCatp->setText(item ? item->text() : QString());
}

void JudokaFiche::clubChange()
{
    // The club row comes from kRowRole. When no club is chosen, an empty row is used.
    const TextRow r = cboClub->currentIndex() < 0 ? TextRow() : cboClub->currentData(kRowRole).toStringList();
    txtDistrict->setText(col(r, 5));
    txtDepartement->setText(col(r, 4));
    txtRegion->setText(col(r, 3));
}

void JudokaFiche::choisitCata(int cata)
{
    // The signal is not blocked, so cataChange reloads the weight list. An id that is not in the
    // list clears the choice.
    cboCata->setCurrentIndex(cboCata->findData(cata));
}

// ---- Values ------------------------------------------------------------------

bool JudokaFiche::sexe() const { return optFeminin->isChecked(); }
// Returns 0 both for an empty field and for text that lirePoids cannot read.
float JudokaFiche::poids() const { return lirePoids(txtPoids->text()).value_or(0.0f); }
int JudokaFiche::cataChoisie() const { return idOf(cboCata); }
int JudokaFiche::clubChoisi() const { return idOf(cboClub); }
int JudokaFiche::ceintureChoisie() const { return idOf(cboCeinture); }

int JudokaFiche::catpChoisie() const
{
    const QListWidgetItem* item = lstCatp->currentItem();
    // The Qt::UserRole data of the line is the weight-category id that cataChange stored.
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

SaisieJudoka JudokaFiche::saisie() const
{
    SaisieJudoka s;
    s.nom = txtNom->text();
    s.prenom = txtPrenom->text();
    s.licence = txtLicence->text();
    s.cata = cataChoisie();
    s.catp = catpChoisie();
    s.club = clubChoisi();
    s.ceinture = ceintureChoisie();
    return s;
}

// The club is read before it is cleared, because it may be restored afterwards. m_clubDuJudoka is
// reset so that chargeClubs no longer adds the previous judoka's absent club.
void JudokaFiche::vide(bool garderClub)
{
    const int club = clubChoisi();
    m_clubDuJudoka = -1;
    txtNom->clear();
    txtPrenom->clear();
    txtLicence->clear();
    txtPoids->clear();
    {
        const QSignalBlocker bloque(optFeminin);
        optMasculin->setChecked(true);
    }
    {
        const QSignalBlocker bloque(chkPresent);
        chkPresent->setChecked(false);
    }
    {
        const QSignalBlocker bloque(cboClub);
        // With the index at -1, chargeClubs inside chargeListes finds no previous club and leaves
        // none chosen; the club saved above is restored only when garderClub is set.
        cboClub->setCurrentIndex(-1);
    }
    chargeListes();
    if (garderClub)
        cboClub->setCurrentIndex(cboClub->findData(club));
    clubChange();
}

// Column 6 equal to "-1" means "Féminin". The sex is set with signals blocked, so sexeChange is
// called explicitly to reload the age categories before the category id from column 9 is chosen.
// That choice fires cataChange, which fills the weight list that chercheCatp searches below.
void JudokaFiche::remplit(const TextRow& j)
{
    txtNom->setText(col(j, 2));
    txtPrenom->setText(col(j, 3));
    {
        const QSignalBlocker bloque(optFeminin);
        (col(j, 6) == QLatin1String("-1") ? optFeminin : optMasculin)->setChecked(true);
    }
    sexeChange();
    choisitIdOuPremier(cboCata, col(j, 9).toInt());
    txtPoids->setText(poidsAvecSeparateurUtilisateur(col(j, 7)));
    txtLicence->setText(col(j, 4));
    choisitIdOuPremier(cboCeinture, col(j, 10).toInt());
    // A club deleted since leaves the list unchosen: saving then says so.
    m_clubDuJudoka = col(j, 5).toInt();
    chargeClubs();
    cboClub->setCurrentIndex(cboClub->findData(m_clubDuJudoka));
    // The weight category is found only after the club is set. When it is found, the focus goes to
    // the club, as it does after typing a weight.
    if (chercheCatp())
        cboClub->setFocus(Qt::OtherFocusReason);
    // Blocked so that presentClique does not uncheck a present judoka whose weight reads as 0.
    const QSignalBlocker bloque(chkPresent);
    chkPresent->setChecked(col(j, 11) == QLatin1String("-1"));
}

// Text fields become read-only and the other inputs are disabled. txtPoids is not in the disabled
// list; it is enabled here and made read-only above.
void JudokaFiche::setLectureSeule(bool lectureSeule)
{
    m_lectureSeule = lectureSeule;
    for (QLineEdit* e : {txtNom, txtPrenom, txtLicence, txtPoids})
        e->setReadOnly(lectureSeule);
    for (QWidget* w : QList<QWidget*>{optMasculin, optFeminin, cboCata, cmdAnnee, lstCatp, cboClub, cboCeinture,
                                      chkPresent})
        w->setEnabled(!lectureSeule);
    txtPoids->setEnabled(true);
}

// ---- Field rules -------------------------------------------------------------

void JudokaFiche::quitteLicence()
{
    // In a read-only form the licence is neither checked nor rewritten.
    if (m_lectureSeule)
        return;
    const LicenceQuittee r = vako::quitteLicence(m_c6, txtLicence->text());
    txtLicence->setText(r.texte);
    if (r.sexe)
        (*r.sexe ? optFeminin : optMasculin)->setChecked(true);   // reloads the categories when it changes
    if (!r.message.isEmpty())
        ui().inform(r.message, MsgIcon::Exclamation);
    // The category is chosen after the sex, because the sex change has already reloaded the
    // category list for that sex.
    if (r.cata != -1) {
        choisitCata(r.cata);
        txtPoids->setFocus(Qt::OtherFocusReason);
    }
}

void JudokaFiche::choisitCataDeLAnnee()
{
    bool ok = false;
    // A cancelled or non-numeric answer leaves ok false, and nothing changes.
    const int annee = ui().input(QStringLiteral("Année ?"), QStringLiteral("Recherche de la catégorie")).trimmed().toInt(&ok);
    if (!ok)
        return;
    QString message;
    const int cata = categorieDeLAnnee(m_c6, annee, &message);
    if (cata == -1) {
        ui().inform(message, MsgIcon::Exclamation);
        return;
    }
    // As after a licence: the weight comes next.
    choisitCata(cata);
    txtPoids->setFocus(Qt::OtherFocusReason);
}

// Runs when the weight field takes the focus. It clears the field so a new weight can be typed;
// with no category chosen it shows a message and sends the focus to the category combo instead.
void JudokaFiche::entrePoids()
{
    if (m_lectureSeule)
        return;
    if (cataChoisie() == -1) {
        ui().inform(QStringLiteral("Vous devez d'abord choisir une catégorie d'age"), MsgIcon::Exclamation);
        cboCata->setFocus(Qt::OtherFocusReason);
        return;
    }
    txtPoids->clear();
}

// An empty field is refused, but "0" is accepted as an unknown weight. Unreadable text is cleared,
// and the focus goes back to the field in both cases. Readable text is rewritten with the user's
// decimal separator, then matched to a weight category.
void JudokaFiche::quittePoids()
{
    if (m_lectureSeule || cataChoisie() == -1)
        return;
    const QString texte = txtPoids->text();
    if (texte.isEmpty()) {
        ui().inform(QStringLiteral("Vous devez impérativement saisir un poids. '0' si le poids n'est pas connu"),
                    MsgIcon::Exclamation);
        txtPoids->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!lirePoids(texte)) {
        ui().inform(m_poidsInvalide, MsgIcon::Exclamation);
        txtPoids->clear();
        txtPoids->setFocus(Qt::OtherFocusReason);
        return;
    }
    txtPoids->setText(poidsAvecSeparateurUtilisateur(texte));
    if (chercheCatp())
        cboClub->setFocus(Qt::OtherFocusReason);
}

bool JudokaFiche::chercheCatp()
{
    const int cata = cataChoisie();
    // Trouve_Catp gives a CP_ID, which is looked for in the list's item data. When there is no
    // category, or the id is not in the list, the selection is cleared and the message is shown.
    const int catp = cata == -1 ? -1 : m_c6.Trouve_Catp(cata, sexe(), poids()).CP_ID;
    for (int i = 0; i < lstCatp->count(); ++i) {
        if (catp != -1 && lstCatp->item(i)->data(Qt::UserRole).toInt() == catp) {
            lstCatp->setCurrentRow(i);
            return true;
        }
    }
    lstCatp->setCurrentRow(-1);
    ui().inform(QStringLiteral("Aucun poids ne correspond"));
    return false;
}

void JudokaFiche::poidsSaisi(const QString& texte)
{
    // Runs on each keystroke. A single invalid character clears the whole field, not only that
    // character.
    if (poidsCaracteresValides(texte))
        return;
    ui().inform(m_poidsInvalide, MsgIcon::Exclamation);
    txtPoids->clear();
}

void JudokaFiche::presentClique(bool coche)
{
    // Only ticking the box is checked, and it needs a non-zero weight; unticking is always
    // allowed. The blocker stops the untick below from calling this method again.
    if (!coche || poids() != 0)
        return;
    ui().inform(QStringLiteral("Impossible de valider la présence du judoka. Le poids doit être différent de 0"),
                MsgIcon::Exclamation);
    const QSignalBlocker bloque(chkPresent);
    chkPresent->setChecked(false);
}

// ---- Enter and focus ---------------------------------------------------------

void JudokaFiche::suivant(QWidget* from)
{
    // Only the checked radio is in the order, so Enter on either radio moves to cboCata.
    QWidget* sexeCoche = sexe() ? static_cast<QWidget*>(optFeminin) : optMasculin;
    const QList<QWidget*> ordre{txtNom, txtPrenom, txtLicence, sexeCoche, cboCata, txtPoids,
                                cboClub, cboCeinture, chkPresent, m_apresPresent};
    int i = ordre.indexOf(from == optMasculin || from == optFeminin ? sexeCoche : from);
    if (i < 0)
        return;
    // Disabled or hidden widgets are skipped, and so is a null m_apresPresent. For example, with
    // txtPoids disabled, Enter on cboCata goes to cboClub. When no later widget can take the
    // focus, the focus stays where it is.
    for (++i; i < ordre.size(); ++i) {
        QWidget* w = ordre.at(i);
        if (w && w->isEnabled() && w->isVisible()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool JudokaFiche::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed by returning true, so the focused widget never receives it. The name
        // is set to upper case and the first name to lower case, while leaving the first name by
        // focus passes it through MAJ_prenom instead.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtNom)
                txtNom->setText(txtNom->text().toUpper());
            else if (watched == txtPrenom)
                txtPrenom->setText(txtPrenom->text().toLower());
            suivant(static_cast<QWidget*>(watched));
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && focusDansLaFenetre(event)) {
        if (watched == txtNom)
            txtNom->setText(txtNom->text().toUpper());
        else if (watched == txtPrenom)
            txtPrenom->setText(m_c6.MAJ_prenom(txtPrenom->text()));
        else if (watched == txtLicence)
            quitteLicence();
        else if (watched == txtPoids)
            quittePoids();
    } else if (event->type() == QEvent::FocusIn && watched == txtPoids && focusDansLaFenetre(event)) {
        entrePoids();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vako::gui
