#include "app/gui/ProgramDialogs.h"

#include "app/gui/ConfimSuppression.h"
#include "app/gui/Form107.h"
#include "app/gui/Form13.h"
#include "app/gui/inputpwd.h"
#include "competition/db/gui/frmLogin1.h"
#include "competition/pools/gui/Form103.h"
#include "competition/pools/gui/Form105.h"
#include "platform/gui/QtDialogs.h"

namespace vako::gui {

// One line per window. The windows live in a static library: naming them
// here is what brings them into the program.
void registerProgramDialogs()
{
    // Modal dialogs: dialogs.dialog(name, in)
    QtDialogs::registerDialog(QStringLiteral("inputpwd"), &inputpwd::run);
    QtDialogs::registerDialog(QStringLiteral("ConfimSuppression"), &ConfimSuppression::run);
    QtDialogs::registerDialog(QStringLiteral("frmLogin1"), &frmLogin1::run);
    QtDialogs::registerDialog(QStringLiteral("Form103"), &Form103::run);
    QtDialogs::registerDialog(QStringLiteral("Form105"), &Form105::run);

    // Progress windows: dialogs.progress(name, caption)
    QtDialogs::registerProgress(QStringLiteral("Form107"), &Form107::open);
    QtDialogs::registerProgress(QStringLiteral("Form13"), &Form13::open);
}

} // namespace vako::gui
