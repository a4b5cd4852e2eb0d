#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace vako::test {

namespace {
const char* kindName(Answer::Kind k)
{
    switch (k) {
    case Answer::Kind::Message: return "message";
    case Answer::Kind::Input: return "input";
    case Answer::Kind::File: return "file";
    case Answer::Kind::Printer: return "printer";
    case Answer::Kind::Dialog: return "dialog";
    }
    return "?";
}

class RecordingProgress : public ProgressWindow {
public:
    explicit RecordingProgress(QStringList& log) : m_log(log) {}
    ~RecordingProgress() override { m_log << QStringLiteral("closed"); }
    void setLabel(const QString& label, const QString& text) override { m_log << label + "=" + text; }
    void setRange(int, int) override {}
    void setValue(int) override {}
private:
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
        ADD_FAILURE() << "scripted answer never asked for: " << kindName(a.kind) << " "
                      << a.name.toStdString() << a.text.toStdString();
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
        return a;
    }
    Answer a = m_script.front();
    m_script.pop_front();
    if (a.kind != kind)
        ADD_FAILURE() << "expected a " << kindName(a.kind) << " prompt, got " << kindName(kind)
                      << ": " << what.toStdString();
    return a;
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
    if (icon == MsgIcon::Critical) {
        if (m_criticalsExpected > 0)
            --m_criticalsExpected;
        else
            ADD_FAILURE() << "critical message the test did not announce: " << title.toStdString() << ": "
                          << text.toStdString();
    }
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

QVariant ScriptedDialogs::dialog(const QString& name, const QVariantMap& in)
{
    Shown s;
    s.kind = QStringLiteral("dialog");
    s.text = name;
    s.in = in;
    m_shown << s;
    Answer a = take(Answer::Kind::Dialog, name);
    if (a.kind == Answer::Kind::Dialog && a.name != name)
        ADD_FAILURE() << "expected dialog " << a.name.toStdString() << ", got " << name.toStdString();
    return a.value;
}

std::unique_ptr<ProgressWindow> ScriptedDialogs::progress(const QString& name, const QString& caption)
{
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
    return m.isEmpty() ? QString() : m.last();
}

} // namespace vako::test
