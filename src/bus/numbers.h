// Numbers as the trader reads them.
#pragma once

#include <string>

// How many decimals the value has once rounded to `power` decimals: 0.25 has 2.
int CountDecimals(double value, int power);

// Rounded half up, without trailing zeros or a bare point: 2.50 is "2.5", 3.00 is "3".
std::string FormatTrimmedNumber(double value, int precision);

// "1,234,567.8". A number without decimals is not grouped.
std::string FormatThousands(double value, int precision);

std::string FormatLong(long value);
std::string FormatTwoDecimals(double value);
