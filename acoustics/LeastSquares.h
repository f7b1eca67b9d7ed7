#pragma once

#include <functional>
#include <optional>
#include <vector>

// A few unknowns fitted to many measurements by least squares, and what the fit tells of itself:
// whether the measurements determine the unknowns at all, each unknown's uncertainty and each
// measurement's error when it is left out.
namespace tolvane {

// An unknown of an inverse problem: where the fit starts, its bounds, and a change of it that
// matters (the solver's steps and tolerances are measured in it).
struct Unknown {
    double start = 0;
    double lower = 0;
    double upper = 0;
    double scale = 1;
};

// Rows of columns: a Jacobian has a row per residual and a column per unknown.
using Matrix = std::vector<std::vector<double>>;

// The residuals at `x`; where `jacobian` is given, also their derivatives by each unknown.
using ResidualFunction =
    std::function<std::vector<double>(const std::vector<double>& x, Matrix* jacobian)>;

struct LeastSquaresFit {
    std::vector<double> x;
    std::vector<double> residuals;
    Matrix jacobian;
    std::vector<int> atBound; // per unknown: −1 on its lower bound, +1 on its upper, 0 inside
    int iterations = 0;
    bool converged = false;
};

// The unknowns within their bounds that minimise the sum of the residuals' squares, by
// Levenberg–Marquardt: each step solves (JᵀJ + λ diag JᵀJ) δ = −Jᵀr (D. W. Marquardt, "An
// algorithm for least-squares estimation of nonlinear parameters", J. SIAM 11(2), 431–441, 1963:
// his method with the normal equations scaled by their diagonal), λ shrinking after a step that
// lowers the sum and growing after one that does not. An unknown on a bound that the step would
// cross is held there for the step (the active set of a bounded problem), and a step is cut back to
// the bounds. Ends when a step changes no unknown by a millionth of its scale, or the sum by a part
// in 10¹².
LeastSquaresFit FitLeastSquares(const std::vector<Unknown>& unknowns,
                                const ResidualFunction& residuals);

// The singular value below which the unknowns are not determined: with the Jacobian's columns
// scaled to unit length (each unknown's own effect on the measurements counting 1), some
// combination of them moves the measurements by less than a hundredth of what each moves them
// alone, and its uncertainty is a hundred times theirs.
inline constexpr double kLeastDetermined = 0.01;

struct FitStatistics {
    // The smallest singular value of the Jacobian with columns of unit length: 0 when some
    // unknown moves no measurement.
    double smallestSingularValue = 0;
    // Per unknown, its standard uncertainty σ √((JᵀJ)⁻¹)ⱼⱼ with σ² the residuals' squares over
    // n − p (D. M. Bates and D. G. Watts, "Nonlinear Regression Analysis and Its Applications",
    // Wiley 1988, §2.3.1: the linear approximation at the minimum); empty unless the unknowns are
    // determined and n > p.
    std::vector<double> sigma;
    // Per measurement, its leave-one-out error: the PRESS residual rᵢ / (1 − hᵢᵢ), hᵢᵢ the
    // leverage Jᵢ (JᵀJ)⁻¹ Jᵢᵀ (D. M. Allen, "The relationship between variable selection and data
    // augmentation and a method for prediction", Technometrics 16(1), 125–127, 1974); none where
    // the others cannot predict it (hᵢᵢ = 1: it alone tells some unknown).
    std::vector<std::optional<double>> leaveOneOut;
    // Per measurement, the standard uncertainty of its residual, σ √(1 − hᵢᵢ), and of its
    // leave-one-out error, σ / √(1 − hᵢᵢ): the residuals e = (I − H) r have the covariance
    // σ² (I − H) (R. D. Cook and S. Weisberg, "Residuals and Influence in Regression", Chapman &
    // Hall 1982, §2.1), and the PRESS residual is eᵢ scaled by 1 / (1 − hᵢᵢ). Empty with sigma;
    // none where leaveOneOut has none.
    std::vector<double> residualSigma;
    std::vector<std::optional<double>> leaveOneOutSigma;
};

// What a fit's residuals and Jacobian at its minimum tell of it.
FitStatistics StatisticsOf(const std::vector<double>& residuals, const Matrix& jacobian);

} // namespace tolvane
