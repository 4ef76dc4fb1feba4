#pragma once
// The table colours: process-wide settings (defaults at every start, changed only by the
// options dialog), the two gradient interpolations and the colouring rule of each layout
// of the periodic table. The window only applies what these functions decide.
#include "data/uElemListClass.h"
#include "data/uElements.h"
#include "data/uProperties.h"

#include <QColor>
#include <array>
#include <cstdint>

// Colours of the four electron blocks, indexed by the block letter 's', 'p', 'd', 'f'.
class TBlocColors
{
public:
    TBlocColors(QColor s, QColor p, QColor d, QColor f) : m_colors{s, p, d, f, QColor()} {}

    static bool IsBloc(char bloc) { return index(bloc) < 4; }
    // Any other letter reaches a spare slot that no rule reads.
    QColor &operator[](char bloc) { return m_colors[index(bloc)]; }
    const QColor &operator[](char bloc) const { return m_colors[index(bloc)]; }

private:
    static std::size_t index(char bloc)
    {
        switch (bloc) {
        case 's':
            return 0;
        case 'p':
            return 1;
        case 'd':
            return 2;
        case 'f':
            return 3;
        default:
            return 4;
        }
    }
    std::array<QColor, 5> m_colors;
};

using TFamilyColors = std::array<QColor, FamilyCount>; // indexed by TElemFamily

extern TBlocColors BlocColorBG;
extern TBlocColors BlocColorFG;
extern TFamilyColors FamilyColorBG;
extern TFamilyColors FamilyColorFG;
extern QColor GradMinColor;
extern QColor GradMaxColor;
extern QColor GradUnknowColor;
extern QColor GradNonApplColor;
extern QColor GradTextColor;

// Puts every setting back to its default.
void ResetColorSettings();

// One complete set of the colour settings above.
struct TColorScheme {
    TBlocColors BlocBG;
    TBlocColors BlocFG;
    TFamilyColors FamilyBG;
    TFamilyColors FamilyFG;
    QColor GradMin;
    QColor GradMax;
    QColor GradUnknow;
    QColor GradNonAppl;
    QColor GradText;
};

// The settings every start begins with.
TColorScheme DefaultColorScheme();
// A scheme whose block and family colours stay apart under the common colour-vision
// deficiencies (red-green as well as blue-yellow): the Okabe-Ito colours, white as the ninth
// family colour, each with black or white text, whichever contrasts more. The gradient runs
// over the upper half of viridis (#21918C to #FDE725) so that one text colour, black, stays
// readable on every cell; unknown values are white and not-applicable ones vermilion.
TColorScheme ColorBlindSafeScheme();
// The settings as they are now, and setting all of them at once.
TColorScheme CurrentColorScheme();
void ApplyColorScheme(const TColorScheme &scheme);

// WCAG 2 relative luminance (0 black .. 1 white) of the colour's sRGB value.
double RelativeLuminance(const QColor &color);
// WCAG 2 contrast ratio of two colours, 1 .. 21, the same in either order.
double ContrastRatio(const QColor &a, const QColor &b);
// Black or white, whichever contrasts more with `background` (black on a tie).
QColor ReadableTextColor(const QColor &background);

// Rounding to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double value);

// Component-wise minColor + round(t * (maxColor - minColor)), t = (v - min) / (max - min).
// max = min gives minColor.
QColor GradientColorReal(const QColor &minColor, const QColor &maxColor, double min, double max, double v);
// Component-wise round(minColor + x * (maxColor - minColor)), x = (v - min) / (max - min).
// max = min gives minColor.
QColor GradientColorInt(int32_t min, int32_t max, int32_t v, const QColor &minColor, const QColor &maxColor);

// --- layouts of the table (items of cbxLayout) ---

constexpr int LayoutCount = 15;

// lrKnownInYear: the block colours for the elements known in a year, the others greyed;
// lrMatterState: the colour of the element's state of matter at a temperature.
enum TLayoutRule { lrBloc, lrFamily, lrGradient, lrKnownInYear, lrMatterState };

// One item of cbxLayout: its colouring rule and its text in the list.
struct TLayoutInfo {
    TLayoutRule Rule;
    TPropertyId Property; // gradient layouts only
    const char *Caption;  // source text (context "TTableForm"); null: the property table's caption
};

// Layout 0 block, 1 family, 2..12 a gradient over one property, 13 "Known in year",
// 14 "State of matter at temperature".
constexpr int KnownInYearLayout = 13;
constexpr int MatterStateLayout = 14;

bool IsValidLayout(int layout);
// The layout's rule and texts. `layout` must be valid.
const TLayoutInfo &LayoutInfo(int layout);
// The layout's text in cbxLayout; empty outside 0..LayoutCount - 1.
QString LayoutCaption(int layout);

struct TCellColors {
    QColor Background;
    QColor Text;
};

// What the layouts with a slider colour for: the temperature of the state layout and the
// year of the "Known in year" layout. The other layouts read neither.
struct TLayoutParams {
    double Kelvin = 298.0;
    int Year = 1869;
};

// Colours of the state layout, by TMatterState (solid, liquid, gas, unknown), and the grey
// of the elements not yet known in the year. Fixed colours, not settings: blue, bluish
// green and orange of Okabe and Ito, which the common colour-vision deficiencies keep apart,
// and for an unknown state the gradients' colour of an unknown value. Text colours by
// ReadableTextColor.
QColor MatterStateColor(int state);
QColor NotYetKnownColor();

// The colours the cell of `element` gets in `layout`, with the property extremes of
// `extremes` and the temperature or year of `params`. False when the rule leaves the cell
// as it is (a block letter or family outside the known ones, a layout outside
// 0..LayoutCount - 1).
bool LayoutCellColors(int layout, const TElement &element, const TElemMinMax &extremes, TCellColors &colors,
                      const TLayoutParams &params = TLayoutParams());
