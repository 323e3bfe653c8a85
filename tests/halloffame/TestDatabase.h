#pragma once

#include "halloffame/DatabaseUrl.h"

namespace veltrane::halloffame {

// An empty database of its own for each call. The test program links one of the two
// definitions: a SQLite file in a temporary folder, or a new database on the throwaway
// PostgreSQL cluster that with-postgresql.sh started.
[[nodiscard]] DatabaseUrl NewTestDatabase();

}  // namespace veltrane::halloffame
