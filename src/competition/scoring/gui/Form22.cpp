// Form22: the points by rank.
#include "competition/scoring/gui/Form22.h"

#include "competition/pools/Class10.h"
#include "competition/scoring/PointsSaisis.h"
#include "platform/dialogs/Dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vako::gui {

Form22::Form22(Dialogs& ui, QWidget* parent) : QDialog(parent), m_ui(ui)
{
    setWindowTitle(QStringLiteral("Points en fct du classement"));
    // Index 0 holds the presence points and 1 to 6 the ranks, so the rank boxes read points[i + 1]
    // and the presence box reads points[0].
    const std::array<qint16, 7> points = Class10::Output_Pts_Fct_Class();
    const char* rangs[6] = {"1er", "2ème", "3ème", "4ème", "5ème", "6ème"};

    auto* classement = new QGroupBox(QStringLiteral("Points en fonction du classement"));
    auto* lc = new QGridLayout(classement);
    for (int i = 0; i < 6; ++i) {
        txtRang[i] = new QLineEdit(QString::number(points[i + 1]));
        // The rank labels are UTF-8 literals, so fromUtf8 keeps their accented letters.
        lc->addWidget(new QLabel(QString::fromUtf8(rangs[i])), i, 0);
        lc->addWidget(txtRang[i], i, 1);
        lc->addWidget(new QLabel(QStringLiteral("Pts")), i, 2);
    }
    auto* presence = new QGroupBox(QStringLiteral("Points Présence"));
    txtPresence = new QLineEdit(QString::number(points[0]));
    auto* lp = new QHBoxLayout(presence);
    lp->addWidget(txtPresence);
    lp->addWidget(new QLabel(QStringLiteral("Pts")));
    cmdOK = new QPushButton(QStringLiteral("OK"));
    // As the dialog's default button, OK also runs when Enter is pressed in any box.
    cmdOK->setDefault(true);

    auto* l = new QVBoxLayout(this);
    l->addWidget(classement);
    l->addWidget(presence);
    l->addWidget(cmdOK, 0, Qt::AlignRight);
    connect(cmdOK, &QPushButton::clicked, this, [this] { OK_Click(); });
}

void Form22::OK_Click()
{
    QStringList textes;
    // The six rank boxes go first and presence goes last, the order lirePoints reads them in.
    for (QLineEdit* box : txtRang)
        textes << box->text();
    textes << txtPresence->text();
    const auto points = lirePoints(textes);
    // One bad box refuses the whole entry: nothing is saved and the dialog stays open so the
    // values can be corrected.
    if (!points) {
        m_ui.inform(PointsInvalides, MsgIcon::Exclamation);
        return;
    }
    // Saved only once every box has parsed; accept then closes the modal dialog with success.
    Class10::Def_Pts_Fct_Class(points->rangs[0], points->rangs[1], points->rangs[2], points->rangs[3],
                               points->rangs[4], points->rangs[5], points->presence);
    accept();
}

} // namespace vako::gui
