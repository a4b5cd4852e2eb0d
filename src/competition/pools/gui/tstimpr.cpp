// tstimpr: the pool view window, drawing what Class9 drew and holding its
// rank boxes.
#include "competition/pools/gui/tstimpr.h"

#include "common/EngineErrors.h"
#include "competition/pools/Class9.h"
#include "platform/print/PainterPrinter.h"
#include "platform/print/RecordingPrinter.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vako::gui {

namespace {

// Lengths are in twips, at 1440 per inch, and become pixels as twips × dpi / 1440; for example,
// 10515 twips wide at 96 dpi gives 701 pixels.
constexpr double TwipsParPouce = 1440;
// The window's size and its distance to the screen's right and bottom edges.
constexpr double LargeurTwips = 10515;
constexpr double HauteurTwips = 4680;
constexpr double MargeDroiteTwips = 300;
constexpr double MargeBasTwips = 1500;
const QColor Vert(0, 192, 0);

// The drawing area: plays back the drawing of the last pool.
class ZoneDessin : public QWidget {
public:
    ZoneDessin(const Class9& poulesForm, QWidget* parent) : QWidget(parent), m_poulesForm(poulesForm)
    {
        setObjectName(QStringLiteral("zone"));
    }

protected:
    // Nothing is painted until Class9 holds a recording; each recorded call is replayed at this
    // widget's logical dpi.
    void paintEvent(QPaintEvent*) override
    {
        const RecordingPrinter* dessin = m_poulesForm.dessin();
        if (!dessin)
            return;
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        for (const PrintCall& appel : dessin->calls())
            PainterPrinter::render(painter, appel, logicalDpiX(), logicalDpiY());
    }

private:
    const Class9& m_poulesForm;
};

} // namespace

const QString tstimpr::Caption = QStringLiteral("Visualisation Tableaux");

tstimpr::tstimpr(Class9& poulesForm, Dialogs& ui, QWidget* parent)
    : QWidget(parent, Qt::Window), m_poulesForm(poulesForm), m_ui(ui)
{
    setObjectName(QStringLiteral("tstimpr"));
    setWindowTitle(Caption);
    QPalette blanc = palette();
    blanc.setColor(QPalette::Window, Qt::white);
    setPalette(blanc);
    setAutoFillBackground(true);

    zone = new ZoneDessin(poulesForm, this);
    fermer = new QPushButton(QStringLiteral("fermer"), this);
    fermer->setObjectName(QStringLiteral("fermer"));
    // Watching `fermer` lets its loss of focus close the window in view mode.
    fermer->installEventFilter(this);
    enregistrerClassement = new QPushButton(QStringLiteral("Enregistrer Classement"), this);
    enregistrerClassement->setObjectName(QStringLiteral("EnregistrerClassement"));
    QPalette vert = enregistrerClassement->palette();
    vert.setColor(QPalette::Button, Vert);
    enregistrerClassement->setPalette(vert);
    enregistrerClassement->setAutoFillBackground(true);
    // The button stays hidden until montrePoule finds rank entry mode.
    enregistrerClassement->hide();

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(enregistrerClassement);
    boutons->addWidget(fermer);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(zone, 1);
    layout->addLayout(boutons);

    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
    connect(enregistrerClassement, &QPushButton::clicked, this, &tstimpr::Enregistrer_Classement_Click);

    // The size is fixed from the twips constants at the window's dpi, for example 701 × 312 pixels
    // at 96 dpi.
    setFixedSize(qRound(LargeurTwips * logicalDpiX() / TwipsParPouce),
                 qRound(HauteurTwips * logicalDpiY() / TwipsParPouce));
    // The drawing area has its size before the window is first shown.
    layout->activate();
    // The window registers itself with Class9; the destructor clears this only while Class9 still
    // points here.
    m_poulesForm.setFenetre(this);
}

tstimpr::~tstimpr()
{
    if (m_poulesForm.fenetre() == this)
        m_poulesForm.setFenetre(nullptr);
}

QSizeF tstimpr::zoneTwips() const
{
    // This is the inverse of the pixel conversion: 701 pixels at 96 dpi gives back 10515 twips.
    return {zone->width() * TwipsParPouce / logicalDpiX(), zone->height() * TwipsParPouce / logicalDpiY()};
}

