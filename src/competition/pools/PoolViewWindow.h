#pragma once
// What the pool view (Class9) asks of the window it shows a pool in: the
// size of its drawing area, showing what Class9 has just drawn, closing,
// and the ranks typed in its rank boxes.

#include <QSizeF>
#include <QStringList>

#include <optional>

namespace vako {

class PoolViewWindow {
public:
    virtual ~PoolViewWindow() = default;
    // The drawing area, in twips.
    virtual QSizeF zoneTwips() const = 0;
    // Shows the pool Class9 has just drawn, with its rank boxes when it is
    // in rank entry mode.
    virtual void montrePoule() = 0;
    // Closes the window.
    virtual void fermeVue() = 0;
    // The texts of the rank boxes, top to bottom; nothing for a window
    // without boxes.
    virtual std::optional<QStringList> textesClassement() const { return std::nullopt; }
};

} // namespace vako
