#pragma once
// What the backup and restore windows share: a small window that brings the
// club main window back to the front when it loses the focus, except while
// its own operation (and its dialogs) runs.

#include <QWidget>
#include <functional>

namespace vako::gui {

class FenetreSauvegarde : public QWidget {
    Q_OBJECT
public:
    explicit FenetreSauvegarde(QWidget* parent = nullptr);

    // Called when the window loses the focus outside its own operation.
    void setAuPremierPlan(std::function<void()> auPremierPlan) { m_auPremierPlan = std::move(auPremierPlan); }

protected:
    void changeEvent(QEvent* event) override;

    // Marks the operation under way for the lifetime of the object.
    class EnCours {
    public:
        explicit EnCours(FenetreSauvegarde& f) : m_f(f) { m_f.m_enCours = true; }
        ~EnCours() { m_f.m_enCours = false; }
        EnCours(const EnCours&) = delete;
        EnCours& operator=(const EnCours&) = delete;
    private:
        FenetreSauvegarde& m_f;
    };

private:
    std::function<void()> m_auPremierPlan;
    bool m_enCours = false;
};

} // namespace vako::gui
