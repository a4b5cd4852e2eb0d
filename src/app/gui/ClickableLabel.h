#pragma once
// A picture label that reports clicks and the mouse passing over it (the
// start-up window's pictures, the club window's hot-spots).

#include <QLabel>

namespace vako::gui {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();
    void hovered();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
};

} // namespace vako::gui
