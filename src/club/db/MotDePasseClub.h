#pragma once
// Change of the club database's password (club window, menu "Fichier" /
// "Changer le mot de passe"): the old and the new password asked in the
// password-change dialog, the file re-keyed through the engine's checked
// write (a failure leaves the file as it was), and the remembered club
// password following the change.

namespace vako {

struct Services;

// True when the file now carries the new password.
bool changeMotDePasseClub(Services& services);

} // namespace vako
