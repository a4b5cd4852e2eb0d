#pragma once
// What the tariffs window holds while a tariff is typed: the amounts as
// typed (a comma or a point as decimal separator), the three reductions, the total,
// and the checks before a save. Ticking a reduction lowers the lines it acts
// on at once; the stored amounts are those lowered ones, so loading a
// tariff never applies its reductions a second time.

#include <QString>
#include <optional>

namespace vako {

class Dialogs;

struct SaisieTarif {
    QString designation;
    QString licence, unTri, deuxTri, troisTri, divers, enveloppes;
    QString pCoupSport, pPassSport, pTarifAmen;
    bool coupSport = false, passSport = false, tarifAmen = false;
};

enum class Reduction { CoupSport, PassSport, TarifAmenage };

// Reads an amount typed with a comma or a point as decimal separator, at
// most two decimals (common/NombreSaisi): one number ("1,2,3" is no
// amount). `moins`: a leading minus sign is allowed.
std::optional<double> lireMontant(const QString& texte, bool moins = false);

// An amount as shown in the boxes: at most two decimals, the user's decimal
// separator, no trailing zeros ("12,5", "-10", "0").
QString texteMontant(double montant);

// Licence + three terms + miscellaneous, or "###########" while one of them
// is no amount.
QString totalTarif(const SaisieTarif& s);

// Ticks or unticks a reduction: its amount is taken from (or given back
// to) the lines it acts on. When an amount cannot be read, "Utiliser une ,
// et non pas un ." is shown and the reduction stays unticked, nothing
// changed. Returns whether the reduction is ticked afterwards.
bool changeReduction(SaisieTarif& s, Reduction r, bool cochee, Dialogs& dialogs);

// The boxes that the ticked reductions lock.
inline bool diversVerrouille(const SaisieTarif& s) { return s.coupSport || s.passSport; }
inline bool trimestresVerrouilles(const SaisieTarif& s) { return s.tarifAmen; }

// The checks before a save, in their order; the first that fails shows its
// message (warning icon). True when the tariff may be saved.
bool controleTarif(const SaisieTarif& s, Dialogs& dialogs);

} // namespace vako
