#include "app/gui/OuvertureFichiers.h"

#include "app/gui/Form4.h"
#include "app/gui/MDIForm1.h"
#include "app/startup/LigneDeCommande.h"
#include "platform/dialogs/Services.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace vako::gui {

namespace {

// A modal dialog asks for something: waits that long before trying again.
constexpr int AttenteDialogueMs = 500;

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

OuvertureFichiers::OuvertureFichiers(Services& services, QWidget* demarrage, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_demarrage(demarrage)
{
    if (demarrage)
        connect(demarrage, &QObject::destroyed, this,
                [this] { QTimer::singleShot(0, this, &OuvertureFichiers::traite); });
}

void OuvertureFichiers::recoit(const QString& fichier)
{
    // The last file given wins: one competition is open at a time.
    if (!fichier.isEmpty() || !m_attend)
        m_enAttente = fichier;
    m_attend = true;
    QTimer::singleShot(0, this, &OuvertureFichiers::traite);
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
    // A question is open (a password, a confirmation): it is answered first.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        auPremierPlan(modal);
        QTimer::singleShot(AttenteDialogueMs, this, &OuvertureFichiers::traite);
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
