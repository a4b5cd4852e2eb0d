/*
 * A line edit that keeps its QDate apart from its text. The date changes only through prend, which
 * emits dateChanged only on a real change. montre writes the text from the date, in the typing
 * form while the box has the focus and in the display form otherwise. valide reads the text back
 * through lireDate and either takes the date or shows the refusal. The focus and Enter handlers
 * call valide, while the calendar popup sets the date directly.
 */
#include "club/members/gui/ChampDate.h"

#include "common/DateSaisie.h"
#include "platform/dialogs/Services.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>
#include <QTimer>

namespace vako::gui {

ChampDate::ChampDate(Services& services, QWidget* parent)
    : QLineEdit(parent), m_services(services), m_format(FormeDateSaisie)
{
    setPlaceholderText(QStringLiteral("jj/mm/aaaa"));
    // A trailing arrow in the box opens the calendar.
    QAction* calendrier = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendrier->setToolTip(QStringLiteral("Calendrier"));
    connect(calendrier, &QAction::triggered, this, &ChampDate::ouvreCalendrier);
}

void ChampDate::setDate(const QDate& date)
{
    prend(date);
    montre();
}

void ChampDate::setDisplayFormat(const QString& format)
{
    m_format = format;
    montre();
}

void ChampDate::prend(const QDate& date)
{
    if (date == m_date)
        return;
    m_date = date;
    emit dateChanged(m_date);
}

// The typing form while the box has the focus, the display form otherwise.
void ChampDate::montre()
{
    if (!m_date.isValid())
        setText(QString());
    else if (hasFocus())
        setText(m_date.toString(FormeDateSaisie));
    else
        setText(QLocale().toString(m_date, m_format));
}

bool ChampDate::valide()
{
    // This is what montre would have written, so text equal to it means nothing was typed. With no
    // date both forms are empty, so an empty box is accepted.
    const QString shown = hasFocus() || !m_date.isValid() ? m_date.toString(FormeDateSaisie)
                                                          : QLocale().toString(m_date, m_format);
    if (text() == shown)
        return true;
    if (const std::optional<QDate> d = lireDate(text(), m_services.clock.today())) {
        prend(*d);
        montre();
        return true;
    }
    // The message box takes the focus; m_refus makes the focus-out it causes skip a second check.
    m_refus = true;
    m_services.dialogs.inform(messageDateRefusee(text()), MsgIcon::Exclamation, QStringLiteral("Date"));
    m_refus = false;
    // Back into the box once the message is gone, the text as typed.
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
    return false;
}

void ChampDate::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Only the display form is swapped; a refused text still in the box stays as typed.
    if (m_date.isValid() && text() == QLocale().toString(m_date, m_format)) {
        setText(m_date.toString(FormeDateSaisie));
        selectAll();
    }
}

void ChampDate::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A message box or a popup taking the focus for a while is not the user
    // leaving the box.
    const Qt::FocusReason r = event->reason();
    if (m_refus || r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
        return;
    if (valide())
        montre();
}

void ChampDate::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        valide();
        // Enter goes on to the window (default buttons, next box).
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ChampDate::ouvreCalendrier()
{
    if (!m_calendrier) {
        // Created on first use and parented to the box; the Popup flag makes it close on a click
        // outside.
        m_calendrier = new QCalendarWidget(this);
        m_calendrier->setWindowFlag(Qt::Popup);
        connect(m_calendrier, &QCalendarWidget::clicked, this, [this](const QDate& d) {
            m_calendrier->hide();
            prend(d);
            montre();
        });
    }
    if (m_date.isValid())
        m_calendrier->setSelectedDate(m_date);
    m_calendrier->move(mapToGlobal(QPoint(0, height())));
    m_calendrier->show();
}

} // namespace vako::gui
