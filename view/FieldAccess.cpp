/*
 * Puts the minefield and the header's numbers into words and tables for assistive technology. The
 * widgets install a factory in their constructors, through which Qt gets a table interface for the
 * field area and a value interface for each header number. The table makes its cells on request,
 * registers them with Qt and keeps their ids by position. Cells read the view's record of what is
 * drawn, not the game's own state. Events take one path, which leads either to a test's listener
 * or to Qt, so the view and the labels need not know who is listening.
 */
#include "FieldAccess.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include "FieldView.h"

namespace veltrane {

QString BlockText(BlockImage image) {
    // The two image sets number their pictures separately, so the set has to be settled before the
    // index means anything.
    if (image.set == ImageSet::State) {
        switch (image.index) {
            case bsFlagged:
                return QCoreApplication::translate("FieldAccess", "flagged");
            case bsQuestion:
                return QCoreApplication::translate("FieldAccess", "question mark");
            case bsWrongFlag:
                return QCoreApplication::translate("FieldAccess", "wrong flag");
            default:
                return QCoreApplication::translate("FieldAccess", "covered");
        }
    }
    switch (image.index) {
        case bcEmpty:
            return QCoreApplication::translate("FieldAccess", "empty");
        case bcMine:
            return QCoreApplication::translate("FieldAccess", "mine");
        case bcExploded:
            return QCoreApplication::translate("FieldAccess", "exploded mine");
        default:
            // Once the named contents are dealt with, the index is itself the number of
            // neighbouring mines: index 3 reads "3".
            return QString::number(image.index);
    }
}

// Coordinates count from 0 and the words from 1, so x = 4, y = 2 becomes "row 3, column 5". The
// placeholders are filled in the order row, column, content wherever they stand in the sentence,
// which lets a translation move them about.
QString BlockName(std::int32_t x, std::int32_t y, BlockImage image, BlockPosition position) {
    switch (position) {
        case BlockPosition::After:
            return QCoreApplication::translate("FieldAccess", "%3, row %1, column %2")
                .arg(y + 1)
                .arg(x + 1)
                .arg(BlockText(image));
        case BlockPosition::None:
            return BlockText(image);
        // Leaves the switch for the return below, so that the function has a result for every
        // path.
        case BlockPosition::Before:
            break;
    }
    return QCoreApplication::translate("FieldAccess", "row %1, column %2, %3")
        .arg(y + 1)
        .arg(x + 1)
        .arg(BlockText(image));
}

// Sorts each neighbour into one of four counts by what the view shows of it, then joins the counts
// that are not zero. On a block with three flagged and five covered neighbours the parts become "3
// flagged, 5 covered around".
QString SurroundingsText(const FieldView& view, std::int32_t x, std::int32_t y,
                         BlockPosition position) {
    int flagged = 0;
    int questioned = 0;
    int covered = 0;
    int open = 0;
    const Playfield& field = view.field();
    for (std::int32_t dy = -1; dy <= 1; ++dy) {
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            // The view answers "covered" for a place outside the field, so without this test a
            // corner block, which has three neighbours, would be said to have five more covered
            // ones.
            if ((dx == 0 && dy == 0) || !field.inField(x + dx, y + dy)) {
                continue;
            }
            const BlockImage around = view.shownImage(x + dx, y + dy);
            if (around.set == ImageSet::Content) {
                ++open;
            } else if (around.index == bsFlagged || around.index == bsWrongFlag) {
                ++flagged;
            } else if (around.index == bsQuestion) {
                ++questioned;
            } else {
                // Whatever is left of the state pictures counts as covered, the pressed look
                // included, in agreement with BlockText.
                ++covered;
            }
        }
    }
    const BlockImage image = view.shownImage(x, y);
    QStringList parts;
    if (flagged > 0) {
        parts << QCoreApplication::translate("FieldAccess", "%n flagged", nullptr, flagged);
    }
    if (questioned > 0) {
        // Without a translation loaded, %n only puts in the number and does not choose a plural,
        // so the singular has a text of its own. The other phrases read the same in English for
        // one and for many.
        parts << (questioned == 1 ? QCoreApplication::translate("FieldAccess", "1 question mark")
                                  : QCoreApplication::translate("FieldAccess", "%n question marks",
                                                                nullptr, questioned));
    }
    if (covered > 0) {
        parts << QCoreApplication::translate("FieldAccess", "%n covered", nullptr, covered);
    }
    // Open neighbours are told only for a block that is not open itself. An open block with
    // nothing but open ones around therefore leaves the list empty and gets the "no covered
    // blocks" wording.
    if (open > 0 && image.set == ImageSet::State) {
        parts << QCoreApplication::translate("FieldAccess", "%n open", nullptr, open);
    }
    const QString around =
        parts.isEmpty()
            ? QCoreApplication::translate("FieldAccess", "no covered blocks around")
            : QCoreApplication::translate("FieldAccess", "%1 around").arg(parts.join(u", "));
    // Both texts go in with a single call, so that a percent sign in the first could not be taken
    // for a placeholder of the second.
    return QCoreApplication::translate("FieldAccess", "%1: %2")
        .arg(BlockName(x, y, image, position), around);
}

