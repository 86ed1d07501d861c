#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

// An ordered, growable array with the operations of CTypedArray, kept in segments of
// kSegmentSize elements, so that it grows without moving its elements and without ever holding
// two copies of them. An index outside the array throws std::invalid_argument; nothing else
// throws except on allocation failure and what the elements throw.
template <class T, size_t kSegmentSize>
class SegmentedArray {
  static_assert(kSegmentSize > 0 && (kSegmentSize & (kSegmentSize - 1)) == 0,
                "the segment size is a power of two");

  template <class Array, class Item>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    Iterator(Array* array, size_t index) : m_array(array), m_index(index) {}
    Item& operator*() const { return m_array->At(m_index); }
    Item* operator->() const { return &m_array->At(m_index); }
    Iterator& operator++() {
      ++m_index;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++m_index;
      return before;
    }
    bool operator==(const Iterator& other) const { return m_index == other.m_index; }
    bool operator!=(const Iterator& other) const { return m_index != other.m_index; }

   private:
    Array* m_array;
    size_t m_index;
  };

 public:
  using iterator = Iterator<SegmentedArray, T>;
  using const_iterator = Iterator<const SegmentedArray, const T>;

  SegmentedArray() = default;
  SegmentedArray(const SegmentedArray&) = delete;
  SegmentedArray& operator=(const SegmentedArray&) = delete;
  ~SegmentedArray() { SetSize(0); }

  int GetSize() const { return static_cast<int>(m_size); }
  bool IsEmpty() const { return m_size == 0; }

  T& ElementAt(int index) {
    CheckIndex(index);
    return At(static_cast<size_t>(index));
  }
  const T& GetAt(int index) const {
    CheckIndex(index);
    return At(static_cast<size_t>(index));
  }
  T& operator[](int index) { return ElementAt(index); }
  const T& operator[](int index) const { return GetAt(index); }
  void SetAt(int index, const T& item) { ElementAt(index) = item; }

  // Appends a copy and returns its index.
  int Add(const T& item) { return Emplace(item); }
  // Appends the item, moved in, and returns its index.
  int Add(T&& item) { return Emplace(std::move(item)); }
  // Removes the element at the index; later elements move down by one, keeping their order.
  void RemoveAt(int index) {
    CheckIndex(index);
    for (size_t i = static_cast<size_t>(index); i + 1 < m_size; ++i) At(i) = std::move(At(i + 1));
    At(--m_size).~T();
  }
  // Shrinking destroys the elements past the new size, growing adds new ones; 0 also frees the
  // storage.
  void SetSize(int size) {
    if (size < 0) throw std::invalid_argument("negative array size");
    const size_t wanted = static_cast<size_t>(size);
    while (m_size > wanted) At(--m_size).~T();
    while (m_size < wanted) {
      if (m_size == m_segments.size() * kSegmentSize) AddSegment();
      new (&At(m_size)) T();
      ++m_size;
    }
    if (wanted == 0) {
      for (T* segment : m_segments) std::allocator<T>().deallocate(segment, kSegmentSize);
      std::vector<T*>().swap(m_segments);
    }
  }
  void RemoveAll() { SetSize(0); }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, m_size); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, m_size); }

 private:
  T& At(size_t index) { return m_segments[index / kSegmentSize][index % kSegmentSize]; }
  const T& At(size_t index) const { return m_segments[index / kSegmentSize][index % kSegmentSize]; }

  template <class Item>
  int Emplace(Item&& item) {
    if (m_size == m_segments.size() * kSegmentSize) AddSegment();
    new (&At(m_size)) T(std::forward<Item>(item));
    return static_cast<int>(m_size++);
  }

  void AddSegment() {
    T* segment = std::allocator<T>().allocate(kSegmentSize);
    try {
      m_segments.push_back(segment);
    } catch (...) {
      std::allocator<T>().deallocate(segment, kSegmentSize);
      throw;
    }
  }

  void CheckIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_size) {
      throw std::invalid_argument("array index out of range");
    }
  }

  std::vector<T*> m_segments;  // raw storage; the first m_size elements are alive
  size_t m_size = 0;
};
