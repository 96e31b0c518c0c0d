#pragma once

#include "platform/message.h"

// The progress bar. Its class exists while the library is loaded; clients link nothing and use it through messages.

constexpr char kMeterLibrary[] = "KV_METER.so";
constexpr char kMeterClass[] = "KV Meter";

// A setter takes Message::value and a getter answers it. A new meter stands at 50 of 100, and setting either number
// repaints it at once. The two colours (0x00BBGGRR) are only kept for the caller: the bar has the desktop's.
constexpr MessageId METER_SETPARTSINJOB = UserMessage(0);
constexpr MessageId METER_GETPARTSINJOB = UserMessage(1);
constexpr MessageId METER_SETPARTSCOMPLETE = UserMessage(2);
constexpr MessageId METER_GETPARTSCOMPLETE = UserMessage(3);
constexpr MessageId METER_SETBARCOLOR = UserMessage(4);
constexpr MessageId METER_GETBARCOLOR = UserMessage(5);
constexpr MessageId METER_GETBKCOLOR = UserMessage(6);
constexpr MessageId METER_SETBKCOLOR = UserMessage(7);

inline void SetMeterRange(Window meter, int64_t parts) {
    SendMessage(meter, {.id = METER_SETPARTSINJOB, .value = parts});
}

inline void SetMeterPosition(Window meter, int64_t parts) {
    SendMessage(meter, {.id = METER_SETPARTSCOMPLETE, .value = parts});
}
