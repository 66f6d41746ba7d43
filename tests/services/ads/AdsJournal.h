#pragma once

#include <memory>
#include <string>
#include <vector>

// One list, in order, of what the ads code reported to the analytics kit, the attribution kit and the
// engine analytics, and of what the tests' own callbacks noted, so a test can check the order across them.
// It installs itself behind the three facades while it lives.
//
//     analytics:AdRevenue(Micros=50)
//     attribution:xxxxxx(Error="0", Status="Completed") revenue 50 Coins
//     engine:AdWatched(placement="IAPWindowAd")
// The lines of `first`, then those of `second`.
inline std::vector<std::string> Joined(std::vector<std::string> first,
                                       const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class AdsJournal {
public:
    AdsJournal();
    ~AdsJournal();
    AdsJournal(const AdsJournal&) = delete;
    AdsJournal& operator=(const AdsJournal&) = delete;

    void Note(std::string line);
    [[nodiscard]] const std::vector<std::string>& Lines() const;
    void Clear();

private:
    struct Kits;
    std::shared_ptr<std::vector<std::string>> lines_;
    std::unique_ptr<Kits> kits_;
};
