#include "platform/qt/bridge.h"
