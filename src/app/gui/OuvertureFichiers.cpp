#include "app/gui/OuvertureFichiers.h"

#include "app/gui/Form4.h"
#include "app/gui/MDIForm1.h"
#include "app/gui/VakoApplication.h"
#include "app/startup/LigneDeCommande.h"
#include "platform/dialogs/Services.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace vako::gui {

namespace {

// The program is busy: waits that long before trying again.
constexpr int AttenteOccupeMs = 300;

// Busy: a modal window is open, or this event is handled inside another
// one (an action showing a dialog or a progress window).
bool programmeOccupe()
{
    if (QApplication::activeModalWidget())
        return true;
    const auto* app = dynamic_cast<const VakoApplication*>(QCoreApplication::instance());
    return app && app->evenementsEnCours() > 1;
}

Form4* fenetreClub()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form4 = qobject_cast<Form4*>(w); form4 && form4->isVisible())
            return form4;
    return nullptr;
}

void auPremierPlan(QWidget* w)
{
    if (w->isMinimized())
        w->showNormal();
    w->raise();
    w->activateWindow();
}

} // namespace

OuvertureFichiers::OuvertureFichiers(Services& services, QWidget* demarrage, Occupe occupe, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_demarrage(demarrage)
    , m_occupe(occupe ? std::move(occupe) : Occupe(&programmeOccupe))
    , m_essai(new QTimer(this))
{
    m_essai->setSingleShot(true);
    connect(m_essai, &QTimer::timeout, this, &OuvertureFichiers::traite);
    if (demarrage)
        connect(demarrage, &QObject::destroyed, m_essai, [this] { m_essai->start(0); });
}

void OuvertureFichiers::recoit(const QString& fichier)
{
    // The last file given wins: one competition is open at a time.
    if (!fichier.isEmpty() || !m_attend)
        m_enAttente = fichier;
    m_attend = true;
    m_essai->start(0);
}

void OuvertureFichiers::traite()
{
    if (!m_attend)
        return;
    // The club identity is checked first; its "OK" brings the file back here.
    if (m_demarrage && m_demarrage->isVisible()) {
        auPremierPlan(m_demarrage);
        return;
    }
    // A question is open (a password, a confirmation) or an operation is
    // under way (the check of a file being opened): it ends first.
    if (m_occupe()) {
        if (QWidget* modal = QApplication::activeModalWidget())
            auPremierPlan(modal);
        m_essai->start(AttenteOccupeMs);
        return;
    }
    Form4* form4 = fenetreClub();
    if (!form4)
        return; // the program is ending
    m_attend = false;
    const QString fichier = std::exchange(m_enAttente, QString());
    if (fichier.isEmpty()) {
        MDIForm1* competition = form4->competitionWindowIfCreated();
        auPremierPlan(competition && competition->isVisible() ? static_cast<QWidget*>(competition) : form4);
        return;
    }
    if (const QString refus = refusFichierCompetition(fichier); !refus.isEmpty()) {
        auPremierPlan(form4);
        m_services.dialogs.inform(refus, MsgIcon::Exclamation);
        return;
    }
    form4->mnuCompetition_Click();
    form4->competitionWindow()->Ouvrir_Fichier(fichier);
}

} // namespace vako::gui
