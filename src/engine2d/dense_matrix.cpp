/*
 * Keeps a matrix as one row-major vector plus its shape, and does the engine's matrix arithmetic
 * and debug-style printing on it. Entry (r, c) lies at r * cols + c, so the shape and the vector
 * have to change together. A matrix gets its shape at once through init, or row by row through
 * start_rows followed by append_row. The product, the elimination step and the diagonal inversion
 * leave early when there are no entries, and the print methods share one loop that does the same.
 */
#include "engine2d/dense_matrix.h"

#include "core/real_helpers.h"
#include "engine2d/engine_io.h"

#include <algorithm>
#include <string>
#include <type_traits>

template <typename T> void t_dense_matrix<T>::init(int32_t r, int32_t c)
{
    rows = r;
    cols = c;
    // A shape such as 0 x 5 is remembered as given but holds no entries, so callers test
    // data.empty() and not the shape. The cast makes the product size_t, which keeps large shapes
    // from overflowing 32 bits.
    if (r >= 1 && c >= 1)
        data.assign(static_cast<size_t>(r) * c, T(0));
    else
        data.clear();
}

template <typename T> void t_dense_matrix<T>::start_rows(int32_t r, int32_t c)
{
    rows = 0;
    cols = c;
    data.clear();
    // The full size is reserved now so that a row pointer from append_row stays valid while later
    // rows are appended, up to r of them.
    if (r >= 1 && c >= 1)
        data.reserve(static_cast<size_t>(r) * c);
}

template <typename T> T* t_dense_matrix<T>::append_row()
{
    // With 3 columns and 2 rows the vector grows from 6 to 9 entries; rows++ then passes the old
    // count, 2, so the returned row starts at entry 6.
    data.resize(data.size() + static_cast<size_t>(cols), T(0));
    return row(rows++);
}

template <typename T> void t_dense_matrix<T>::clear_header()
{
    rows = cols = 0;
    data.clear();
}

template <typename T> void t_dense_matrix<T>::destroy()
{
    // Swapping with an empty temporary gives the storage back, whereas clear() would keep the
    // capacity.
    std::vector<T>().swap(data);
    rows = cols = 0;
}

template <typename T> void t_dense_matrix<T>::zero()
{
    std::fill(data.begin(), data.end(), T(0));
}

template <typename T> void t_dense_matrix<T>::assign(const t_dense_matrix& other)
{
    if (&other == this)
        return;
    rows = other.rows;
    cols = other.cols;
    data = other.data;
}

template <typename T> bool t_dense_matrix<T>::equals(const t_dense_matrix& other) const
{
    if (rows != other.rows || cols != other.cols || data.size() != other.data.size())
        return false;
    for (size_t i = 0; i < data.size(); i++)
    {
        if constexpr (std::is_floating_point_v<T>)
        {
            if (!equal_eps(data[i], other.data[i], 1e-6))
                return false;
        }
        else if (data[i] != other.data[i])
            return false;
    }
    return true;
}

template <typename T> static void print_entry(FILE* file, T value)
{
    if constexpr (std::is_floating_point_v<T>)
        fprint_c(file, "%+3.2lf ", static_cast<double>(value));
    else
        fprint_c(file, "%d ", static_cast<int>(value));
}

static void print_rule(FILE* file)
{
    fprint_c(file, "%s\n", std::string(45, '-').c_str());
}

// One line per row, or per column when transposed.
template <typename T> static void print_lines(const t_dense_matrix<T>& m, FILE* file, bool transposed)
{
    if (m.data.empty())
        return;
    // Transposing only exchanges the loop bounds and the index order: a 2 x 3 matrix prints as 3
    // lines of 2 entries, and nothing is copied.
    const int32_t lines = transposed ? m.cols : m.rows;
    const int32_t entries = transposed ? m.rows : m.cols;
    for (int32_t l = 0; l < lines; l++)
    {
        for (int32_t e = 0; e < entries; e++)
            print_entry(file, transposed ? m.at(e, l) : m.at(l, e));
        fprint_c(file, "\n");
    }
}

template <typename T> void t_dense_matrix<T>::print(FILE* file) const
{
    print_lines(*this, file, false);
}

template <typename T> void t_dense_matrix<T>::print(FILE* file, const char* label) const
{
    fprint_c(file, "%s = \n", label);
    print_lines(*this, file, false);
    print_rule(file);
}

template <typename T> void t_dense_matrix<T>::print_transposed(FILE* file) const
{
    print_lines(*this, file, true);
}

template <typename T> void t_dense_matrix<T>::print_transposed(FILE* file, const char* label) const
{
    fprint_c(file, "%s = \n", label);
    print_lines(*this, file, true);
    print_rule(file);
}

template <typename T>
void multiply(const t_dense_matrix<T>& left, const t_dense_matrix<T>& right, t_dense_matrix<T>& result)
{
    if (left.cols != right.rows || left.data.empty() || right.data.empty())
    {
        result.clear_header();
        return;
    }
    // The loops below write entries while operands are still being read, so a result that is also
    // an operand, or has another shape, is computed in a separate matrix. That matrix has the
    // right shape and is neither operand, so the recursion goes one level deep.
    if (result.rows != left.rows || result.cols != right.cols || &result == &left || &result == &right)
    {
        t_dense_matrix<T> fresh;
        fresh.init(left.rows, right.cols);
        multiply(left, right, fresh);
        result = std::move(fresh);
        return;
    }
    for (int32_t i = 0; i < left.rows; i++)
        for (int32_t j = 0; j < right.cols; j++)
        {
            T sum = 0;
            for (int32_t k = 0; k < left.cols; k++)
                sum += left.at(i, k) * right.at(k, j);
            result.at(i, j) = sum;
        }
}

// The header only declares most members, so another element type needs its own instantiations here
// to link.
template struct t_dense_matrix<double>;
template struct t_dense_matrix<int32_t>;
template void multiply(const t_real_matrix&, const t_real_matrix&, t_real_matrix&);
template void multiply(const t_int_matrix&, const t_int_matrix&, t_int_matrix&);

void pivot_rows(t_real_matrix& m, int32_t r, const double* v)
{
    if (r < 0 || r >= m.rows || m.data.empty() || v[r] == 0)
        return;
    // The other rows subtract the undivided row r, so its own division has to come last. With v[r]
    // = 2 and v[i] = 6 the factor is 3: row r (2, 4) turns row i (6, 13) into (0, 1) and only then
    // becomes (1, 2) itself.
    const double* pivot = m.row(r);
    for (int32_t i = 0; i < m.rows; i++)
    {
        if (i == r || v[i] == 0)
            continue;
        const double factor = v[i] / v[r];
        double* target = m.row(i);
        for (int32_t j = 0; j < m.cols; j++)
            target[j] -= pivot[j] * factor;
    }
    double* own = m.row(r);
    for (int32_t j = 0; j < m.cols; j++)
        own[j] /= v[r];
}

void invert_diagonal(t_real_matrix& m, const t_real_matrix& source)
{
    m.assign(source);
    if (m.data.empty())
        return;
    for (int32_t i = 1; i < m.cols && i < m.rows; i++)
    {
        // The old diagonal value serves both results: 6 in row 0 over a diagonal of 2 gives -3 and
        // 0.5. For a square matrix with 1 at (0, 0), a nonzero diagonal and zeros elsewhere below
        // row 0, this is the true inverse.
        const double d = m.at(i, i);
        if (d == 0)
            continue;
        m.at(0, i) = -m.at(0, i) / d;
        m.at(i, i) = 1 / d;
    }
}
