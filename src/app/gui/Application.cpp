#include "app/gui/Application.h"

#include "app/ProgramFolders.h"
#include "app/ProgramInfo.h"
#include "app/StartupHooks.h"
#include "app/gui/Form1.h"
#include "app/gui/OuvertureFichiers.h"
#include "app/gui/Pictures.h"
#include "app/gui/ProgramDialogs.h"
#include "app/gui/VakoApplication.h"
#include "app/startup/InstanceUnique.h"
#include "competition/pools/Class10.h"
#include "platform/dialogs/Clock.h"
#include "platform/dialogs/RandomSource.h"
#include "platform/dialogs/Services.h"
#include "platform/gui/DialogTitleWidth.h"
#include "platform/gui/QtDialogs.h"
#include "platform/gui/WindowSize.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

namespace vako::gui {

namespace {

// Qt's own texts (standard dialogs) in French, when the translations are installed.
void installFrenchTranslations(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;
}

// Windows still standing when the program ends are deleted while the
// services they use still exist.
void deleteRemainingWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows << w;
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
}

} // namespace

int runApplication(int argc, char** argv, const QString& fichier)
{
    VakoApplication app(argc, argv);
    app.setApplicationName(ProgramInfo::title());
    app.setApplicationVersion(QStringLiteral("%1.%2.%3")
                                  .arg(ProgramInfo::Major).arg(ProgramInfo::Minor).arg(ProgramInfo::Revision));
    // Ties the windows to the desktop entry (Wayland, task bars).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.vako"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    installFrenchTranslations(app);
    installProgramIcon();
    installDialogTitleWidth();
    installWindowSizes();

    installProgramDialogs();
    QtDialogs dialogs;
    SystemClock clock;
    MersenneRandom random(quint64(clock.now().toMSecsSinceEpoch()));
    Services services{dialogs, clock, random};
    app.setDialogs(&dialogs);

    // Two programs writing one club database would fight over it: a later
    // start hands its file to the running program and ends.
    InstanceUnique instance(InstanceUnique::nomPourRacine(ProgramFolders::root()));
    if (instance.ecoute() == InstanceUnique::Ecoute::DejaOuverte) {
        const bool confie = instance.transmet(fichier);
        if (!confie)
            dialogs.inform(QStringLiteral("VAKO est déjà ouvert, mais ne répond pas. "
                                          "Fermez-le avant de le lancer de nouveau."),
                           MsgIcon::Critical, ProgramInfo::title());
        app.setDialogs(nullptr);
        return confie ? 0 : 1;
    }
    // Start-up step 6 of Form1: the pool parameters of a first start.
    StartupHooks::setInitRegAsFile(&Class10::Init_Reg_As_File);

    auto* form1 = new Form1(services);
    form1->setAttribute(Qt::WA_DeleteOnClose);
    form1->show();

    // The file of the command line, then those of later starts.
    OuvertureFichiers ouverture(services, form1);
    QObject::connect(&instance, &InstanceUnique::fichierRecu, &ouverture, &OuvertureFichiers::recoit);
    if (!fichier.isEmpty())
        ouverture.recoit(fichier);

    if (qEnvironmentVariableIsSet("VAKO_STARTUP_PROBE"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);

    const int code = app.exec();
    deleteRemainingWindows();
    app.setDialogs(nullptr);
    return code;
}

} // namespace vako::gui
