#pragma once
// What the judoka windows open of the pool screens: a pool in the pool view,
// a table in the table management window. The pool layer and its windows
// sit above the judokas, so the judoka windows reach them through this
// interface, which the competition window implements; a window finds it
// through CompetitionEntries::poolScreens() (nullptr while none is set).

namespace vako {

class PoolScreens {
public:
    virtual ~PoolScreens() = default;
    // Shows the pool in the pool view.
    virtual void Visualise_Poule(int pool) = 0;
    // Opens the table management window reduced to that table, with the
    // pool and the judoka chosen.
    virtual void Modifie_Tableau(int table, int pool, int judoka) = 0;
};

} // namespace vako
