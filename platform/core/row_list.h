#pragma once
// The rows of a packet: a vector of rows to whoever reads or changes them,
// which may hold them packed (a large answer just decoded) until they are
// first touched; a data set takes them packed and makes a row into cells
// only when it is read. Reading a packed list from two threads at once is
// not safe: the first touch fills it.
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/packed_rows.h"

namespace pp {

class RowList {
 public:
  using Rows = std::vector<Row>;
  using value_type = Row;
  using size_type = Rows::size_type;
  using difference_type = Rows::difference_type;
  using reference = Rows::reference;
  using const_reference = Rows::const_reference;
  using iterator = Rows::iterator;
  using const_iterator = Rows::const_iterator;

  RowList() = default;
  // Explicit: a list and a vector of rows would each convert to the other.
  explicit RowList(Rows rows) : rows_(std::move(rows)) {}
  RowList(std::initializer_list<Row> rows) : rows_(rows) {}
  explicit RowList(std::shared_ptr<const PackedRows> packed) : packed_(std::move(packed)) {}
  RowList& operator=(Rows rows) {
    rows_ = std::move(rows);
    packed_.reset();
    return *this;
  }
  RowList& operator=(std::initializer_list<Row> rows) { return *this = Rows(rows); }

  operator Rows&() { return list(); }
  operator const Rows&() const { return list(); }

  size_type size() const { return packed_ ? packed_->rowCount() : rows_.size(); }
  bool empty() const { return size() == 0; }
  reference operator[](size_type i) { return list()[i]; }
  const_reference operator[](size_type i) const { return list()[i]; }
  reference at(size_type i) { return list().at(i); }
  const_reference at(size_type i) const { return list().at(i); }
  reference front() { return list().front(); }
  const_reference front() const { return list().front(); }
  reference back() { return list().back(); }
  const_reference back() const { return list().back(); }
  iterator begin() { return list().begin(); }
  iterator end() { return list().end(); }
  const_iterator begin() const { return list().begin(); }
  const_iterator end() const { return list().end(); }
  const_iterator cbegin() const { return list().cbegin(); }
  const_iterator cend() const { return list().cend(); }

  void push_back(const Row& r) { list().push_back(r); }
  void push_back(Row&& r) { list().push_back(std::move(r)); }
  template <class... A>
  reference emplace_back(A&&... a) {
    return list().emplace_back(std::forward<A>(a)...);
  }
  void reserve(size_type n) { list().reserve(n); }
  void resize(size_type n) { list().resize(n); }
  void clear() {
    rows_.clear();
    packed_.reset();
  }
  iterator insert(const_iterator at, const Row& r) { return list().insert(at, r); }
  iterator insert(const_iterator at, Row&& r) { return list().insert(at, std::move(r)); }
  template <class It>
  iterator insert(const_iterator at, It first, It last) {
    return list().insert(at, first, last);
  }
  iterator erase(const_iterator at) { return list().erase(at); }
  iterator erase(const_iterator first, const_iterator last) { return list().erase(first, last); }

  // The rows still packed, or null when they are cells already.
  const PackedRows* packed() const { return packed_.get(); }
  // The packed rows handed over, the list left empty; null when they are
  // cells already.
  std::shared_ptr<const PackedRows> takePacked() { return std::exchange(packed_, nullptr); }

  friend bool operator==(const RowList& a, const RowList& b) { return a.list() == b.list(); }
  friend bool operator==(const RowList& a, const Rows& b) { return a.list() == b; }

 private:
  Rows& list() const {
    if (packed_) rows_ = std::exchange(packed_, nullptr)->rows();
    return rows_;
  }

  mutable Rows rows_;
  mutable std::shared_ptr<const PackedRows> packed_;
};

}  // namespace pp
