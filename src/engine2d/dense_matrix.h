#pragma once
// Dense row-major matrices of reals and of integers for the pattern programs.
// A matrix with fewer than one row or column holds no entries.

#include <cstdint>
#include <cstdio>
#include <vector>

template <typename T> struct t_dense_matrix
{
    int32_t rows = 0;
    int32_t cols = 0;
    std::vector<T> data;

    // Sets the shape; the entries are zero. Storage already held is reused.
    void init(int32_t r, int32_t c);
    // No row yet, each of c entries, with storage for r of them: a builder
    // then appends the rows one by one, and may do other work in between.
    void start_rows(int32_t r, int32_t c);
    // A row of zeros after the last; the storage start_rows reserved holds it.
    T* append_row();
    // Forgets the shape and the entries but keeps the storage for the next init.
    void clear_header();
    void destroy();
    void zero();
    void assign(const t_dense_matrix& other);
    // Same shape and every entry equal (reals within 1e-6, integers exactly).
    bool equals(const t_dense_matrix& other) const;

    T* row(int32_t r) { return data.data() + static_cast<size_t>(r) * cols; }
    const T* row(int32_t r) const { return data.data() + static_cast<size_t>(r) * cols; }
    T& at(int32_t r, int32_t c) { return data[static_cast<size_t>(r) * cols + c]; }
    const T& at(int32_t r, int32_t c) const { return data[static_cast<size_t>(r) * cols + c]; }

    void print(FILE* file) const;
    void print(FILE* file, const char* label) const;
    void print_transposed(FILE* file) const;
    void print_transposed(FILE* file, const char* label) const;
};

using t_real_matrix = t_dense_matrix<double>;
using t_int_matrix = t_dense_matrix<int32_t>;

// result = left x right; the result takes the shape left.rows x right.cols.
// Nothing is computed when the inner sizes differ (the result is then empty).
template <typename T>
void multiply(const t_dense_matrix<T>& left, const t_dense_matrix<T>& right, t_dense_matrix<T>& result);

// Gaussian elimination step on row r against the column vector v (one entry per
// row of m): every other row i loses m[r][j] * v[i] / v[r], then row r is divided
// by v[r]. Nothing happens when v[r] is 0 or r is outside the matrix.
void pivot_rows(t_real_matrix& m, int32_t r, const double* v);

// Takes a copy of source, then for every column i from 1 that also is a row:
// entry (0, i) becomes -(entry) / m[i][i] and m[i][i] becomes its reciprocal.
// Columns whose diagonal entry is 0 are left as they are.
void invert_diagonal(t_real_matrix& m, const t_real_matrix& source);
