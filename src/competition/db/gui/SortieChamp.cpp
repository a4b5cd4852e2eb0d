/*
 * Attaches an event filter to a line edit that passes its text through a rewrite function when the
 * edit loses the focus. The filter is parented to the box, so it is destroyed with it. It never
 * consumes events.
 */
#include "competition/db/gui/SortieChamp.h"

#include <QEvent>
#include <QLineEdit>

namespace vako::gui {

namespace {
class Filtre : public QObject {
public:
    Filtre(QLineEdit* boite, std::function<QString(const QString&)> reecrit)
        : QObject(boite), m_boite(boite), m_reecrit(std::move(reecrit)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_boite && event->type() == QEvent::FocusOut) {
            const QString texte = m_reecrit(m_boite->text());
            // Comparing first avoids a setText, and its signals, when the rewrite changes nothing.
            if (texte != m_boite->text())
                m_boite->setText(texte);
        }
        // Returning false lets the edit handle its focus-out as usual.
        return false;
    }

private:
    QLineEdit* m_boite;
    std::function<QString(const QString&)> m_reecrit;
};
} // namespace

void surSortie(QLineEdit* boite, std::function<QString(const QString&)> reecrit)
{
    boite->installEventFilter(new Filtre(boite, std::move(reecrit)));
}

} // namespace vako::gui
