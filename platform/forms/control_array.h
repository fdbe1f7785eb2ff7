// Members 0..n-1 of a control array.
#pragma once
#include <vector>

namespace forms {

template <class T>
class ControlArray {
public:
    T& operator()(int i) const { return *members_.at(size_t(i)); }
    int count() const { return int(members_.size()); }
    void add(T* member) { members_.push_back(member); }

private:
    std::vector<T*> members_;
};

}  // namespace forms
