/*
 * Builds the about box in code: the program logo from the club identity, the title, version, club
 * name, a fixed description and the legal text, with OK accepting the dialog and a second button
 * opening the system information window. The one-argument constructor takes the running program's
 * identity and hands it to the other one.
 */
#include "app/gui/frmAbout.h"

#include "app/ClubIdentity.h"
#include "app/ProgramInfo.h"
#include "app/gui/InfosSysteme.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

frmAbout::frmAbout(QWidget* parent) : frmAbout(ClubIdentity::current(), parent)
{
}

frmAbout::frmAbout(const ClubIdentity& identity, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("À propos de ") + ProgramInfo::title());

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("picIcon"));
    // A null image leaves the logo label empty; otherwise it is scaled to 96 pixels wide, keeping
    // its proportions.
    if (!identity.Logo_Programme.isNull())
        logo->setPixmap(QPixmap::fromImage(
            identity.Logo_Programme.scaledToWidth(96, Qt::SmoothTransformation)));

    lblTitle = new QLabel(ProgramInfo::title(), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    // The title is 1.6 times the label's default size and bold: a 9 pt default gives 14.4 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = new QLabel(ProgramInfo::versionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblClub = new QLabel(identity.Nom_Club, this);
    lblClub->setObjectName(QStringLiteral("lblClub"));
    lblDescription = new QLabel(
        QStringLiteral("- Gestion des \"Fiches judoka\" du club, des Cours et des invitations aux compétitions.")
            + QLatin1Char('\n')
            + QStringLiteral("- Gestion des Compétitions en utilisant des poules de 2 à 6 judokas"),
        this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDisclaimer = new QLabel(ProgramInfo::legalText(), this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button, so Enter accepts; the other button never takes Enter, even when it
    // has the focus.
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&Infos système..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAutoDefault(false);

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addWidget(lblClub);
    text->addWidget(lblDescription);
    auto* top = new QHBoxLayout;
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);
    // The text column takes the spare width beside the logo; below them the disclaimer takes the
    // spare width beside the button column.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    setMinimumWidth(480);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::cmdSysInfo_Click()
{
    // The window is created on the stack as a child of the about box and shown modally; it is
    // destroyed when exec returns.
    InfosSysteme info(this);
    info.exec();
}

} // namespace vako::gui
