#include "acoustics/LeastSquares.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

constexpr int kMostIterations = 100;
constexpr double kStartingDamping = 1e-3;
constexpr double kMostDamping = 1e12;
constexpr double kSmallestStep = 1e-6;    // of an unknown's scale
constexpr double kSmallestChange = 1e-12; // of the sum of squares

double SumOfSquares(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values)
        sum += value * value;
    return sum;
}

// The inverse of a square matrix by Gauss–Jordan elimination with partial pivoting; none when
// it is singular to working precision.
std::optional<Matrix> Inverse(Matrix m) {
    const std::size_t n = m.size();
    Matrix inverse(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        inverse[i][i] = 1;
    double largest = 0;
    for (const auto& row : m)
        for (const double value : row)
            largest = std::max(largest, std::abs(value));
    for (std::size_t column = 0; column < n; ++column) {
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < n; ++row)
            if (std::abs(m[row][column]) > std::abs(m[pivot][column]))
                pivot = row;
        if (!(std::abs(m[pivot][column]) > 1e-14 * largest))
            return std::nullopt;
        std::swap(m[pivot], m[column]);
        std::swap(inverse[pivot], inverse[column]);
        const double scale = m[column][column];
        for (std::size_t k = 0; k < n; ++k) {
            m[column][k] /= scale;
            inverse[column][k] /= scale;
        }
        for (std::size_t row = 0; row < n; ++row) {
            if (row == column)
                continue;
            const double factor = m[row][column];
            for (std::size_t k = 0; k < n; ++k) {
                m[row][k] -= factor * m[column][k];
                inverse[row][k] -= factor * inverse[column][k];
            }
        }
    }
    return inverse;
}

// The eigenvalues of a symmetric matrix by Jacobi's rotations (G. H. Golub and C. F. Van Loan,
// "Matrix Computations", 4th ed. 2013, §8.5: Jacobi methods).
std::vector<double> SymmetricEigenvalues(Matrix a) {
    const std::size_t n = a.size();
    for (int sweep = 0; sweep < 60; ++sweep) {
        double off = 0;
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q)
                off += a[p][q] * a[p][q];
        if (off < 1e-30)
            break;
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q) {
                if (a[p][q] == 0)
                    continue;
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const double t = (theta >= 0 ? 1 : -1) / (std::abs(theta) + std::hypot(theta, 1.0));
                const double c = 1 / std::hypot(t, 1.0);
                const double s = t * c;
                for (std::size_t k = 0; k < n; ++k) {
                    const double kp = a[k][p];
                    const double kq = a[k][q];
                    a[k][p] = c * kp - s * kq;
                    a[k][q] = s * kp + c * kq;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const double pk = a[p][k];
                    const double qk = a[q][k];
                    a[p][k] = c * pk - s * qk;
                    a[q][k] = s * pk + c * qk;
                }
            }
    }
    std::vector<double> values;
    for (std::size_t i = 0; i < n; ++i)
        values.push_back(a[i][i]);
    return values;
}

Matrix NormalMatrix(const Matrix& jacobian, std::size_t unknowns) {
    Matrix normal(unknowns, std::vector<double>(unknowns, 0.0));
    for (const auto& row : jacobian)
        for (std::size_t a = 0; a < unknowns; ++a)
            for (std::size_t b = 0; b < unknowns; ++b)
                normal[a][b] += row[a] * row[b];
    return normal;
}

// The gradient Jᵀr of half the sum of squares.
std::vector<double> Gradient(const Matrix& jacobian, const std::vector<double>& residuals,
                             std::size_t unknowns) {
    std::vector<double> gradient(unknowns, 0.0);
    for (std::size_t i = 0; i < residuals.size(); ++i)
        for (std::size_t a = 0; a < unknowns; ++a)
            gradient[a] += jacobian[i][a] * residuals[i];
    return gradient;
}

// Which unknowns lie on a bound that the descent −gradient would cross.
std::vector<int> Held(const std::vector<Unknown>& unknowns, const std::vector<double>& x,
                      const std::vector<double>& gradient) {
    std::vector<int> held(unknowns.size(), 0);
    for (std::size_t j = 0; j < unknowns.size(); ++j) {
        if (x[j] <= unknowns[j].lower && gradient[j] > 0)
            held[j] = -1;
        if (x[j] >= unknowns[j].upper && gradient[j] < 0)
            held[j] = 1;
    }
    return held;
}

} // namespace

