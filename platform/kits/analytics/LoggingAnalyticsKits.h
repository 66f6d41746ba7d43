#pragma once

namespace kits {

// Installs, in the running engine, desktop stand-ins for the analytics service's kits and the attribution
// kit: each call is written to the log (ids and tokens masked), the dependency check answers Available at
// once, tasks complete at once and the database never reports. Throws std::logic_error when no engine runs.
void InstallLoggingAnalyticsKits();

}  // namespace kits
