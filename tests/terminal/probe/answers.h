#pragma once

#include "tests/terminal/probe/protocol.h"

// On the host's thread. The answer is empty when the window is not of the kind that the command is for.
Texts AnswerQuestion(const Texts& question);
// A list has refilled a table that the probe watches: the row that it stores after every list goes in again.
void StoreRowsAfterList();
// From the host's thread: counts the activations that its windows lose, for ProbeCommand::ActivationsLost.
void WatchActivations();
