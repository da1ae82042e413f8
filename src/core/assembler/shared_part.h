#pragma once
// A large part of an assembly that results share once a run is over (the symbol table, the
// output-file table, the comparison image). The assembler writes it during a run and hands
// it out read-only at the end. The next run writes the same object again when no result
// holds it any more, and a new one when one still does: a caller that keeps one result at a
// time allocates nothing new, and a result kept longer never changes under its holder.
#include <memory>

namespace quor {

template <typename T>
class TSharedPart {
 public:
  // Readies the part for a new run: true when it is a new object (a result still holds
  // the old one), false when the old one is to be written again.
  bool Renew() {
    if (Part.use_count() == 1) return false;
    Part = std::make_shared<T>();
    return true;
  }
  T& operator*() const { return *Part; }
  T* operator->() const { return Part.get(); }
  std::shared_ptr<const T> Share() const { return Part; }

 private:
  std::shared_ptr<T> Part = std::make_shared<T>();
};

}  // namespace quor