LeastSquaresFit FitLeastSquares(const std::vector<Unknown>& unknowns,
                                const ResidualFunction& residuals) {
    const std::size_t p = unknowns.size();
    LeastSquaresFit fit;
    for (const Unknown& unknown : unknowns)
        fit.x.push_back(std::clamp(unknown.start, unknown.lower, unknown.upper));
    fit.residuals = residuals(fit.x, &fit.jacobian);
    double sum = SumOfSquares(fit.residuals);
    double damping = kStartingDamping;
    while (fit.iterations < kMostIterations && damping < kMostDamping) {
        ++fit.iterations;
        const std::vector<double> gradient = Gradient(fit.jacobian, fit.residuals, p);
        const std::vector<int> held = Held(unknowns, fit.x, gradient);
        Matrix normal = NormalMatrix(fit.jacobian, p);
        std::vector<std::size_t> free;
        for (std::size_t j = 0; j < p; ++j)
            if (held[j] == 0)
                free.push_back(j);
        if (free.empty()) {
            fit.converged = true;
            break;
        }
        // The damped normal equations of the free unknowns; an unknown that moves nothing is
        // damped by its scale alone, so that the step leaves it where it is.
        Matrix damped(free.size(), std::vector<double>(free.size()));
        for (std::size_t a = 0; a < free.size(); ++a) {
            for (std::size_t b = 0; b < free.size(); ++b)
                damped[a][b] = normal[free[a]][free[b]];
            const double diagonal = normal[free[a]][free[a]];
            const double scale = unknowns[free[a]].scale;
            damped[a][a] += damping * std::max(diagonal, 1e-12 / (scale * scale));
        }
        const std::optional<Matrix> inverse = Inverse(damped);
        if (!inverse) {
            damping *= 10;
            continue;
        }
        std::vector<double> trial = fit.x;
        double largestStep = 0;
        for (std::size_t a = 0; a < free.size(); ++a) {
            double step = 0;
            for (std::size_t b = 0; b < free.size(); ++b)
                step -= (*inverse)[a][b] * gradient[free[b]];
            const Unknown& unknown = unknowns[free[a]];
            double& value = trial[free[a]];
            value = std::clamp(value + step, unknown.lower, unknown.upper);
            largestStep = std::max(largestStep, std::abs(value - fit.x[free[a]]) / unknown.scale);
        }
        if (largestStep < kSmallestStep) {
            fit.converged = true;
            break;
        }
        const std::vector<double> tried = residuals(trial, nullptr);
        const double trialSum = SumOfSquares(tried);
        if (!(trialSum < sum)) {
            damping *= 10;
            continue;
        }
        fit.x = trial;
        fit.residuals = residuals(fit.x, &fit.jacobian);
        const double before = sum;
        sum = SumOfSquares(fit.residuals);
        damping = std::max(damping / 10, 1e-12);
        if (before - sum <= kSmallestChange * before) {
            fit.converged = true;
            break;
        }
    }
    const std::vector<double> gradient = Gradient(fit.jacobian, fit.residuals, p);
    for (std::size_t j = 0; j < p; ++j) {
        const bool lower = fit.x[j] <= unknowns[j].lower && gradient[j] >= 0;
        const bool upper = fit.x[j] >= unknowns[j].upper && gradient[j] <= 0;
        fit.atBound.push_back(lower ? -1 : upper ? 1 : 0);
    }
    return fit;
}

FitStatistics StatisticsOf(const std::vector<double>& residuals, const Matrix& jacobian) {
    FitStatistics statistics;
    const std::size_t n = residuals.size();
    const std::size_t p = jacobian.empty() ? 0 : jacobian.front().size();
    statistics.leaveOneOut.assign(n, std::nullopt);
    const Matrix normal = NormalMatrix(jacobian, p);
    // The singular values of J with unit columns are the square roots of the eigenvalues of its
    // normal matrix scaled to a unit diagonal.
    Matrix unit = normal;
    for (std::size_t a = 0; a < p; ++a)
        for (std::size_t b = 0; b < p; ++b) {
            const double norms = std::sqrt(normal[a][a] * normal[b][b]);
            unit[a][b] = norms > 0 ? normal[a][b] / norms : 0;
        }
    const std::vector<double> eigenvalues = SymmetricEigenvalues(unit);
    const double smallest = p == 0 ? 1 : *std::min_element(eigenvalues.begin(), eigenvalues.end());
    statistics.smallestSingularValue = std::sqrt(std::max(smallest, 0.0));
    if (statistics.smallestSingularValue < kLeastDetermined)
        return statistics;
    const std::optional<Matrix> inverse = Inverse(normal);
    if (!inverse)
        return statistics;
    const double variance = n > p ? SumOfSquares(residuals) / double(n - p) : 0;
    if (n > p)
        for (std::size_t a = 0; a < p; ++a)
            statistics.sigma.push_back(std::sqrt(variance * std::max((*inverse)[a][a], 0.0)));
    if (n > p)
        statistics.leaveOneOutSigma.assign(n, std::nullopt);
    for (std::size_t i = 0; i < n; ++i) {
        double leverage = 0;
        for (std::size_t a = 0; a < p; ++a)
            for (std::size_t b = 0; b < p; ++b)
                leverage += jacobian[i][a] * (*inverse)[a][b] * jacobian[i][b];
        const double kept = std::clamp(1 - leverage, 0.0, 1.0);
        if (n > p)
            statistics.residualSigma.push_back(std::sqrt(variance * kept));
        if (leverage < 1 - 1e-6) {
            statistics.leaveOneOut[i] = residuals[i] / (1 - leverage);
            if (n > p)
                statistics.leaveOneOutSigma[i] = std::sqrt(variance / kept);
        }
    }
    return statistics;
}

} // namespace tolvane
