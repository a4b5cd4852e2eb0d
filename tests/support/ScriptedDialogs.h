#pragma once
// Dialogs for tests: answers prompts from a script, in order, and records
// everything shown. A plain message with only an "OK" button is recorded and
// answered "OK" without a script line; every other prompt (question, input,
// file, printer, printer set-up, each program dialog) takes the next
// scripted answer, and a prompt that was not scripted, or scripted as
// another kind, fails the test. A message with the critical icon (an engine
// error, a fatal refusal) fails the test unless the test announced it with
// expectCritical(). The current printer needs no script line: it is a new
// recording printer each time (kept in printers()), or what the factory of a
// scripted printer set-up makes. Clipboard texts and beeps are recorded.

#include "platform/dialogs/Clock.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/RandomSource.h"
#include "platform/dialogs/Services.h"

#include <QList>
#include <deque>
#include <functional>
#include <memory>

namespace vako::test {

struct Answer {
    enum class Kind {
        Message, Input, File, Printer, PrinterSetUp,
        Password, Deletion, PasswordChange, PoolCreation, PoolParameters,
        Login, PasswordRegistration, AgeCategories
    };
    using PrinterFactory = std::function<std::shared_ptr<Printer>()>;

    Kind kind = Kind::Message;
    MsgResult button = MsgResult::Ok;
    QString text;                       // input text, file path or password
    bool accepted = true;               // program dialog answered (false: cancelled)
    QString newPassword;                // password change
    std::shared_ptr<Printer> printer;   // nullptr: printer dialog cancelled
    PrinterFactory setUp;               // printer set-up: the printers of the run; empty: cancelled
    std::function<void()> action;       // what a window that saves by itself does (Form46)

    static Answer yes() { return button_(MsgResult::Yes); }
    static Answer no() { return button_(MsgResult::No); }
    static Answer ok() { return button_(MsgResult::Ok); }
    static Answer cancel() { return button_(MsgResult::Cancel); }
    static Answer yesToAll() { return button_(MsgResult::YesToAll); }
    static Answer noToAll() { return button_(MsgResult::NoToAll); }
    static Answer button_(MsgResult r) { Answer a; a.kind = Kind::Message; a.button = r; return a; }
    static Answer input(const QString& t) { Answer a; a.kind = Kind::Input; a.text = t; return a; }
    static Answer file(const QString& p) { Answer a; a.kind = Kind::File; a.text = p; return a; }
    static Answer printerChosen(std::shared_ptr<Printer> p) { Answer a; a.kind = Kind::Printer; a.printer = std::move(p); return a; }
    static Answer printerCancelled() { Answer a; a.kind = Kind::Printer; return a; }
    static Answer printerSetUp(PrinterFactory f) { Answer a; a.kind = Kind::PrinterSetUp; a.setUp = std::move(f); return a; }
    static Answer printerSetUpCancelled() { Answer a; a.kind = Kind::PrinterSetUp; return a; }
    // inputpwd
    static Answer password(const QString& p) { Answer a; a.kind = Kind::Password; a.text = p; return a; }
    static Answer passwordCancelled() { Answer a; a.kind = Kind::Password; a.accepted = false; return a; }
    // ConfimSuppression
    static Answer deletion(bool confirmed) { Answer a; a.kind = Kind::Deletion; a.accepted = confirmed; return a; }
    // frmLogin1
    static Answer passwordChange(const QString& oldPassword, const QString& newPassword)
    { Answer a; a.kind = Kind::PasswordChange; a.text = oldPassword; a.newPassword = newPassword; return a; }
    static Answer passwordChangeCancelled() { Answer a; a.kind = Kind::PasswordChange; a.accepted = false; return a; }
    // frmLogin: "OK" with `p` typed; "Annuler" gives the empty text
    static Answer login(const QString& p) { Answer a; a.kind = Kind::Login; a.text = p; return a; }
    static Answer loginCancelled() { return login(QString()); }
    // frmLogin2: the password typed twice alike, or "Annuler"
    static Answer passwordRegistered(const QString& p) { Answer a; a.kind = Kind::PasswordRegistration; a.text = p; return a; }
    static Answer passwordRegistrationCancelled() { Answer a; a.kind = Kind::PasswordRegistration; a.accepted = false; return a; }
    // Form46: `whileShown` stands for what the user does in the window
    // (nothing: "Annuler")
    static Answer ageCategories(std::function<void()> whileShown = {})
    { Answer a; a.kind = Kind::AgeCategories; a.action = std::move(whileShown); return a; }
    // Form105, Form103: closed
    static Answer poolCreation() { Answer a; a.kind = Kind::PoolCreation; return a; }
    static Answer poolParameters() { Answer a; a.kind = Kind::PoolParameters; return a; }
};

// One thing the logic showed.
struct Shown {
    // "message", "input", "file", "printer", "printerSetUp", "currentPrinter",
    // or the program dialog's operation: "askPassword", "confirmDeletion",
    // "changePassword", "confirmPoolCreation", "poolParameters", "login",
    // "registerPassword", "ageCategories"
    QString kind;
    QString text;      // message or prompt text; password label; deletion message
    QString title;     // title; pool creation caption
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    int count = 0;     // judokas of a pool creation
    FileDialogRequest file;
};

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() = default;
    ~ScriptedDialogs() override;   // fails the test when answers are left

