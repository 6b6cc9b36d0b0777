#pragma once

// Seconds since local midnight.
int SecondOfDay();

// The next request number of the process, for any thread. The first one comes from the time of day, so that a terminal
// which is started again does not repeat the day's numbers.
int MakeRequestNo();
