#include "app/gui/Form1.h"

#include "app/ClubIdentity.h"
#include "app/ProgramFolders.h"
#include "app/ProgramInfo.h"
#include "app/StartupHooks.h"
#include "app/gui/ClickableLabel.h"
#include "app/gui/Form4.h"
#include "app/gui/Pictures.h"
#include "common/LicenceClub.h"
#include "platform/dialogs/Services.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QDir>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace vako::gui {

namespace {
constexpr int FirstInterval = 200;  // ms, first tick
constexpr int NextInterval = 70;    // ms, every further tick
constexpr int MovingTicks = 15;     // the picture moves while the counter is below
constexpr int LastTick = 16;        // "OK" appears when the counter exceeds it
const QSize LogoSize(200, 200);
constexpr int PlaceTries = 50;      // random places tried before the fixed one
} // namespace

Form1::Form1(Services& services, QWidget* parent)
    : Form1(services, ClubIdentity::current(), parent)
{
}

Form1::Form1(Services& services, ClubIdentity& identity, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
    , m_identity(identity)
{
    buildControls();
    Form_Load();
}

Form1::~Form1() = default;

Form4* Form1::form4() const
{
    return m_form4.data();
}

QString Form1::missingLogoMessage(const QString& path)
{
    return QStringLiteral("Le logo du club 'logo.bmp' doit être copié dans le même répertoire que "
                          "l'exécutable du logiciel(%1). S'il n'existe pas, vous devez créer une "
                          "image 'logo.bmp' qui contient le logo de votre club.")
        .arg(path);
}

void Form1::buildControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ProgramInfo::title());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(LogoSize);
    Image1->setAlignment(Qt::AlignCenter);

    Image3 = new ClickableLabel(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setCursor(Qt::PointingHandCursor);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text4 = new QLineEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("C'est parti !"));
    Command1->setDefault(true);
    // Keeps its place in the layout while hidden.
    QSizePolicy keep = Command1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Command1->setSizePolicy(keep);
    Command1->hide();

    Label6 = new QLabel(QStringLiteral("0"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->hide();

    auto* header = new QHBoxLayout;
    header->addWidget(Image3);
    header->addWidget(lblVersion, 1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Nom du club"), Text1);
    fields->addRow(QStringLiteral("Ville"), Text3);
    fields->addRow(QStringLiteral("Numéro licenceFFJDA"), Text4);
    auto* right = new QVBoxLayout;
    right->addLayout(header);
    right->addStretch();
    right->addLayout(fields);
    right->addWidget(Command1, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Image1);
    layout->addLayout(right, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(560);

    // The moving picture floats above the layout.
    Image2 = new ClickableLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(QPixmap::fromImage(picture(QString::fromLatin1(PictureBelt))));
    Image2->adjustSize();
    Image2->raise();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(FirstInterval);

    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Image2, &ClickableLabel::hovered, this, &Form1::Image2_MouseMove);
    connect(Image3, &ClickableLabel::clicked, this, &Form1::Image3_Click);
}

// Start-up steps, in order.
void Form1::Form_Load()
{
    // 1. Version.
    lblVersion->setText(ProgramInfo::versionText());

    // 2. Random generator seeded from the clock; window centred.
    m_services.random.seed(quint64(m_services.clock.now().toMSecsSinceEpoch()));
    layout()->activate();
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // 3. Club logo, then program logo.
    const QImage builtIn = picture(QString::fromLatin1(PictureClubLogo), LogoSize * 2);
    if (!m_identity.loadClubLogo(builtIn))
        m_services.dialogs.message(
            missingLogoMessage(QDir::toNativeSeparators(QFileInfo(ProgramFolders::logoFile()).absolutePath())),
            MsgIcon::Exclamation);
    Image1->setPixmap(QPixmap::fromImage(
        m_identity.Logo_Club.scaled(LogoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    const QString programLogo = QString::fromLatin1(PictureProgramLogo);
    m_identity.Logo_Programme = picture(programLogo, pictureSize(programLogo) * 4);
    Image3->setPixmap(QPixmap::fromImage(m_identity.Logo_Programme.scaled(
        pictureSize(programLogo), Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    // 4. The small picture somewhere in the window.
    moveImage2();

    // 5. Program folders.
    ProgramFolders::create();

    // 6. Pool parameters of earlier versions into a new settings file.
    StartupHooks::Init_Reg_As_File();

    // 7. Club identity.
    m_identity.read();
    Text1->setText(m_identity.Nom_Club);
    Text3->setText(m_identity.Ville_Club);
    Text4->setText(m_identity.Licence_FFJDA);

    Timer1->start();
}

int Form1::counter() const
{
    return Label6->text().toInt();
}

// A random place in the window that leaves the text boxes and "OK" free;
// when none is found, the top left corner (over the club logo).
void Form1::moveImage2()
{
    const QList<QWidget*> keepFree{Text1, Text3, Text4, Command1};
    const auto isFree = [&](const QPoint& place) {
        const QRect area(place, Image2->size());
        for (const QWidget* w : keepFree)
            if (area.intersects(w->geometry()))
                return false;
        return true;
    };
    for (int i = 0; i < PlaceTries; ++i) {
        const int left = int(m_services.random.next() * (width() - Image2->width()));
        const int top = int(m_services.random.next() * (height() - Image2->height()));
        const QPoint place(qMax(0, left), qMax(0, top));
        if (isFree(place)) {
            Image2->move(place);
            return;
        }
    }
    Image2->move(0, 0);
}

void Form1::Timer1_Timer()
{
    if (m_firstTick) {
        m_firstTick = false;
        Timer1->setInterval(NextInterval);
    }
    if (counter() < MovingTicks)
        moveImage2();
    const int ticks = counter() + 1;
    Label6->setText(QString::number(ticks));
    if (ticks > LastTick) {
        Command1->show();
        Timer1->stop();
    }
}

void Form1::Image2_MouseMove()
{
    moveImage2();
}

void Form1::Image3_Click()
{
    m_services.dialogs.openUrl(ProgramInfo::makerPage());
}

void Form1::Command1_Click()
{
    // The number is checked where it is typed, with the member record's
    // rule: a longer one would block every member's save. An empty one is
    // let through; the member record says where to give it.
    const QString licence = Text4->text().trimmed();
    if (!licence.isEmpty()) {
        if (const QString refus = refusLicenceClub(licence); !refus.isEmpty()) {
            m_services.dialogs.message(refus + QStringLiteral(" Les fiches des judokas le reprennent : corrigez-le."),
                                       MsgIcon::Exclamation, MsgButtons::Ok, QStringLiteral("Numéro licenceFFJDA"));
            Text4->setFocus(Qt::OtherFocusReason);
            Text4->selectAll();
            return;
        }
    }
    if (m_identity.write(Text1->text(), Text3->text(), Text4->text())) {
        m_identity.read();
    } else {
        // The texts stay in force for this run; the user knows they are not kept.
        m_identity.Nom_Club = Text1->text();
        m_identity.Ville_Club = Text3->text();
        m_identity.Licence_FFJDA = Text4->text();
        m_services.dialogs.message(
            QStringLiteral("Les informations du club n'ont pas pu être enregistrées dans le fichier %1. "
                           "Elles seront utilisées jusqu'à la fermeture du logiciel et devront être "
                           "saisies de nouveau au prochain démarrage.")
                .arg(QDir::toNativeSeparators(ProgramFolders::settingsFile())),
            MsgIcon::Exclamation, MsgButtons::Ok,
            QStringLiteral("Enregistrement des informations du club"));
    }
    m_identityTaken = true;
    // The club window is shown before this one closes, so that the program
    // never finds itself without a window.
    if (!m_form4) {
        m_form4 = new Form4(m_services);
        m_form4->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_form4->showMaximized();
    close();
}

// Enter presses "OK" once it is shown, wherever the focus is (the text
// boxes pass Enter on to the window).
void Form1::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Command1->isVisible()) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closing reads the club identity again, so that what was written is in
// force ("OK" has done it already).
void Form1::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    if (!m_identityTaken)
        m_identity.read();
    QWidget::closeEvent(event);
}

} // namespace vako::gui
