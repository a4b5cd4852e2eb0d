/*
 * Opens the judoka windows in the MDI area. If a window of the requested class is already among
 * the subwindows, it is activated and returned. Otherwise a new one is built on Classe6 and handed
 * to showChild. Only the new-judoka window is also stored, in Form15Window.
 */
#include "competition/entries/gui/FenetresJudokas.h"

#include "app/gui/MDIForm1.h"
#include "competition/entries/gui/Form15.h"
#include "competition/entries/gui/Form16.h"
#include "competition/entries/gui/Form17.h"
#include "competition/entries/gui/Importer_Judokas.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace vako::gui {

namespace {

// The open child window of class W, if any.
template <class W>
W* fenetreOuverte(QMdiArea* area)
{
    // Returns the first subwindow whose widget is a W, or nullptr when there is none.
    for (QMdiSubWindow* sub : area->subWindowList())
        if (auto* w = qobject_cast<W*>(sub->widget()))
            return w;
    return nullptr;
}

template <class W>
QWidget* ouvre(MDIForm1& mdi)
{
    if (W* w = fenetreOuverte<W>(mdi.mdiArea)) {
        // The widget's parent is taken as its QMdiSubWindow frame, since it was found through
        // sub->widget().
        mdi.mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        return w;
    }
    auto* w = new W(mdi.Classe6);
    mdi.showChild(w);
    return w;
}

} // namespace

void ouvreNouveauJudoka(MDIForm1& mdi)
{
    // Form15Window is set either to the window just made or to the one already open.
    mdi.Form15Window = ouvre<Form15>(mdi);
}

void ouvreImporterJudokas(MDIForm1& mdi)
{
    ouvre<Importer_Judokas>(mdi);
}

void ouvreModifierJudoka(MDIForm1& mdi)
{
    ouvre<Form17>(mdi);
}

void ouvreSupprimerJudoka(MDIForm1& mdi)
{
    ouvre<Form16>(mdi);
}

} // namespace vako::gui
