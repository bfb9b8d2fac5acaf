/*
 * Logs one warning when chip speed and chip acceleration are both zero or negative; one positive
 * value keeps it silent.
 */
#include "board/BoardTuning.h"
#include "core/cLog.h"

void WarnAboutStalledMoves(const BoardTuning& tuning) {
    if (tuning.chip_speed <= 0.0f && tuning.chip_acceleration <= 0.0f)
        LOG_WARNING("chip_speed %g and chip_acceleration %g: no chip will move along a move line",
                    static_cast<double>(tuning.chip_speed), static_cast<double>(tuning.chip_acceleration));
}
