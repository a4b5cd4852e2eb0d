/*
 * Answers the program's prompts from a queue of scripted answers and records what was shown. Each
 * prompt adds a Shown entry, then take pops the front answer and checks its kind. An empty script
 * or a mismatched kind fails the test, and the prompt is answered as cancelled. OK-only messages
 * and the current printer need no script line. Critical messages are counted against those
 * announced. expectNothingLeft, also run by the destructor, fails the test for unused answers or
 * for announced criticals never shown.
 */
#include "support/ScriptedDialogs.h"

#include "platform/dialogs/PrintoutTitle.h"

#include "platform/print/RecordingPrinter.h"

#include <gtest/gtest.h>

namespace vako::test {

namespace {
const char* kindName(Answer::Kind k)
{
    // These names are also the kind strings that show() stores in Shown, so they must match the
    // names listed in the header.
    switch (k) {
    case Answer::Kind::Message: return "message";
    case Answer::Kind::Input: return "input";
    case Answer::Kind::File: return "file";
    case Answer::Kind::Printer: return "printer";
    case Answer::Kind::PrinterSetUp: return "printerSetUp";
    case Answer::Kind::Password: return "askPassword";
    case Answer::Kind::Deletion: return "confirmDeletion";
    case Answer::Kind::PasswordChange: return "changePassword";
    case Answer::Kind::PoolCreation: return "confirmPoolCreation";
    case Answer::Kind::PoolParameters: return "poolParameters";
    case Answer::Kind::Login: return "login";
    case Answer::Kind::PasswordRegistration: return "registerPassword";
    case Answer::Kind::AgeCategories: return "ageCategories";
    }
    return "?";
}

class RecordingProgress : public ProgressWindow {
public:
    explicit RecordingProgress(QStringList& log) : m_log(log) {}
    // Logging on destruction shows in progressLog where the window closed among the label changes.
    ~RecordingProgress() override { m_log << QStringLiteral("closed"); }
    void setLabel(const QString& label, const QString& text) override { m_log << label + "=" + text; }
    void setRange(int, int) override {}
    void setValue(int) override {}
private:
    // The log belongs to the ScriptedDialogs, so a progress window must not outlive it.
    QStringList& m_log;
};
} // namespace

ScriptedDialogs::~ScriptedDialogs()
{
    expectNothingLeft();
}

void ScriptedDialogs::expectNothingLeft()
{
    for (const Answer& a : m_script)
        ADD_FAILURE() << "scripted answer never asked for: " << kindName(a.kind) << " " << a.text.toStdString();
    // Clearing keeps the destructor, which calls this again, from reporting the same leftovers
    // twice.
    m_script.clear();
    if (m_criticalsExpected > 0)
        ADD_FAILURE() << m_criticalsExpected << " announced critical message(s) never shown";
    m_criticalsExpected = 0;
}

Answer ScriptedDialogs::take(Answer::Kind kind, const QString& what)
{
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": " << what.toStdString();
        Answer a;
        a.kind = kind;
        a.button = MsgResult::Cancel;
        a.accepted = false;
        return a;
    }
    // A wrongly kinded answer is still consumed, so later prompts are checked against the lines
    // after it.
    Answer a = m_script.front();
    m_script.pop_front();
    if (a.kind != kind) {
        ADD_FAILURE() << "expected a " << kindName(a.kind) << " prompt, got " << kindName(kind)
                      << ": " << what.toStdString();
        // Answered as cancelled, whatever the script said.
        Answer cancelled;
        cancelled.kind = kind;
        cancelled.button = MsgResult::Cancel;
        cancelled.accepted = false;
        return cancelled;
    }
    return a;
}

Answer ScriptedDialogs::show(Shown s, Answer::Kind kind)
{
    s.kind = QString::fromLatin1(kindName(kind));
    m_shown << s;
    // The failure text joins title and text with a space.
    return take(kind, s.title + QLatin1Char(' ') + s.text);
}

MsgResult ScriptedDialogs::message(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title)
{
    Shown s;
    s.kind = QStringLiteral("message");
    s.text = text;
    s.title = title;
    s.icon = icon;
    s.buttons = buttons;
    m_shown << s;
    // Announced criticals are used up first; allowCriticals only covers those beyond the announced
    // count.
    if (icon == MsgIcon::Critical) {
        if (m_criticalsExpected > 0)
            --m_criticalsExpected;
        else if (!m_criticalsAllowed)
            ADD_FAILURE() << "critical message the test did not announce: " << title.toStdString() << ": "
                          << text.toStdString();
    }
    // A critical OK-only message is recorded and counted above, yet still needs no script line. A
    // question with other buttons takes a Message answer and returns its button.
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    return take(Answer::Kind::Message, text).button;
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    Shown s;
    s.kind = QStringLiteral("input");
    s.text = prompt;
    s.title = title;
    m_shown << s;
    return take(Answer::Kind::Input, prompt).text;
}

