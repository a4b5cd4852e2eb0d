#include "platform/dialogs/PrintoutTitle.h"

namespace vako {

namespace {

// One user-interface thread: one printout starts at a time.
QString& titleInForce()
{
    static QString title;
    return title;
}

} // namespace

PrintoutTitle::PrintoutTitle(const QString& title) : m_before(titleInForce())
{
    titleInForce() = title;
}

PrintoutTitle::~PrintoutTitle()
{
    titleInForce() = m_before;
}

QString PrintoutTitle::current()
{
    return titleInForce();
}

} // namespace vako
