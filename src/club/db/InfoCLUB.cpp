/*
 * Holds the club password in one function-local static string shared by all four functions.
 * Retenir replaces it, Oublier wipes it and drops the engine's derived keys, and Mot_De_Passe
 * prompts only while it is empty.
 */
#include "club/db/InfoCLUB.h"

#include "platform/db/Workspace.h"
#include "platform/dialogs/Dialogs.h"

namespace vako::InfoCLUB {

namespace {

QString& memorise()
{
    static QString password;
    return password;
}

} // namespace

void Retenir(const QString& password)
{
    // A different password first forgets the old one and its keys; giving the same password again
    // keeps them.
    if (memorise() != password)
        Oublier();
    memorise() = password;
}

void Oublier()
{
    if (!memorise().isEmpty())
        dao::Workspace::forgetPassword(memorise());
    memorise().fill(QLatin1Char('\0'));
    memorise().clear();
}

QString Mot_De_Passe(Dialogs& ui, const QString& path)
{
    if (memorise().isEmpty())
        memorise() = ui.login(QStringLiteral("Mot de passe de ") + path);
    return memorise();
}

bool Connu() { return !memorise().isEmpty(); }

} // namespace vako::InfoCLUB
