/*
 * Builds a fixed-size dialog with one list and one print button. The list is filled once, in the
 * constructor, from SansCertificat::liste. The button passes the same services, club and
 * base-opening value to SansCertificat::imprime.
 */
#include "club/members/gui/Form5.h"

#include "club/members/SansCertificat.h"
#include "platform/dialogs/Services.h"

#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vako::gui {

Form5::Form5(Services& services, OuvreBaseClub ouvre, const ClubIdentity& club, QWidget* parent)
    : QDialog(parent), m_services(services), m_ouvre(std::move(ouvre)), m_club(club)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(SansCertificat::Caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* vbox = new QVBoxLayout(this);
    List1 = new QListWidget;
    vbox->addWidget(List1);
    cmdImprimer = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QString());
    cmdImprimer->setToolTip(QStringLiteral("Imprimer"));
    vbox->addWidget(cmdImprimer, 0, Qt::AlignHCenter);
    connect(cmdImprimer, &QPushButton::clicked, this, &Form5::Imprimer_Click);
    // When liste yields no value, the list stays empty and the dialog still opens.
    if (const auto liste = SansCertificat::liste(m_services, m_ouvre))
        List1->addItems(*liste);
}

void Form5::Imprimer_Click()
{
    SansCertificat::imprime(m_services, m_club, m_ouvre);
}

} // namespace vako::gui
