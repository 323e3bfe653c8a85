/*
 * Checks the compiled-in pictures of the tiles, the face and the icon by turning each into rows of
 * legend characters, so that the rest of the work is on text. Tiles that are fully described are
 * rebuilt in code and compared whole. For the question mark and the digits, the base tile is
 * subtracted instead, and the mark left over is checked for colour, bounds and stroke widths. The
 * face is tested by filling its disc from the middle and examining the ring around it. Coordinates
 * are given as column, then row, counted from 0 at the top left.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "view/Pictures.h"

namespace veltrane {
namespace {

// A picture as rows of legend characters, the legend the .xpm files use, so that a failing
// comparison prints something that reads like the picture file itself.
using Picture = std::vector<std::string>;

struct Ink {
    char symbol;
    QRgb rgb;
};

// The pictures keep to the sixteen-colour palette; these are the colours they use from it.
constexpr std::array<Ink, 12> kPalette{{
    {'.', 0xFFC0C0C0},  // light grey
    {'w', 0xFFFFFFFF},  // white
    {'k', 0xFF000000},  // black
    {'d', 0xFF808080},  // dark grey
    {'r', 0xFFFF0000},  // red
    {'m', 0xFF800000},  // maroon
    {'b', 0xFF0000FF},  // blue
    {'g', 0xFF008000},  // green
    {'n', 0xFF000080},  // navy
    {'p', 0xFF800080},  // purple
    {'t', 0xFF008080},  // teal
    {'y', 0xFFFFFF00},  // yellow
}};
constexpr char kClear = ' ';
constexpr char kForeign = '?';  // off the palette, or only partly transparent

constexpr int kTile = 12;

char symbolOf(QRgb pixel) {
    // Alpha alone decides what is clear, so colour bits left under a fully transparent pixel do
    // not matter.
    if (qAlpha(pixel) == 0) {
        return kClear;
    }
    for (const Ink& ink : kPalette) {
        // The alpha byte takes part in the comparison: a half-transparent black, 0x80000000,
        // equals no ink and ends up as '?'.
        if (pixel == ink.rgb) {
            return ink.symbol;
        }
    }
    return kForeign;
}

// One string per image row, so a pixel is found at [row][column]. A null image has no height and
// gives an empty picture.
Picture pictureOf(const QImage& image) {
    Picture rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            row += symbolOf(image.pixel(x, y));
        }
        rows.push_back(row);
    }
    return rows;
}

// Rows on lines of their own between bars, so that clear pixels stay visible in a failure
// message.
std::string shown(const Picture& picture) {
    std::string text = "\n";
    for (const std::string& row : picture) {
        text += '|' + row + "|\n";
    }
    return text;
}

// A compiled-in picture by name: a tile's name, "face" or "MAINICON".
Picture load(const std::string& name) {
    const QImage image = name == "face"       ? FacePicture().toImage()
                         : name == "MAINICON" ? MainIconPicture()
                                              : TilePicture(name);
    // A picture that does not load is reported here, but the function still returns, with no rows.
    // Tests that index into the result must therefore assert its size first.
    EXPECT_FALSE(image.isNull()) << name << " does not load";
    return pictureOf(image);
}

Picture tile(const std::string& name) {
    return load(name);
}

int widthOf(const Picture& picture) {
    // front() on an empty vector is undefined, hence the guard. The first row speaks for the
    // others, which pictureOf and filled make equally long.
    return picture.empty() ? 0 : static_cast<int>(picture.front().size());
}
int heightOf(const Picture& picture) {
    return static_cast<int>(picture.size());
}

// Takes the column first although the rows are stored first, and does no bounds check: callers
// have to keep both numbers inside the picture.
char& at(Picture& picture, int column, int row) {
    return picture[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
char at(const Picture& picture, int column, int row) {
    return picture[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Asserted before markOver is used on a loaded tile, because markOver reads the picture at each
// position of its base.
bool isTileSized(const Picture& picture) {
    return widthOf(picture) == kTile && heightOf(picture) == kTile;
}

Picture filled(int width, int height, char symbol) {
    return Picture(static_cast<std::size_t>(height),
                   std::string(static_cast<std::size_t>(width), symbol));
}

// --- The tiles as their descriptions draw them -------------------------------------------------

// Raised: lit along the top and left, shadowed along the right and bottom.
Picture standardTile() {
    Picture p = filled(kTile, kTile, '.');
    for (int i = 0; i < kTile; ++i) {
        at(p, i, 0) = 'w';
        at(p, 0, i) = 'w';
    }
    // Starting at 1 leaves the corners (11, 0) and (0, 11) white, while (11, 11) turns black.
    for (int i = 1; i < kTile; ++i) {
        at(p, 11, i) = 'k';
        at(p, i, 11) = 'k';
    }
    return p;
}

// Flat, with every other pixel of the right and bottom edge dark, so opened blocks form a
// dotted grid.
Picture emptyTile() {
    Picture p = filled(kTile, kTile, '.');
    // The dots stand at 0, 2, up to 10, and the corner (11, 11) stays light. The next tile's first
    // dot lies 12 along, two after the last one here, so the spacing carries on across
    // neighbouring tiles.
    for (int i = 0; i <= 10; i += 2) {
        at(p, 11, i) = 'd';
        at(p, i, 11) = 'd';
    }
    return p;
}

Picture flagTile() {
    Picture p = standardTile();
    for (int row = 2; row <= 8; ++row) {
        at(p, 6, row) = 'k';
    }
    for (int column = 5; column <= 7; ++column) {
        at(p, column, 9) = 'k';
    }
    const Picture pennant{"rrr", "rrm", "rmm"};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The pennant takes columns 3 to 5 and rows 2 to 4, so it touches the pole in column 6
            // without painting over it.
            at(p, 3 + column, 2 + row) = at(pennant, column, row);
        }
    }
    return p;
}

Picture bombTile() {
    Picture p = emptyTile();
    // Rows 4 and 8 span columns 4 to 7, one pixel less at each side than the rows between them,
    // which rounds the body.
    for (int column = 4; column <= 7; ++column) {
        at(p, column, 4) = 'k';
        at(p, column, 8) = 'k';
    }
    for (int row = 5; row <= 7; ++row) {
        for (int column = 3; column <= 8; ++column) {
            at(p, column, row) = 'k';
        }
    }
    // Has to follow the fill above, which would otherwise blacken it again.
    at(p, 5, 5) = '.';  // highlight
    at(p, 6, 2) = 'k';  // fuse
    at(p, 6, 3) = 'k';
    at(p, 5, 2) = 'm';  // spark
    return p;
}

Picture explodedTile() {
    Picture p = bombTile();
    // Stops at 10 so that the right and bottom edges keep the dotted grid of the empty tile,
    // including the light pixels between the dots.
    for (int row = 0; row <= 10; ++row) {
        for (int column = 0; column <= 10; ++column) {
            // The highlight is the same light grey as the background, so it has to be left out by
            // position; colour cannot tell them apart.
            const bool highlight = column == 5 && row == 5;
            if (at(p, column, row) == '.' && !highlight) {
                at(p, column, row) = 'r';
            }
        }
    }
    return p;
}

Picture crossTile() {
    Picture p = emptyTile();
    for (int row = 2; row <= 8; ++row) {
        const int step = row - 2;
        // Two strokes, each two pixels wide, move towards each other. Row 2 has columns 2, 3 and
        // 8, 9; in row 5 both strokes fall on 5 and 6; row 8 is back at 2, 3 and 8, 9.
        for (const int column : {2 + step, 3 + step, 9 - step, 8 - step}) {
            at(p, column, row) = 'r';
        }
    }
    // A second pass, once the red is complete, darkens what lies directly below red and is not red
    // itself. Row 3 has red at 3, 4, 7 and 8, so under row 2 the columns 2 and 9 turn maroon.
    // Maroon casts no shadow of its own, so the shadow stays one pixel deep.
    for (int row = 2; row <= 8; ++row) {
        for (int column = 0; column < kTile; ++column) {
            if (at(p, column, row) == 'r' && at(p, column, row + 1) != 'r') {
                at(p, column, row + 1) = 'm';
            }
        }
    }
    return p;
}

// --- Looking at what was drawn over a base tile ------------------------------------------------

// 'X' where the picture differs from its base, '.' elsewhere.
Picture markOver(const Picture& picture, const Picture& base) {
    Picture mark = filled(widthOf(base), heightOf(base), '.');
    for (int row = 0; row < heightOf(base); ++row) {
        for (int column = 0; column < widthOf(base); ++column) {
            // A pixel drawn in the colour the base already has there leaves no trace in the mark.
            if (at(picture, column, row) != at(base, column, row)) {
                at(mark, column, row) = 'X';
            }
        }
    }
    return mark;
}

// Reads the inks of the picture where the mark has an 'X'. A set of one symbol means that the
// drawing uses a single colour.
std::set<char> symbolsUnder(const Picture& picture, const Picture& mark) {
    std::set<char> symbols;
    for (int row = 0; row < heightOf(mark); ++row) {
        for (int column = 0; column < widthOf(mark); ++column) {
            if (at(mark, column, row) == 'X') {
                symbols.insert(at(picture, column, row));
            }
        }
    }
    return symbols;
}

// Both ends are included: columns 3..7 with rows 2..8 make a box 5 wide and 7 high. The defaults,
// with right before left, describe an empty box.
struct Box {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool operator==(const Box&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Box& box) {
        return out << "columns " << box.left << ".." << box.right << ", rows " << box.top << ".."
                   << box.bottom;
    }
};

Box boundsOf(const Picture& mark) {
    // Starts inside out, so that the first 'X' sets all four sides. A blank 12 x 12 mark comes
    // back as {12, 12, -1, -1}, which equals no box a test expects.
    Box box{widthOf(mark), heightOf(mark), -1, -1};
    for (int row = 0; row < heightOf(mark); ++row) {
        for (int column = 0; column < widthOf(mark); ++column) {
            if (at(mark, column, row) == 'X') {
                box = {std::min(box.left, column), std::min(box.top, row),
                       std::max(box.right, column), std::max(box.bottom, row)};
            }
        }
    }
    return box;
}

// Upright strokes are two pixels wide and bars one pixel high: every run of ink along a row is
// either two pixels (part of an upright stroke) or longer (a bar), and no two neighbouring rows
// both hold a bar. Returns what breaks that, one line each.
std::string strokeFaults(const Picture& mark) {
    std::string faults;
    bool barAbove = false;
    for (int row = 0; row < heightOf(mark); ++row) {
        bool bar = false;
        // No step in the loop header: the column moves on at the end of the body by the length of
        // the run just read.
        for (int column = 0; column < widthOf(mark);) {
            int run = 0;
            // The width is tested first, so a run that reaches the right edge is not read past the
            // end of its row.
            while (column + run < widthOf(mark) && at(mark, column + run, row) == 'X') {
                ++run;
            }
            if (run == 1) {
                faults += "row " + std::to_string(row) + ": a one-pixel stroke at column " +
                          std::to_string(column) + "\n";
            }
            // Three pixels or more make a bar; a run of two is taken as part of an upright stroke.
            bar = bar || run >= 3;
            // In ".XX.X" this reads a run of 2 at column 1, steps over column 3, and finds the
            // faulty run of 1 at column 4. Without the minimum of 1 the loop would stand still on
            // a gap.
            column += run > 0 ? run : 1;
        }
        // The rows are compared as a whole: two bars in neighbouring rows count as a fault even
        // when they share no column.
        if (bar && barAbove) {
            faults += "rows " + std::to_string(row - 1) + " and " + std::to_string(row) +
                      ": a bar two pixels high\n";
        }
        barAbove = bar;
    }
    return faults;
}

// --- Tests -------------------------------------------------------------------------------------

TEST(TilePicturesTest, EveryPictureHasItsSizeAndOnlyPaletteColours) {
    struct Case {
        std::string path;
        int side;
        bool mayBeClear;
    };
    // The face and the icon may have clear pixels around their shapes; the tiles added below may
    // not.
    std::vector<Case> cases{{"face", 15, true}, {"MAINICON", 32, true}};
    for (const char* name : {"STANDARD", "FLAG", "QUE", "EMPTY", "NUM1", "NUM2", "NUM3", "NUM4",
                             "NUM5", "NUM6", "NUM7", "NUM8", "BOMB", "EXPLODED", "CROSS"}) {
        cases.push_back({name, kTile, false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Picture picture = load(c.path);
        ASSERT_EQ(heightOf(picture), c.side);
        ASSERT_EQ(widthOf(picture), c.side);
        // Counting first gives one failure with the whole picture in it, rather than one for each
        // bad pixel.
        int foreign = 0;
        int clear = 0;
        for (const std::string& row : picture) {
            for (const char symbol : row) {
                foreign += symbol == kForeign ? 1 : 0;
                clear += symbol == kClear ? 1 : 0;
            }
        }
        EXPECT_EQ(foreign, 0) << "pixels off the palette, marked '?':" << shown(picture);
        if (!c.mayBeClear) {
            EXPECT_EQ(clear, 0) << "a tile must cover its block completely:" << shown(picture);
        }
    }
}

TEST(TilePicturesTest, FullyDescribedTilesMatchPixelForPixel) {
    const std::vector<std::pair<std::string, Picture>> cases{
        {"STANDARD", standardTile()}, {"EMPTY", emptyTile()},       {"FLAG", flagTile()},
        {"BOMB", bombTile()},         {"EXPLODED", explodedTile()}, {"CROSS", crossTile()},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        // Comparing the framed text rather than the vectors makes a failure print both pictures in
        // readable form.
        EXPECT_EQ(shown(tile(name)), shown(expected));
    }
}

TEST(TilePicturesTest, QuestionMarkSitsInItsBoxWithADetachedDot) {
    const Picture que = tile("QUE");
    ASSERT_TRUE(isTileSized(que)) << shown(que);
    // The question mark is measured against the raised tile, whereas the digits further down are
    // measured against the flat one.
    const Picture mark = markOver(que, standardTile());
    SCOPED_TRACE("the question mark over STANDARD:" + shown(mark));

    EXPECT_EQ(symbolsUnder(que, mark), std::set<char>{'k'});
    const Box box = boundsOf(mark);
    EXPECT_GE(box.left, 3);
    EXPECT_LE(box.right, 8);
    EXPECT_GE(box.top, 2);
    EXPECT_LE(box.bottom, 9);

    // Row 7 has to be blank, with the dot below it as a block of two by two in columns 5 and 6.
    EXPECT_EQ(mark[7], "............") << "the dot stands apart from the hook";
    EXPECT_EQ(mark[8], ".....XX.....");
    EXPECT_EQ(mark[9], ".....XX.....");
    EXPECT_EQ(strokeFaults(mark), "");
    const std::string& topRow = mark[static_cast<std::size_t>(box.top)];
    EXPECT_NE(topRow.find("XXX"), std::string::npos) << "the hook starts with a bar on top";
}

TEST(NumberTilesTest, EachDigitIsOneColourInItsBoxWithEvenStrokes) {
    struct Case {
        int digit;
        char ink;
        int left;
    };
    // The 1 begins in column 4 and the other digits in column 3. They all end in column 7, so the
    // 1 is four pixels wide and the rest are five.
    const Case cases[]{{1, 'b', 4}, {2, 'g', 3}, {3, 'r', 3}, {4, 'n', 3},
                       {5, 'm', 3}, {6, 't', 3}, {7, 'p', 3}, {8, 'k', 3}};
    for (const Case& c : cases) {
        const Picture number = tile("NUM" + std::to_string(c.digit));
        ASSERT_TRUE(isTileSized(number)) << shown(number);
        const Picture mark = markOver(number, emptyTile());
        SCOPED_TRACE("digit " + std::to_string(c.digit) + ":" + shown(number));

        EXPECT_EQ(symbolsUnder(number, mark), std::set<char>{c.ink});
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separators between its own arguments.
        EXPECT_EQ(boundsOf(mark), (Box{c.left, 2, 7, 8}));
        EXPECT_EQ(strokeFaults(mark), "");
    }
}

// A player reads the digits at a glance, so any two differ by at least a whole piece of stroke
// (two by two pixels), not by a stray pixel.
TEST(NumberTilesTest, EveryTwoDigitsDifferByAtLeastAWholeStroke) {
    std::vector<Picture> marks;
    for (int digit = 1; digit <= 8; ++digit) {
        const Picture number = tile("NUM" + std::to_string(digit));
        ASSERT_TRUE(isTileSized(number)) << shown(number);
        // Marks hold nothing but 'X' and '.', so the comparison below sees shape alone. Compared
        // as pictures, two digits would differ through their colours wherever both have ink.
        marks.push_back(markOver(number, emptyTile()));
    }
    for (std::size_t a = 0; a < marks.size(); ++a) {
        // Starting after `a` takes each pair once and no digit with itself: 28 pairs for the eight
        // digits.
        for (std::size_t b = a + 1; b < marks.size(); ++b) {
            int differing = 0;
            for (std::size_t row = 0; row < marks[a].size(); ++row) {
                for (std::size_t column = 0; column < marks[a][row].size(); ++column) {
                    differing += marks[a][row][column] != marks[b][row][column] ? 1 : 0;
                }
            }
            EXPECT_GE(differing, 4)
                << "digits " << a + 1 << " and " << b + 1 << shown(marks[a]) << shown(marks[b]);
        }
    }
}

constexpr int kFace = 15;

TEST(FacePictureTest, OutlineEyesAndSmileSitAtTheirPixels) {
    const Picture face = load("face");
    ASSERT_EQ(heightOf(face), kFace);
    ASSERT_EQ(widthOf(face), kFace);
    SCOPED_TRACE(shown(face));

    std::vector<std::pair<int, int>> black;  // (column, row)
    // Lists pixels that must be black, not the only ones that may be. The slanted parts of the
    // outline are missing here and are covered by the ring test.
    for (int i = 5; i <= 9; ++i) {
        // The straight middle of all four sides at once: top, bottom, left and right.
        black.insert(black.end(), {{i, 0}, {i, 14}, {0, i}, {14, i}});
    }
    for (int row = 3; row <= 5; ++row) {
        black.insert(black.end(), {{5, row}, {9, row}});
    }
    // The smile rises at both ends, in columns 3 and 11, and comes down to the bar in row 11 that
    // the next loop adds.
    black.insert(black.end(), {{3, 8}, {11, 8}, {3, 9}, {11, 9}, {4, 10}, {10, 10}});
    for (int column = 5; column <= 9; ++column) {
        black.push_back({column, 11});
    }
    for (const auto& [column, row] : black) {
        EXPECT_EQ(at(face, column, row), 'k') << "at column " << column << ", row " << row;
    }
    // The first pair is spelled out so that the element type of the list can be deduced; bare
    // braces have none.
    for (const auto& [column, row] : {std::pair{0, 0}, {14, 0}, {0, 14}, {14, 14}}) {
        EXPECT_EQ(at(face, column, row), kClear) << "corner " << column << ", " << row;
    }
}

// The disc is yellow inside a closed, round, one-pixel black ring, and everything outside the
// ring is clear so the button shows through.
TEST(FacePictureTest, DiscIsYellowInsideARoundRingAndClearOutside) {
    const Picture face = load("face");
    ASSERT_EQ(heightOf(face), kFace);
    ASSERT_EQ(widthOf(face), kFace);
    SCOPED_TRACE(shown(face));

    // Everything reachable from the middle without crossing black is the inside of the disc.
    Picture inside = filled(kFace, kFace, '.');
    std::vector<std::pair<int, int>> pending{{7, 7}};
    while (!pending.empty()) {
        // Copies the pair, because a reference into the vector would dangle after pop_back.
        const auto [column, row] = pending.back();
        pending.pop_back();
        // Tested before the pixel is read. Reaching the edge means the fill has leaked out through
        // a gap, and the checks that follow would make no sense without a closed ring.
        if (column < 0 || row < 0 || column >= kFace || row >= kFace) {
            ADD_FAILURE() << "the ring is open at column " << column << ", row " << row;
            return;
        }
        // A pixel can be queued from several neighbours; skipping those already filled is what
        // makes the loop end.
        if (at(inside, column, row) == 'X' || at(face, column, row) == 'k') {
            continue;
        }
        at(inside, column, row) = 'X';
        // The fill does not step diagonally, so ring pixels that meet only at their corners still
        // hold it in.
        pending.insert(
            pending.end(),
            {{column + 1, row}, {column - 1, row}, {column, row + 1}, {column, row - 1}});
    }

    // Black that touches the outside is the ring; the eyes and the smile lie wholly inside.
    Picture ring = filled(kFace, kFace, '.');
    // Looks at all eight neighbours, diagonals included. It passes on positions off the grid as
    // well, so both predicates check the bounds before they read.
    const auto touches = [&](const Picture& picture, int column, int row, auto&& predicate) {
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const int c = column + dc;
                const int r = row + dr;
                if ((dc != 0 || dr != 0) && predicate(picture, c, r)) {
                    return true;
                }
            }
        }
        return false;
    };
    // Positions off the grid count as outside, since the ring reaches the border of the picture at
    // row 0 and column 0.
    const auto outside = [](const Picture& picture, int c, int r) {
        return c < 0 || r < 0 || c >= kFace || r >= kFace || at(picture, c, r) == kClear;
    };
    const auto within = [](const Picture& picture, int c, int r) {
        return c >= 0 && r >= 0 && c < kFace && r < kFace && at(picture, c, r) == 'X';
    };
    for (int row = 0; row < kFace; ++row) {
        for (int column = 0; column < kFace; ++column) {
            const char symbol = at(face, column, row);
            if (at(inside, column, row) == 'X') {
                EXPECT_EQ(symbol, 'y') << "inside at column " << column << ", row " << row;
            } else if (symbol == 'k' && touches(face, column, row, outside)) {
                at(ring, column, row) = 'X';
                // A ring pixel with no filled neighbour, even diagonally, would belong to a second
                // layer.
                EXPECT_TRUE(touches(inside, column, row, within))
                    << "the ring is more than one pixel thick at column " << column << ", row "
                    << row;
            } else if (symbol != 'k') {
                EXPECT_EQ(symbol, kClear) << "outside at column " << column << ", row " << row;
            }
        }
    }

    // Round: the ring looks the same mirrored either way and turned on its diagonal.
    Picture mirrored = ring;
    // The copies serve for their size; the loop below writes each of their cells anew.
    Picture flipped = ring;
    Picture turned = ring;
    for (int row = 0; row < kFace; ++row) {
        for (int column = 0; column < kFace; ++column) {
            // Column 0 changes places with 14 and column 7 stays put, as do the rows in the next
            // line. The third assignment swaps column and row.
            at(mirrored, column, row) = at(ring, kFace - 1 - column, row);
            at(flipped, column, row) = at(ring, column, kFace - 1 - row);
            at(turned, column, row) = at(ring, row, column);
        }
    }
    EXPECT_EQ(shown(mirrored), shown(ring));
    EXPECT_EQ(shown(flipped), shown(ring));
    EXPECT_EQ(shown(turned), shown(ring));
}

TEST(IconPictureTest, MineWithASparkOnAClearBackground) {
    const Picture icon = load("MAINICON");
    ASSERT_EQ(heightOf(icon), 32);
    ASSERT_EQ(widthOf(icon), 32);
    SCOPED_TRACE(shown(icon));

    for (const auto& [column, row] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
        EXPECT_EQ(at(icon, column, row), kClear) << "corner " << column << ", " << row;
    }
    // Gathers the symbols from the whole icon, so the check is that each colour occurs, not where
    // it lies. Here '.' is light grey ink, unlike in a mark, where it stands for no difference.
    std::set<char> used;
    for (const std::string& row : icon) {
        used.insert(row.begin(), row.end());
    }
    // The grey body with its outline, highlight and shadow, and the red and yellow spark.
    for (const char symbol : {'k', 'd', '.', 'w', 'r', 'y'}) {
        EXPECT_TRUE(used.count(symbol)) << "no '" << symbol << "' pixels";
    }
}

}  // namespace
}  // namespace veltrane
