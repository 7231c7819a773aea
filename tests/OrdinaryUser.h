#pragma once

#ifndef _WIN32
#include <unistd.h>

namespace tarnwick::test {

// Root may write anything: a test of a refused write runs as an ordinary user while this
// lives. Without root it changes nothing.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() {
        if (::geteuid() == 0) switched_ = ::seteuid(kNobody) == 0;
    }
    ~AsOrdinaryUser() {
        if (switched_) (void)::seteuid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    bool Ordinary() const { return ::geteuid() != 0; }

private:
    static constexpr uid_t kNobody = 65534;
    bool switched_ = false;
};

}  // namespace tarnwick::test
#endif
