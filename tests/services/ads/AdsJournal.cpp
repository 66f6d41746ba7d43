/*
 * Three recorders turn each event they receive into one line of text and append it to a single
 * vector that they share with the journal. The constructor first remembers whatever was installed
 * behind the facades and then puts the recorders there; the destructor hands the remembered ones
 * back. Journals that overlap in time must therefore end in the reverse order of their creation,
 * or an older recorder is left installed.
 */
#include "tests/services/ads/AdsJournal.h"

#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/analytics/AnalyticsSink.h"
#include "platform/kits/analytics/Analytics.h"
#include "platform/kits/analytics/AnalyticsKit.h"
#include "platform/kits/analytics/Attribution.h"
#include "platform/kits/analytics/AttributionKit.h"
#include "platform/kits/analytics/DependencyStatus.h"
#include "platform/sys/NumberFormat.h"

namespace {

using Lines = std::shared_ptr<std::vector<std::string>>;

// The common parameters every analytics event starts with (time stamp, level, user id) are left out.
constexpr std::size_t kCommonParameters = 3;

// The quotes keep text apart from numbers in expected lines: a string value prints as
// RewardAmount="5", an integer as RewardAmount=5.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

class JournalAnalyticsKit final : public kits::AnalyticsKit {
public:
    explicit JournalAnalyticsKit(Lines lines) : lines_(std::move(lines)) {}
    void CheckDependencies(std::function<void(kits::DependencyStatus)> answer) override {
        // Answers inside the call, so code waiting for the dependencies goes on without a frame
        // being stepped.
        answer(kits::DependencyStatus::Available);
    }
    void SetAnalyticsCollectionEnabled(bool /*enabled*/) override {}
    void SetSessionTimeoutDuration(sys::TimeSpan /*timeout*/) override {}
    void LogEvent(std::string_view name, std::span<const kits::AnalyticsParameter> parameters) override {
        std::string line = "analytics:" + std::string(name) + "(";
        // An event with three parameters or fewer never enters the loop and prints as "name()".
        // The separator test uses the same start index, so the first printed parameter gets no
        // comma.
        for (std::size_t i = kCommonParameters; i < parameters.size(); ++i) {
            const auto& parameter = parameters[i];
            line += (i > kCommonParameters ? ", " : "") + parameter.Name() + "=";
            line += std::holds_alternative<std::string>(parameter.GetValue()) ? Quoted(parameter.ValueText())
                                                                              : parameter.ValueText();
        }
        lines_->push_back(line + ")");
    }
    void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) override {}
    void SetUserId(std::string_view /*userId*/) override {}

private:
    Lines lines_;
};

class JournalAttributionKit final : public kits::AttributionKit {
public:
    explicit JournalAttributionKit(Lines lines) : lines_(std::move(lines)) {}
    void TrackEvent(const kits::AttributionEvent& event) override {
        std::string line = "attribution:" + event.Token() + "(";
        bool first = true;
        for (const auto& [key, value] : event.PartnerParameters()) {
            line += (first ? "" : ", ") + key + "=" + Quoted(value);
            first = false;
        }
        line += ")";
        // Revenue is optional and not a partner parameter, so it follows the closing bracket;
        // without it the line ends there.
        if (const auto& revenue = event.GetRevenue()) {
            line += " revenue " + sys::ToString(revenue->amount) + " " + revenue->currency;
        }
        lines_->push_back(line);
    }
    void ForgetMe() override { lines_->push_back("attribution:ForgetMe"); }

private:
    Lines lines_;
};

class JournalEngineSink final : public engine::AnalyticsSink {
public:
    explicit JournalEngineSink(Lines lines) : lines_(std::move(lines)) {}
    engine::AnalyticsResult Send(const engine::AnalyticsEvent& event) override {
        std::string line = "engine:" + event.name + "(";
        bool first = true;
        for (const auto& entry : event.data) {
            const bool text = std::holds_alternative<std::string>(entry.value.Value());
            line += (first ? "" : ", ") + entry.name + "=" +
                    (text ? Quoted(entry.value.ToString()) : entry.value.ToString());
            first = false;
        }
        lines_->push_back(line + ")");
        return engine::AnalyticsResult::Ok;
    }

private:
    Lines lines_;
};

}  // namespace

// The member initialisers read the installed kits at the moment a Kits object is made, so
// constructing it is what saves them.
struct AdsJournal::Kits {
    std::shared_ptr<kits::AnalyticsKit> previousAnalytics = kits::Analytics::InstalledKit();
    std::shared_ptr<kits::AttributionKit> previousAttribution = kits::Attribution::InstalledKit();
    std::shared_ptr<engine::AnalyticsSink> previousSink = engine::Analytics::InstalledSink();
};

// The initialiser list runs before the body, so Kits sees the previous kits. Made after the UseKit
// calls, it would save the recorders themselves and the destructor would reinstall them.
AdsJournal::AdsJournal()
    : lines_(std::make_shared<std::vector<std::string>>()), kits_(std::make_unique<Kits>()) {
    kits::Analytics::UseKit(std::make_shared<JournalAnalyticsKit>(lines_));
    kits::Attribution::UseKit(std::make_shared<JournalAttributionKit>(lines_));
    engine::Analytics::UseSink(std::make_shared<JournalEngineSink>(lines_));
}

AdsJournal::~AdsJournal() {
    kits::Analytics::UseKit(std::move(kits_->previousAnalytics));
    kits::Attribution::UseKit(std::move(kits_->previousAttribution));
    engine::Analytics::UseSink(std::move(kits_->previousSink));
}

void AdsJournal::Note(std::string line) {
    lines_->push_back(std::move(line));
}

// Refers to the live vector: later reports show up in it and Clear() empties it, so copy it to
// keep a state.
const std::vector<std::string>& AdsJournal::Lines() const {
    return *lines_;
}

// Empties the vector in place, because the recorders hold the same pointer and would go on writing
// to an old one.
void AdsJournal::Clear() {
    lines_->clear();
}
