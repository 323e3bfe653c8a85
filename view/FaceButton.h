#pragma once

#include <QImage>
#include <QToolButton>

namespace veltrane {

// The new-game button of the header band. Its face picture is scaled nearest-neighbour to
// the screen's density, so that it stays sharp on dense screens instead of being blurred by
// the icon machinery; transparent corners let the button face show through.
class FaceButton : public QToolButton {
public:
    explicit FaceButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage face_;
    QImage scaledFace_;
};

}  // namespace veltrane