void tstimpr::montrePoule()
{
    // The previous pool's boxes go first. Ne_Pas_Fermer follows rank entry mode, so a window in
    // view mode closes when it loses focus.
    retireCasesClassement();
    Enregistre_Class = m_poulesForm.saisieClassement();
    Ne_Pas_Fermer = Enregistre_Class;
    NB_Lign = m_poulesForm.NB_Lign;

    const double pxParTwipX = logicalDpiX() / TwipsParPouce;
    const double pxParTwipY = logicalDpiY() / TwipsParPouce;
    QFont police(QStringLiteral("Arial"));
    // The font size is held at 1 point or more, because QFont does not accept a size of zero or
    // below.
    police.setPointSizeF(qMax(1.0, double(m_poulesForm.tailleClassement())));
    for (const Class9::CaseClassement& c : m_poulesForm.casesClassement()) {
        auto* boite = new QLineEdit(c.rang, zone);
        // The boxes are named Text1_1, Text1_2 and so on, in the order Class9 lists them.
        boite->setObjectName(QStringLiteral("Text1_%1").arg(Text1.size() + 1));
        boite->setFont(police);
        boite->setAlignment(Qt::AlignCenter);
        const QRectF r = c.boite;
        // The twip rectangle of each box becomes pixels, and toAlignedRect rounds it outward to
        // whole pixels.
        boite->setGeometry(QRectF(r.x() * pxParTwipX, r.y() * pxParTwipY, r.width() * pxParTwipX,
                                  r.height() * pxParTwipY)
                               .toAlignedRect());
        boite->show();
        Text1 << boite;
    }
    // Rank entry mode shows only "Enregistrer Classement" and view mode shows only "fermer".
    fermer->setVisible(!Enregistre_Class);
    enregistrerClassement->setVisible(Enregistre_Class);
    zone->update();

    // The window is placed only when it is not yet visible, so a window the user moved stays where
    // it is while successive pools are shown.
    if (!isVisible())
        place();
    show();
    raise();
    activateWindow();
    // In view mode the focus goes to "fermer", so leaving it closes the window through the event
    // filter.
    if (!Text1.isEmpty())
        Text1.first()->setFocus();
    else if (!Enregistre_Class)
        fermer->setFocus();
}

void tstimpr::fermeVue()
{
    close();
}

std::optional<QStringList> tstimpr::textesClassement() const
{
    QStringList textes;
    // Always returns a list, holding one text per box from top to bottom; it is empty when there
    // are no boxes.
    for (const QLineEdit* boite : Text1)
        textes << boite->text();
    return textes;
}

void tstimpr::Enregistrer_Classement_Click()
{
    // textesClassement never returns nullopt here, so the dereference always has a value.
    sansErreurMoteur(m_ui, [this] { m_poulesForm.Enregistre_Classements(*textesClassement()); });
}

void tstimpr::place()
{
    // Without a screen the window keeps its position.
    const QScreen* ecran = screen();
    if (!ecran)
        return;
    const QRect dispo = ecran->availableGeometry();
    const QRect cadre = frameGeometry();
    const int droite = qRound(MargeDroiteTwips * logicalDpiX() / TwipsParPouce);
    const int bas = qRound(MargeBasTwips * logicalDpiY() / TwipsParPouce);
    // The window sits the margin away from the right and bottom edges of the available area,
    // clamped to its top-left corner. At 96 dpi the right margin is 20 pixels, so on a 1920-wide
    // area a 703-wide frame goes to x = 1197.
    move(qMax(dispo.left(), dispo.right() + 1 - droite - cadre.width()),
         qMax(dispo.top(), dispo.bottom() + 1 - bas - cadre.height()));
}

void tstimpr::retireCasesClassement()
{
    // A box may be the one whose event led here: it goes once that is over.
    for (QLineEdit* boite : std::as_const(Text1)) {
        boite->hide();
        // deleteLater lets a box whose event is still being handled survive until control returns
        // to the event loop.
        boite->deleteLater();
    }
    Text1.clear();
}

void tstimpr::fermeSiVisualisation()
{
    // Rank entry mode sets Ne_Pas_Fermer, so only a window in view mode closes on losing focus.
    if (!Ne_Pas_Fermer && isVisible())
        close();
}

void tstimpr::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        fermeSiVisualisation();
}

bool tstimpr::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fermer && event->type() == QEvent::FocusOut)
        fermeSiVisualisation();
    return QWidget::eventFilter(watched, event);
}

void tstimpr::closeEvent(QCloseEvent* event)
{
    // Ranks typed and not saved: the user says what becomes of them.
    bool quitte = true;
    // If Quitte_Saisie raises an engine error, `quitte` stays true and the window closes.
    sansErreurMoteur(m_ui, [&] { quitte = m_poulesForm.Quitte_Saisie(); });
    if (!quitte) {
        event->ignore();
        return;
    }
    // Hidden, not destroyed: the next pool is shown in it again.
    m_poulesForm.Oublie_Saisie();
    retireCasesClassement();
    Enregistre_Class = false;
    Ne_Pas_Fermer = false;
    NB_Lign = 0;
    event->accept();
}

} // namespace vako::gui
