#pragma once

#include "tests/terminal/probe/protocol.h"

// On the host's thread. The answer is empty when the window is not of the kind that the command is for.
Texts AnswerQuestion(const Texts& question);
