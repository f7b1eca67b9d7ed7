#pragma once

#include <functional>
#include <vector>

// The minimisers the designs use, NLopt's (Steven G. Johnson, "The NLopt nonlinear-optimization
// package", https://github.com/stevengj/nlopt, Debian's libnlopt): BOBYQA (M. J. D. Powell,
// "The BOBYQA algorithm for bound constrained optimization without derivatives", Cambridge
// NA Report 2009/06) for a few bounded unknowns whose derivatives the model does not give;
// COBYLA (Powell 1994, "A direct search optimization method that models the objective and
// constraint functions by linear interpolation") where unknowns are tied by inequalities too; and
// the low-storage BFGS of J. Nocedal (1980) with bounds for many unknowns whose gradient is known.
namespace tolvane {

enum class MinimiserMethod { Bobyqa, Cobyla, Lbfgs };

// A function of the unknowns; with Lbfgs it also fills `gradient` (of their size) when given.
using MinimisedFunction =
    std::function<double(const std::vector<double>& x, std::vector<double>* gradient)>;

struct MinimiserProblem {
    MinimiserMethod method = MinimiserMethod::Bobyqa;
    MinimisedFunction objective;
    std::vector<MinimisedFunction> constraints; // each ≤ 0 where allowed (Cobyla only)
    std::vector<double> start, lower, upper;
    std::vector<double> step;       // the first steps of a derivative-free method
    double unknownTolerance = 1e-4; // a step smaller than this in every unknown ends it
    double valueTolerance = 1e-6;   // so does a change of the objective smaller than this
    int mostEvaluations = 500;
};

struct Minimum {
    std::vector<double> x;
    double value = 0;
    int evaluations = 0;
    bool ranOut = false; // stopped at mostEvaluations, before its tolerances were met
};

// The least value found. What the objective or a constraint throws (an error of the model,
// Stopped) stops the minimiser and is thrown again here; an NLopt failure throws AppError.
Minimum Minimise(const MinimiserProblem& problem);

} // namespace tolvane
