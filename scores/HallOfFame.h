#pragma once

#include <QString>

namespace veltrane {

// The page of the on-line hall of fame that takes score codes: the address stored as
// `HallOfFameUrl` when there is a usable one, else the address set with the build.
[[nodiscard]] QString HallOfFameAddress(const QString& stored = QString());

// Whether `address` may stand in the help message as the hall of fame's page: an absolute
// http or https address of at most 2,000 characters, without spaces or control characters.
// Anything else in the store is left to the build's address.
[[nodiscard]] bool IsUsableHallOfFameAddress(const QString& address);

}  // namespace veltrane
