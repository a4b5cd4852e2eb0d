#include "app/gui/ProgramDialogs.h"

#include "app/ProgramFolders.h"
#include "app/ProgramInfo.h"
#include "app/gui/ConfimSuppression.h"
#include "app/gui/Form107.h"
#include "app/gui/Form13.h"
#include "app/gui/inputpwd.h"
#include "club/db/gui/Form46.h"
#include "club/db/gui/frmLogin.h"
#include "club/db/gui/frmLogin2.h"
#include "competition/db/gui/frmLogin1.h"
#include "competition/pools/gui/Form103.h"
#include "competition/pools/gui/Form105.h"
#include "platform/gui/QtDialogs.h"
#include "settings/INIFile.h"

namespace vako::gui {

// One line per window. The windows live in a static library: naming them
// here is what brings them into the program.
void installProgramDialogs()
{
    QtDialogs::setDefaultTitle(ProgramInfo::title());

    // The file dialogs start where the user chose a file last, even in a later run.
    FolderMemory folders;
    folders.read = [] { return Lire_INI(QString::fromLatin1(LastFolderKey), ProgramFolders::settingsFile()); };
    folders.write = [](const QString& folder) {
        Ecrire_INI(QString::fromLatin1(LastFolderKey), folder, ProgramFolders::settingsFile());
    };
    QtDialogs::setFolderMemory(std::move(folders));

    ProgramDialogHandlers dialogs;
    dialogs.askPassword = &inputpwd::run;
    dialogs.confirmDeletion = &ConfimSuppression::run;
    dialogs.changePassword = &frmLogin1::run;
    dialogs.login = &frmLogin::run;
    dialogs.registerPassword = &frmLogin2::run;
    dialogs.ageCategories = &Form46::run;
    dialogs.confirmPoolCreation = &Form105::run;
    dialogs.poolParameters = &Form103::run;
    QtDialogs::setProgramDialogs(std::move(dialogs));

    // Progress windows: dialogs.progress(name, caption)
    QtDialogs::registerProgress(QStringLiteral("Form107"), &Form107::open);
    QtDialogs::registerProgress(QStringLiteral("Form13"), &Form13::open);
}

} // namespace vako::gui
