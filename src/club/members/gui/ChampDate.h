#pragma once
// A date box of the club windows: the date is typed as people type it
// (common/DateSaisie) or picked in a calendar. While the box has the focus
// it shows the date as dd/mm/yyyy; once the date is accepted it shows the
// window's display form ("d MMMM yyyy"). A text that is no date is refused
// with a message when the user leaves the box or presses Enter, and the box
// keeps the focus and the text; the date is never changed silently.

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace vako {
struct Services;
}

namespace vako::gui {

class ChampDate : public QLineEdit {
    Q_OBJECT
public:
    explicit ChampDate(Services& services, QWidget* parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(const QDate& date);

    // The form shown once the date is accepted (QDate format of the user's
    // locale); dd/MM/yyyy by default.
    void setDisplayFormat(const QString& format);
    QString displayFormat() const { return m_format; }

    // Reads the typed text: true and the date taken when it is a date (or
    // unchanged), else the refusal shown and false.
    bool valide();

    // The calendar of the box, while shown.
    QCalendarWidget* calendrier() const { return m_calendrier; }
    void ouvreCalendrier();

signals:
    void dateChanged(const QDate& date);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void montre();
    void prend(const QDate& date);

    Services& m_services;
    QDate m_date;
    QString m_format;
    QCalendarWidget* m_calendrier = nullptr;
    bool m_refus = false;   // the refusal message is showing
};

} // namespace vako::gui