// The factory goes in before anything here asks for an interface: Qt keeps the first
// interface made for an object, and would otherwise make a plain one.
FieldArea::FieldArea(FieldView* view) : QWidget(view), view_(view) {
    InstallFieldAccessibility();
    setObjectName(QStringLiteral("Field"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The view names this widget as its focus proxy, so focus given to the view lands here; that
    // is why the interfaces below ask the area, not the view, whether it has the focus.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("FieldAccess", "Field"));
}

HeaderNumber::HeaderNumber(const QString& accessibleName, QWidget* parent) : QLabel(parent) {
    // Either kind of widget may be the first to be made, so both constructors install the factory,
    // and do so before the name is set, which can itself raise an event about this object.
    InstallFieldAccessibility();
    setAccessibleName(accessibleName);
}

// The text is set before the event goes out, because the accessible value is read back from the
// text; a listener that asks at once gets the new number.
void HeaderNumber::showNumber(std::int32_t value) {
    setText(QString::number(value));
    if (AccessibilityListening()) {
        QAccessibleValueChangeEvent event(this, value);
        NotifyAccessibility(event);
    }
}

namespace {

// One listener for the whole program, handed out by reference so that the setter can replace it.
// An empty function counts as no listener.
std::function<void(QAccessibleEvent&)>& testListener() {
    static std::function<void(QAccessibleEvent&)> listener;
    return listener;
}

}  // namespace

bool AccessibilityListening() {
    return testListener() || QAccessible::isActive();
}

// A set listener takes the event in Qt's place, so Qt does not see it. Callers make their events
// on the stack, so a listener must not keep the reference after it returns.
void NotifyAccessibility(QAccessibleEvent& event) {
    if (testListener()) {
        testListener()(event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

void SetAccessibilityListenerForTests(std::function<void(QAccessibleEvent&)> listener) {
    testListener() = std::move(listener);
}

namespace {

class FieldAccessible;

// One block of the field. Cells are made when a screen reader asks for them and kept by the
// table; a cell that the field no longer holds (after a change of size) is invalid.
class BlockCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BlockCell(FieldArea* area, std::int32_t x, std::int32_t y) : area_(area), x_(x), y_(y) {}

    // The pointer is tested first, since a screen reader may still hold a cell when the widget is
    // gone. The field is asked anew each time, so a cell goes invalid as soon as the field shrinks
    // past it.
    [[nodiscard]] bool isValid() const override {
        return area_ != nullptr && area_->view()->field().inField(x_, y_);
    }
    // A block has no QObject behind it, which is why the table registers its cells with Qt by id.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
        return nullptr;
    }
    // Qt hands back the interface it already keeps for the area, so this is the very table that
    // made the cell; table() relies on it too.
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(area_);
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        // What is drawn, not what the game knows: while the field is paused its blocks read as
        // covered.
        const BlockImage shown = area_->view()->shownImage(x_, y_);
        switch (t) {
            case QAccessible::Name:
                return BlockName(x_, y_, shown, area_->blockPosition());
            case QAccessible::Value:
                return BlockText(shown);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect local = area_->view()->blockRect(x_, y_);
        // Block rectangles are in the view's coordinates, not the area's, so it is the view that
        // has to map them to the screen.
        return {area_->view()->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Cell; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        const FieldView* view = area_->view();
        // These are the same conditions as in focusChild() of the table; the two must agree, or
        // the focused child would deny having the focus.
        s.focused = area_->hasFocus() && view->keyboardCursorShown() &&
                    view->keyboardCursorColumn() == x_ && view->keyboardCursorRow() == y_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast comes before the conversion to void*, because the second base lies at another
        // address than the object's start and the caller turns the pointer straight back into that
        // base.
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // QAccessibleTableCellInterface
    [[nodiscard]] bool isSelected() const override { return false; }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    [[nodiscard]] int columnIndex() const override { return x_; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    [[nodiscard]] int rowIndex() const override { return y_; }
    [[nodiscard]] QAccessibleInterface* table() const override { return parent(); }

private:
    // Becomes null by itself when the widget is destroyed.
    QPointer<FieldArea> area_;
    std::int32_t x_;
    std::int32_t y_;
};

// The field as a table: one row per row of blocks, one cell per block, children in reading
// order (row by row). The focused child is the block under the keyboard cursor.
class FieldAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit FieldAccessible(FieldArea* area)
        : QAccessibleWidget(area, QAccessible::Table,
                            QCoreApplication::translate("FieldAccess", "Field")) {}
    // Registered cells belong to Qt's cache and would outlast the table, so they are deleted here
    // by their ids.
    ~FieldAccessible() override {
        for (const QAccessible::Id id : std::as_const(cells_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    // A copy would hold the same ids and delete the same cells a second time.
    FieldAccessible(const FieldAccessible&) = delete;
    FieldAccessible& operator=(const FieldAccessible&) = delete;

    // The cast holds because makeInterface makes this class for field areas alone.
    [[nodiscard]] FieldArea* area() const { return static_cast<FieldArea*>(widget()); }
    [[nodiscard]] const Playfield& field() const { return area()->view()->field(); }

    [[nodiscard]] int childCount() const override { return field().blockCount(); }
    // Children count row by row: with MaxX = 7 there are 8 columns, and index 19 is column 3 of
    // row 2. The view numbers the children in its events in the same way, so the two must change
    // together.
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const std::int32_t columns = field().MaxX + 1;
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        return cell(index % columns, index / columns);
    }
    // The reverse of child(): with 8 columns, row 2 and column 3 give 2 * 8 + 3 = 19. Anything
    // that is not a cell, and a cell outside the present field, gives -1.
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->role() != QAccessible::Cell) {
            return -1;
        }
        // tableCellInterface() is not a const method, hence the const_cast; nothing is changed
        // through it.
        const auto* cellInterface = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (cellInterface == nullptr ||
            !field().inField(cellInterface->columnIndex(), cellInterface->rowIndex())) {
            return -1;
        }
        return cellInterface->rowIndex() * (field().MaxX + 1) + cellInterface->columnIndex();
    }
    // Takes a point on the screen and tries the blocks one after another. A point in a gap between
    // blocks or outside them belongs to no cell and gives null.
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = area()->view()->mapFromGlobal(QPoint(x, y));
        const FieldView* view = area()->view();
        for (std::int32_t row = 0; row <= field().MaxY; ++row) {
            for (std::int32_t column = 0; column <= field().MaxX; ++column) {
                if (view->blockRect(column, row).contains(local)) {
                    return cell(column, row);
                }
            }
        }
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        const FieldView* view = area()->view();
        if (!area()->hasFocus() || !view->keyboardCursorShown()) {
            return nullptr;
        }
        return cell(view->keyboardCursorColumn(), view->keyboardCursorRow());
    }
    // The description is taken from the widget as it stands; the base class would fall back on the
    // tool tip when it is empty.
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return area()->accessibleDescription();
        }
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTableInterface
    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
    // Qt passes the row first, while the field and cell() take the column first.
    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override {
        return field().inField(column, row) ? cell(column, row) : nullptr;
    }
    [[nodiscard]] int selectedCellCount() const override { return 0; }
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    [[nodiscard]] QString columnDescription(int column) const override {
        return QCoreApplication::translate("FieldAccess", "column %1").arg(column + 1);
    }
    // MaxX is the last column's index, not the number of columns; MaxY is the same for rows.
    [[nodiscard]] int columnCount() const override { return field().MaxX + 1; }
    [[nodiscard]] int selectedColumnCount() const override { return 0; }
    [[nodiscard]] QList<int> selectedColumns() const override { return {}; }
    [[nodiscard]] QString rowDescription(int row) const override {
        return QCoreApplication::translate("FieldAccess", "row %1").arg(row + 1);
    }
    [[nodiscard]] int rowCount() const override { return field().MaxY + 1; }
    [[nodiscard]] int selectedRowCount() const override { return 0; }
    [[nodiscard]] QList<int> selectedRows() const override { return {}; }
    [[nodiscard]] bool isColumnSelected(int /*column*/) const override { return false; }
    [[nodiscard]] bool isRowSelected(int /*row*/) const override { return false; }
    // Blocks cannot be selected, so requests to select or unselect are refused.
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    // A new field of another size: the cells of blocks it no longer has go.
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override { dropLostCells(); }

private:
    // Uses the fixed GridSize rather than the present width, so a block keeps its key when the
    // field changes size. Row 2, column 3 is child 19 at 8 columns and child 35 at 16, but its key
    // stays 2 * GridSize + 3. Columns must stay below GridSize, or two blocks would share a key.
    [[nodiscard]] static int key(std::int32_t x, std::int32_t y) { return y * GridSize + x; }

    // Gives the same interface for a block each time, making and registering it at the first
    // request. It does not check the position itself. From registration on Qt owns the cell, and
    // only the id is kept here.
    QAccessibleInterface* cell(std::int32_t x, std::int32_t y) const {
        const auto known = cells_.constFind(key(x, y));
        if (known != cells_.cend()) {
            return QAccessible::accessibleInterface(*known);
        }
        auto* made = new BlockCell(area(), x, y);
        cells_.insert(key(x, y), QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // Reads the field's present size, so the field must have its new size before the model change
    // is announced, as it has when the view redraws.
    void dropLostCells() {
        for (auto it = cells_.begin(); it != cells_.end();) {
            if (!field().inField(it.key() % GridSize, it.key() / GridSize)) {
                QAccessible::deleteAccessibleInterface(it.value());
                // erase() already returns the next entry, so the iterator is advanced by hand only
                // for cells that stay.
                it = cells_.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Mutable because Qt's queries are const, yet they make cells on demand.
    mutable QHash<int, QAccessible::Id> cells_;
};

// The counter and the clock: their name says what the number is, their value is the number.
class HeaderNumberAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit HeaderNumberAccessible(HeaderNumber* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            // The value as text is the label's text as displayed, while currentValue() is that
            // text as a number: a label still at "00" gives "00" here and 0 there.
            return label()->text();
        }
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleValueInterface: a number that only the game changes.
    [[nodiscard]] QVariant currentValue() const override { return label()->text().toInt(); }
    void setCurrentValue(const QVariant& /*value*/) override {}
    // Empty variants say that the number has no stated bounds.
    [[nodiscard]] QVariant maximumValue() const override { return {}; }
    [[nodiscard]] QVariant minimumValue() const override { return {}; }
    [[nodiscard]] QVariant minimumStepSize() const override { return 1; }

private:
    [[nodiscard]] const QLabel* label() const { return static_cast<const QLabel*>(widget()); }
};

// Matches the full class names from the meta-objects, so both widgets need their Q_OBJECT; without
// it they would carry their base class's name and this would answer for plain widgets. Null leaves
// the object to Qt's other factories. Qt keeps and owns what is returned.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(FieldArea::staticMetaObject.className())) {
        return new FieldAccessible(static_cast<FieldArea*>(object));
    }
    if (className == QLatin1String(HeaderNumber::staticMetaObject.className())) {
        return new HeaderNumberAccessible(static_cast<HeaderNumber*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallFieldAccessibility() {
    // The initialiser of a local static runs once, at the first call, so each widget's constructor
    // can call this freely.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace veltrane
