#include "acoustics/Minimiser.h"

#include "base/AppError.h"

#include <nlopt.h>

#include <exception>
#include <memory>

namespace tolvane {
namespace {

// What NLopt calls back: the function, and the first exception it threw, which must not cross
// NLopt's C frames.
struct Callback {
    const MinimisedFunction* function;
    nlopt_opt optimiser;
    std::exception_ptr* thrown;
    int* evaluations;
};

double Call(unsigned count, const double* x, double* gradient, void* data) {
    auto* callback = static_cast<Callback*>(data);
    if (*callback->thrown)
        return 0;
    try {
        const std::vector<double> at(x, x + count);
        std::vector<double> slope;
        const double value = (*callback->function)(at, gradient ? &slope : nullptr);
        if (gradient)
            for (unsigned i = 0; i < count; ++i)
                gradient[i] = slope.at(i);
        if (callback->evaluations)
            ++*callback->evaluations;
        return value;
    } catch (...) {
        *callback->thrown = std::current_exception();
        nlopt_force_stop(callback->optimiser);
        return 0;
    }
}

nlopt_algorithm AlgorithmOf(MinimiserMethod method) {
    switch (method) {
    case MinimiserMethod::Bobyqa:
        return NLOPT_LN_BOBYQA;
    case MinimiserMethod::Cobyla:
        return NLOPT_LN_COBYLA;
    case MinimiserMethod::Lbfgs:
        break;
    }
    return NLOPT_LD_LBFGS;
}

} // namespace

Minimum Minimise(const MinimiserProblem& problem) {
    const unsigned count = unsigned(problem.start.size());
    const std::unique_ptr<nlopt_opt_s, decltype(&nlopt_destroy)> owned(
        nlopt_create(AlgorithmOf(problem.method), count), &nlopt_destroy);
    nlopt_opt optimiser = owned.get();
    if (!optimiser)
        throw AppError(Text("the minimiser could not be made"));
    std::exception_ptr thrown;
    Minimum minimum;
    Callback objective{&problem.objective, optimiser, &thrown, &minimum.evaluations};
    std::vector<Callback> constraints;
    constraints.reserve(problem.constraints.size());
    for (const MinimisedFunction& constraint : problem.constraints)
        constraints.push_back({&constraint, optimiser, &thrown, nullptr});
    nlopt_set_lower_bounds(optimiser, problem.lower.data());
    nlopt_set_upper_bounds(optimiser, problem.upper.data());
    nlopt_set_min_objective(optimiser, &Call, &objective);
    for (Callback& constraint : constraints)
        nlopt_add_inequality_constraint(optimiser, &Call, &constraint, 1e-6);
    if (!problem.step.empty()) {
        // A first step wider than a quarter of the room between the bounds is refused by the
        // derivative-free methods.
        std::vector<double> step = problem.step;
        for (std::size_t i = 0; i < step.size(); ++i)
            if (problem.upper[i] > problem.lower[i])
                step[i] = std::min(step[i], (problem.upper[i] - problem.lower[i]) / 4);
        nlopt_set_initial_step(optimiser, step.data());
    }
    nlopt_set_xtol_abs1(optimiser, problem.unknownTolerance);
    nlopt_set_ftol_abs(optimiser, problem.valueTolerance);
    nlopt_set_maxeval(optimiser, problem.mostEvaluations);
    minimum.x = problem.start;
    const nlopt_result result = nlopt_optimize(optimiser, minimum.x.data(), &minimum.value);
    if (thrown)
        std::rethrow_exception(thrown);
    if (result < 0 && result != NLOPT_ROUNDOFF_LIMITED)
        throw AppError(Text("the minimiser failed (NLopt result %1)", int(result)));
    minimum.ranOut = result == NLOPT_MAXEVAL_REACHED;
    return minimum;
}

} // namespace tolvane
