#include "HallOfFame.h"

namespace veltrane {

QString HallOfFameAddress() {
    return QStringLiteral(VELTRANE_HALL_OF_FAME_ADDRESS);
}

}  // namespace veltrane
