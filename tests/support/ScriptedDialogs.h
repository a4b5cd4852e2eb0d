#pragma once
// Dialogs for tests: answers prompts from a script, in order, and records
// everything shown. A plain message with only an "OK" button is recorded and
// answered "OK" without a script line; every other prompt (question, input,
// file, printer, program dialog) takes the next scripted answer, and a
// prompt that was not scripted, or scripted as another kind, fails the test.
// A message with the critical icon (an engine error, a fatal refusal) fails
// the test unless the test announced it with expectCritical().

#include "platform/dialogs/Clock.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/RandomSource.h"
#include "platform/dialogs/Services.h"

#include <QList>
#include <deque>
#include <memory>

namespace vako::test {

struct Answer {
    enum class Kind { Message, Input, File, Printer, Dialog };
    Kind kind = Kind::Message;
    MsgResult button = MsgResult::Ok;
    QString text;                       // input text or file path
    QString name;                       // program dialog name
    QVariant value;                     // program dialog result
    std::shared_ptr<Printer> printer;   // nullptr: printer dialog cancelled

    static Answer yes() { return button_(MsgResult::Yes); }
    static Answer no() { return button_(MsgResult::No); }
    static Answer ok() { return button_(MsgResult::Ok); }
    static Answer cancel() { return button_(MsgResult::Cancel); }
    static Answer button_(MsgResult r) { Answer a; a.kind = Kind::Message; a.button = r; return a; }
    static Answer input(const QString& t) { Answer a; a.kind = Kind::Input; a.text = t; return a; }
    static Answer file(const QString& p) { Answer a; a.kind = Kind::File; a.text = p; return a; }
    static Answer printerChosen(std::shared_ptr<Printer> p) { Answer a; a.kind = Kind::Printer; a.printer = std::move(p); return a; }
    static Answer printerCancelled() { Answer a; a.kind = Kind::Printer; return a; }
    static Answer dialog(const QString& n, const QVariant& v) { Answer a; a.kind = Kind::Dialog; a.name = n; a.value = v; return a; }
};

// One thing the logic showed.
struct Shown {
    QString kind;      // "message", "input", "file", "printer", "dialog"
    QString text;      // message or prompt text, dialog name for "dialog"
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    QVariantMap in;    // program dialog arguments
    FileDialogRequest file;
};

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() = default;
    ~ScriptedDialogs() override;   // fails the test when answers are left

    ScriptedDialogs& operator<<(Answer a) { m_script.push_back(std::move(a)); return *this; }
    // The logic is to show `count` more messages with the critical icon.
    void expectCritical(int count = 1) { m_criticalsExpected += count; }
    void expectNothingLeft();

    MsgResult message(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString fileName(const FileDialogRequest& request) override;
    std::shared_ptr<Printer> choosePrinter(int flags) override;
    QVariant dialog(const QString& name, const QVariantMap& in) override;
    void status(const QString& text) override { m_statuses << text; }
    void busy(bool on) override { m_busy += on ? 1 : -1; }
    std::unique_ptr<ProgressWindow> progress(const QString& name, const QString& caption) override;
    bool openUrl(const QString& url) override { m_urls << url; return true; }

    const QList<Shown>& shown() const { return m_shown; }
    // Texts of the messages shown, in order.
    QStringList messages() const;
    // Texts of the plain messages (OK button only), leaving out the questions.
    QStringList notices() const;
    QString lastMessage() const;
    const QStringList& statuses() const { return m_statuses; }
    const QStringList& urls() const { return m_urls; }
    // Every progress window event, as "Form107: caption", "table=Judokas", ...
    const QStringList& progressLog() const { return m_progress; }
    int busyDepth() const { return m_busy; }
    void clear() { m_shown.clear(); m_statuses.clear(); m_progress.clear(); }

private:
    Answer take(Answer::Kind kind, const QString& what);
    std::deque<Answer> m_script;
    QList<Shown> m_shown;
    QStringList m_statuses, m_urls, m_progress;
    int m_busy = 0;
    int m_criticalsExpected = 0;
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
