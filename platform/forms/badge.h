// A pass key: only T can make one, so an entry point that takes a Badge<T> can
// be called only by T, or by code T handed its badge to.
#pragma once

namespace forms {

template <class T>
class Badge {
    friend T;
    constexpr Badge() = default;
};

}  // namespace forms
