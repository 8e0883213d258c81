/*
 * Keeps simulation values in named arrays that turn a bad index into a thrown std::out_of_range
 * carrying the table's name. Table and Table2 have their sizes fixed at compile time and start
 * with value-initialized cells, so they are usable at once. Grid is sized at run time: recreate
 * must come before get or set, and destroy returns it to the state where both throw.
 */
#pragma once
// Fixed tables of the simulation. Every index is checked: an index outside a
// table stops with a clear error and nothing is ever written outside it.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

// `size` is the number of cells, so the message prints size - 1 as the last valid index: 501 cells
// read as 0..500.
[[noreturn]] inline void indexError(const char* table, long index, long size) {
    throw std::out_of_range(std::string("index ") + std::to_string(index) + " outside table " +
                            table + " (0.." + std::to_string(size - 1) + ")");
}

template <class T, int N>
class Table {
  public:
    // Only the pointer is stored, so the name must outlive the table; a string literal does.
    explicit Table(const char* name) : name_(name) { cells_.fill(T{}); }
    T& operator[](long i) {
        if (i < 0 || i >= N) indexError(name_, i, N);
        return cells_[size_t(i)];
    }
    const T& operator[](long i) const {
        if (i < 0 || i >= N) indexError(name_, i, N);
        return cells_[size_t(i)];
    }
    T& operator()(long i) { return (*this)[i]; }
    const T& operator()(long i) const { return (*this)[i]; }
    static constexpr int size() { return N; }
    const char* name() const { return name_; }
    void fill(const T& v) { cells_.fill(v); }

  private:
    const char* name_;
    std::array<T, N> cells_;
};

// A table of rows x columns (molTable).
template <class T, int R, int C>
class Table2 {
  public:
    explicit Table2(const char* name) : name_(name) { cells_.fill(T{}); }
    T& operator()(long r, long c) {
        if (r < 0 || r >= R) indexError(name_, r, R);
        if (c < 0 || c >= C) indexError(name_, c, C);
        // Rows lie one after another: with C = 6, (2, 3) is cell 15. Columns need their own check,
        // since (0, 6) would otherwise land on (1, 0).
        return cells_[size_t(r * C + c)];
    }
    // The cast lets both overloads share one set of checks; the non-const one must therefore never
    // modify the table.
    const T& operator()(long r, long c) const { return const_cast<Table2&>(*this)(r, c); }
    static constexpr int rows() { return R; }
    static constexpr int columns() { return C; }
    const char* name() const { return name_; }

  private:
    const char* name_;
    std::array<T, size_t(R) * C> cells_;
};

// A boolean grid with both indexes running 0..n, recreated at run start.
class Grid {
  public:
    explicit Grid(const char* name) : name_(name) {}
    // `n` is the highest index, not the count: n = 4 gives 5 x 5 = 25 cells. All become false,
    // even when the size is unchanged.
    void recreate(int n) {
        n_ = n;
        cells_.assign(size_t(n + 1) * size_t(n + 1), 0);
    }
    void destroy() {
        n_ = -1;
        cells_.clear();
    }
    bool exists() const { return n_ >= 0; }
    int upper() const { return n_; }
    bool get(long i, long j) const { return cells_[check(i, j)] != 0; }
    void set(long i, long j, bool v) { cells_[check(i, j)] = v ? 1 : 0; }

  private:
    size_t check(long i, long j) const {
        // Tested first, because without a grid n_ is -1 and the range message would read 0..-1.
        if (n_ < 0) throw std::out_of_range(std::string("grid ") + name_ + " does not exist");
        if (i < 0 || i > n_) indexError(name_, i, n_ + 1);
        if (j < 0 || j > n_) indexError(name_, j, n_ + 1);
        return size_t(i) * size_t(n_ + 1) + size_t(j);
    }
    const char* name_;
    int n_ = -1;
    std::vector<uint8_t> cells_;
};

}  // namespace sim
