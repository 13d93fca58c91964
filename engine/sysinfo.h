// Processor clock and operating-system version for the start-up log.
#pragma once

float engineGetCPUSpeed();
const char* engineGetWindowsVersion();
