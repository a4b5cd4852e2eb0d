#pragma once
// The program's own identity: title, version numbers, legal text and the
// maker's web page. The build may pass the project version as
// VAKO_VERSION_MAJOR / _MINOR / _REVISION; these defaults match it.

#include <QString>

#ifndef VAKO_VERSION_MAJOR
#define VAKO_VERSION_MAJOR 1
#endif
#ifndef VAKO_VERSION_MINOR
#define VAKO_VERSION_MINOR 0
#endif
#ifndef VAKO_VERSION_REVISION
#define VAKO_VERSION_REVISION 0
#endif

namespace vako::ProgramInfo {

constexpr int Major = VAKO_VERSION_MAJOR;
constexpr int Minor = VAKO_VERSION_MINOR;
constexpr int Revision = VAKO_VERSION_REVISION;

// Title of the program, as windows and printouts name it.
inline QString title() { return QStringLiteral("VAKO"); }

// "Version {major}.{minor}.{revision}"
inline QString versionText()
{
    return QStringLiteral("Version %1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}

// Legal text of the program's version information.
inline QString legalText()
{
    return QStringLiteral("Copyright © Les auteurs de VAKO. Logiciel distribué gratuitement aux clubs de judo.");
}

// The maker's web page, opened from the start-up window.
inline QString makerPage() { return QStringLiteral("https://vako.example.org/"); }

} // namespace vako::ProgramInfo
