#include "app/gui/Application.h"

#include "app/ProgramInfo.h"
#include "app/StartupHooks.h"
#include "app/gui/Form1.h"
#include "app/gui/Pictures.h"
#include "app/gui/ProgramDialogs.h"
#include "app/gui/VakoApplication.h"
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

int runApplication(int argc, char** argv)
{
    VakoApplication app(argc, argv);
    app.setApplicationName(ProgramInfo::title());
    app.setApplicationVersion(QStringLiteral("%1.%2.%3")
                                  .arg(ProgramInfo::Major).arg(ProgramInfo::Minor).arg(ProgramInfo::Revision));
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
    // Start-up step 6 of Form1: the pool parameters of a first start.
    StartupHooks::setInitRegAsFile(&Class10::Init_Reg_As_File);

    auto* form1 = new Form1(services);
    form1->setAttribute(Qt::WA_DeleteOnClose);
    form1->show();

    if (qEnvironmentVariableIsSet("VAKO_STARTUP_PROBE"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);

    const int code = app.exec();
    deleteRemainingWindows();
    app.setDialogs(nullptr);
    return code;
}

} // namespace vako::gui
