#pragma once

#include <QWidget>

namespace veltrane {

// A flat decoration of the header band: a lowered box (shadow on the top and left edges,
// highlight on the right and bottom) or a top line (a shadow row over a highlight row).
class Bevel : public QWidget {
public:
    enum class Shape { LoweredBox, TopLine };
    Bevel(Shape shape, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
};

}  // namespace veltrane
