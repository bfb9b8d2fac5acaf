/*
 * Holds the one shared record, built on the first call.
 */
#include "render/device/DeviceValues.h"

DeviceValues& GetDeviceValues() {
    static DeviceValues values;
    return values;
}
