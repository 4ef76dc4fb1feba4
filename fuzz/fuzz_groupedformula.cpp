#include "fuzz_common.h"

#include "masscalc/uFormula.h"

#include <array>
#include <cmath>
#include <cstdlib>

// The grouped grammar of the calculator: whatever the bytes, the totals hold together.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietLog();
    const QByteArray formula(reinterpret_cast<const char *>(data), int(size));
    const TGroupedFormulaAnalysis a = AnalyseGroupedFormula(formula, size % 2 == 0);
    const TElement *table = ElementTable();

    std::array<bool, ElementCount + 1> seen{};
    qint64 atoms = 0;
    double mass = 0.0;
    for (const TFormulaElementTotal &e : a.Elements) {
        if (e.Number < 1 || e.Number > ElementCount || seen[size_t(e.Number)])
            std::abort(); // each element once
        seen[size_t(e.Number)] = true;
        if (e.Count < 1 || e.Count > MaxFormulaAtoms)
            std::abort();
        if (e.Mass != double(e.Count) * table[e.Number - 1].Mass || !(e.Mass >= 0.0))
            std::abort();
        atoms += e.Count;
        mass += e.Mass;
    }
    if (a.AtomTotal != atoms || a.ErrorCount < 0 || a.ChargeCount < 0)
        std::abort();
    if (!std::isfinite(a.MassTotal) || std::abs(a.MassTotal - mass) > 1e-9 * std::max(1.0, mass))
        std::abort();
    // The analysis line, one line per problem or charge, one per element.
    const int header = size % 2 == 0 ? 2 : 1;
    if (a.Lines.size() != header + a.ErrorCount + a.ChargeCount + a.Elements.size())
        std::abort();
    if (GroupedFormulaSummary(a).size() != 3)
        std::abort();

    const QVector<TCompositionRow> rows = FormulaComposition(a.Elements);
    if (!rows.isEmpty()) {
        double percent = 0.0;
        for (const TCompositionRow &r : rows) {
            if (!(r.Percent >= 0.0 && r.Percent <= 100.0))
                std::abort();
            percent += r.Percent;
        }
        if (std::abs(percent - 100.0) > 1e-6)
            std::abort();
    }
    return 0;
}
