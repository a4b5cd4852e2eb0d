/*
 * Keeps one optional start-up operation in a function-local static and runs it only while the
 * settings file is absent.
 */
#include "app/StartupHooks.h"

#include "app/ProgramFolders.h"

#include <QFileInfo>

namespace vako {

namespace {
std::function<void()>& initRegAsFile()
{
    static std::function<void()> operation;
    return operation;
}
} // namespace

void StartupHooks::setInitRegAsFile(std::function<void()> operation)
{
    initRegAsFile() = std::move(operation);
}

void StartupHooks::Init_Reg_As_File()
{
    // The operation is empty by default, so nothing runs until one is installed.
    if (initRegAsFile() && !QFileInfo::exists(ProgramFolders::settingsFile()))
        initRegAsFile()();
}

} // namespace vako
