#include "fuzz_common.h"

#include "masscalc/uFormula.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietLog();
    const QByteArray formula(reinterpret_cast<const char *>(data), int(size));
    TFormulaAnalysis a = AnalyseFormula(formula, size % 2 == 0);
    FormulaSummary(a);
    return 0;
}
