/*
 * Records purchase reports in memory instead of sending them, so a test can compare them. The
 * constructor installs a Recorder as the current reports object, calls made through that interface
 * append to its list, and the destructor puts the previous object back.
 */
#include "tests/state/stores/RecordingPurchaseReports.h"

#include <ostream>

using Quillmoss::Inventory::PurchaseReports;

// Copies names and tokens into strings, since a string_view may not outlast the call.
class RecordingPurchaseReports::Recorder final : public PurchaseReports {
public:
    void SendEvents(std::string_view eventName, const TextParameters& parameters) override {
        reports.push_back({Channel::Analytics, std::string(eventName), parameters, {}});
    }
    void SendEngineAnalitics(std::string_view eventName) override {
        reports.push_back({Channel::EngineAnalytics, std::string(eventName), {}, {}});
    }
    void SendEngineAnalitics(std::string_view eventName, const engine::AnalyticsData& data) override {
        reports.push_back({Channel::EngineAnalytics, std::string(eventName), {}, data});
    }
    void TrackAttribution(std::string_view token, const TextParameters& partnerParameters) override {
        reports.push_back({Channel::Attribution, std::string(token), partnerParameters, {}});
    }

    std::vector<Report> reports;
};

// The previous object is fetched in the initialiser list, before the body installs the recorder;
// afterwards it would be the recorder itself.
RecordingPurchaseReports::RecordingPurchaseReports()
    : recorder_(std::make_shared<Recorder>()), previous_(PurchaseReports::Installed()) {
    PurchaseReports::Install(recorder_);
}

// Nested recorders must end in reverse order, or an earlier one would be put back.
RecordingPurchaseReports::~RecordingPurchaseReports() {
    PurchaseReports::Install(previous_);
}

// The reference shows later reports too, and Clear empties it.
const std::vector<RecordingPurchaseReports::Report>& RecordingPurchaseReports::Reports() const {
    return recorder_->reports;
}

void RecordingPurchaseReports::Clear() {
    recorder_->reports.clear();
}

void PrintTo(const RecordingPurchaseReports::Report& report, std::ostream* out) {
    // Indexed by Channel, so the order must match the enum: Attribution is 2, the third name.
    static constexpr const char* kChannels[] = {"Analytics", "EngineAnalytics", "Attribution"};
    *out << kChannels[static_cast<int>(report.channel)] << ' ' << report.name << " {";
    // Shared by both loops, so a comma also separates the last text from the first data entry.
    const char* separator = "";
    for (const auto& [name, value] : report.texts) {
        *out << separator << name << '=' << value;
        separator = ", ";
    }
    for (const auto& entry : report.data) {
        *out << separator << entry.name << '=' << entry.value.ToString();
        separator = ", ";
    }
    *out << '}';
}