QString ScriptedDialogs::fileName(const FileDialogRequest& request)
{
    Shown s;
    s.kind = QStringLiteral("file");
    s.text = request.title;
    s.title = request.title;
    s.file = request;
    m_shown << s;
    return take(Answer::Kind::File, request.title).text;
}

std::shared_ptr<Printer> ScriptedDialogs::choosePrinter(int)
{
    Shown s;
    s.kind = QStringLiteral("printer");
    m_shown << s;
    return take(Answer::Kind::Printer, QStringLiteral("printer dialog")).printer;
}

bool ScriptedDialogs::setUpPrinter()
{
    const Answer a = show(Shown{}, Answer::Kind::PrinterSetUp);
    // A set-up answered with an empty factory counts as cancelled and keeps any factory set
    // earlier.
    if (!a.setUp)
        return false;
    m_runPrinter = a.setUp;
    return true;
}

std::shared_ptr<Printer> ScriptedDialogs::currentPrinter()
{
    Shown s;
    s.kind = QStringLiteral("currentPrinter");
    s.title = PrintoutTitle::current();   // the printout that asks
    m_shown << s;
    // The factory runs once per call, so each printout gets a printer of its own; every printer
    // handed out is kept in m_printers.
    std::shared_ptr<Printer> p = m_runPrinter ? m_runPrinter() : std::make_shared<RecordingPrinter>();
    m_printers << p;
    return p;
}

std::optional<QString> ScriptedDialogs::askPassword(const QString& title, const QString& label)
{
    Shown s;
    s.title = title;
    s.text = label;
    const Answer a = show(s, Answer::Kind::Password);
    if (!a.accepted)
        return std::nullopt;
    return a.text;
}

bool ScriptedDialogs::confirmDeletion(const QString& title, const QString& message)
{
    Shown s;
    s.title = title;
    s.text = message;
    return show(s, Answer::Kind::Deletion).accepted;
}

PasswordChange ScriptedDialogs::changePassword()
{
    const Answer a = show(Shown{}, Answer::Kind::PasswordChange);
    // A cancelled change returns a default-constructed PasswordChange.
    if (!a.accepted)
        return {};
    return PasswordChange{true, a.text, a.newPassword};
}

QString ScriptedDialogs::login(const QString& caption)
{
    Shown s;
    s.title = caption;
    // Cancelling gives the empty text, as loginCancelled scripts it.
    return show(s, Answer::Kind::Login).text;
}

std::optional<QString> ScriptedDialogs::registerPassword(const QString& caption)
{
    Shown s;
    s.title = caption;
    const Answer a = show(s, Answer::Kind::PasswordRegistration);
    if (!a.accepted)
        return std::nullopt;
    return a.text;
}

void ScriptedDialogs::ageCategories()
{
    const Answer a = show(Shown{}, Answer::Kind::AgeCategories);
    // The action runs inside this call, standing for what the user does while the window is open;
    // an answer without one does nothing.
    if (a.action)
        a.action();
}

void ScriptedDialogs::confirmPoolCreation(const QString& caption, int nbJudokas)
{
    Shown s;
    s.title = caption;
    s.count = nbJudokas;
    // Only the answer's kind is checked; nothing from it is returned.
    show(s, Answer::Kind::PoolCreation);
}

void ScriptedDialogs::poolParameters()
{
    show(Shown{}, Answer::Kind::PoolParameters);
}

std::unique_ptr<ProgressWindow> ScriptedDialogs::progress(const QString& name, const QString& caption)
{
    // The name and caption are logged when the window opens; RecordingProgress then appends to the
    // same list.
    m_progress << name + ": " + caption;
    return std::make_unique<RecordingProgress>(m_progress);
}

QStringList ScriptedDialogs::messages() const
{
    QStringList out;
    for (const Shown& s : m_shown)
        if (s.kind == QLatin1String("message"))
            out << s.text;
    return out;
}

QStringList ScriptedDialogs::notices() const
{
    QStringList out;
    for (const Shown& s : m_shown)
        if (s.kind == QLatin1String("message") && s.buttons == MsgButtons::Ok)
            out << s.text;
    return out;
}

QString ScriptedDialogs::lastMessage() const
{
    const QStringList m = messages();
    // An empty string stands for no message shown.
    return m.isEmpty() ? QString() : m.last();
}

} // namespace vako::test
