#include "communication/connections/request_numbers.h"

#include <windows.h>

#include <atomic>

int SecondOfDay() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wHour * 3600 + now.wMinute * 60 + now.wSecond;
}

int MakeRequestNo() {
    constexpr int kNumbersPerSecond = 10000;
    static std::atomic<int> next = SecondOfDay() * kNumbersPerSecond + 1;
    return next++;
}