    ScriptedDialogs& operator<<(Answer a) { m_script.push_back(std::move(a)); return *this; }
    // The logic is to show `count` more messages with the critical icon.
    void expectCritical(int count = 1) { m_criticalsExpected += count; }
    // Any number of critical messages is fine from now on (a test that makes
    // an operation fail at every possible point).
    void allowCriticals() { m_criticalsAllowed = true; }
    void expectNothingLeft();

    MsgResult message(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString fileName(const FileDialogRequest& request) override;
    std::shared_ptr<Printer> choosePrinter(int flags) override;
    bool setUpPrinter() override;
    std::shared_ptr<Printer> currentPrinter() override;
    std::optional<QString> askPassword(const QString& title, const QString& label) override;
    bool confirmDeletion(const QString& title, const QString& message) override;
    PasswordChange changePassword() override;
    QString login(const QString& caption) override;
    std::optional<QString> registerPassword(const QString& caption) override;
    void ageCategories() override;
    void confirmPoolCreation(const QString& caption, int nbJudokas) override;
    void poolParameters() override;
    void status(const QString& text) override
    {
        m_statuses << text;
        if (m_busy > 0)
            m_busyStatuses << text;
    }
    void busy(bool on) override { m_busy += on ? 1 : -1; }
    std::unique_ptr<ProgressWindow> progress(const QString& name, const QString& caption) override;
    bool openUrl(const QString& url) override { m_urls << url; return true; }
    void setClipboardText(const QString& text) override { m_clipboard << text; }
    void beep() override { ++m_beeps; }

    const QList<Shown>& shown() const { return m_shown; }
    // Texts of the messages shown, in order.
    QStringList messages() const;
    // Texts of the plain messages (OK button only), leaving out the questions.
    QStringList notices() const;
    QString lastMessage() const;
    const QStringList& statuses() const { return m_statuses; }
    // The status texts shown while the hourglass was on.
    const QStringList& busyStatuses() const { return m_busyStatuses; }
    const QStringList& urls() const { return m_urls; }
    // Texts put on the clipboard, in order; the bell rung.
    const QStringList& clipboard() const { return m_clipboard; }
    int beeps() const { return m_beeps; }
    // The printers currentPrinter() handed out, in order.
    const QList<std::shared_ptr<Printer>>& printers() const { return m_printers; }
    // Every progress window event, as "Form107: caption", "table=Judokas", ...
    const QStringList& progressLog() const { return m_progress; }
    int busyDepth() const { return m_busy; }
    void clear() { m_shown.clear(); m_statuses.clear(); m_busyStatuses.clear(); m_progress.clear(); m_clipboard.clear(); }

private:
    Answer take(Answer::Kind kind, const QString& what);
    Answer show(Shown s, Answer::Kind kind);
    std::deque<Answer> m_script;
    QList<Shown> m_shown;
    QStringList m_statuses, m_busyStatuses, m_urls, m_progress, m_clipboard;
    QList<std::shared_ptr<Printer>> m_printers;
    Answer::PrinterFactory m_runPrinter;
    int m_busy = 0;
    int m_criticalsExpected = 0;
    bool m_criticalsAllowed = false;
    int m_beeps = 0;
};

// Scripted dialogs with a fixed clock and a seeded generator, ready to hand
// to the working classes.
struct TestServices {
    ScriptedDialogs dialogs;
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0))};
    MersenneRandom random{42};
    Services services{dialogs, clock, random};
    operator Services&() { return services; }
};

} // namespace vako::test
